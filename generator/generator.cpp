#include "generator/generator.h"

#include "generator/area_pass.h"
#include "generator/disk_space.h"
#include "generator/progress.h"
#include "generator/todays_downloads.h"
#include "generator/user_upgrade.h"
#include "lib/dos/records.h"
#include "lib/suite/shared_files.h"
#include "lib/text/strings.h"
#include "lib/ui/console.h"
#include "platform/file_system.h"

namespace generator {
namespace {

void ShowHelp() {
  ClearScreen();
  for (int i = 0; i < 3; ++i) PrintLine();
  for (const char* line :
       {"/NOL   : Do not create any file lists.", "/NOS   : Do not create any ANS/ASC screens",
        "/NOH   : Do not create area headers", "/HELP  : Display this screen (Also /?)"}) {
    PrintToColumn(12);
    PrintLine(line);
  }
  PrintLine();
  PrintToColumn(5);
  PrintLine(kTitle);
}

// The record is read afresh: the sysop may have changed it while we ran.
void StoreRunDate(const Run& run) {
  // A configuration found in the current directory may name a product directory that has none.
  const std::string& directory =
      FileExists(JoinPath(run.productDir, kConfigFile)) ? run.productDir : run.configDir;
  File file =
      OrFail(OpenFile(JoinPath(directory, kConfigFile), Access::ReadWrite, Sharing::DenyWrite),
             CallSite{1314}, Quoted(directory), kConfigFile);
  auto config = ReadOrFail<ConfigRecord>(file, 1, CallSite{1317});
  config.runDate = DecimalDate(Today());
  WriteOrFail(file, 1, config);
  CloseOrFail(file);
}

void Announce(const Run& run, std::string_view text) {
  SetColour(White);
  run.log.WriteLogLine(text, Echo::Yes);
}

}  // namespace

void RunGenerator(const std::string& commandLine) {
  // Left behind by a run that ends early, the marker would make ORVMISC clean up the file base.
  Ignore(DeleteFile(kRunMarker));

  const std::string line = UpperCase(commandLine);
  if (Contains(line, '?') || Contains(line, "HELP")) return ShowHelp();
  const CommandWords words{.noLists = Contains(line, "NOL"),
                           .noScreens = Contains(line, "NOS"),
                           .noHeaders = Contains(line, "NOH"),
                           .debug = Contains(line, "DEBUG")};
  if (words.noLists && words.noScreens && words.noHeaders) return PrintLine("■ Nothing to do!");

  OpenProgressScreen();
  Run run = StartRun(words);
  ProcessFileBase(run);

  if (run.WantsScreen(WritesTodaysDownloads) &&
      TodaysDownloads(run.hostDir, run.screensDir, run.Order())) {
    Announce(run, "■ Todays downloads screens generated");
  }
  StoreRunDate(run);
  if (run.WantsScreen(WritesDiskSpace)) {
    DiskSpaceGraph(run.config.bbsName.Text(), run.screensDir, run.Order());
    Announce(run, "■ Disk Space usage screens generated");
  } else {
    run.log.WriteLogLine("■ Disk Space usage screens NOT generated");
  }
  run.debug.Close();

  if (UpgradesUsers(run.config)) {
    BackUpUserFiles(run.hostDir);
    UpgradeUsers(run.productDir, run.hostDir, run.log);
  }
  CloseProgressScreen();
}

}  // namespace generator
