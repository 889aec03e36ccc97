#include "lib/area_move/journal.h"

#include "lib/dos/checked_files.h"
#include "lib/dos/records.h"

namespace {

constexpr CallSite kJournal{1520};

FileLabel JournalLabel(std::string_view productDir) {
  return {std::string(productDir), std::string(kMoveJournal)};
}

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
        kJournal, JournalLabel(productDir));
  } catch (const FatalError&) {
    // Or the next start would finish a move that the sysop has seen fail before it began. Should
    // the delete fail too, it does finish it.
    Ignore(file.CloseFile());
    Ignore(DeleteFile(JoinPath(productDir, kMoveJournal)));
    throw;
  }
}

std::optional<HeldJournal> ReadMoveJournal(std::string_view productDir) {
  // No look before the open: while we wait for another program's move, it may finish and delete
  // its journal, and then there is nothing left to finish.
  auto opened = OpenFile(JoinPath(productDir, kMoveJournal), Access::ReadWrite, Sharing::DenyWrite,
                         WhenBusy::Wait);
  if (opened.Error() == DosError::FileNotFound) return std::nullopt;
  HeldJournal held{
      Labelled(std::move(opened), kJournal, JournalLabel(productDir)), {}, false, false};
  MoveJournalStart& start = held.record;
  if (ReadOrEnd(held.file, 1, start, kJournal) == ReadResult::PastEnd) {
    ForgetMove(productDir, held.file);
    return std::nullopt;
  }
  // A journal that was cut short after its start still has all that an earlier one had.
  const int64_t length = OrFail(held.file.FileLength(), kJournal, productDir, kMoveJournal);
  held.knowsBoard = length >= int64_t{sizeof(MoveJournalRecord)};
  held.isTooLong = length > int64_t{sizeof(MoveJournalRecord)};
  if (held.knowsBoard) held.record = ReadOrFail<MoveJournalRecord>(held.file, 1, kJournal);
  return held;
}

void ForgetMove(std::string_view productDir, File& journal) {
  // Emptied while it is held: a program that opens it between our close and our delete finds no
  // move in it, and deletes it itself.
  Check(journal.Truncate(0), journal, kJournal);
  Check(journal.Sync(), journal, kJournal);
  CloseOrFail(journal, kJournal);
  const DosError deleted = DeleteFile(JoinPath(productDir, kMoveJournal));
  if (deleted == DosError::FileNotFound || deleted == DosError::SharingConflict) return;
  Check(deleted, kJournal, productDir, kMoveJournal);
}
