#include "lib/text/record_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace {

// Every name and description of every entry passes here, so the bytes are looked at eight or
// sixteen at a time, and each is copied and judged in the same pass.
using Block = TextBlock;
constexpr size_t kBlock = sizeof(Block);

constexpr uint64_t kEach(unsigned char byte) { return uint64_t{0x0101'0101'0101'0101} * byte; }

// The top bit of each byte of `eight` that is a control code. Each byte is judged on its own, with
// no carry into the next.
uint64_t ControlBytes(uint64_t eight) {
  const uint64_t belowBlank = ~(((eight & kEach(0x7f)) + kEach(0x60)) | eight);
  const uint64_t notDelete = eight ^ kEach(0x7f);
  const uint64_t isDelete = ~(((notDelete & kEach(0x7f)) + kEach(0x7f)) | notDelete);
  return (belowBlank | isDelete) & kEach(0x80);
}

uint64_t Blanked(uint64_t eight) {
  const uint64_t mask = (ControlBytes(eight) >> 7) * 0xff;
  return (eight & ~mask) | (kEach(' ') & mask);
}

uint64_t EightAt(const char* at) {
  uint64_t eight;
  std::memcpy(&eight, at, sizeof eight);
  return eight;
}

void PutEight(char* at, uint64_t eight) { std::memcpy(at, &eight, sizeof eight); }

Block BlockAt(const char* at) {
  Block bytes;
  std::memcpy(&bytes, at, sizeof bytes);
  return bytes;
}

bool HasAny(const Block& found) {
  uint64_t halves[2];
  std::memcpy(halves, &found, sizeof halves);
  return (halves[0] | halves[1]) != 0;
}

void PutBlanked(char* at, const Block& bytes) {
  const Block found = ControlCodesIn(bytes);
  const Block blanked = (bytes & ~found) | ((Block{} + ' ') & found);
  std::memcpy(at, &blanked, sizeof blanked);
}

}  // namespace

bool RecordText::IsPlain() const {
  const char* const data = text_.data();
  const size_t size = text_.size();
  // Eight to sixteen, as a file name: its first eight bytes and its last eight.
  if (size >= 8 && size <= kBlock) {
    return (ControlBytes(EightAt(data)) | ControlBytes(EightAt(data + size - 8))) == 0;
  }
  if (size < 8) return std::ranges::none_of(text_, IsControlCode);
  // Most texts hold none, so the blocks are all looked at, and the answer taken once: from the
  // lowest byte in each place, and from any delete. The last block ends with the text, and may go
  // over some of the one before.
  Block lowest = BlockAt(data + size - kBlock);
  Block deletes = Block(lowest == 127);
  for (size_t done = 0; done + kBlock < size; done += kBlock) {
    const Block bytes = BlockAt(data + done);
    lowest = bytes < lowest ? bytes : lowest;
    deletes |= Block(bytes == 127);
  }
  return !HasAny(Block(lowest < ' ') | deletes);
}

// What a block that overlaps the one before puts again is the same as that one put.
char* RecordText::CopyTo(char* at) const {
  const char* const data = text_.data();
  const size_t size = text_.size();
  if (size >= 8 && size <= kBlock) {
    PutEight(at, Blanked(EightAt(data)));
    PutEight(at + size - 8, Blanked(EightAt(data + size - 8)));
  } else if (size < 8) {
    std::transform(data, data + size, at, [](char c) { return IsControlCode(c) ? ' ' : c; });
  } else {
    for (size_t done = 0; done + kBlock < size; done += kBlock) {
      PutBlanked(at + done, BlockAt(data + done));
    }
    PutBlanked(at + size - kBlock, BlockAt(data + size - kBlock));
  }
  return at + size;
}

// Its first eight bytes and its last eight, which may overlap, or one by one.
TextBlock ControlCodeWatch::CopyFewer(char* to, const char* from, size_t size, Copied copied) {
  TextBlock bytes = TextBlock{} + ' ';
  if (size >= 8) {
    using Halves = uint64_t __attribute__((vector_size(16)));
    const uint64_t first = EightAt(from), last = EightAt(from + size - 8);
    const bool shown = copied == Copied::AsShown;
    PutEight(to, shown ? Blanked(first) : first);
    PutEight(to + size - 8, shown ? Blanked(last) : last);
    bytes = TextBlock(Halves{first, last});
  } else {
    for (size_t n = 0; n < size; ++n) bytes[n] = from[n];
    if (copied == Copied::AsShown) {
      RecordText({from, size}).CopyTo(to);
    } else {
      std::copy_n(from, size, to);
    }
  }
  return bytes;
}

std::string RecordText::Text() const {
  std::string text(text_.size(), ' ');
  CopyTo(text.data());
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
