// orvhist against more messages and a longer history, and the viewers on ten years of it.
#include "lib/dos/checked_files.h"
#include "tools/bench/bench.h"
#include "tools/board/sample.h"

namespace {

constexpr int kSlots = 1000, kTenYears = 3653;

void LayOutAreas(int messagesEach) {
  BuildBoard({.messageAreas = std::vector<BoardMessageArea>(kSlots, {"Chat", messagesEach})});
}

// Up to yesterday.
void LayOutHistory(int days) {
  std::vector<BoardRun> runs;
  for (int ago = days; ago > 0; --ago) {
    runs.push_back({DaysAgo(ago), std::vector<BoardSlot>(kSlots, {ago}), {.usersOnFile = ago}});
  }
  BuildHistory(runs);
}

double RunSeconds(int daysOfHistory) {
  LayOutHistory(daysOfHistory);
  // Without its index record, today's run is made again.
  const auto forgetToday = [daysOfHistory] {
    File index = OpenOrFail("", kMsgBaseIndexFile, Access::ReadWrite);
    Check(index.Truncate(daysOfHistory * sizeof(MsgBaseIndexRecord)), index);
  };
  return BestSeconds(
      9, [] { RunCommand("orvhist >/dev/null"); }, forgetToday);
}

// The real shell on a terminal of its own.
class ShellOnTerminal {
 public:
  ShellOnTerminal() {
    RunCommand(Tmux("new-session -d -x 80 -y 25 orvshell"));
    Press("", "Configuration");
  }
  ~ShellOnTerminal() { RunCommand(Tmux("kill-server || true")); }

  // Returns when the screen has a line that matches the pattern.
  void Press(const std::string& keys, const std::string& awaited) const {
    RunCommand(Tmux("send-keys " + keys) + " && timeout 20 sh -c \"until " +
               Tmux("capture-pane -p") + " | grep -q '" + awaited + "'; do :; done\"");
  }

 private:
  static std::string Tmux(const std::string& arguments) {
    return "tmux -u -f /dev/null -S tmux.socket " + arguments;
  }
};

// The mean milliseconds of a step back by a year, tmux's own time included. The screen shows the
// year behind the pattern `before`.
double StepTime(const ShellOnTerminal& shell, const std::string& before) {
  constexpr int kSteps = 9;
  const double seconds = Seconds([&] {
    for (int step = 1; step <= kSteps; ++step) {
      shell.Press("Up", before + Decimal(Today().year - step));
    }
    shell.Press("", "Left/Right=");  // no longer "Loading"
  });
  return seconds * 1000 / kSteps;
}

}  // namespace

void Benchmark() {
  WriteBoardConfig(DefaultConfig(kBoardProductDir));
  LayOutAreas(1000);
  const double manyMessages = RunSeconds(1);
  LayOutAreas(10);
  const double plain = RunSeconds(1);
  Report("History run: 100 times the messages", manyMessages / plain, 2, "x");
  Report("History run: ten years of history against one day", RunSeconds(kTenYears) / plain, 2,
         "x");

  constexpr double kNoticeable = 100;
  const ShellOnTerminal shell;
  const std::string month = MonthName(Today().month) + ' ';
  shell.Press("Right Up Enter", "Selected Month");
  Report("User history: a step on screen", StepTime(shell, "Month: " + month), kNoticeable, "ms");
  shell.Press("Escape", "Configuration");
  shell.Press("Up Enter", "Selected Date");
  Report("Caller history: a step on screen", StepTime(shell, "Date: *... ..-...-"), kNoticeable,
         "ms");
  shell.Press("Escape", "Configuration");
  shell.Press("Up Enter", "Selected Month");
  Report("Message history: a step on screen", StepTime(shell, "Month: " + month), kNoticeable,
         "ms");
  shell.Press("End M-p End Enter", "F10=");
  Report("One area's history: a step on screen", StepTime(shell, "for " + month), kNoticeable,
         "ms");
}
