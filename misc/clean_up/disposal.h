// Deleting a redundant file, or moving it to the holding directory, so that no other is harmed.
#pragma once

#include <string>

#include "lib/host/file_base.h"

namespace misc {

struct Disposal {
  enum Outcome { Done, DeleteFailed, CopyFailed, CopiedOnly, OutOfRoom };

  Outcome outcome;
  DosError error = DosError::None;
};

struct HoldingDirectory {
  std::string path;
  int64_t freeKilobytes = 0;  // as measured at the start, less what has been moved since
};

HoldingDirectory MeasureHoldingDirectory(const std::string& path);

Disposal DeleteListedFile(std::string_view downloadPath, const FileListHeaderRecord& file);

// Never overwrites. A move that was stopped at any point is finished by asking for it again.
Disposal MoveListedFile(std::string_view downloadPath, const FileListHeaderRecord& file,
                        HoldingDirectory& holding);

}  // namespace misc
