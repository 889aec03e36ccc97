// Saving a file area: its two records as one change. A save that fails is taken back before the
// report; one that is stopped is finished the next time the file areas are opened or saved, so
// that the area never has one record new and the other old.
#pragma once

#include "lib/host/file_area_files.h"
#include "lib/suite/log.h"

namespace areaedit {

// Writes `saved` as area n, where the files, open to write, hold `found`. Failures are fatal
// reports.
void SaveFileArea(FileAreaFiles& files, std::string_view productDir, int64_t n,
                  const FileArea& found, const FileArea& saved);

// Whether there was a stopped save to finish. The files are opened only then, unless given.
bool FinishStoppedSave(std::string_view hostDir, std::string_view productDir, const Log& log,
                       FileAreaFiles* openFiles = nullptr);

}  // namespace areaedit
