#include "misc/clean_up/area_pass.h"

#include <cstddef>
#include <utility>

#include "lib/ui/console.h"
#include "platform/file_system.h"

namespace misc {
namespace {

constexpr CallSite kReadingFile{317}, kWritingFlags{404};

File OpenHeader(const CleanUp& cleanUp, int area) {
  const std::string path = FileAreaHeaderName(cleanUp.fileBasePath, area);
  if (IsMissing(path)) PrintErr(DosError::FileNotFound, CallSite{174}, cleanUp.hostDir, path);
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
  PrintLine();
  cleanUp.log.WriteLogLine(
      "■ CLEAN UP: Out of room. Cannot move files. Clean up terminated abnormally", Echo::Yes);
  EndProgram(DosError::DiskFull);
}

// True when the file has left its area.
bool DisposeOf(CleanUp& cleanUp, const FileListHeaderRecord& file, std::string_view downloadPath) {
  // However the run ends, the report names every file that it touched.
  cleanUp.report.Flush();
  ShowScreen();
  const Disposal disposal = cleanUp.mode.deletes
                                ? DeleteListedFile(downloadPath, file)
                                : MoveListedFile(downloadPath, file, cleanUp.holding);
  if (disposal.outcome == Disposal::Done) return true;
  if (disposal.outcome == Disposal::OutOfRoom) StopOutOfRoom(cleanUp);
  WriteFailure(cleanUp.report, disposal, JoinPath(downloadPath, file.fileName.View()));
  return false;
}

// Only the flag byte is written, and from a fresh reading: the host does not heed our lock, and may
// have counted a download or changed another flag during a long copy.
void SetFlag(File& header, int64_t n, FileFlag flag) {
  auto file = ReadOrFail<FileListHeaderRecord>(header, n, kReadingFile);
  flag.Set(file, true);
  const int64_t offset = (n - 1) * sizeof file + offsetof(FileListHeaderRecord, fileFlags);
  Check(header.WriteBlockAt(offset, BytesOf(std::as_const(file.fileFlags))), header, kWritingFlags);
}

Tallies CleanFiles(CleanUp& cleanUp, File& header, std::string_view downloadPath) {
  Tallies area;
  for (int64_t n = 1, count = RecordCount<FileListHeaderRecord>(header); n <= count; ++n) {
    // Not read ahead: the host may be counting downloads while we move files.
    const auto file = ReadOrFail<FileListHeaderRecord>(header, n, kReadingFile);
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
      if (!DisposeOf(cleanUp, file, downloadPath)) continue;
      SetFlag(header, n, cleanUp.mode.deletes ? IsDeleted : IsOffline);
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
  PrintLine(FormatUsing(processed.files, " ##,### ", Overflow::Widen) + "Files");
}

}  // namespace

void CleanArea(CleanUp& cleanUp, int number, std::string_view name, std::string_view downloadPath) {
  File header = OpenHeader(cleanUp, number);
  ShowAreaName(number, name);
  WriteAreaHeading(cleanUp.report, number, name);
  const Tallies area = CleanFiles(cleanUp, header, downloadPath);
  WriteAreaTotals(cleanUp.report, area.qualified, downloadPath);
  CloseOrFail(header, kWritingFlags);
  ShowAreaFigures(area.processed);
}

}  // namespace misc
