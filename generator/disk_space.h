// The bulletin with a bar of the used space for each drive from C to Z.
#pragma once

#include <string_view>

#include "lib/text/dates.h"

namespace generator {

void DiskSpaceGraph(std::string_view title, std::string_view screensDir, DateOrder order);

}  // namespace generator
