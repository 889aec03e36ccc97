#include "misc/maintenance.h"

#include <algorithm>

#include "lib/area_move/move.h"
#include "lib/host/file_area_save.h"
#include "lib/suite/language.h"
#include "lib/suite/shared_files.h"
#include "misc/common.h"
#include "misc/functions.h"
#include "platform/file_system.h"

namespace misc {
namespace {

bool BeginsWithTrim(const CommandLine& line) {
  return line.words.starts_with("/TRIM") || line.words.starts_with("-TRIM");
}
bool BeginsWithScan(const CommandLine& line) {
  return line.words.starts_with("/SCAN") || line.words == "-SCAN";
}
bool HasClean(const CommandLine& line) { return line.Has("/CLEAN") || line.Has("-CLEAN"); }
bool HasUserName(const CommandLine& line) { return line.userName.has_value(); }
bool HasNewsOrPurge(const CommandLine& line) { return line.Has("NEWS") || line.Has("PURGE"); }

// There is no work between the two lines, but batch files may hold the word.
void LogScan(const Job& job) {
  job.log.WriteLogLine("■ SCAN: Start file base statistics scan");
  job.log.WriteLogLine("■ SCAN: End file base statistics scan");
}

struct Function {
  std::string_view word;
  void (*run)(const Job&);
  bool (*isAsked)(const CommandLine&) = nullptr;  // else the word counts wherever it stands
  bool readsFileAreas = false;                    // and must not find an area half moved

  bool IsAskedBy(const CommandLine& line) const { return isAsked ? isAsked(line) : line.Has(word); }
};

// They run in this order, whatever the order of their words.
constexpr Function kFunctions[] = {
    {"TRIM", TrimLog, BeginsWithTrim},
    {"SCAN", LogScan, BeginsWithScan},
    {"CLEAN", CleanAreaHeaders, HasClean, true},
    {"FBCL", CleanFileBase, nullptr, true},
    {"STAT", MakeUserStatScreens},
    {"POINT", MakeFilePointScreens},
    {"AGE", MakeAgeGraph},
    {"DIRS", WriteAreaDirList, nullptr, true},
    {"U=", RunUploadsList, HasUserName, true},
    {"DOOR", MakeDoorGraph},
    {"LIST", SendNotifyMessages},
    {"PURGE", PurgeNews},
    {"NEWS", BuildNewsScreens, HasNewsOrPurge},
    {"MSGD", DumpMessageAreas},
    {"FILD", DumpFileAreas, nullptr, true},
    {"VIEW", ShowUploadsList},
    {"UPEX", ExportUploadsList},
};

// Whether a function that is to run reads the file areas, which it must not find half moved. The
// clean-up ends the program, so nothing after it runs; in TEST mode it changes nothing on the
// board, and it shows the area of a stopped move as the move leaves it instead.
bool FinishesStoppedMove(const CommandLine& line, bool startedByMarker) {
  const bool testsOnly = line.Has("TEST");
  if (startedByMarker) return !testsOnly;
  for (const Function& function : kFunctions) {
    if (!function.IsAskedBy(line)) continue;
    const bool isCleanUp = function.run == CleanFileBase;
    if (function.readsFileAreas && !(isCleanUp && testsOnly)) return true;
    if (isCleanUp) return false;
  }
  return false;
}

// The marker goes before anything can end the program: left behind, it would turn every later run
// into a live clean-up.
bool TakeRunMarker() {
  if (!FileExists(kRunMarker)) return false;
  Check(DeleteFile(kRunMarker), {}, CurrentPath(), kRunMarker);
  return true;
}

bool AsksForUsage(const CommandLine& line) {
  return line.Has("/?") || (IsBlank(line.words) && !line.userName);
}

void ShowUsage(std::string_view productDir) {
  constexpr int kFirstLine = 81, kLastLine = 97;
  constexpr CallSite kSite{125};
  const LanguageFile language(productDir, kSite);
  ClearScreen();
  PrintMessageAt(Pad(" ORVMISC - Orvanta maintenance program V1.00ß", kScreenColumns), 1, 1,
                 Colours(Yellow, Red));
  Locate(2, 1);
  PrintLine("Please select one of the following..");
  PrintLine();
  for (int n = kFirstLine; n <= kLastLine; ++n) PrintLine("   " + language.Line(n, kSite));
  PrintLine();
  PrintLine(Blanks(15) + "The delimiter used for the function name can be a '/' or '-'");
}

}  // namespace

void RunMaintenance(const std::string& commandLine) {
  const bool startedByMarker = TakeRunMarker();
  const CommandLine line = ParseCommandLine(commandLine);
  const Suite suite = StartSuite(
      {.refusalColour = LightGrey, .noConfigMessage = "? Orvanta configuration file not found"});
  if (!FileExists(JoinPath(suite.configDir, kLanguageFile))) {
    EndWith("■ Unable to locate langauge file");
  }
  if (!startedByMarker && AsksForUsage(line)) return ShowUsage(suite.configDir);

  const Job job{suite, line, StartLog(LogPath(suite.config), "OrvMisc V1.00ß")};
  if (FinishesStoppedMove(line, startedByMarker)) {
    FinishStoppedMove(job.hostDir, job.productDir, job.log);
    FinishStoppedSave(job.hostDir, job.productDir, job.log);
  }
  if (startedByMarker) CleanFileBase(job);
  for (const Function& function : kFunctions) {
    if (function.IsAskedBy(line)) function.run(job);
  }
}

}  // namespace misc
