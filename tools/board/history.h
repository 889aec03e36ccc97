// Lays out the three history files as a series of daily runs would have left them.
#pragma once

#include <vector>

#include "lib/suite/history_records.h"
#include "platform/clock.h"

struct BoardSlot {
  int messages = 0;
  int capacity = 200;
};

struct BoardRun {
  Date date;
  std::vector<BoardSlot> slots;
  CallerHistoryRecord figures;  // its date and its message base totals are filled in
};

void BuildHistory(const std::vector<BoardRun>& runs);
