// Reading many records of a file. Failures are fatal reports.
#pragma once

#include <vector>

#include "lib/dos/checked_files.h"
#include "lib/dos/read_buffer.h"

// What a read of one record came to. A failure other than the end of the file is the fatal report,
// so that an I/O error never passes for the end and a loop never stops short on one.
enum class ReadResult { Read, PastEnd };

// The end is a read past the last byte, or a last record that is cut short.
inline ReadResult EndOrCheck(DosError error, const File& file, CallSite site) {
  if (error == DosError::InputPastEnd) return ReadResult::PastEnd;
  Check(error, file, site);
  return ReadResult::Read;
}

// Records count from 1.
template <Record T>
ReadResult ReadOrEnd(const File& file, int64_t n, T& record, CallSite site = {}) {
  return EndOrCheck(file.ReadAt(n, record), file, site);
}

template <Record T>
ReadResult ReadOrEnd(ReadBuffer& buffer, const File& file, int64_t n, T& record,
                     CallSite site = {}) {
  return EndOrCheck(buffer.ReadAt(n, record), file, site);
}

// Calls `visit` with each of the first `count` records. A read past the end, as of a last record
// cut short or of a file that has shrunk meanwhile, ends it.
template <Record T>
void ForFirstRecords(const File& file, int64_t count, auto visit, CallSite site = {}) {
  ReadBuffer buffer(file);
  T record;
  for (int64_t n = 1; n <= count; ++n) {
    if (ReadOrEnd(buffer, file, n, record, site) == ReadResult::PastEnd) return;
    visit(record);
  }
}

// What is left of a record at the end is passed over.
template <Record T>
void ForEachRecord(const File& file, auto visit, CallSite site = {}) {
  ForFirstRecords<T>(file, WholeRecordCount<T>(file), visit, site);
}

// `count` records from number `first` on, in one read.
template <Record T>
std::vector<T> ReadRecordRange(const File& file, int64_t first, int64_t count, CallSite site) {
  if (count <= 0) return {};
  std::vector<T> records(count);
  const std::span bytes(reinterpret_cast<char*>(records.data()), count * sizeof(T));
  Check(file.ReadBlockAt((first - 1) * int64_t{sizeof(T)}, bytes), file, site);
  return records;
}

template <Record T>
std::vector<T> WholeRecords(const File& file, CallSite site = {}) {
  return ReadRecordRange<T>(file, 1, WholeRecordCount<T>(file), site);
}
