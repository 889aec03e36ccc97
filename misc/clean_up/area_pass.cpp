#include "misc/clean_up/area_pass.h"

#include "lib/dos/records.h"
#include "lib/ui/console.h"
#include "misc/common.h"
#include "platform/file_system.h"

namespace misc {
namespace {

constexpr CallSite kReadingFile{317}, kWritingFlags{404};

File OpenHeader(const CleanUp& cleanUp, int area) {
  const std::string path = FileAreaHeaderName(cleanUp.fileBasePath, area);
  if (!FileExists(path)) PrintErr(DosError::FileNotFound, CallSite{174}, cleanUp.hostDir, path);
  const FileLabel label{cleanUp.hostDir, path};
  if (cleanUp.mode.testOnly) return Labelled(OpenFile(path, Access::Read), CallSite{185}, label);
  return Labelled(OpenFile(path, Access::ReadWrite, Sharing::DenyWrite), CallSite{190}, label);
}

// The date that the file is aged from. One whose dates are damaged has none, and is left alone.
std::optional<Date> AgeDate(const FileListHeaderRecord& file, TextWriter& report) {
  if (file.thirdDate == 0 && file.secondDate == 0) return Date{1980, 1, 1};
  for (const auto& date : {UnpackDate(file.thirdDate), UnpackDate(file.secondDate)}) {
    if (!date) continue;
    if (DateToDays(*date) > 0) return date;
    WriteInvalidDateLine(report, file, *date);
  }
  return std::nullopt;
}

[[noreturn]] void StopOutOfRoom(CleanUp& cleanUp) {
  cleanUp.report << ' ' << endLine << "Ran out of room to move files. Process aborted" << endLine;
  cleanUp.report.Close();
  cleanUp.journal->Close();
  PrintLine();
  cleanUp.log.WriteLogLine(
      "■ CLEAN UP: Out of room. Cannot move files. Clean up terminated abnormally", Echo::Yes);
  EndProgram(DosError::DiskFull);
}

CleanUpIntent IntentFor(const CleanUp& cleanUp, int area, int64_t n,
                        const FileListHeaderRecord& file, std::string_view downloadPath) {
  CleanUpIntent intent{
      .step = static_cast<uint8_t>(cleanUp.mode.deletes ? CleanUpStep::Delete : CleanUpStep::Move),
      .area = static_cast<uint32_t>(area),
      .recordNumber = static_cast<uint32_t>(n),
      .file = file};
  intent.downloadPath.Set(downloadPath);
  intent.holdingDirectory = cleanUp.config.cleanMoveDir;
  return intent;
}

// The journal names the file before anything is done to it, and forgets it once it is done or
// given up. The record is flagged, on the disk, before the file leaves its area, and the flag is
// taken back when it cannot leave. So however the run fails or is stopped, a record without the
// flag has its file in the area, and a flagged one has its file held (or deleted), if perhaps still
// in the area too; and the next run knows which flagged file was ours. The report names the file
// before any of it is done.
void DisposeOf(CleanUp& cleanUp, File& header, int area, int64_t n,
               const FileListHeaderRecord& file, std::string_view downloadPath) {
  const bool moving = !cleanUp.mode.deletes;
  const FileFlag flag = moving ? IsOffline : IsDeleted;
  const std::string path = JoinPath(downloadPath, file.fileName.View());
  const auto fail = [&](Disposal disposal) {
    WriteFailure(cleanUp.report, disposal, path, cleanUp.mode);
  };
  cleanUp.report.Flush();
  ShowScreen();

  Disposal step = CheckPlaces(downloadPath, file, moving ? &cleanUp.holding : nullptr);
  if (step.outcome != Disposal::Done) return fail(step);
  CleanUpJournal& journal = *cleanUp.journal;
  journal.WriteIntent(IntentFor(cleanUp, area, n, file, downloadPath));
  if (moving) step = CopyToHolding(downloadPath, file, cleanUp.holding);
  if (step.outcome != Disposal::Done) {
    journal.ForgetIntent();
    if (step.outcome == Disposal::OutOfRoom) StopOutOfRoom(cleanUp);
    return fail(step);
  }

  if (DosError error = MarkOnDisk(header, n, flag); Failed(error)) {
    fail({Disposal::MarkFailed, error});
    cleanUp.report.Close();
    Check(error, header, kWritingFlags);
  }
  step = RemoveFromArea(downloadPath, file, moving);
  if (step.outcome != Disposal::Done) {
    fail(step);
    cleanUp.report.Flush();
    Check(SetFlag(header, n, flag, false), header, kWritingFlags);
  }
  journal.ForgetIntent();
}

Tallies CleanFiles(CleanUp& cleanUp, File& header, int number, std::string_view downloadPath) {
  Tallies area;
  for (int64_t n = 1, count = RecordCount<FileListHeaderRecord>(header); n <= count; ++n) {
    // Not read ahead: the host may be counting downloads while we move files.
    FileListHeaderRecord file;
    // What is left of a record at the end is no file.
    if (ReadOrEnd(header, n, file, kReadingFile) == ReadResult::PastEnd) break;
    area.processed.Add(file);
    cleanUp.run.processed.Add(file);
    if (file.downloads >= cleanUp.config.cleanMaxDownloads) continue;
    const auto date = AgeDate(file, cleanUp.report);
    if (!date) continue;
    const int age = cleanUp.today - DateToDays(*date);
    if (age <= cleanUp.config.cleanMinAge) continue;
    area.qualified.Add(file);
    cleanUp.run.qualified.Add(file);

    if (cleanUp.mode.testOnly) {
      BeginFileLine(cleanUp.report, file, *date, age);
      cleanUp.report << endLine;
    } else if (!IsDeleted(file) && !IsOffline(file)) {
      BeginFileLine(cleanUp.report, file, *date, age);
      DisposeOf(cleanUp, header, number, n, file, downloadPath);
    }
  }
  return area;
}

void ShowAreaName(int number, std::string_view name) {
  PrintIn(White, "Area: ");
  PrintIn(Yellow, FormatUsing(number, "##### "));
  PrintIn(LightGreen, name);
}

void ShowAreaFigures(Tally processed) {
  SetColour(LightRed);
  PrintToColumn(45);
  Print(FormatSizeUsing(processed.kilobytes, SizeUnit::Kilobytes, " ##,###,### KBytes, "));
  SetColour(LightCyan);
  PrintLine(FormatFigure(Count(processed.files), " ##,### ") + "Files");
}

}  // namespace

void CleanArea(CleanUp& cleanUp, int number, std::string_view name, std::string_view downloadPath) {
  File header = OpenHeader(cleanUp, number);
  ShowAreaName(number, name);
  WriteAreaHeading(cleanUp.report, number, name);
  const Tallies area = CleanFiles(cleanUp, header, number, downloadPath);
  WriteAreaTotals(cleanUp.report, area.qualified, downloadPath);
  CloseOrFail(header, kWritingFlags);
  ShowAreaFigures(area.processed);
}

}  // namespace misc
