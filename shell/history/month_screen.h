// The screen of the user and message viewers: a month of runs, a line to a day, in two halves.
#pragma once

#include "shell/history/frame.h"

namespace shell {

constexpr HistoryCallSites kMonthScreenSites{{7}, {11}, {17}, {22}, {11}};

constexpr std::string_view kMonthScreenStatus = "Press ESC to exit, F1 for help on keys";

// The points in which the two viewers differ.
struct MonthLayout {
  std::string_view title;
  LineBlock headings, help;
  int leftColumn;  // of the figures in the first half
  void (*showDay)(const CallerHistoryRecord& run, int row, int column, Attribute attribute);
};

class MonthScreen {
 public:
  MonthScreen(const HistoryView& view, const MonthLayout& layout) : view_(view), layout_(layout) {}

  CalendarMonth Month() const { return month_; }

  // All of it, with the current month.
  void Draw();

  // Acts on the arrow keys, End and F1.
  void HandleKey(int key);

 private:
  void ShowMonth() const;

  const HistoryView& view_;
  const MonthLayout& layout_;
  CalendarMonth month_{};
};

}  // namespace shell
