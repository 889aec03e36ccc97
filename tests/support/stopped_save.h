// A save of a file area of the sample board, stopped where the path record is new and the area
// record still old: the area is half edited until the save is finished.
#pragma once

#include <cstdint>
#include <functional>

#include "lib/host/file_area_files.h"

// Gives the errorlevel of the stopped save. Its journal is left for the next program, when the edit
// changes both records.
int StopSaveHalfDone(int64_t area, const std::function<void(FileArea&)>& edit);
