#include "areaedit/move_journal.h"

#include "lib/dos/checked_files.h"

namespace areaedit {
namespace {

constexpr CallSite kJournal{1520};

}  // namespace

void WriteMoveJournal(std::string_view productDir, const MoveJournalRecord& journal) {
  File file;
  try {
    file = CreateOrFail(productDir, kMoveJournal, kJournal);
    WriteOrFail(file, 1, journal, kJournal);
    Check(file.Sync(), file, kJournal);
    CloseOrFail(file, kJournal);
  } catch (const FatalError&) {
    // Or the next start would finish a move that the sysop has seen fail before it began. Should
    // the delete fail too, it does finish it.
    Ignore(file.CloseFile());
    Ignore(DeleteFile(JoinPath(productDir, kMoveJournal)));
    throw;
  }
}

std::optional<MoveJournalRecord> ReadMoveJournal(std::string_view productDir) {
  MoveJournalRecord journal;
  DosError error;
  {
    if (IsMissing(JoinPath(productDir, kMoveJournal))) return std::nullopt;
    const File file = OpenOrFail(productDir, kMoveJournal, Access::Read, kJournal);
    error = file.ReadAt(1, journal);
    if (error != DosError::InputPastEnd) Check(error, file, kJournal);
  }
  if (error == DosError::None) return journal;
  ForgetMove(productDir);
  return std::nullopt;
}

void ForgetMove(std::string_view productDir) {
  Check(DeleteFile(JoinPath(productDir, kMoveJournal)), kJournal, productDir, kMoveJournal);
}

}  // namespace areaedit
