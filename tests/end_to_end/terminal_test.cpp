#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "platform/code_page.h"
#include "tests/support/board_test.h"
#include "tests/support/processes.h"

using namespace std::chrono_literals;

namespace {

// A command on a pseudo-terminal of 80 by 25 of its own, with the built suite on PATH. The test
// writes its keys with the time between their bytes that it chooses, which tmux cannot promise.
class PseudoTerminal {
 public:
  explicit PseudoTerminal(const std::string& command) {
    const std::string script = "PATH='" + BuiltSuiteDir().string() + "':$PATH; " + command;
    winsize size{25, 80, 0, 0};
    child_ = forkpty(&master_, nullptr, nullptr, &size);
    EXPECT_GE(child_, 0) << "no pseudo-terminal";
    if (child_ == 0) {
      execl("/bin/sh", "sh", "-c", script.c_str(), nullptr);
      _exit(127);
    }
  }

  ~PseudoTerminal() {
    if (child_ <= 0) return;
    close(master_);
    kill(-child_, SIGKILL);  // the command's process group, should it outlive its terminal
    waitpid(child_, nullptr, 0);
  }

  // As a sysop who drags its window's corner.
  void Resize(unsigned short rows, unsigned short columns) const {
    const winsize size{rows, columns, 0, 0};
    ASSERT_EQ(ioctl(master_, TIOCSWINSZ, &size), 0);
  }

  void Send(std::string_view bytes) const {
    ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }

  // In what the command wrote after the text waited for last, read as code page 437. Fails the
  // test when it does not come.
  void WaitFor(const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    size_t at;
    while ((at = FromUtf8(output_).find(text, seen_)) == std::string::npos) {
      if (!ReadFor(20ms) && std::chrono::steady_clock::now() > deadline) {
        FAIL() << "Never came: " << text;
      }
    }
    seen_ = at + text.size();
  }

  // Until the command has written nothing for a while.
  void Settle() {
    while (ReadFor(300ms)) {
    }
  }

 private:
  // Whether anything came.
  bool ReadFor(std::chrono::milliseconds duration) {
    pollfd output{master_, POLLIN, 0};
    char bytes[4096];
    const ssize_t count = poll(&output, 1, static_cast<int>(duration.count())) > 0
                              ? read(master_, bytes, sizeof bytes)
                              : 0;
    if (count > 0) output_.append(bytes, count);
    return count > 0;
  }

  int master_ = -1;
  pid_t child_ = -1;
  std::string output_;
  size_t seen_ = 0;
};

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

// Over a remote line, the bytes of one key come apart.
class SlowLine : public BoardTest {
 protected:
  SlowLine() {
    BuildBoard({});
    Configure([](ConfigRecord& config) { SavesWithoutAsking.Set(config, false); });
  }

