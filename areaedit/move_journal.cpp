#include "areaedit/move_journal.h"

#include "lib/dos/checked_files.h"
#include "lib/dos/records.h"

namespace areaedit {
namespace {

constexpr CallSite kJournal{1520};

}  // namespace

File WriteMoveJournal(std::string_view productDir, const MoveJournalRecord& journal) {
  // Another move's journal, which is not ours to write over.
  if (!IsMissing(JoinPath(productDir, kMoveJournal))) {
    PrintErr(DosError::FileAlreadyExists, kJournal, productDir, kMoveJournal);
  }
  File file;
  try {
    file = CreateOrFail(productDir, kMoveJournal, kJournal);
    WriteOrFail(file, 1, journal, kJournal);
    Check(file.Sync(), file, kJournal);
    CloseOrFail(file, kJournal);
    return Labelled(
        OpenFile(JoinPath(productDir, kMoveJournal), Access::ReadWrite, Sharing::DenyWrite),
        kJournal, {std::string(productDir), std::string(kMoveJournal)});
  } catch (const FatalError&) {
    // Or the next start would finish a move that the sysop has seen fail before it began. Should
    // the delete fail too, it does finish it.
    Ignore(file.CloseFile());
    Ignore(DeleteFile(JoinPath(productDir, kMoveJournal)));
    throw;
  }
}

std::optional<HeldJournal> ReadMoveJournal(std::string_view productDir) {
  const std::string path = JoinPath(productDir, kMoveJournal);
  if (IsMissing(path)) return std::nullopt;
  auto opened = OpenFile(path, Access::ReadWrite, Sharing::DenyWrite);
  if (opened.Error() == DosError::SharingConflict) return std::nullopt;
  HeldJournal held{
      Labelled(std::move(opened), kJournal, {std::string(productDir), std::string(kMoveJournal)}),
      {}};
  if (ReadOrEnd(held.file, 1, held.record, kJournal) == ReadResult::Read) return held;
  ForgetMove(productDir, held.file);
  return std::nullopt;
}

void ForgetMove(std::string_view productDir, File& journal) {
  CloseOrFail(journal, kJournal);
  Check(DeleteFile(JoinPath(productDir, kMoveJournal)), kJournal, productDir, kMoveJournal);
}

}  // namespace areaedit
