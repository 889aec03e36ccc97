/*
 * Keeps a move's journal on the disk through the suite's general journal routines, each called
 * with the same file name and error site. Reading goes in two passes, as the journal may hold only
 * the shorter start.
 */
#include "lib/area_move/journal.h"

#include "lib/dos/journal.h"
#include "lib/dos/records.h"

namespace {

constexpr CallSite kJournal{1520};

}  // namespace

File WriteMoveJournal(std::string_view productDir, const MoveJournalRecord& journal) {
  return WriteJournal(productDir, kMoveJournal, BytesOf(journal), kJournal);
}

std::optional<HeldJournal> ReadMoveJournal(std::string_view productDir, JournalUse use) {
  auto file = HoldJournal(productDir, kMoveJournal, kJournal, WhenBusy::Wait);
  if (!file) return std::nullopt;
  HeldJournal held{std::move(*file), {}, false, false};
  // Read through the base type, so that 399 bytes are enough; the fields after them stay zero.
  MoveJournalStart& start = held.record;
  if (ReadOrEnd(held.file, 1, start, kJournal) == ReadResult::PastEnd) {
    if (use == JournalUse::Finish) ForgetMove(productDir, held.file);
    return std::nullopt;
  }
  // A journal that was cut short after its start still has all that an earlier one had.
  const int64_t length = OrFail(held.file.FileLength(), kJournal, productDir, kMoveJournal);
  // A length of 1039 knows the board, 700 does not, and 1040 is also too long.
  held.knowsBoard = length >= int64_t{sizeof(MoveJournalRecord)};
  held.isTooLong = length > int64_t{sizeof(MoveJournalRecord)};
  if (held.knowsBoard) held.record = ReadOrFail<MoveJournalRecord>(held.file, 1, kJournal);
  return held;
}

void ForgetMove(std::string_view productDir, File& journal) {
  ForgetJournal(productDir, kMoveJournal, journal, kJournal);
}
