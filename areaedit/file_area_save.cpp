#include "areaedit/file_area_save.h"

#include <algorithm>

#include "lib/dos/records.h"
#include "lib/dos/transaction.h"
#include "lib/text/strings.h"

namespace areaedit {
namespace {

// Among the suite's files, where the board's programs do not look.
constexpr std::string_view kSaveJournal = "ORVSAVE.JNL";
constexpr CallSite kJournal{1522};

// On the disk, whole, before either record is written.
struct SaveJournalRecord {
  Le<uint32_t> area;
  FileArea found, saved;
};
static_assert(sizeof(SaveJournalRecord) == 4 + 2 * (128 + 256));

FileLabel JournalLabel(std::string_view productDir) {
  return {std::string(productDir), std::string(kSaveJournal)};
}

// Held until the save is done, so that another shell's editor, opened meanwhile, leaves it be.
File WriteJournal(std::string_view productDir, const SaveJournalRecord& journal) {
  const std::string path = JoinPath(productDir, kSaveJournal);
  File file;
  try {
    file = CreateOrFail(productDir, kSaveJournal, kJournal);
    WriteOrFail(file, 1, journal, kJournal);
    Check(file.Sync(), file, kJournal);
    CloseOrFail(file, kJournal);
    return Labelled(OpenFile(path, Access::ReadWrite, Sharing::DenyWrite), kJournal,
                    JournalLabel(productDir));
  } catch (const FatalError&) {
    // Nothing is written yet. Should the delete fail, the next start finds the records as found
    // and writes them as the sysop asked.
    Ignore(file.CloseFile());
    Ignore(DeleteFile(path));
    throw;
  }
}

void Forget(std::string_view productDir, File& journal) {
  CloseOrFail(journal, kJournal);
  Check(DeleteFile(JoinPath(productDir, kSaveJournal)), kJournal, productDir, kSaveJournal);
}

bool Holds(const FileArea& a, const FileArea& b) {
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

void SaveFileArea(FileAreaFiles& files, std::string_view productDir, int64_t n,
                  const FileArea& found, const FileArea& saved) {
  if (Holds(found, saved)) return;
  File journal = WriteJournal(productDir, {uint32_t(n), found, saved});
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
  Forget(productDir, journal);
}

bool FinishStoppedSave(std::string_view hostDir, std::string_view productDir, const Log& log,
                       FileAreaFiles* openFiles) {
  const std::string path = JoinPath(productDir, kSaveJournal);
  if (IsMissing(path)) return false;
  auto opened = OpenFile(path, Access::ReadWrite, Sharing::DenyWrite);
  // Another shell's save, under way.
  if (opened.Error() == DosError::SharingConflict) return false;
  File held = Labelled(std::move(opened), kJournal, JournalLabel(productDir));
  SaveJournalRecord journal;
  // One cut short was stopped before anything else was written.
  if (ReadOrEnd(held, 1, journal, kJournal) == ReadResult::Read) {
    FileAreaFiles ownFiles;
    if (!openFiles) ownFiles = FileAreaFiles::ToWrite(hostDir);
    const std::string area = Decimal(journal.area);
    log.WriteLogLine(FinishSave(openFiles ? *openFiles : ownFiles, journal)
                         ? "■ Finished interrupted save of area " + area
                         : "■ Interrupted save of area " + area + " dropped: changed meanwhile");
  }
  Forget(productDir, held);
  return true;
}

}  // namespace areaedit
