// Measures every message area slot of the host.
#pragma once

#include <vector>

#include "lib/suite/history_records.h"
#include "platform/clock.h"
#include "platform/file.h"

namespace history {

struct MessageScan {
  std::vector<MsgBaseHistoryRecord> block;  // one record for each slot, in order
  int undefinedAreas = 0;
  int emptyAreas = 0;
  int64_t totalCapacity = 0;
  int64_t totalMessages = 0;
};

// `areas` is MESSAGES.EZY. Clears the screen and shows its progress on row 1.
MessageScan ScanMessageBase(const File& areas, int slots, std::string_view messageBasePath,
                            Date today);

}  // namespace history
