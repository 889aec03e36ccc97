// The walk over the host's file areas, with everything that is written on the way.
#pragma once

#include "generator/run.h"

namespace generator {

// An area that cannot be read is reported and passed over.
void ProcessFileBase(Run& run);

}  // namespace generator
