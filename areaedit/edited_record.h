// A record of the live board while it is being edited.
#pragma once

#include <initializer_list>

#include "lib/dos/checked_files.h"

namespace areaedit {

// Reads the record afresh and changes only what differs between `before` and `after`, so that what
// others have written since `before` was read stays.
template <Record T>
void WriteEdits(File& file, int64_t n, const T& before, const T& after, CallSite read,
                CallSite write, std::initializer_list<uint8_t T::*> flagBytes = {}) {
  const T found = ReadOrFail<T>(file, n, read);
  T merged = found;
  for (size_t i = 0; i < sizeof(T); ++i) {
    if (BytesOf(before)[i] != BytesOf(after)[i]) BytesOf(merged)[i] = BytesOf(after)[i];
  }
  for (auto flags : flagBytes) {
    const uint8_t edited = before.*flags ^ after.*flags;
    merged.*flags = (found.*flags & ~edited) | (after.*flags & edited);
  }
  WriteOrFail(file, n, merged, write);
  Check(file.Sync(), file, write);
}

}  // namespace areaedit
