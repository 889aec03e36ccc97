// The user and caller figures of a run. They stay 0 where the host's file is missing.
#pragma once

#include <string_view>

#include "lib/suite/history_records.h"
#include "lib/suite/log.h"

namespace history {

// Counts the users of USERSEXT.BBS, in all and by age.
void ScanUserFile(std::string_view hostDir, Date today, const Log& log, CallerHistoryRecord& run);

// Counts the calls of YESTER.BBS and their minutes, by node and by speed.
void TallyYesterdaysCalls(std::string_view hostDir, CallerHistoryRecord& run);

}  // namespace history
