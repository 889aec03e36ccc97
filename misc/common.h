// Small routines that several of the maintenance functions use.
#pragma once

#include <vector>

#include "lib/dos/records.h"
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

inline Lines LoadLinesOrFail(std::string_view path) {
  auto lines = LoadTextFile(path);
  CheckPath(lines.Error(), path);
  return std::move(*lines);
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
