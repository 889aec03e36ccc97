// FLnnnnn.ASC, which the host shows above an area's files: the language file's template in the
// host's colour codes, with the area's name and figures in it.
#pragma once

#include "generator/area.h"
#include "generator/run.h"

namespace generator {

// A failure is logged, and the run goes on.
void WriteAreaHeaderFile(Run& run, const Area& area, const AreaTotals& figures);

}  // namespace generator
