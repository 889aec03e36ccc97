#include "lib/host/file_area_save.h"

#include <algorithm>
#include <utility>

#include "lib/area_move/moved_area.h"
#include "lib/dos/journal.h"
#include "lib/dos/records.h"
#include "lib/dos/transaction.h"
#include "lib/text/strings.h"

namespace {

// Among the suite's files, where the board's programs do not look.
constexpr std::string_view kSaveJournal = "ORVSAVE.JNL";
constexpr CallSite kJournal{1522};

// On the disk, whole, before either record is written. The board's place keeps a journal that was
// left behind from being finished on another board, whose area may hold the same bytes.
struct SaveJournalRecord {
  Le<uint32_t> area;
  FileArea found, saved;
  HostString<255> hostDir;
};
static_assert(sizeof(SaveJournalRecord) == 4 + 2 * (128 + 256) + 256);

bool Same(const FileArea& a, const FileArea& b) {
  return std::ranges::equal(BytesOf(a), BytesOf(b));
}

// The path record first: until the area record is written, the area shows as it was.
void WriteArea(Transaction& transaction, FileAreaFiles& files, int64_t n, const FileArea& saved) {
  transaction.WriteAt(files.paths, n, saved.path, kWritePath);
  transaction.WriteAt(files.areas, n, saved.area, kWriteArea);
}

// Both records are finished, or, when another has changed either since the stop, neither.
bool FinishSave(FileAreaFiles& files, const SaveJournalRecord& journal) {
  const int64_t n = journal.area;
  if (n < 1 || n > WholeRecordCount<FileAreaRecord>(files.areas) ||
      n > WholeRecordCount<FilePathRecord>(files.paths)) {
    return false;
  }
  const FileArea now = files.Read(n);
  const auto either = [&](const auto FileArea::*record) {
    const auto is = [&](const FileArea& area) {
      return std::ranges::equal(BytesOf(now.*record), BytesOf(area.*record));
    };
    return is(journal.found) || is(journal.saved);
  };
  if (!either(&FileArea::area) || !either(&FileArea::path)) return false;
  Transaction transaction;
  WriteArea(transaction, files, n, journal.saved);
  transaction.Commit();
  return true;
}

}  // namespace

void SaveFileArea(FileAreaFiles& files, std::string_view hostDir, std::string_view productDir,
                  int64_t n, const FileArea& found, const FileArea& saved) {
  if (Same(found, saved)) return;
  SaveJournalRecord record{uint32_t(n), found, saved, {}};
  record.hostDir.Set(BoardName(hostDir));
  File journal = WriteJournal(productDir, kSaveJournal, BytesOf(std::as_const(record)), kJournal);
  Transaction transaction;
  try {
    WriteArea(transaction, files, n, saved);
  } catch (const FatalError&) {
    // Or the next start would make the save that the sysop has seen fail. Should either step
    // fail, it does, which leaves the area whole too.
    if (transaction.Undo()) {
      Ignore(journal.CloseFile());
      Ignore(DeleteFile(JoinPath(productDir, kSaveJournal)));
    }
    throw;
  }
  transaction.Commit();
  ForgetJournal(productDir, kSaveJournal, journal, kJournal);
}

bool FinishStoppedSave(std::string_view hostDir, std::string_view productDir, const Log& log,
                       FileAreaFiles* openFiles) {
  auto held = HoldJournal(productDir, kSaveJournal, kJournal);
  if (!held) return false;
  SaveJournalRecord journal;
  // One cut short was stopped before anything else was written. One that is longer is none of ours.
  if (ReadOrEnd(*held, 1, journal, kJournal) == ReadResult::Read) {
    const bool matches = LengthOrFail(*held) == int64_t{sizeof journal} &&
                         journal.hostDir.View() == BoardName(hostDir);
    const std::string area = Decimal(journal.area);
    if (!matches) {
      log.WriteLogLine("■ " + std::string(kSaveJournal) +
                       " does not match the board and was dropped");
    } else {
      FileAreaFiles ownFiles;
      if (!openFiles) ownFiles = FileAreaFiles::ToWrite(hostDir);
      log.WriteLogLine(FinishSave(openFiles ? *openFiles : ownFiles, journal)
                           ? "■ Finished interrupted save of area " + area
                           : "■ Interrupted save of area " + area + " dropped: changed meanwhile");
    }
  }
  ForgetJournal(productDir, kSaveJournal, *held, kJournal);
  return true;
}
