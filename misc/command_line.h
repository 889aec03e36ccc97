// The command line, in upper case, with the user name of "U=" kept apart from the words.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lib/text/strings.h"

namespace misc {

struct CommandLine {
  // Callers choose their own names, so nothing in a name is a word: ALISTAIR must not run LIST.
  std::string words;
  std::optional<std::string> userName;

  // Anywhere, also inside a longer word.
  bool Has(std::string_view word) const { return Contains(words, word); }
};

inline CommandLine ParseCommandLine(std::string_view given) {
  constexpr std::string_view kNameLead = "U=";
  const std::string line = UpperCase(TrimLeft(given));
  const size_t lead = line.find(kNameLead);
  if (lead == line.npos) return {line};
  // The delimiter of "U=" goes too, so that the words of "/STAT 4 /U=..." end in their digit.
  std::string words = line.substr(0, lead);
  words.erase(words.find_last_not_of("/- ") + 1);
  return {words, line.substr(lead + kNameLead.size())};
}

}  // namespace misc
