// Telling what is not there from what could not be read. Only the end of a file means that there
// is no such record, and only "no such file" that there is no such file. Any other failure ends the
// run with its number, or an area, a file or a setting would silently drop out of the run.
#pragma once

#include "lib/dos/checked_files.h"

namespace generator {

// `reader` is the file or a ReadBuffer over it.
template <class Reader, Record T>
bool ReadUnlessPastEnd(Reader& reader, int64_t n, T& record, const File& file) {
  const DosError error = reader.ReadAt(n, record);
  if (error == DosError::InputPastEnd) return false;
  Check(error, file);
  return true;
}

// Also for a wildcard pattern.
inline bool IsThere(std::string_view path) {
  const DosError error = FileSizeByName(path).Error();
  if (error == DosError::FileNotFound || error == DosError::PathNotFound ||
      error == DosError::InvalidDrive) {
    return false;
  }
  CheckPath(error, path);
  return true;
}

}  // namespace generator
