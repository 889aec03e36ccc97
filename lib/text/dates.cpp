#include "lib/text/dates.h"

#include <algorithm>
#include <chrono>

#include "lib/text/numbers.h"
#include "lib/text/strings.h"

namespace {

constexpr int kFirstPackedYear = 1980;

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
  const auto month = TakePair(text), day = TakePair(text), year = TakePair(text);
  if (!month || !day || !year) return {};
  if (text.empty()) return {1900 + *year, *month, *day};
  const auto inCentury = TakePair(text);
  return inCentury ? Date{*year * 100 + *inCentury, *month, *day} : Date{};
}

std::chrono::year_month_day InCalendar(Date date) {
  return std::chrono::year(date.year) / date.month / date.day;
}

std::string NameFromList(std::string_view names, int n) {
  return n < 1 || n > std::ssize(names) / 3 ? "" : std::string(names.substr(3 * (n - 1), 3));
}

void AppendPair(std::string& text, int number) {
  text += static_cast<char>('0' + number / 10 % 10);
  text += static_cast<char>('0' + number % 10);
}

std::string Triple(int first, int second, int third, char separator) {
  std::string text;
  AppendPair(text, first);
  AppendPair(text += separator, second);
  AppendPair(text += separator, third);
  return text;
}

}  // namespace

DayNumber DateToDays(Date date) {
  if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31 || date.year < 1900 ||
      date.year > 2065) {
    return kInvalidDay;
  }
  constexpr int kDaysBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  const int y = date.year - 1900;
  const int leapDays = (y >= 80 ? y - 77 : y - 80) / 4 + (y % 4 == 0 && date.month > 2);
  return (y - 80) * 365 + leapDays + kDaysBefore[date.month - 1] + date.day;
}

DayNumber DateToDays(std::string_view monthFirstText) {
  return DateToDays(ParseMonthFirst(monthFirstText));
}

DayNumber DateTextToDays(std::string_view dayFirstText) {
  if (dayFirstText.size() < 6 || dayFirstText.size() > 10) return kInvalidDay;
  std::string text(dayFirstText);
  std::swap_ranges(text.begin(), text.begin() + 2, text.begin() + (IsDigit(text[2]) ? 2 : 3));
  return DateToDays(text);
}

bool IsRealDate(Date date) {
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
  return (date.day - 1) + (date.month - 1) * 32 + (date.year - kFirstPackedYear) * 512;
}

std::optional<Date> UnpackDate(PackedDate packed) {
  if (packed == 0) return std::nullopt;
  return Date{(packed >> 9) + kFirstPackedYear, (packed >> 5 & 15) + 1, (packed & 31) + 1};
}

int32_t DecimalDate(Date date) { return date.day * 1'000'000 + date.month * 10'000 + date.year; }

int32_t ConvertPackedDate(PackedDate packed) {
  return DecimalDate(UnpackDate(packed).value_or(Date{}));
}

int32_t ShortDecimalDate(Date date) {
  return date.day * 10'000 + date.month * 100 + date.year % 100;
}

Date FromShortDecimalDate(int32_t ddmmyy) {
  return {FullYear(ddmmyy % 100), ddmmyy / 100 % 100, ddmmyy / 10'000};
}

int FullYear(int twoDigitYear) { return twoDigitYear + (twoDigitYear < 80 ? 2000 : 1900); }

int32_t DecimalTime(TimeOfDay time) { return time.hour * 10'000 + time.minute * 100 + time.second; }

std::string ShortDateText(Date date, DateOrder order, char separator) {
  if (order == DateOrder::MonthFirst) std::swap(date.day, date.month);
  return Triple(date.day, date.month, date.year, separator);
}

std::string LongDateText(Date date, DateOrder order, char separator) {
  return ShortDateText(date, order, separator).substr(0, 6) + ZeroPadded(date.year, 4);
}

std::string TimeText(TimeOfDay time) { return Triple(time.hour, time.minute, time.second, ':'); }
