// The shell's menu on a real terminal, with the programs it starts.
#include "lib/suite/shared_files.h"
#include "platform/file_system.h"
#include "tests/support/board_test.h"
#include "tests/support/processes.h"

namespace {

// Waited for as the sign that the menu is up and takes keys.
const std::string kPanel = "Orvanta v1.00ß ";

class ShellMenu : public BoardTest {
 protected:
  ShellMenu() {
    BuildBoard({.fileAreas = {{"Games", {{"CHESS.ZIP"}}}}, .withDownloads = true});
    SetVariable("SHELL", "/bin/sh");
  }
};

TEST_F(ShellMenu, FromSetupToTheFirstFileList) {
  // Without a configuration the first start only names /SETUP; the second, with it, reaches the
  // menu.
  Ignore(DeleteFile(kConfigFile));
  SetVariable("ORVANTA", "");
  Tmux tmux;
  tmux.TypeLine("orvshell");
  tmux.WaitFor("Run ORVSHELL /SETUP");
  // The typed line shows "ended=$?", so a later wait for "ended=0" can match only what echo
  // prints, after the shell has ended. "sum=42" below works the same way.
  tmux.TypeLine("orvshell /setup; echo ended=$?");
  tmux.WaitFor(kPanel);

  // Run > OrvMisc > DIRS
  tmux.Press("Left Up Up Enter Down Down Down Down Down Enter");
  tmux.WaitFor("Press a key when ready");
  EXPECT_THAT(Read("FILES.DIR"), HasSubstr("C:\\FILES\\"));
  tmux.Press("Space");
  tmux.WaitFor(kPanel);

  tmux.Press("M-z");
  tmux.WaitFor("Type EXIT & press Enter to return to OrvShell");
  tmux.TypeLine("echo sum=$((6 * 7))");
  tmux.WaitFor("sum=42");
  tmux.TypeLine("exit");
  tmux.WaitFor(kPanel);

  // Run > Orvanta, from which the shell does not come back
  tmux.Press("Up Enter");
  tmux.WaitFor("ended=0");
  EXPECT_THAT(Read("ALLFILES.LST"), HasSubstr("CHESS.ZIP"));
  EXPECT_FALSE(FileExists(kRunMarker));
}

TEST_F(ShellMenu, CleanUpTakesTheShellsPlace) {
  Configure([](ConfigRecord& config) { CleanUpDeletes.Set(config, true); });
  // Puts the built program into the board's own directory before the shell starts.
  std::filesystem::copy(BuiltSuiteDir() / "orvmisc", Native("ORVANTA"));
  // Were the file missing from the start, the check after the clean-up would prove nothing.
  ASSERT_TRUE(FileExists("\\FILES\\1\\CHESS.ZIP"));
  Tmux tmux;
  tmux.TypeLine("orvshell; echo ended=$?");
  tmux.WaitFor(kPanel);
  tmux.Press("Left Enter");
  // The shell's command line has ended by now, so the file and the run marker can be checked.
  tmux.WaitFor("ended=0");
  EXPECT_FALSE(FileExists("\\FILES\\1\\CHESS.ZIP"));
  EXPECT_FALSE(FileExists(kRunMarker));
}

}  // namespace
