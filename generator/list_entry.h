// One file's entry in the lists. This is where a run spends its time, so nothing here allocates
// once the first few entries have been made, and each byte of an entry is put in its place once,
// straight into a list's buffer.
#pragma once

#include <string>
#include <string_view>

#include "lib/host/file_base.h"
#include "lib/suite/config.h"

namespace generator {

class EntryFormatter {
 public:
  explicit EntryFormatter(const ConfigRecord& config);

  // The most bytes that an entry with this description may take, and a few more. It is asked for
  // each entry, so all but what the description adds is worked out once.
  size_t Longest(std::string_view description) const {
    return longestBesides_ + kMostForEach * description.size();
  }

  // All its lines, with their ends, put from `at` on, where there is room for Longest: gives
  // where they end. The date is as it is shown, in eight characters; the description is as it is
  // stored, and its control codes go out as blanks, as does each one in the name.
  char* Put(char* at, const FileListHeaderRecord& file, std::string_view date,
            std::string_view description);

 private:
  char* PutFields(char* at, const FileListHeaderRecord& file, std::string_view date) const;
  char* PutDescription(char* at, std::string_view description);
  char* PutWrapped(char* at, std::string_view description);

  // A character of a description may take a line of its own, after a line end.
  static constexpr size_t kMostForEach = 40;

  const std::string missingDescText_, offlineText_;
  const bool wraps_;
  const size_t longestBesides_;
  bool heldControlCodes_ = false;  // whether the last description wrapped held a control code
};

}  // namespace generator
