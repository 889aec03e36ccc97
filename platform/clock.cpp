#include "platform/clock.h"

#include <ctime>

#include "platform/seam.h"

DateTime Now() {
  if (seam.now) return *seam.now;
  const std::time_t seconds = std::time(nullptr);
  std::tm local{};
  localtime_r(&seconds, &local);
  return {{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
          {local.tm_hour, local.tm_min, local.tm_sec}};
}
