#include "lib/text/record_text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// Sixteen bytes at a time, since every description of every entry passes here. The compiler gives
// each operation on a block to all its bytes at once.
using Block = unsigned char __attribute__((vector_size(16)));

bool HasControlCode(const Block& bytes) {
  const auto found = (bytes < ' ') | (bytes == 127);
  uint64_t halves[2];
  std::memcpy(halves, &found, sizeof halves);
  return (halves[0] | halves[1]) != 0;
}

}  // namespace

bool RecordText::IsPlain() const {
  Block bytes;
  const size_t size = text_.size();
  // A file name, of eight to fifteen: its first eight bytes and its last eight fill one block.
  if (size >= sizeof bytes / 2 && size < sizeof bytes) {
    std::memcpy(&bytes, text_.data(), sizeof bytes / 2);
    std::memcpy(reinterpret_cast<char*>(&bytes) + sizeof bytes / 2,
                text_.data() + size - sizeof bytes / 2, sizeof bytes / 2);
    return !HasControlCode(bytes);
  }
  if (size < sizeof bytes) return std::ranges::none_of(text_, IsControlCode);
  // The last block ends with the text, and may go over some of the one before.
  const char* const last = text_.data() + size - sizeof bytes;
  for (const char* at = text_.data();; at += sizeof bytes) {
    std::memcpy(&bytes, std::min(at, last), sizeof bytes);
    if (HasControlCode(bytes)) return false;
    if (at >= last) return true;
  }
}

char* RecordText::CopyTo(char* at) const {
  char* const end = std::copy(text_.begin(), text_.end(), at);
  if (!IsPlain()) std::replace_if(at, end, IsControlCode, ' ');
  return end;
}

std::string RecordText::Text() const {
  std::string text(text_);
  if (!IsPlain()) std::ranges::replace_if(text, IsControlCode, ' ');
  return text;
}

// In pieces between the control codes, so that nothing is copied on the way.
TextWriter& operator<<(TextWriter& writer, const RecordText& record) {
  const std::string_view text = record.text_;
  if (record.IsPlain()) return writer << text;
  size_t start = 0;
  for (size_t at = 0; at < text.size(); ++at) {
    if (!IsControlCode(text[at])) continue;
    writer << text.substr(start, at - start) << ' ';
    start = at + 1;
  }
  return writer << text.substr(start);
}
