// Giving a file area another number. Wherever a move fails or is stopped, the area is whole under
// at least one of its two numbers; a failure before the source is given up changes nothing.
#pragma once

#include <string>

#include "lib/suite/log.h"

namespace areaedit {

struct AreaMove {
  std::string hostDir, productDir, fileBasePath;
  int64_t source, target;
};

// Whether an area that was once at the target has left files listed there. The copy that a stopped
// move of this same area left does not count: it holds nothing that the source has not.
bool TargetHoldsFiles(const AreaMove& move);

// Failures are fatal reports.
void MoveFileArea(const AreaMove& move, const Log& log);

}  // namespace areaedit
