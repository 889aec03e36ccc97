// Small routines that several of the maintenance functions use.
#pragma once

#include <vector>

#include "lib/dos/checked_files.h"
#include "lib/dos/read_buffer.h"
#include "lib/text/text_file.h"
#include "lib/ui/console.h"

namespace misc {

[[noreturn]] inline void EndWith(std::string_view message, DosError errorlevel = DosError::None) {
  PrintLine(message);
  EndProgram(errorlevel);
}

// For the functions that report a failed open by its number alone.
inline File OpenOrEnd(std::string_view path) {
  auto file = OpenFile(path, Access::Read);
  if (!file) EndWith("Error occurred: " + PrintedNumber(DosErrorCode(file.Error())), file.Error());
  return std::move(*file);
}

inline void CheckPath(DosError error, std::string_view path) {
  const FileLabel label = LabelOf(path);
  Check(error, {}, label.directory, label.name);
}

inline Lines LoadLinesOrFail(std::string_view path) {
  auto lines = LoadTextFile(path);
  CheckPath(lines.Error(), path);
  return std::move(*lines);
}

// Calls `visit` with each whole record. What is left of a record at the end is passed over.
template <Record T>
void ForEachRecord(const File& file, auto visit, CallSite site = {}) {
  ReadBuffer buffer(file);
  T record;
  for (int64_t n = 1, count = WholeRecordCount<T>(file); n <= count; ++n) {
    Check(buffer.ReadAt(n, record), file, site);
    visit(record);
  }
}

template <Record T>
std::vector<T> WholeRecords(const File& file) {
  std::vector<T> records;
  ForEachRecord<T>(file, [&records](const T& record) { records.push_back(record); });
  return records;
}

// With the fraction that tells the sysop of a damaged file.
template <Record T>
double ExactRecordCount(const File& file) {
  return static_cast<double>(LengthOrFail(file)) / sizeof(T);
}

// The pieces between the separators, empty ones too.
inline std::vector<std::string> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces(1);
  for (char c : text) {
    if (separators.find(c) == separators.npos) {
      pieces.back() += c;
    } else {
      pieces.emplace_back();
    }
  }
  return pieces;
}

}  // namespace misc
