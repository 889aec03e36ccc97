// One recorded day at a time: its calls and minutes by node and by speed.
#include <numeric>

#include "lib/text/strings.h"
#include "lib/ui/keyboard.h"
#include "shell/history/exports.h"
#include "shell/history/frame.h"
#include "shell/history/viewers.h"

namespace shell {
namespace {

constexpr HistoryCallSites kSites{{8}, {12}, {18}, {25}, {386}};
constexpr LineBlock kTitle{470, 470, 1, 1}, kLabels{471, 486, 5, 2}, kHelp{488, 503, 4, 2};
// With fewer runs than this, Alt+P does nothing; Left and Right are enough.
constexpr size_t kFewestDaysListed = 6;

void ShowKeys(const HistoryView& view) { ShowStatus(view.language.LineOrEmpty(507)); }

// Draws over the day shown before without clearing it. That works because a zero is printed as
// five blanks, the width of a figure, and so wipes out the old one.
void ShowDay(const HistoryView& view, const CallerHistoryRecord& run) {
  ShowKeys(view);
  ShowSelection(view, WeekdayAndDate(FromShortDecimalDate(run.date)));
  const auto show = [&view](int32_t figure, int row, int column) {
    PrintAt(figure == 0 ? Blanks(5) : FormatUsing(figure, "#####"), row, column,
            view.config.textColour);
  };
  // Each node has a column 8 wide, with calls above minutes: node 0 is at column 9, node 2 at
  // column 25.
  for (int node = 0; node < kHistoryNodes; ++node) {
    show(run.nodeCalls[node], 6, 9 + 8 * node);
    show(run.nodeMinutes[node], 7, 9 + 8 * node);
  }
  constexpr int kSpeedRows = kHistorySpeeds / 2;
  // The first half of the speeds goes down the left side and the second half starts again at row
  // 13 on the right. Minutes stand 12 columns after their calls, at 28 or 68.
  for (int k = 0; k < kHistorySpeeds; ++k) {
    const int row = 13 + k % kSpeedRows, column = k < kSpeedRows ? 16 : 56;
    show(run.speedCalls[k], row, column);
    show(run.speedMinutes[k], row, column + 12);
  }
}

// With the last day, whose index it gives.
size_t DrawScreen(const HistoryView& view) {
  DrawHistoryFrame(view, "Selected Date:");
  DrawRule(view, 8);
  ShowKeys(view);
  // The 0 is no valid index here. ChooseDay turns every key away while there are no runs, so it is
  // never used.
  if (view.runs.empty()) return 0;
  ShowLabels(view, kLabels, view.config.labelColour);
  ShowDay(view, view.runs.back());
  return view.runs.size() - 1;
}

// "  12 05-Mar-95    37 calls".
std::string DateListEntry(int64_t number, const CallerHistoryRecord& run) {
  const Date date = FromShortDecimalDate(run.date);
  // Summed from a 64-bit zero, so that the total is not limited to the range of one node's figure.
  const int64_t calls = std::accumulate(run.nodeCalls.begin(), run.nodeCalls.end(), int64_t{0});
  return FormatUsing(number, "#### ") + DayAndMonth(date) + '-' + ZeroPadded(date.year % 100, 2) +
         FormatUsing(calls, " ##### calls");
}

size_t PickDay(const HistoryView& view, size_t shown) {
  const auto picked = PickFromHistoryList(view, view.runs.size(), [&view](int64_t number) {
    return DateListEntry(number, view.runs[number - 1]);
  });
  // List numbers count from 1, indexes from 0. Leaving the list gives back the day already shown,
  // so that the caller redraws it and with it the status line that the list replaced.
  return picked ? *picked - 1 : shown;
}

// The day that the key leads to, if it is one of those that choose a day.
std::optional<size_t> ChooseDay(const HistoryView& view, size_t shown, int key) {
  // Must come first: size() - 1 below would wrap round to a huge index with no runs. At either end
  // the arrows give the same day again instead of nothing.
  if (view.runs.empty()) return std::nullopt;
  if (key == kLeft) return shown > 0 ? shown - 1 : shown;
  if (key == kRight) return std::min(shown + 1, view.runs.size() - 1);
  if (key == kUp) return RunNearestTo(-1, shown, view.runs);
  if (key == kDown) return RunNearestTo(+1, shown, view.runs);
  if (key == Alt('P') && view.runs.size() >= kFewestDaysListed) return PickDay(view, shown);
  return std::nullopt;
}

}  // namespace

// The runs are loaded once and kept in `view`; `shown` is the index of the day on the screen. Each
// key that chooses a day changes the index first and then draws from it, so the two stay in step.
void CallerHistoryViewer(std::string_view productDir) {
  const HistoryView view = OpenHistoryView(productDir, kSites);
  ShowLabels(view, kTitle, Yellow);
  size_t shown = DrawScreen(view);
  for (int key; (key = WaitKey()) != kEsc;) {
    if (key == kF1) {
      ShowHistoryHelp(view, kHelp);
    } else if (key == kEnd) {
      // Back to the last day, with the frame and labels drawn anew.
      shown = DrawScreen(view);
    } else if (key == Alt('E')) {
      ShowBusyStatus("Writing comma delimited export file. Please wait..");
      ExportCallerHistory(view.runs);
      ShowKeys(view);
    } else if (const auto day = ChooseDay(view, shown, key)) {
      shown = *day;
      ShowDay(view, view.runs[shown]);
    }
  }
}

}  // namespace shell
