// Deleting a redundant file, or moving it to the holding directory, so that no other is harmed.
// The clean-up flags the area's record between the steps, so that it never points at nothing.
#pragma once

#include <string>

#include "lib/host/file_base.h"
#include "platform/file.h"

namespace misc {

struct Disposal {
  enum Outcome { Done, DeleteFailed, CopyFailed, CopiedOnly, MarkFailed, OutOfRoom };

  Outcome outcome;
  DosError error = DosError::None;
};

struct HoldingDirectory {
  std::string path;
  int64_t freeKilobytes = 0;  // as measured at the start, less what has been copied there since
};

HoldingDirectory MeasureHoldingDirectory(const std::string& path);

// Whether the file's name leads to one file in its area and, for a move, in the holding directory.
Disposal CheckPlaces(std::string_view downloadPath, const FileListHeaderRecord& file,
                     const HoldingDirectory* holding);

// The first step of a move: a complete copy in the holding directory. Never overwrites; a copy
// that an earlier run made, or that lost its original there, will do.
Disposal CopyToHolding(std::string_view downloadPath, const FileListHeaderRecord& file,
                       HoldingDirectory& holding);

// The last step of either: the file leaves its area. After a copy, one already gone is no failure.
Disposal RemoveFromArea(std::string_view downloadPath, const FileListHeaderRecord& file,
                        bool copied);

// Only the flag byte is written, and from a fresh reading: the host does not heed our lock, and may
// have counted a download or changed another flag during a long copy.
DosError SetFlag(File& header, int64_t n, FileFlag flag, bool on);

// Sets the flag, and waits until it is on the disk, so that a crash after the file has left its
// area never brings back its record without the flag.
DosError MarkOnDisk(File& header, int64_t n, FileFlag flag);

// A flagged file that a stopped run left in its area: deleted, or moved with its copy in place.
bool IsLeftBehind(std::string_view downloadPath, const FileListHeaderRecord& file,
                  const HoldingDirectory* holding);

}  // namespace misc
