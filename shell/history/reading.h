// What the viewers read from the history files. A missing file reads as an empty one.
#pragma once

#include <map>
#include <variant>

#include "lib/suite/history_files.h"
#include "shell/history/calendar.h"

namespace shell {

// A failure to open it names the directory in quotes; later ones do not.
std::optional<File> OpenHistoryFile(std::string_view productDir, std::string_view name,
                                    CallSite site);

// All of ORVANTA.HIS, which grows by only 100 KB a year.
Runs LoadRuns(std::string_view productDir, CallSite open, CallSite read);

// By the day of the month.
using AreaDays = std::map<int, MsgBaseHistoryRecord>;

enum class NoAreaDays { MonthNotFound, AreaNotFound };

// Reads no more of MSGBASE.HIS than the month's own blocks.
std::variant<AreaDays, NoAreaDays> ReadAreaDays(std::string_view productDir, int64_t area,
                                                CalendarMonth month);

}  // namespace shell
