// The small files through which one of the suite's programs speaks to another.
#pragma once

#include <array>
#include <string_view>

#include "lib/dos/fields.h"

// In the current directory: the shell's word to the program it loads that the Run menu started it.
constexpr std::string_view kRunMarker = "ORVANTA.NOW";

// In the product directory.
constexpr std::string_view kNotifyListFile = "ORVANTA.NOT";
constexpr std::string_view kNewsFile = "NEWS.TXT";
constexpr std::string_view kLockoutFile = "UPGRADE.CTL";
constexpr std::string_view kUpgradeRulesFile = "UPGRADE.DAT";
constexpr std::string_view kUploadsFile = "UPLDLIST.DAT";
constexpr std::string_view kDoorFile = "OrvDoor.Dat";
// The file area editor's note of a move that has begun, from which the next start finishes it.
constexpr std::string_view kMoveJournal = "ORVMOVE.JNL";
// The clean-up's note of the file it is changing, from which the next run finishes that file.
constexpr std::string_view kCleanUpJournal = "ORVCLEAN.JNL";

// A rule for level 0 is unused, and so is a threshold of 0.
struct UpgradeRule {
  Le<int32_t> ruleLevel;
  Le<int32_t> newLevel;
  Le<int32_t> kbUploadedMin;
  Le<int32_t> messagesMin;
  Le<int32_t> filePointsMin;
  Le<int32_t> callsMin;
  Le<int32_t> counter38Min;
};

// The one record of UPGRADE.DAT.
using UpgradeRules = std::array<UpgradeRule, 10>;
static_assert(sizeof(UpgradeRules) == 280);

// One door in ORVDOOR.DAT.
struct DoorRecord {
  Le<int16_t> doorNumber;
  PaddedText<30> doorName;
  Le<int32_t> doorCalls;
  Le<int32_t> changeDate;  // ddmmyy
  Le<int32_t> changeTime;  // hhmmss
  Reserved<6> reserved{};
};
static_assert(sizeof(DoorRecord) == 50);
