// Finishing the one file that a stopped live run was changing, as its journal names it.
#pragma once

#include <vector>

#include "misc/clean_up/area_pass.h"

namespace misc {

// Before the area pass, which counts every flagged file but touches none. A journal that names a
// file which is no longer as it describes, being damaged or left over from another board, changes
// nothing and is logged.
void FinishStoppedRun(CleanUp& cleanUp, const std::vector<FilePathRecord>& paths);

}  // namespace misc
