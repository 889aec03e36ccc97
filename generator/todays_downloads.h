// The bulletin of who downloaded what today, from the host's transaction file.
#pragma once

#include <string_view>

#include "lib/text/dates.h"

namespace generator {

// False, after a message, when the host has no transaction file.
bool TodaysDownloads(std::string_view hostDir, std::string_view screensDir, DateOrder order);

}  // namespace generator
