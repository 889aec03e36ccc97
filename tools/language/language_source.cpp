/*
 * Parses numbered lines into a map and writes them out as fixed records in number order. Texts and
 * faults build up over all calls of Add, so a number that is repeated in a second source is caught
 * as well.
 */
#include "tools/language/language_source.h"

#include "lib/suite/language.h"
#include "lib/text/strings.h"
#include "lib/text/text_file.h"
#include "platform/code_page.h"

void LanguageSource::Add(std::string_view sourceName, std::string_view source) {
  // Skipped lines are counted too, so that a fault gives the line's real place in the source.
  for (int place = 1; !source.empty(); ++place) {
    const std::string_view line = NextBufferLine(source);
    if (line.empty() || line.starts_with('#')) continue;
    const std::string fault = AddLine(line);
    if (fault.empty()) continue;
    faults_.push_back(std::string(sourceName) + ':' + Decimal(place) + ": " + fault);
  }
}

std::string LanguageSource::AddLine(std::string_view line) {
  const size_t bar = line.find('|');
  const int64_t number = WholeValue(line);
  if (bar == line.npos || number < 1 || number > kLanguageLines) return "no valid line number";
  const auto text = FromUtf8Exactly(line.substr(bar + 1));
  if (!text || Contains(*text, '\t')) return "not in code page 437";
  // Measured after the conversion, when each character is one byte: an accented e takes two bytes
  // in UTF-8 but counts once here.
  if (std::ssize(*text) > decltype(LanguageLine::text)::kWidth) return "too long";
  // An existing entry is not overwritten, so the first text stays.
  return texts_.emplace(number, *text).second ? "" : "given twice";
}

std::string LanguageSource::FileBytes() const {
  std::string bytes;
  for (int number = 1; number <= kLanguageLines; ++number) {
    LanguageLine line;
    line.text.Set(texts_.contains(number) ? texts_.at(number) : "");
    bytes += BytesOf(std::as_const(line));
  }
  return bytes;
}
