// Text with CR LF line ends, written to a file through a buffer or gathered in memory.
#pragma once

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "lib/dos/error_report.h"
#include "platform/file.h"
#include "platform/replacement.h"

constexpr std::string_view endLine = "\r\n";

// Blanks up to this column (from 1), counting bytes; a line that is already past it is ended first.
struct AtColumn {
  int column;
};

// Any failure is a fatal report.
class TextWriter {
 public:
  // Gathers the text in memory.
  TextWriter() = default;

  // Writes from the file's position on. Close must follow: only it can tell that all went well.
  explicit TextWriter(File file) : file_(std::move(file)) {}

  // Writes a new file that takes the old one's place only at Close. Until then readers see the old
  // one whole, and a run that fails or is stopped leaves it so.
  explicit TextWriter(Replacement replacement) : replacement_(std::move(replacement)) {}

  TextWriter(TextWriter&& other) noexcept;
  TextWriter& operator=(TextWriter&&) = delete;
  ~TextWriter();

  TextWriter& operator<<(std::string_view text) {
    if (text.empty()) return *this;
    char* const at = Room(text.size());
    std::memcpy(at, text.data(), text.size());
    KeepUpTo(at + text.size());
    return *this;
  }
  TextWriter& operator<<(char c) { return *this << std::string_view(&c, 1); }
  TextWriter& operator<<(int) = delete;  // a number says which form it wants
  TextWriter& operator<<(AtColumn at);

  // For text that is put in place rather than copied: room for `most` bytes after what has been
  // gathered. KeepUpTo then keeps what was put there up to `end`; nothing else may come between.
  char* Room(size_t most) {
    if (most > size_t(limit_ - end_)) [[unlikely]]
      Grow(most);
    return end_;
  }
  void KeepUpTo(char* end) {
    end_ = end;
    if (end_ > lastBeforeBlock_) [[unlikely]]
      WriteWholeBlocks();
  }
  // Whether keeping what was put up to `end` writes out whole blocks.
  bool FillsBlock(const char* end) const { return end > lastBeforeBlock_; }

  // What has been gathered in memory.
  std::string_view Text() const { return {bytes_.get(), Size()}; }

  void Flush();
  void Close();

 private:
  static constexpr size_t kBufferSize = 64 * 1024;

  size_t Size() const { return end_ - bytes_.get(); }
  void Grow(size_t more);
  // Sets the last byte before a whole block is held, for the room and the file as they are now.
  void FindBlockEnd();
  size_t LineLength(size_t upTo) const;
  void WriteWholeBlocks();
  void WriteOut(size_t count);
  File& Out() { return replacement_ ? replacement_->Content() : file_; }

  File file_;
  std::optional<Replacement> replacement_;
  std::unique_ptr<char[]> bytes_;  // what is not written yet, and room after it
  // Where what is gathered ends, where the room ends, and the last byte before a whole block is
  // held. A text gathered in memory, or one whose room is less than a block, writes nothing out
  // before its room is full, so for it that last byte is the room's end. Making room is then a
  // single compare, and so is keeping what was put there.
  char *end_ = nullptr, *limit_ = nullptr, *lastBeforeBlock_ = nullptr;
  size_t flushedOfLine_ = 0;
};

// Creates the file anew: whatever had the name, a link too, is removed first.
TextWriter CreateTextFile(std::string_view directory, std::string_view name);

// For a file that callers may be reading: the old content stays until Close.
TextWriter ReplaceTextFile(std::string_view directory, std::string_view name, CallSite site = {});

// Whether an existing file has a second name, as where a sysop has linked a list into a download
// area. A new file would take only the one name and leave the other with the old text, so such a
// file is written in place.
bool IsLinkedElsewhere(std::string_view path, CallSite site = {});
