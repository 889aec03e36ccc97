#include "generator/run.h"

#include "generator/progress.h"
#include "lib/area_move/move.h"
#include "lib/dos/records.h"
#include "lib/host/file_area_save.h"
#include "lib/host/system.h"
#include "lib/text/strings.h"
#include "lib/ui/console.h"
#include "lib/ui/keyboard.h"
#include "platform/file_system.h"
#include "platform/process.h"

namespace generator {
namespace {

constexpr int kLastHeaderType = 6;

// How the start-up's reports spell the file; later ones use capitals.
constexpr std::string_view kLanguageLabel = "Orvanta.Lng";
constexpr CallSite kLanguageOpen{325};

// Judged with a name behind it, so that a drive's root is as good as any other directory.
bool IsValidPath(std::string directory, std::string_view name) {
  // The directory is taken by value, so the caller's setting keeps the slashes it was written
  // with.
  ReplaceChar(directory, '/', '\\');
  return ValidFileName(JoinPath(directory, name));
}

Log OpenLog(const Suite& suite) {
  // An unusable log directory does not stop the run: the log then goes to the product's own
  // directory.
  const bool valid = IsValidPath(suite.config.logDir.Text(), kLogFile);
  return StartLog(valid ? LogPath(suite.config) : JoinPath(suite.productDir, kLogFile), kTitle);
}

LanguageFile OpenLanguageFile(std::string_view productDir) {
  // Tested before the open, so that a missing file gets this message and not a general open error.
  if (!FileExists(JoinPath(productDir, kLanguageFile))) {
    PrintLine("■ Unable to locate Orvanta.Lng language file.");
    EndProgram();
  }
  return {productDir, kLanguageOpen, kLanguageLabel};
}

void OpenDebugLog(Run& run) {
  DebugLog& debug = run.debug;
  debug.Open(run.productDir);
  debug.WriteDebugLine("■ Log file (", run.log.path, "), opened successfully");
  debug.WriteDebugLine("■ Debug file (", JoinPath(run.productDir, kDebugLogFile),
                       "), opened successfully");
  debug.WriteDebugLine("■ Orvanta Search path is ", Quoted(run.productDir));
  debug.WriteDebugLine("■ Ezycom Search path is ", Quoted(run.hostDir));
  debug.WriteDebugLine("■ Free memory : ", FreeMemory(), " bytes");
  debug.WriteDebugLine("■ Free stack  : ", FreeStack(), " bytes");
  debug.WriteDebugLine("■ Free heap   : ", FreeMemory(), " bytes");
}

void RequireHostConfigPath(const Run& run) {
  // The pattern accepts CONFIG with any extension.
  if (FileExists(JoinPath(run.hostDir, "CONFIG.*"))) return;
  run.log.WriteLogLine("√ Search path to config files invalid. Unable to continue", Echo::Yes);
  PlayTune(Tune::Attention);
  EndProgram();
}

void SettleTexts(Run& run) {
  ConfigRecord& config = run.config;
  if (config.missingDescText.Text().empty()) config.missingDescText.Set("Not described yet");
  // The name is tested as configured, with no directory put before it. Once cleared, a missing
  // banner looks the same to later code as one that was never set.
  if (!config.bannerFile.Text().empty() && !FileExists(config.bannerFile.Text())) {
    run.log.WriteLogLine("√ Banner file not found.. Skipped");
    config.bannerFile.Set("");
  }
  if (config.missingText.Text().empty()) config.missingText.Set(" <Offline>");
}

// Each message has its own word for the list.
struct ListWords {
  // For the third group these are "Gp3", "Group 3", "group 3" and "Group 3".
  std::string extension, inWarning, whenDefaulted, whenTested;
};

void SettleListName(Run& run, PaddedText<12>& name, const ListWords& list) {
  if (!name.Text().empty() && !ValidFileName(name.Text())) {
    // The name field holds 12 characters and "Orvanta." takes eight, so an extension may have four
    // at most: "Gp99" still fits, "Gp100" would not.
    const std::string standIn = "Orvanta." + list.extension;
    name.Set(standIn);
    run.log.WriteLogLine(
        "√ " + list.inWarning + " file list name invalid. Defaulted to " + UpperCase(standIn),
        Echo::Yes);
    run.debug.WriteDebugLine("■ Defaulted ", list.whenDefaulted, " files list name to ",
                             UpperCase(standIn));
  }
  // Written for a kept, an empty and a replaced name alike. An empty name is not replaced.
  run.debug.WriteDebugLine("■ ", list.whenTested, " files list test OK");
}

void SettleListNames(Run& run) {
  SettleListName(run, run.config.allFilesName, {"Tot", "Total", "all", "ALL"});
  SettleListName(run, run.config.newFilesName, {"New", "New files", "new", "NEW"});
  int group = 0;
  for (GroupListSetting& list : run.config.groupLists) {
    const std::string k = Decimal(++group);
    SettleListName(run, list.name, {"Gp" + k, "Group " + k, "group " + k, "Group " + k});
  }
}

void SettleHeaderType(Run& run) {
  // A reference, so the correction lands in run.config, where LoadTemplates reads it: a type of 7
  // or -1 becomes 1 there.
  auto& type = run.config.headerType;
  if (type < 0 || type > kLastHeaderType) type = 1;
  run.debug.WriteDebugLine("■ Header type used is type: ", type);
}

void SettleScreensDir(Run& run) {
  std::string directory = run.config.screensDir.Text();
  // "X" is only a probe and no such file is made. An empty setting is ruled out first, as the
  // probe alone could pass for a valid name.
  if (!directory.empty() && IsValidPath(directory, "X")) {
    run.debug.WriteDebugLine("■ Screen destination path OK");
  } else {
    run.debug.WriteDebugLine("■ Screen destination (", WithoutBackslash(directory),
                             ") is invalid. Using ", run.config.hostDir.Text());
    directory = run.config.hostDir.Text();
  }
  run.screensDir = WithBackslash(directory);
}

void OpenHostFiles(Run& run) {
  // Read before the repairs below, as finishing a stopped move needs the file base path from it.
  const auto host = ReadHostConfig(run.hostDir, CallSite{269}, CallSite{274});
  if (!host) {
    PrintLine(run.LoadLanguageLine(450));
    EndProgram();
  }
  run.fileBasePath = host->fileBasePath.Text();
  // A move that was stopped would list its area under both numbers.
  FinishStoppedMove({run.hostDir, run.productDir, run.fileBasePath}, run.log);
  // And a save that was stopped would list the area half as it was and half as it was edited.
  FinishStoppedSave(run.hostDir, run.productDir, run.log);
  run.DebugLanguageLine(451);
  // Opened only after both repairs, and then kept open in the Run for the area walks.
  run.areas = OpenOrFail(run.hostDir, "FILES.EZY", Access::Read, CallSite{285});
  run.DebugLanguageLine(452);
  run.areaPaths = OpenOrFail(run.hostDir, "FILEPATH.EZY", Access::Read, CallSite{293});
  run.DebugLanguageLine(453);
}

void LoadHeaderText(Run& run) {
  constexpr std::string_view kName = "ORVANTA.HDR";
  const std::string directory = run.config.headerTextDir.Text(), path = JoinPath(directory, kName);
  if (FileExists(path)) {
    // A file that is there but cannot be read is a failure, unlike a missing one, which leaves the
    // header text empty and lets the run go on.
    run.headerTextLines = OrFail(LoadTextFile(path), {}, directory, kName);
    run.debug.WriteDebugLine("■ Loaded header text file (", path, "), successfully");
  } else {
    SetColour(LightRed);
    run.log.WriteLogLine(
        "? Header text file (" + UpperCase(path) + "), not found. Header text not written",
        Echo::Yes);
  }
}

void LoadTemplates(Run& run, const LanguageFile& language) {
  // These five footer lines serve every header type.
  for (int n = 58; n <= 62; ++n) {
    run.areaFooterLines.push_back(language.WholeLine(n, CallSite{331}));
  }
  for (int n = 2; n <= 9; ++n) {
    run.headerTemplate.push_back(language.Line(8 * run.config.headerType + n, CallSite{340}));
  }
}

}  // namespace

Run StartRun(CommandWords words) {
  const Suite suite = StartSuite(
      {.reportsBadDirectory = true, .configOpen = CallSite{51}, .configRead = CallSite{104}});
  const HostConstantsRecord constants = ReadHostConstants(suite.hostDir);
  RequireHostVersion(constants);
  const Log log = OpenLog(suite);
  // A second opening beside the Run's own, used only for the templates. It comes first, so a
  // missing language file is reported before the Run tries to open it.
  const LanguageFile templates = OpenLanguageFile(suite.productDir);

  // The word DEBUG only limits the areas: with a host maximum of 500, the run looks at 15. The
  // debug log is switched on separately, by the configuration.
  const int areaCount = words.debug ? kDebugAreaCount : int{constants.maxFileAreas};
  Run run{suite, words, areaCount, log, LanguageFile(suite.productDir, kLanguageOpen)};
  // Opened before the Settle steps, so that what they report reaches it.
  if (WritesDebugLog(run.config)) OpenDebugLog(run);
  PaintMemoryFigures();
  RequireHostConfigPath(run);
  SettleTexts(run);
  SettleListNames(run);
  SettleHeaderType(run);
  SettleScreensDir(run);
  OpenHostFiles(run);
  LoadHeaderText(run);
  LoadTemplates(run, templates);
  PrintLine();
  return run;
}

}  // namespace generator
