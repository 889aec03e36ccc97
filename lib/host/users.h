// The host's users and yesterday's calls. User n is record n of both user files.
#pragma once

#include <cstdlib>
#include <optional>

#include "lib/dos/fields.h"
#include "lib/text/dates.h"
#include "lib/text/numbers.h"

// One user in USERS.BBS.
struct UserRecord {
  HostString<35> userName;
  Reserved<52> reserved1{};
  Le<uint16_t> securityLevel;
  uint8_t userFlags = 0;
  Reserved<37> reserved2{};
};
static_assert(sizeof(UserRecord) == 128);

constexpr Flag<UserRecord> IsNeverUpgraded{&UserRecord::userFlags, 0x80};

struct BirthDate {
  Le<uint16_t> year;
  uint8_t month = 0;
  uint8_t day = 0;

  Date AsDate() const { return {year, month, day}; }
};

// One user in USERSEXT.BBS.
struct UserExtRecord {
  Reserved<34> reserved1{};
  Le<uint16_t> messagesPosted;
  Le<uint16_t> calls;
  Le<uint16_t> counter38;
  Reserved<6> reserved2{};
  Le<int32_t> kbUploaded;
  Le<int32_t> kbDownloaded;
  Reserved<6> reserved3{};
  Le<uint16_t> filePoints;
  Reserved<60> reserved4{};
  BirthDate birthDate;
  Reserved<194> reserved5{};
};
static_assert(sizeof(UserExtRecord) == 320);

// To the nearest year; nothing without a valid birth date.
inline std::optional<int> AgeOf(const UserExtRecord& user, DayNumber today) {
  const DayNumber birth = DateToDays(user.birthDate.AsDate());
  if (birth == kInvalidDay) return std::nullopt;
  return DivideRounded(std::abs(birth - today), 365);
}

// One call in YESTER.BBS.
struct YesterdayCallerRecord {
  uint8_t node = 0;
  Reserved<98> reserved1{};
  Le<int32_t> connectSpeed;
  Le<int16_t> firstTime;  // hhmm
  Le<int16_t> secondTime;
  Reserved<21> reserved2{};
};
static_assert(sizeof(YesterdayCallerRecord) == 128);
