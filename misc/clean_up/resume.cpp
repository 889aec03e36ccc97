#include "misc/clean_up/resume.h"

#include "lib/dos/records.h"
#include "lib/suite/shared_files.h"
#include "lib/text/record_text.h"
#include "lib/text/strings.h"
#include "misc/common.h"
#include "platform/file_system.h"

namespace misc {
namespace {

constexpr CallSite kOpeningHeader{190}, kReadingFile{317}, kWritingFlags{404};

// What the host does not change while a file stays in its area.
bool IsSameEntry(const FileListHeaderRecord& found, const FileListHeaderRecord& noted) {
  return found.fileName.View() == noted.fileName.View() && found.fileSize == noted.fileSize &&
         found.fileDate == noted.fileDate && found.secondDate == noted.secondDate &&
         found.thirdDate == noted.thirdDate && found.uploader.View() == noted.uploader.View();
}

class Resumption {
 public:
  Resumption(CleanUp& cleanUp, const CleanUpIntent& intent)
      : cleanUp_(cleanUp),
        intent_(intent),
        moving_(intent.step == static_cast<uint8_t>(CleanUpStep::Move)),
        downloadPath_(intent.downloadPath.View()),
        path_(JoinPath(downloadPath_, intent.file.fileName.View())),
        holding_{.path = intent.holdingDirectory.Text()} {}

  void Run(const std::vector<FilePathRecord>& paths) {
    if (!IsOurs(paths)) return LeaveAlone();
    const std::string headerPath = FileAreaHeaderName(cleanUp_.fileBasePath, intent_.area);
    if (IsMissing(headerPath)) return LeaveAlone();
    File header = Labelled(OpenFile(headerPath, Access::ReadWrite, Sharing::DenyWrite),
                           kOpeningHeader, {cleanUp_.hostDir, headerPath});
    FileListHeaderRecord file;
    if (ReadOrEnd(header, intent_.recordNumber, file, kReadingFile) == ReadResult::PastEnd ||
        !IsSameEntry(file, intent_.file)) {
      return LeaveAlone();
    }
    Finish(header, file);
    CloseOrFail(header, kWritingFlags);
  }

 private:
  // The area and the places that the journal names still fit together as they did.
  bool IsOurs(const std::vector<FilePathRecord>& paths) const {
    if (!moving_ && intent_.step != static_cast<uint8_t>(CleanUpStep::Delete)) return false;
    if (intent_.area < 1 || intent_.area > paths.size() || intent_.recordNumber < 1) return false;
    const FilePathRecord& path = paths[intent_.area - 1];
    return path.downloadPath.View() == downloadPath_ && !IsCdromArea(path) &&
           !Failed(CheckPlaces(downloadPath_, intent_.file, moving_ ? &holding_ : nullptr).error);
  }

  void Finish(File& header, const FileListHeaderRecord& file) {
    const FileFlag flag = moving_ ? IsOffline : IsDeleted;
    // Stopped before the flag was set, or after it was taken back: the board holds the file as it
    // was. And a flagged file that has left its area is done.
    if (!flag(file) || IsMissing(path_)) return;
    if (IsListedAgain(header)) return LeaveAlone();
    // The copy was whole before the flag was set; without it, someone else has been at work.
    if (moving_ && !IsLeftBehind(downloadPath_, file, &holding_)) return LeaveAlone();

    Log(std::string("Finishing the interrupted ") + (moving_ ? "move" : "deletion") + " of " +
        RecordText(path_).Text());
    // The stopped run may have left its flag in the cache only.
    Check(header.Sync(), header, kWritingFlags);
    const Disposal removal = RemoveFromArea(downloadPath_, file, moving_);
    if (removal.outcome == Disposal::Done) return;
    // As in the pass: a file that cannot leave its area stays there unflagged.
    Log("Could not delete file " + RecordText(path_).Text() +
        ", Error = " + NumberText(DosErrorCode(removal.error)));
    Check(SetFlag(header, intent_.recordNumber, flag, false), header, kWritingFlags);
  }

  // A file of the name that another record lists without a flag is that record's: uploaded anew,
  // say, after a crash took back our note that the deletion was done.
  bool IsListedAgain(const File& header) const {
    const std::string name = UpperCase(intent_.file.fileName.View());
    bool listed = false;
    ForEachRecord<FileListHeaderRecord>(
        header,
        [&](const FileListHeaderRecord& other) {
          listed = listed || (!IsDeleted(other) && !IsOffline(other) &&
                              UpperCase(other.fileName.View()) == name);
        },
        kReadingFile);
    return listed;
  }

  void LeaveAlone() const {
    Log(std::string(kCleanUpJournal) + " names " + RecordText(path_).Text() + " in area " +
        Decimal(intent_.area) + ", which is not as it was noted. Left alone");
  }

  void Log(const std::string& text) const { cleanUp_.log.WriteLogLine("■ CLEAN UP: " + text); }

  CleanUp& cleanUp_;
  const CleanUpIntent& intent_;
  const bool moving_;
  const std::string downloadPath_, path_;
  HoldingDirectory holding_;
};

}  // namespace

void FinishStoppedRun(CleanUp& cleanUp, const std::vector<FilePathRecord>& paths) {
  CleanUpJournal& journal = *cleanUp.journal;
  const auto intent = journal.Pending();
  if (!intent) return;
  Resumption(cleanUp, *intent).Run(paths);
  journal.ForgetIntent();
}

}  // namespace misc