  static void SendApart(PseudoTerminal& terminal, std::string_view first,
                        std::chrono::milliseconds apart, std::string_view rest) {
    terminal.Send(first);
    std::this_thread::sleep_for(apart);
    terminal.Send(rest);
  }
};

TEST_F(SlowLine, ADownIsOneKeyWithinTheWaitAndAfterItTheEscActsAndTheRestIsDropped) {
  // rxvt and PuTTY send Alt-Left and Alt-Up as ESC, then ESC "[D" or ESC "OA".
  const struct {
    const char* escDelay;
    std::chrono::milliseconds apart;
    bool oneKey;
    const char* rest = "[B";
    const char* saved = "abc\r\n";
  } cases[] = {
      {"", 60ms, true},
      {"300", 200ms, true},
      {"nonsense", 60ms, true},
      {"", 250ms, false},
      {"30", 120ms, false},
      {"", 250ms, false, "\x1b[D"},
      {"", 250ms, false, "\x1bOA"},
      // Well after the Esc an arrow is the sysop's own, and answers the question as No.
      {"", 700ms, false, "\x1b[B", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "ESCDELAY=" << c.escDelay << ", " << c.apart.count()
                                    << " ms, " << testing::PrintToString(c.rest));
    SetVariable("ESCDELAY", c.escDelay);
    Write("ORVANTA.NOT", "");
    PseudoTerminal terminal("orvshell");
    terminal.WaitFor("Mem:");
    terminal.Send("\x1b[B\x1b[B\r");  // Edit > List file
    terminal.WaitFor("┬┬┬┬1┬┬┬┬┼");   // the editor's ruler
    SendApart(terminal, "abc\x1b", c.apart, c.rest);
    if (c.oneKey) terminal.Send("d\x1b");
    terminal.WaitFor("Save your changes?");
    terminal.Settle();
    terminal.Send("Y");
    terminal.Settle();
    terminal.Send("\x1b");
    terminal.WaitFor("Congratulations");
    EXPECT_EQ(Read("ORVANTA.NOT"), c.oneKey ? "abc\r\n   d\r\n" : c.saved);
  }
}

// Held while the editor cannot be seen, an Esc and a letter typed long after it are still two keys.
TEST_F(SlowLine, KeysTypedOnATerminalTooSmallAreTheKeysTheyWereWhenItHasGrown) {
  Write("ORVANTA.NOT", "");
  PseudoTerminal terminal("orvshell");
  terminal.WaitFor("Mem:");
  terminal.Send("\x1b[B\x1b[B\r");  // Edit > List file
  terminal.WaitFor("┬┬┬┬1┬┬┬┬┼");
  terminal.Send("abc");
  terminal.Resize(20, 70);
  terminal.WaitFor("it is now 70 by 20.");
  SendApart(terminal, "\x1b", 600ms, "y");  // Esc, and Y to " Save your changes? "
  terminal.Settle();
  terminal.Resize(25, 80);
  terminal.WaitFor("Save your changes?");
  terminal.Settle();
  terminal.Send("\x1b");
  terminal.WaitFor("Congratulations");
  EXPECT_EQ(Read("ORVANTA.NOT"), "abc\r\n");
}

TEST_F(SlowLine, TheLateRestOfTheEscThatEndsTheShellDoesNotReachTheNextProgram) {
  PseudoTerminal terminal("orvshell; IFS= read -r line; echo \"left<$line>\"");
  terminal.WaitFor("Mem:");
  SendApart(terminal, "\x1b", 250ms, "[B");
  terminal.WaitFor("Congratulations");
  terminal.Send("done\r");
  terminal.WaitFor("left<done>");
}

TEST_F(RealTerminal, OnATerminalTooSmallAsksForTheSizeAndHoldsTheKeysUntilItHasGrown) {
  BuildBoard({.fileAreas = {{"Games", {}}}});
  Tmux tmux(70, 20);
  Start(tmux, "orvshell");
  tmux.WaitFor("it is now 70 by 20.");
  EXPECT_THAT(tmux.Capture(), HasSubstr("Please make the terminal\nat least 80 by 24;\n"));
  tmux.Press("Down Enter");  // Edit > File cleanup
  tmux.Command("resize-window -x 80 -y 23");
  tmux.WaitFor("it is now 80 by 23.");
  tmux.Command("resize-window -x 80 -y 24");
  tmux.WaitFor("F10 to Save");
  EXPECT_THAT(tmux.Capture(), HasSubstr("Edit      View      Run"));

  // Out of the editor and out of the shell, once the sysop can see it happen.
  tmux.Command("resize-window -x 79 -y 30");
  tmux.WaitFor("it is now 79 by 30.");
  tmux.Press("Escape Escape");
  std::this_thread::sleep_for(300ms);
  EXPECT_THAT(tmux.Capture(), AllOf(HasSubstr("79 by 30"), Not(HasSubstr("level"))));
  tmux.Command("resize-window -x 80 -y 25");
  ExpectPutBack(tmux);
  EXPECT_THAT(tmux.Capture(), HasSubstr("level 0"));
}

}  // namespace
