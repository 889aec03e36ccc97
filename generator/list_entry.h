// One file's entry in the lists. This is where a run spends its time, so nothing here allocates
// once the first few entries have been made.
#pragma once

#include <vector>

#include "lib/host/file_base.h"
#include "lib/suite/config.h"

namespace generator {

// Adds the text's lines, of at most 41 characters each. Some may be blank.
void WrapDescription(std::string_view text, std::vector<std::string_view>& lines);

class EntryFormatter {
 public:
  explicit EntryFormatter(const ConfigRecord& config)
      : config_(config), missingDescText_(config.missingDescText.Text()) {}

  // All its lines, with their ends. Valid until the next call.
  std::string_view Entry(const FileListHeaderRecord& file, Date date, std::string_view description);

 private:
  void PutFields(const FileListHeaderRecord& file, Date date);
  void SplitDescription(std::string_view description);

  const ConfigRecord& config_;
  const std::string missingDescText_;
  std::vector<std::string_view> descLines_;
  std::string entry_;
};

}  // namespace generator
