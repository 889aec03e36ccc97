// One message area's history: its messages and capacity on each day of a month.
#pragma once

#include "shell/history/frame.h"

namespace shell {

// One page for the summary and the area view.
constexpr LineBlock kMessageHistoryHelp{177, 196, 3, 3};

struct HistoryArea {
  int64_t number;
  std::string name;
};

std::optional<HistoryArea> PickHistoryArea(const HistoryView& view, std::string_view hostDir);

enum class AfterAreaView { Summary, Leave };

// Draws over the summary screen.
AfterAreaView ViewAreaHistory(const HistoryView& view, std::string_view hostDir, HistoryArea area,
                              CalendarMonth month);

}  // namespace shell
