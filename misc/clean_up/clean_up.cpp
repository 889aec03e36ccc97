// FBCL: moves or deletes the files that are old and seldom downloaded. This is its set-up and end.
#include <algorithm>
#include <set>

#include "lib/area_move/move.h"
#include "lib/ui/painting.h"
#include "misc/clean_up/area_pass.h"
#include "misc/clean_up/resume.h"
#include "misc/common.h"
#include "misc/functions.h"
#include "platform/drives.h"
#include "platform/file_system.h"

namespace misc {
namespace {

constexpr int kDebugAreas = 15;

void LogStep(const Job& job, const std::string& text, Echo echo = Echo::No) {
  job.log.WriteLogLine("■ CLEAN UP: " + text, echo);
}

[[noreturn]] void Refuse(const Job& job, const std::string& reason) {
  LogStep(job, reason, Echo::Yes);
  EndProgram();
}

void PaintScreen(DateOrder order) {
  constexpr Attribute kBar = Colours(Yellow, Red);
  SetColour(LightGrey);
  ClearScreen();
  for (int row : {1, kScreenRows}) PrintAt(Blanks(kScreenColumns), row, 1, kBar);
  PrintAt("ORVMISC - FileBase Clean up  v1.00ßA", 1, 2, kBar);
  PrintAt(LongDateText(Today(), order), 1, 70, kBar);
  SetTextWindow(2, kScreenRows - 1);
}

// Sorted. The first area's drive is among them even when it is a CD-ROM.
std::string DriveLetters(const std::vector<FilePathRecord>& paths) {
  std::set<unsigned char> letters;
  for (const FilePathRecord& path : paths) {
    if (&path == &paths.front() || !IsCdromArea(path)) letters.insert(path.downloadPath.Whole()[0]);
  }
  letters.erase(' ');
  letters.erase('\0');
  return {letters.begin(), letters.end()};
}

std::vector<DriveFigures> AnalyseDrives(const Job& job, const std::vector<FilePathRecord>& paths) {
  PrintAt("Analysing filebase. Please wait..", 2, 1, White);
  const std::string letters = DriveLetters(paths);
  LogStep(job, "Drives being processed are : " + letters);
  std::vector<DriveFigures> drives;
  for (char letter : letters) {
    const auto measured = GetDriveSpace(letter);
    const DriveSpace space = measured ? *measured : DriveSpace{};
    drives.push_back(
        {letter, DivideRounded(space.totalBytes, 1024), DivideRounded(space.freeBytes, 1024)});
  }
  PrintAt(Blanks(40), 2, 1, White);
  return drives;
}

// Held, denying writes to others, until it is whole: a clean-up of either mode started meanwhile
// ends with 86 before it empties this one's report.
TextWriter BeginReport(const std::string& productDir) {
  constexpr std::string_view kReport = "OrvClean.Res";
  File report = Labelled(OpenOrCreateOwnFile(JoinPath(productDir, kReport), Sharing::DenyWrite), {},
                         {productDir, std::string(kReport)});
  Check(report.Truncate(0), report);
  return TextWriter(std::move(report));
}

struct Areas {
  std::vector<FileAreaRecord> names;
  std::vector<FilePathRecord> paths;
};

Areas ReadAreas(std::string_view hostDir) {
  return {
      WholeRecords<FileAreaRecord>(OpenOrFail(hostDir, "FILES.EZY", Access::Read, CallSite{57})),
      WholeRecords<FilePathRecord>(
          OpenOrFail(hostDir, "FILEPATH.EZY", Access::Read, CallSite{62}))};
}

// A TEST run may not finish a stopped area move, as a live run does first. It shows the area as
// the move leaves it: where both numbers name it, only under the new one.
void PassOverNumberBeingLeft(const Job& job, const std::string& fileBasePath, Areas& areas) {
  const auto leaving = NumberLeftByStoppedMove({job.hostDir, job.productDir, fileBasePath});
  if (leaving && *leaving <= std::ssize(areas.names)) areas.names[*leaving - 1].areaName.Set("");
}

// Gives the number of selected areas, those that are passed over included.
int CleanSelectedAreas(CleanUp& cleanUp, const Areas& areas, int lastArea) {
  int selected = 0;
  for (int n = 1; n <= lastArea; ++n) {
    if (!IsCleanArea(cleanUp.config, n)) continue;
    ++selected;
    if (n > std::ssize(areas.names) || n > std::ssize(areas.paths)) continue;
    const std::string_view name = areas.names[n - 1].areaName.View();
    const FilePathRecord& path = areas.paths[n - 1];
    if (!name.empty() && !IsCdromArea(path)) CleanArea(cleanUp, n, name, path.downloadPath.View());
  }
  return selected;
}

}  // namespace

void CleanFileBase(const Job& job) {
  LogStep(job, "Start filebase cleanup processing");
  if (!FileExists(JoinPath(job.hostDir, "CONSTANT.EZY")))
    Refuse(job, "Unable to locate CONSTANT.EZY");
  const int maxFileAreas = ReadHostConstants(job.hostDir).maxFileAreas;

  // The settings are those in the product directory, even if the run began with another file.
  if (!FileExists(JoinPath(job.productDir, kConfigFile))) EndWith("■ Unable to locate ORVANTA.CFG");
  const ConfigRecord config = ReadConfig(job.productDir, CallSite{15}, CallSite{20});
  const LanguageFile language(job.productDir, CallSite{31});
  if (config.cleanAreas == decltype(config.cleanAreas){}) {
    Refuse(job, "No Areas have been selected for clean up");
  }

  PaintScreen(DateOrderOf(config));
  const CleanUpMode mode{.testOnly = job.commandLine.Has("TEST"),
                         .deletes = CleanUpDeletes(config)};
  if (!mode.deletes) LogStep(job, mode.testOnly ? "Running in TEST mode" : "Running in LIVE mode");
  Areas areas = ReadAreas(job.hostDir);
  const auto host = ReadHostConfig(job.hostDir, CallSite{128}, CallSite{54});
  if (!host) EndWith("■ Unable to locate Ezycom configuration file CONFIG.<node>");
  if (mode.testOnly) PassOverNumberBeingLeft(job, host->fileBasePath.Text(), areas);
  const auto drives = AnalyseDrives(job, areas.paths);
  // Before the report is begun, so that a second live run started meanwhile ends before it takes
  // this one's note for a stopped run's, or writes over the report.
  std::optional<CleanUpJournal> journal;
  if (!mode.testOnly) journal.emplace(job.productDir);

  CleanUp cleanUp{.log = job.log,
                  .config = config,
                  .mode = mode,
                  .hostDir = job.hostDir,
                  .fileBasePath = host->fileBasePath.Text(),
                  .today = DateToDays(Today()),
                  .holding = MeasureHoldingDirectory(config.cleanMoveDir.Text()),
                  .report = BeginReport(job.productDir),
                  .journal = std::move(journal)};
  WriteReportHeading(cleanUp.report, mode, language, drives);
  PrintLine();
  if (cleanUp.journal) FinishStoppedRun(cleanUp, areas.paths);

  const bool debug = job.commandLine.Has("DEBUG");
  if (debug) LogStep(job, "DEBUG Specified. Maximum of 15 areas will be processed");
  LogStep(job, "Begin area processing");
  const int selected = CleanSelectedAreas(cleanUp, areas, debug ? kDebugAreas : maxFileAreas);
  LogStep(job, "Completed area processing. " + Decimal(selected) + " areas processed");

  WriteRunTotals(cleanUp.report, mode, cleanUp.run);
  cleanUp.report.Close();
  // Not before: another run may begin as soon as it is let go, and would write over the report.
  if (cleanUp.journal) cleanUp.journal->Close();
  LogStep(job, "Processing completed normally at " + TimeText(Now().time));
  ResetTextWindow();
  Locate(kScreenRows - 1, 1);
  EndProgram();
}

}  // namespace misc
