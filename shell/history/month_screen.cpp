/*
 * Shows a month of runs in two halves, days 1 to 15 on the left and the rest on the right. Draw
 * sets up the whole screen and has to come before the first key; after that, HandleKey repaints
 * only the figures when the month changes. The layout's showDay fills in each line.
 */
#include "shell/history/month_screen.h"

#include "platform/keys.h"

namespace shell {
namespace {

constexpr int kFirstRow = 7, kLastRow = 22;
constexpr int kDaysOnLeft = 15;

// Day 15 is on row 21, day 16 back on row 7, and day 31 on row 22, the last one.
int RowOf(int day) { return kFirstRow + (day <= kDaysOnLeft ? day : day - kDaysOnLeft) - 1; }

}  // namespace

void MonthScreen::Draw() {
  month_ = MonthOf(Today());
  PrintAt(layout_.title, 1, 1, Yellow);
  PrintAt("F1=Help", 1, 74, Yellow);
  DrawHistoryFrame(view_, "Selected Month:");
  ShowLabels(view_, layout_.headings, view_.config.labelColour);
  if (!view_.runs.empty()) {
    for (int day = 1; day <= kLongestMonth; ++day) {
      PrintAt(FormatUsing(day, "##"), RowOf(day), day <= kDaysOnLeft ? 3 : 43,
              view_.config.labelColour);
    }
    ShowMonth();
  }
  ShowStatus(kMonthScreenStatus);
}

void MonthScreen::HandleKey(int key) {
  if (key == kF1) ShowHistoryHelp(view_, layout_.help);
  if (key == kEnd) Draw();
  // F1 and End are no steps to StepMonth, so a key acts only once.
  if (StepMonth(month_, key, view_.runs)) ShowMonth();
}

void MonthScreen::ShowMonth() const {
  ShowStatus(view_.language.LineOrEmpty(204));
  // Both boxes start to the right of the day numbers, which Draw alone prints. The clearing is
  // needed because a showDay may leave an empty figure unprinted.
  ClearBox({kFirstRow, 6, kLastRow, 40}, view_.config.frameColour);
  ClearBox({kFirstRow, 45, kLastRow, 79}, view_.config.frameColour);
  ShowSelection(view_, MonthText(month_));
  const auto runs = RunsOfMonth(view_.runs, month_);
  for (int day = 1; day <= kLongestMonth; ++day) {
    layout_.showDay(runs[day - 1], RowOf(day), day <= kDaysOnLeft ? layout_.leftColumn : 46,
                    view_.config.textColour);
  }
}

}  // namespace shell
