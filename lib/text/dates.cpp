/*
 * Converts dates between text, day numbers, packed words and decimal numbers. Text is read by
 * ParseMonthFirst, two digits at a time, and day-first text is swapped into that order beforehand.
 * The packed, decimal and printed forms are made without a range check; IsRealDate is the calendar
 * test, on which the weekdays rely.
 */
#include "lib/text/dates.h"

#include <algorithm>
#include <chrono>

#include "lib/text/numbers.h"
#include "lib/text/strings.h"

namespace {

// Two digits, each of which may have a "/" or "-" before it and a "." after it.
std::optional<int> TakePair(std::string_view& text) {
  int value = 0;
  for (int i = 0; i < 2; ++i) {
    if (text.starts_with('/') || text.starts_with('-')) text.remove_prefix(1);
    if (text.empty() || !IsDigit(text[0])) return std::nullopt;
    value = value * 10 + (text[0] - '0');
    text.remove_prefix(text.substr(1).starts_with('.') ? 2 : 1);
  }
  return value;
}

// Month, day and year; a year of two digits is 19yy. What cannot be read is an impossible date.
Date ParseMonthFirst(std::string_view text) {
  // The calls run left to right, each starting where the last stopped: "03-05-2026" gives 3, 5 and
  // 20, with "26" left over.
  const auto month = TakePair(text), day = TakePair(text), year = TakePair(text);
  if (!month || !day || !year) return {};
  if (text.empty()) return {1900 + *year, *month, *day};
  // Text left over makes the third pair a century, so even a trailing blank after a two-digit year
  // spoils the date.
  const auto inCentury = TakePair(text);
  return inCentury ? Date{*year * 100 + *inCentury, *month, *day} : Date{};
}

std::chrono::year_month_day InCalendar(Date date) {
  return std::chrono::year(date.year) / date.month / date.day;
}

std::string NameFromList(std::string_view names, int n) {
  return n < 1 || n > std::ssize(names) / 3 ? "" : std::string(names.substr(3 * (n - 1), 3));
}

std::string Triple(int first, int second, int third, char separator) {
  std::string text(8, ' ');
  PutTriple(text.data(), first, second, third, separator);
  return text;
}

}  // namespace

DayNumber DateToDays(std::string_view monthFirstText) {
  return DateToDays(ParseMonthFirst(monthFirstText));
}

DayNumber DateTextToDays(std::string_view dayFirstText) {
  if (dayFirstText.size() < 6 || dayFirstText.size() > 10) return kInvalidDay;
  std::string text(dayFirstText);
  // A digit at index 2 means there is no separator: "050326" becomes "030526", and "05-03-26"
  // becomes "03-05-26". The length check keeps the swap inside the text.
  std::swap_ranges(text.begin(), text.begin() + 2, text.begin() + (IsDigit(text[2]) ? 2 : 3));
  return DateToDays(text);
}

bool IsRealDate(Date date) {
  // The ranges come first because chrono's month and day hold only small unsigned values; ok()
  // then refuses days such as 30 February.
  return date.year >= 1 && date.year <= 9999 && date.month >= 1 && date.month <= 12 &&
         date.day >= 1 && date.day <= 31 && InCalendar(date).ok();
}

int DateWeekday(Date date) {
  return IsRealDate(date) ? std::chrono::weekday(InCalendar(date)).c_encoding() + 1 : 0;
}

int DateWeekday(std::string_view monthFirstText) {
  Date date = ParseMonthFirst(monthFirstText);
  if (date.year / 100 != 19) date.year = 2000 + date.year % 100;
  return DateWeekday(date);
}

std::string DayName(int weekday) { return NameFromList("SunMonTueWedThuFriSat", weekday); }

std::string MonthName(int month) {
  return NameFromList("JanFebMarAprMayJunJulAugSepOctNovDec", month);
}

PackedDate PackDate(Date date) {
  // 5 March 2026 gives 4 + 2 * 32 + 46 * 512 = 23620. 1 January 1980 gives 0, which UnpackDate
  // takes for unset.
  return (date.day - 1) + (date.month - 1) * 32 + (date.year - kFirstPackedYear) * 512;
}

int32_t DecimalDate(Date date) { return date.day * 1'000'000 + date.month * 10'000 + date.year; }

int32_t ConvertPackedDate(PackedDate packed) {
  return DecimalDate(UnpackDate(packed).value_or(Date{}));
}

int32_t ShortDecimalDate(Date date) {
  return date.day * 10'000 + date.month * 100 + date.year % 100;
}

Date FromShortDecimalDate(int32_t ddmmyy) {
  // 50326 gives year 26, month 503 % 100 = 3 and day 5.
  return {FullYear(ddmmyy % 100), ddmmyy / 100 % 100, ddmmyy / 10'000};
}

// 79 gives 2079 and 80 gives 1980, whereas ParseMonthFirst puts both in the 1900s.
int FullYear(int twoDigitYear) { return twoDigitYear + (twoDigitYear < 80 ? 2000 : 1900); }

int32_t DecimalTime(TimeOfDay time) { return time.hour * 10'000 + time.minute * 100 + time.second; }

std::string ShortDateText(Date date, DateOrder order, char separator) {
  std::string text(8, ' ');
  PutShortDate(text.data(), date, order, separator);
  return text;
}

std::string LongDateText(Date date, DateOrder order, char separator) {
  return ShortDateText(date, order, separator).substr(0, 6) + ZeroPadded(date.year, 4);
}

std::string TimeText(TimeOfDay time) { return Triple(time.hour, time.minute, time.second, ':'); }
