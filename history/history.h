// orvhist: records one day of the board's history.
#pragma once

#include <string>

namespace history {

// Takes nothing from its command line.
void RunHistory(const std::string& commandLine);

}  // namespace history
