// The clean-up of one area: finds its redundant files, reports them and disposes of them.
#pragma once

#include <optional>

#include "lib/suite/config.h"
#include "lib/suite/log.h"
#include "misc/clean_up/journal.h"
#include "misc/clean_up/report.h"

namespace misc {

// What lasts from one area to the next.
struct CleanUp {
  const Log& log;
  const ConfigRecord& config;
  CleanUpMode mode;
  std::string hostDir, fileBasePath;
  DayNumber today;
  HoldingDirectory holding;
  TextWriter report;
  Tallies run;
  std::optional<CleanUpJournal> journal;  // in a live run
};

// Ends the program when there is no room to move a file to.
void CleanArea(CleanUp& cleanUp, int number, std::string_view name, std::string_view downloadPath);

}  // namespace misc
