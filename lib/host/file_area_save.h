// Saving a file area: its two records as one change. A save that fails is taken back before the
// report; one that is stopped is finished before the suite's programs next read or change the file
// areas, so that none of them finds one record new and the other old.
#pragma once

#include "lib/host/file_area_files.h"
#include "lib/suite/log.h"

// Writes `saved` as area n, where the files, open to write, hold `found`. Failures are fatal
// reports.
void SaveFileArea(FileAreaFiles& files, std::string_view hostDir, std::string_view productDir,
                  int64_t n, const FileArea& found, const FileArea& saved);

// Whether there was a stopped save to finish. The files are opened only then, unless given: a
// program that writes the areas gives its own, which it holds from before it reads them. A save
// that another program is making is left to it.
bool FinishStoppedSave(std::string_view hostDir, std::string_view productDir, const Log& log,
                       FileAreaFiles* openFiles = nullptr);
