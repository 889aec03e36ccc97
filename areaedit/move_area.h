// Giving a file area another number. A move that fails is taken back; one that is stopped is
// finished before the areas are next edited. Until then the area is whole under at least one of
// its two numbers.
#pragma once

#include <string>

#include "lib/suite/log.h"

namespace areaedit {

struct AreaPlaces {
  std::string hostDir, productDir, fileBasePath;
};

struct AreaMove : AreaPlaces {
  int64_t source, target;
};

// Whether an area that was once at the target has left files listed there. The copy that a stopped
// move of this same area left does not count: it holds nothing that the source has not.
bool TargetHoldsFiles(const AreaMove& move);

// Failures are fatal reports.
void MoveFileArea(const AreaMove& move, const Log& log);

// Whether there was a stopped move to finish.
bool FinishStoppedMove(const AreaPlaces& places, const Log& log);

}  // namespace areaedit
