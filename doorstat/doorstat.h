// orvdstat: counts how often each of the board's doors is played.
#pragma once

#include <string>

namespace doorstat {

void RunDoorStats(const std::string& commandLine);

}  // namespace doorstat
