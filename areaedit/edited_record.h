// A record of the live board while it is being edited.
#pragma once

#include "lib/dos/checked_files.h"

namespace areaedit {

// Each bit of a flag byte is a value of its own.
inline uint8_t MergedField(uint8_t found, uint8_t before, uint8_t after) {
  const uint8_t edited = before ^ after;
  return (found & ~edited) | (after & edited);
}

// A text or a number is taken whole: some bytes of ours and some of another's would be neither.
template <Record T>
T MergedField(const T& found, const T& before, const T& after) {
  return BytesOf(before) == BytesOf(after) ? found : after;
}

// Reads the record afresh and changes only what differs between `before` and `after`, so that what
// others have written since `before` was read stays. It goes byte by byte except in `fields`: the
// flag bytes, texts and 16-bit numbers that can be edited.
template <Record T, class... Fields>
void WriteEdits(File& file, int64_t n, const T& before, const T& after, CallSite read,
                CallSite write, Fields T::*... fields) {
  const T found = ReadOrFail<T>(file, n, read);
  T merged = found;
  for (size_t i = 0; i < sizeof(T); ++i) {
    if (BytesOf(before)[i] != BytesOf(after)[i]) BytesOf(merged)[i] = BytesOf(after)[i];
  }
  ((merged.*fields = MergedField(found.*fields, before.*fields, after.*fields)), ...);
  WriteOrFail(file, n, merged, write);
  Check(file.Sync(), file, write);
}

}  // namespace areaedit
