#include "platform/clock.h"

#include <ctime>

#include "platform/seam.h"

DateTime Now() {
  if (seam.now) return *seam.now;
  // A run asks for the time with each area it writes, many times a second, so the second is taken
  // apart into local time once.
  static std::time_t lastSeconds = -1;
  static DateTime last;
  const std::time_t seconds = std::time(nullptr);
  if (seconds == lastSeconds) return last;
  std::tm local{};
  localtime_r(&seconds, &local);
  last = {{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
          {local.tm_hour, local.tm_min, local.tm_sec}};
  lastSeconds = seconds;
  return last;
}
