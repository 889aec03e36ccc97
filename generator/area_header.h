// FLnnnnn.ASC, which the host shows above an area's files: the language file's template in the
// host's colour codes, with the area's name and figures in it.
#pragma once

#include "generator/area.h"
#include "generator/run.h"

namespace generator {

// Whether the run writes the area a header file at all.
bool WantsHeaderFile(const Run& run, const Area& area);

// When it is wanted. A failure is logged, and the run goes on.
void WriteAreaHeaderFile(Run& run, const Area& area, const AreaTotals& figures);

// A wanted one, telling no one of a failure: the run then writes it again itself, to tell of what
// it meets.
bool WriteAreaHeaderFileQuietly(const Run& run, const Area& area, const AreaTotals& figures);

}  // namespace generator
