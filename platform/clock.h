// The local date and time.
#pragma once

#include <compare>

// Holds a date and a time of day; dates compare by year, month, then day, as declared.
struct Date {
  int year = 0;
  int month = 0;
  int day = 0;

  auto operator<=>(const Date&) const = default;
};

struct TimeOfDay {
  int hour = 0;
  int minute = 0;
  int second = 0;
};

struct DateTime {
  Date date;
  TimeOfDay time;
};

DateTime Now();
inline Date Today() { return Now().date; }
