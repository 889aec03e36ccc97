// Dates as day numbers, as the decimal numbers and packed words of the files, and as text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

// 1 January 1980 is day 1. Years run from 1900 to 2065, and a month's length is not checked.
using DayNumber = int;
constexpr DayNumber kInvalidDay = -32768;

inline DayNumber DateToDays(Date date) {
  if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31 || date.year < 1900 ||
      date.year > 2065) {
    return kInvalidDay;
  }
  constexpr int kDaysBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  const int y = date.year - 1900;
  const int leapDays = (y >= 80 ? y - 77 : y - 80) / 4 + (y % 4 == 0 && date.month > 2);
  return (y - 80) * 365 + leapDays + kDaysBefore[date.month - 1] + date.day;
}

DayNumber DateToDays(std::string_view monthFirstText);
DayNumber DateTextToDays(std::string_view dayFirstText);

// A date that the calendar has.
bool IsRealDate(Date date);

// 1 (Sunday) to 7, or 0 for an impossible date.
int DateWeekday(Date date);
int DateWeekday(std::string_view monthFirstText);

// Three letters; empty for a number out of range.
std::string DayName(int weekday);
std::string MonthName(int month);

// The host's file dates: day - 1, month - 1 and year - 1980 in 5, 4 and 7 bits. 0 is unset.
using PackedDate = uint16_t;
constexpr int kFirstPackedYear = 1980;
PackedDate PackDate(Date date);

inline std::optional<Date> UnpackDate(PackedDate packed) {
  if (packed == 0) return std::nullopt;
  return Date{(packed >> 9) + kFirstPackedYear, (packed >> 5 & 15) + 1, (packed & 31) + 1};
}

// ddmmyyyy. From the packed form, an unset date gives 0.
int32_t DecimalDate(Date date);
int32_t ConvertPackedDate(PackedDate packed);

// ddmmyy, in which a year below 80 is 20yy.
int32_t ShortDecimalDate(Date date);
Date FromShortDecimalDate(int32_t ddmmyy);
int FullYear(int twoDigitYear);

// hhmmss.
int32_t DecimalTime(TimeOfDay time);

enum class DateOrder { DayFirst, MonthFirst };

// "05-03-2026" and "05-03-26".
std::string LongDateText(Date date, DateOrder order, char separator = '-');
std::string ShortDateText(Date date, DateOrder order, char separator = '-');

// Eight characters at `at`: the last two digits of each number, between separators.
inline void PutTriple(char* at, int first, int second, int third, char separator) {
  const auto putPair = [](char* pair, int number) {
    pair[0] = static_cast<char>('0' + number / 10 % 10);
    pair[1] = static_cast<char>('0' + number % 10);
  };
  putPair(at, first);
  at[2] = separator;
  putPair(at + 3, second);
  at[5] = separator;
  putPair(at + 6, third);
}

// The short date's eight characters, put in place without making a string.
inline void PutShortDate(char* at, Date date, DateOrder order, char separator) {
  const bool monthFirst = order == DateOrder::MonthFirst;
  PutTriple(at, monthFirst ? date.month : date.day, monthFirst ? date.day : date.month, date.year,
            separator);
}

// "09:05:07".
std::string TimeText(TimeOfDay time);
