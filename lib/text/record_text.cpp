#include "lib/text/record_text.h"

#include <algorithm>

bool RecordText::IsPlain() const { return std::ranges::none_of(text_, IsControlCode); }

std::string RecordText::Text() const {
  std::string text(text_.size(), ' ');
  CopyTo(text.data());
  return text;
}

// In pieces between the control codes, so that nothing is copied on the way.
TextWriter& operator<<(TextWriter& writer, const RecordText& record) {
  const std::string_view text = record.text_;
  size_t start = 0;
  for (size_t at = 0; at < text.size(); ++at) {
    if (!IsControlCode(text[at])) continue;
    writer << text.substr(start, at - start) << ' ';
    start = at + 1;
  }
  return writer << text.substr(start);
}
