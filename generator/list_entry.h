// One file's entry in the lists. This is where a run spends its time, so nothing here allocates
// once the first few entries have been made, and each byte of an entry is put in its place once.
#pragma once

#include <string>
#include <string_view>

#include "lib/host/file_base.h"
#include "lib/suite/config.h"

namespace generator {

class EntryFormatter {
 public:
  explicit EntryFormatter(const ConfigRecord& config)
      : config_(config), missingDescText_(config.missingDescText.Text()) {}

  // All its lines, with their ends. Valid until the next call.
  std::string_view Entry(const FileListHeaderRecord& file, Date date, std::string_view description);

 private:
  char* PutFields(char* at, const FileListHeaderRecord& file, Date date);
  char* PutDescription(char* at, std::string_view description);

  const ConfigRecord& config_;
  const std::string missingDescText_;
  std::string entry_;
};

}  // namespace generator
