// Text from the board's records on its way into a file: the names that callers chose at log-on,
// the descriptions and uploader names that uploaders wrote, and file, area and door names. Callers'
// terminals show these files and would act on a control character in them, so each one goes out
// as a blank. One blank for each keeps every column where it was.
//
// The suite's own colours and the sysop's own files do not pass here.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "lib/dos/fields.h"
#include "lib/text/text_writer.h"

// Codes 0 to 31 and 127.
constexpr bool IsControlCode(char c) {
  const auto code = static_cast<unsigned char>(c);
  return code < ' ' || code == 127;
}

// It holds a view, so it lasts only as long as the text it was made from.
class RecordText {
 public:
  explicit RecordText(std::string_view text) : text_(text) {}

  // Most texts hold no control code, and then go out as they are.
  bool IsPlain() const;

  std::string Text() const;

  // Puts the text in place, as it may be shown, and gives where it ends. It judges each byte as it
  // copies it, so a caller need not ask IsPlain first.
  char* CopyTo(char* at) const;

  friend TextWriter& operator<<(TextWriter& writer, const RecordText& record);

 private:
  std::string_view text_;
};

// Sixteen bytes of a text, looked at together.
using TextBlock = unsigned char __attribute__((vector_size(16)));

// All bits set in each place of a block that holds a control code.
inline TextBlock ControlCodesIn(const TextBlock& bytes) {
  return TextBlock((bytes < ' ') | (bytes == 127));
}

// Judges the bytes of a text as they are copied, in pieces that the caller chooses, and tells at
// the end whether any was a control code. It is for a caller that does its work on the text as it
// is stored, and does it again on the text as shown only if it held a control code: so between
// them the pieces must cover every byte whose value the caller went by. It copies the bytes as
// they are stored, or as they are shown, with a blank for each control code.
enum class Copied { AsStored, AsShown };

class ControlCodeWatch {
 public:
  static constexpr size_t kBlock = sizeof(TextBlock), kMostCopied = 3 * kBlock;

  // One block, which it gives back as it was copied.
  template <Copied kCopied>
  TextBlock CopyBlock(char* to, const char* from) {
    TextBlock bytes;
    std::memcpy(&bytes, from, kBlock);
    Judge(bytes);
    if constexpr (kCopied == Copied::AsShown)
      bytes = ControlCodesIn(bytes) ? TextBlock{} + ' ' : bytes;
    std::memcpy(to, &bytes, kBlock);
    return bytes;
  }

  // At most kMostCopied bytes, read and written in blocks that may overlap, so that nothing past
  // `size` is read or written.
  template <Copied kCopied>
  void Copy(char* to, const char* from, size_t size) {
    if (size >= 2 * kBlock) {
      CopyBlock<kCopied>(to, from);
      CopyBlock<kCopied>(to + kBlock, from + kBlock);
      CopyBlock<kCopied>(to + size - kBlock, from + size - kBlock);
    } else if (size >= kBlock) {
      CopyBlock<kCopied>(to, from);
      CopyBlock<kCopied>(to + size - kBlock, from + size - kBlock);
    } else {
      Judge(CopyFewer(to, from, size, kCopied));
    }
  }

  bool SawAny() const {
    const TextBlock found = TextBlock(lowest_ < ' ') | deletes_;
    uint64_t halves[2];
    std::memcpy(halves, &found, sizeof halves);
    return (halves[0] | halves[1]) != 0;
  }

 private:
  // The lowest byte seen in each place of a block, and any delete, are all it keeps: most texts
  // hold no control code, so the answer is taken once, at the end.
  void Judge(const TextBlock& bytes) {
    lowest_ = bytes < lowest_ ? bytes : lowest_;
    deletes_ |= TextBlock(bytes == 127);
  }

  // Fewer bytes than a block; it gives them as they are stored, as a block whose other places hold
  // some of them again, or blanks.
  static TextBlock CopyFewer(char* to, const char* from, size_t size, Copied copied);

  TextBlock lowest_ = TextBlock{} + 0xff;
  TextBlock deletes_ = {};
};

// For each length a name may have, the places past it, which are blanks whatever the record holds
// there.
inline constexpr auto kPlacesPastName = [] {
  std::array<std::array<unsigned char, sizeof(TextBlock)>, HostString<12>::kWidth + 1> past{};
  for (size_t length = 0; length < past.size(); ++length) {
    for (size_t place = length; place < past[length].size(); ++place) past[length][place] = 0xff;
  }
  return past;
}();

// A name of at most twelve characters, as the board's file records keep them, put in place as it
// may be shown with blanks after it up to the sixteenth place: all sixteen bytes at `at` are
// written. Every entry of a file list begins so, hence it is inline.
inline void PutNameInSixteen(char* at, const HostString<12>& name) {
  using Halves = uint64_t __attribute__((vector_size(16)));
  const std::string_view whole = name.Whole();
  uint64_t first, rest = 0;
  std::memcpy(&first, whole.data(), sizeof first);
  std::memcpy(&rest, whole.data() + sizeof first, whole.size() - sizeof first);
  const TextBlock bytes = TextBlock(Halves{first, rest});
  TextBlock pastName;
  std::memcpy(&pastName, kPlacesPastName[name.View().size()].data(), sizeof pastName);
  const TextBlock blanked = ControlCodesIn(bytes) | pastName;
  const TextBlock shown = (bytes & ~blanked) | ((TextBlock{} + ' ') & blanked);
  std::memcpy(at, &shown, sizeof shown);
}
