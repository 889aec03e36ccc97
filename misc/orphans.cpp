// CLEAN: removes the files that areas no longer in use have left in the file base.
#include "lib/host/file_base.h"
#include "lib/ui/keyboard.h"
#include "misc/common.h"
#include "misc/functions.h"
#include "platform/file_system.h"

namespace misc {
namespace {

int AreaCount(std::string_view hostDir) {
  constexpr int kAssumedAreas = 400;
  if (!FileExists(JoinPath(hostDir, "CONSTANT.EZY"))) return kAssumedAreas;
  return ReadHostConstants(hostDir).maxFileAreas;
}

std::string FailureText(const std::string& path, DosError error) {
  return "Deletion of " + path + " failed, Error =" + NumberText(DosErrorCode(error));
}

// Gives what the sysop is told of it.
std::string DeleteBoth(const std::string& header, const std::string& companion) {
  for (const std::string& path : {header, companion}) {
    if (!FileExists(path)) continue;
    const DosError error = DeleteFile(path);
    if (Failed(error)) return ' ' + FailureText(path, error);
  }
  return " Deleted";
}

void OfferDeletion(const std::string& header, const std::string& companion) {
  PrintLine(' ' + header);
  Print("    --> found but path is blank.. Delete (Y/n/a) ");
  PlayTune(Tune::Refusal);
  switch (ReadKey().value_or('A')) {
    case 'A':
    case 'a': PrintLine(); EndWith("Processing aborted");
    case 'N':
    case 'n': return PrintLine(" Skipped");
    case 'Y':
    case 'y': return PrintLine(DeleteBoth(header, companion));
    default: return PrintLine();
  }
}

void DeleteOrphan(const std::string& companion, const Log& log) {
  const DosError error = DeleteFile(companion);
  log.WriteLogLine(
      "CLEAN: " + (Failed(error) ? FailureText(companion, error) : companion + " deleted"),
      Echo::Yes);
}

}  // namespace

void CleanAreaHeaders(const Job& job) {
  job.log.WriteLogLine("■ CLEAN: Start FILExxx.BBS cleanup");
  if (!FileExists(JoinPath(job.hostDir, "FILEPATH.EZY"))) {
    PlayTune(Tune::Refusal);
    EndWith("? Unable to locate FILEPATH.EZY. Cannot continue");
  }
  const auto paths =
      WholeRecords<FilePathRecord>(OpenOrFail(job.hostDir, "FILEPATH.EZY", Access::Read));
  const std::string fileBase = JoinPath(job.hostDir, "FILEBASE");

  for (int area = 1, count = AreaCount(job.hostDir); area <= count; ++area) {
    const std::string header = FileAreaHeaderName(fileBase, area);
    const std::string companion = AreaHeaderFileName(fileBase, area);
    // An area whose record is not there is not known to have a blank path.
    const bool pathIsBlank = area <= std::ssize(paths) && paths[area - 1].downloadPath.IsEmpty();
    Print(FormatUsing(area, "Area ###", Overflow::Widen));
    if (pathIsBlank && FileExists(header)) {
      OfferDeletion(header, companion);
      continue;
    }
    if (!FileExists(header) && FileExists(companion)) DeleteOrphan(companion, job.log);
    PrintLine(" located at " + header);
  }
  PrintLine("Processing completed.");
  job.log.WriteLogLine("■ CLEAN: FILExxx.BBS cleanup completed");
}

}  // namespace misc
