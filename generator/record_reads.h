// Reading a record where the end of its file is an answer: there is no such record. Any other
// failure ends the run with its number, or an area or a file would silently drop out of the lists.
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

}  // namespace generator
