// FLnnnnn.ASC, which the host shows above an area's files: the language file's template in the
// host's colour codes, with the area's name and figures in it.
#pragma once

#include "generator/area.h"
#include "generator/run.h"

namespace generator {

// A failure is logged, and the run goes on.
void WriteAreaHeaderFile(Run& run, const Area& area, const AreaTotals& figures);

// Whether the file was written, or needed no writing. Tells no one of a failure, so that the run
// can write it again and tell of what it meets then.
bool WriteAreaHeaderFileQuietly(const Run& run, const Area& area, const AreaTotals& figures);

}  // namespace generator
