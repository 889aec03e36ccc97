// Finding one's way through the recorded runs by day, month and year.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "lib/suite/history_records.h"
#include "lib/text/dates.h"

namespace shell {

using Runs = std::vector<CallerHistoryRecord>;

constexpr int kLongestMonth = 31;

struct CalendarMonth {
  int year, month;

  auto operator<=>(const CalendarMonth&) const = default;
};

inline CalendarMonth MonthOf(Date date) { return {date.year, date.month}; }

// "Mar 2026".
std::string MonthText(CalendarMonth month);

// "05-Mar" and "Thu 05-Mar-2026". An impossible date takes up the same room.
std::string DayAndMonth(Date date);
std::string WeekdayAndDate(Date date);

// Nothing for an impossible date.
std::optional<Date> RecordedDate(int32_t ddmmyy);

// The day of the month, if the date is one of that month.
std::optional<int> DayIn(CalendarMonth month, int32_t ddmmyy);

// Element d - 1 is the earliest run of day d, or all zeros.
std::array<CallerHistoryRecord, kLongestMonth> RunsOfMonth(const Runs& runs, CalendarMonth month);

// Left and Right step by a month, Up and Down by a year, within the years from the first run's to
// this one. False for any other key, and where there is no further to go.
bool StepMonth(CalendarMonth& month, int key, const Runs& runs);

// The run whose date is nearest to so many years after that of run `from`. Both count from 0.
size_t RunNearestTo(int years, size_t from, const Runs& runs);

}  // namespace shell
