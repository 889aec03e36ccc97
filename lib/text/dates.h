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

DayNumber DateToDays(Date date);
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
PackedDate PackDate(Date date);
std::optional<Date> UnpackDate(PackedDate packed);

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

// "09:05:07".
std::string TimeText(TimeOfDay time);
