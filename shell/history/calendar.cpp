/*
 * Turns the stored ddmmyy dates of the runs into days and months that a viewer can step through.
 * RecordedDate is the gate: the searches here go through it, so a run with an impossible date is
 * skipped and never reaches the calendar arithmetic. The runs are taken in the order in which they
 * were loaded, and nothing here changes them.
 */
#include "shell/history/calendar.h"

#include <chrono>

#include "lib/text/numbers.h"
#include "lib/text/strings.h"
#include "platform/keys.h"

namespace shell {
namespace {

// The first run with a real date decides, not the smallest year. With no such run it is this year.
int FirstYear(const Runs& runs) {
  for (const CallerHistoryRecord& run : runs) {
    if (const auto date = RecordedDate(run.date)) return date->year;
  }
  return Today().year;
}

// Not DateToDays, whose years end before those of the history files do.
std::chrono::sys_days DayOf(Date date) {
  return std::chrono::year(date.year) / date.month / date.day;
}

}  // namespace

std::string MonthText(CalendarMonth month) {
  return MonthName(month.month) + ' ' + Decimal(month.year);
}

std::string DayAndMonth(Date date) {
  return Fit(ZeroPadded(date.day, 2), 2) + '-' + Fit(MonthName(date.month), 3);
}

std::string WeekdayAndDate(Date date) {
  return Fit(DayName(DateWeekday(date)), 4) + DayAndMonth(date) + '-' + Decimal(date.year);
}

std::optional<Date> RecordedDate(int32_t ddmmyy) {
  const Date date = FromShortDecimalDate(ddmmyy);
  return IsRealDate(date) ? std::optional(date) : std::nullopt;
}

std::optional<int> DayIn(CalendarMonth month, int32_t ddmmyy) {
  const auto date = RecordedDate(ddmmyy);
  return date && MonthOf(*date) == month ? std::optional(date->day) : std::nullopt;
}

// Walks from the last run to the first, so that of several runs on one day the earliest is written
// last and stays.
std::array<CallerHistoryRecord, kLongestMonth> RunsOfMonth(const Runs& runs, CalendarMonth month) {
  std::array<CallerHistoryRecord, kLongestMonth> days;
  for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
    if (const auto day = DayIn(month, run->date)) days[*day - 1] = *run;
  }
  return days;
}

bool StepMonth(CalendarMonth& month, int key, const Runs& runs) {
  const int step = key == kLeft ? -1 : key == kRight ? 1 : key == kUp ? -12 : key == kDown ? 12 : 0;
  if (step == 0 || runs.empty()) return false;
  // Counts months from year 0, so that a step carries over the year: January 2026 less one is
  // 24311, which is year 2025, remainder 11, thus December.
  const int months = month.year * 12 + month.month - 1 + step;
  const CalendarMonth next{months / 12, months % 12 + 1};
  // Each limit is tested only when the year moves towards it. Any month of a year within the
  // limits can be reached, even one still to come, and a month outside them can step back.
  if (next.year < month.year && next.year < FirstYear(runs)) return false;
  if (next.year > month.year && next.year > Today().year) return false;
  month = next;
  return true;
}

size_t RunNearestTo(int years, size_t from, const Runs& runs) {
  const auto start = RecordedDate(runs[from].date);
  if (!start) return from;
  // 29 February plus a year need not exist; chrono then counts on from the 1st, so 2024 plus one
  // gives 1 March 2025.
  const auto target = DayOf({start->year + years, start->month, start->day});

  size_t nearest = from;
  auto shortest = std::chrono::abs(DayOf(*start) - target);
  for (size_t i = 0; i < runs.size(); ++i) {
    const auto date = RecordedDate(runs[i].date);
    if (!date) continue;
    // Strictly nearer, so on equal distances the start or the lower index is kept.
    if (const auto distance = std::chrono::abs(DayOf(*date) - target); distance < shortest) {
      nearest = i;
      shortest = distance;
    }
  }
  return nearest;
}

}  // namespace shell
