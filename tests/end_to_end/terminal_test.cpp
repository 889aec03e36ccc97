#include "tests/support/board_test.h"
#include "tests/support/processes.h"

namespace {

class RealTerminal : public BoardTest {
 protected:
  RealTerminal() { SetVariable("PROBE", BuiltSuiteDir().parent_path() / "tests/terminal_probe"); }

  // Has the modes compared with those before the command, once it has ended.
  static void Start(Tmux& tmux, const std::string& command) {
    tmux.TypeLine("trap : INT; m=$(stty -g); " + command +
                  "; echo level $?; [ $m = $(stty -g) ] && echo modes' 'kept");
  }

  static void ExpectPutBack(Tmux& tmux) {
    tmux.WaitFor("modes kept");
    EXPECT_EQ(tmux.Command("display -p '#{alternate_on} #{cursor_flag} #{wrap_flag}'"), "0 1 1\n");
    EXPECT_THAT(tmux.Capture("-e"), testing::ContainsRegex("\n(\x1b\\[(0|39|49)m)*modes kept"));
  }
};

TEST_F(RealTerminal, ShowsABoxEditsAFieldAndIsPutBack) {
  Tmux tmux(80, 24);
  Start(tmux, "$PROBE");
  tmux.WaitFor("[Harbour");
  EXPECT_THAT(tmux.Capture("-e"), HasSubstr("\x1b[93m\x1b[44m╔═══"));
  EXPECT_THAT(tmux.Capture(), HasSubstr("║ \x1b[2J\a"));  // as glyphs
  EXPECT_THAT(tmux.Capture(), Not(HasSubstr("corner")));
  tmux.Command("resize-window -x 80 -y 25");
  tmux.WaitFor("corner");

  tmux.Press("Right IC");
  tmux.Type("ü");
  tmux.Press("C-c End BSpace F5");
  ExpectPutBack(tmux);
  EXPECT_THAT(tmux.Capture(), HasSubstr("Got Hüarbou with -63\nlevel 0"));
  EXPECT_THAT(tmux.Capture(), HasSubstr("ready> trap"));
}

TEST_F(RealTerminal, IsPutBackAfterAFatalSignal) {
  Tmux tmux;
  Start(tmux, "sh -c 'echo $$ >pid; exec $PROBE'");
  tmux.WaitFor("[Harbour");
  RunCommand("kill $(cat pid)");
  ExpectPutBack(tmux);
}

TEST_F(RealTerminal, IsLeftAloneFromTheBackgroundAndTakenAgainInTheForeground) {
  Tmux tmux;
  tmux.TypeLine("$PROBE batch </dev/null & wait; echo job' 'ended");
  tmux.WaitFor("job ended");
  EXPECT_THAT(tmux.Capture(), HasSubstr("Line 1\nLine 2"));

  // `wait` comes back when the job stops.
  Start(tmux, "$PROBE & wait $!; fg");
  tmux.WaitFor("[Harbour");
  tmux.Press("End BSpace F5");
  ExpectPutBack(tmux);
  EXPECT_THAT(tmux.Capture(), HasSubstr("Got Harbou with -63"));

  tmux.TypeLine("clear; $PROBE batch");
  tmux.WaitFor("Title");
  tmux.Press("C-z");
  tmux.WaitFor("Stopped");
  tmux.TypeLine("bg; wait %%; clear; fg");
  tmux.WaitUntilGone("Stopped");
  tmux.WaitFor("Title");
  tmux.Press("x");
  tmux.WaitFor("Error 53");
}

TEST_F(RealTerminal, IsPutBackWhateverAChildProgramDidToIt) {
  BuildBoard({});
  Tmux tmux;
  Start(tmux, "SHELL=/bin/sh orvshell");
  tmux.WaitFor("Configuration");
  tmux.Press("M-z");
  tmux.WaitFor("Type EXIT");
  tmux.TypeLine("stty raw -echo; exit");
  tmux.WaitFor("Configuration");
  tmux.Press("Escape");
  ExpectPutBack(tmux);
}

TEST_F(RealTerminal, KeepsABatchProgramsScreenAndReportAndLetsCtrlCStopIt) {
  for (const auto& [key, ending] : {std::pair{"Escape", "level 53"}, {"C-c", "level 130"}}) {
    Tmux tmux(80, 40);
    Start(tmux, "$PROBE batch");
    tmux.WaitFor("Press a key");
    tmux.Press(key);
    ExpectPutBack(tmux);
    EXPECT_THAT(tmux.Capture(), testing::StartsWith("Title\nLine 4\nLine 5\n\n\nPress a key\n"));
    EXPECT_THAT(tmux.Capture(), HasSubstr(ending));
  }
}

TEST_F(RealTerminal, WithoutOneLinesArePlainAndPipedKeysCount) {
  const Finished batch = RunCommand("$PROBE batch");
  EXPECT_EQ(batch.errorlevel, 53);
  EXPECT_THAT(batch.output, testing::StartsWith("Line 1\nLine 2\nLine 3\nLine 4\nLine 5\n"
                                                "Press a key\n■ Error 53 occured"));
  EXPECT_THAT(RunCommand("printf '\\033[Fs\\r\\n' | $PROBE").output,
              testing::EndsWith("Got Harbours with 13\n"));
  EXPECT_EQ(RunCommand("$PROBE").errorlevel, 0);
}

}  // namespace
