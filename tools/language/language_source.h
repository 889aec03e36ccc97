// From the readable source of the language file to its fixed lines.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// Each source line is a number, "|" and the text in UTF-8. Empty lines and those that begin with
// "#" are comments.
class LanguageSource {
 public:
  void Add(std::string_view sourceName, std::string_view source);

  // One for each line that cannot go into the file.
  const std::vector<std::string>& Faults() const { return faults_; }

  // Lines that no source gives are blank.
  std::string FileBytes() const;

 private:
  std::string AddLine(std::string_view line);

  std::map<int64_t, std::string> texts_;
  std::vector<std::string> faults_;
};
