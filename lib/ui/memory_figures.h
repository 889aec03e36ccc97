// The free stack and heap, as the screens show them.
#pragma once

#include <algorithm>
#include <string>

#include "lib/text/numbers.h"
#include "platform/process.h"

// The mask is all "#". A figure too large for it shows as its largest number.
inline std::string MemoryFigure(int64_t bytes, std::string_view mask) {
  return FormatUsing(std::min(bytes, WholeValue(std::string(mask.size(), '9'))), mask);
}
