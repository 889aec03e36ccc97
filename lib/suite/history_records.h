// The three history files in the product directory. Dates are ddmmyy; record numbers count from 1,
// and 0 is none.
#pragma once

#include <array>
#include <string_view>

#include "lib/dos/fields.h"

constexpr std::string_view kCallerHistoryFile = "ORVANTA.HIS";
constexpr std::string_view kMsgBaseHistoryFile = "MSGBASE.HIS";
constexpr std::string_view kMsgBaseIndexFile = "MSGBASE.IDX";

constexpr int kHistoryNodes = 9;

// Element k of the speed tallies is for calls at exactly (k + 1) times the step.
constexpr int kHistorySpeeds = 16, kSpeedStep = 2400;

// One run in ORVANTA.HIS.
struct CallerHistoryRecord {
  Le<int32_t> date;
  Le<int32_t> time;  // hhmmss
  Reserved<4> reserved1{};
  Le<int32_t> areaSlots;
  Le<int32_t> totalMessages;
  Reserved<4> reserved2{};
  Le<int32_t> activeAreas;
  Reserved<4> reserved3{};
  std::array<Le<int32_t>, kHistorySpeeds> speedCalls;
  std::array<Le<int32_t>, kHistorySpeeds> speedMinutes;
  std::array<Le<int32_t>, kHistoryNodes> nodeMinutes;
  std::array<Le<int32_t>, kHistoryNodes> nodeCalls;
  Le<int32_t> usersOnFile;
  Reserved<12> reserved4{};
  Le<int32_t> age11to17;
  Le<int32_t> age18to35;
  Le<int32_t> age36to45;
  Le<int32_t> age46to60;
  Le<int32_t> age61to199;
};
static_assert(sizeof(CallerHistoryRecord) == 268);

// The youngest first.
inline std::array<int32_t, 5> AgeBrackets(const CallerHistoryRecord& run) {
  return {run.age11to17, run.age18to35, run.age36to45, run.age46to60, run.age61to199};
}

// One message area slot of one run in MSGBASE.HIS. A run's block holds its slots in order.
struct MsgBaseHistoryRecord {
  Le<int32_t> messageCount;
  Le<int32_t> lastHeaderValue;
  Le<int32_t> capacity;
  Le<int32_t> date;
  Le<int32_t> areaNumber;
  Le<int32_t> nextRecord;  // the same slot in the next run's block
};
static_assert(sizeof(MsgBaseHistoryRecord) == 24);

// One run in MSGBASE.IDX.
struct MsgBaseIndexRecord {
  Le<int32_t> firstRecord;  // of the run's block
  Le<int32_t> date;
};
static_assert(sizeof(MsgBaseIndexRecord) == 8);
