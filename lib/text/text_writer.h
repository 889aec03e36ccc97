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
    if (!text.empty()) std::memcpy(Room(text.size()), text.data(), text.size());
    return Keep(size_ + text.size());
  }
  TextWriter& operator<<(char c) { return *this << std::string_view(&c, 1); }
  TextWriter& operator<<(int) = delete;  // a number says which form it wants
  TextWriter& operator<<(AtColumn at);

  // For text that is put in place rather than copied: room for `most` bytes after what has been
  // gathered. KeepUpTo then keeps what was put there up to `end`; nothing else may come between.
  char* Room(size_t most) {
    if (most > capacity_ - size_) Grow(most);
    return bytes_.get() + size_;
  }
  void KeepUpTo(const char* end) { Keep(end - bytes_.get()); }
  // Whether keeping what was put up to `end` makes whole blocks to write out.
  bool FillsBlock(const char* end) const { return size_t(end - bytes_.get()) >= kBufferSize; }

  // What has been gathered in memory.
  std::string_view Text() const { return {bytes_.get(), size_}; }

  void Flush();
  void Close();

 private:
  static constexpr size_t kBufferSize = 64 * 1024;

  TextWriter& Keep(size_t size) {
    size_ = size;
    if (size_ >= kBufferSize && Out().IsOpen()) WriteWholeBlocks();
    return *this;
  }
  void Grow(size_t more);
  size_t LineLength(size_t upTo) const;
  void WriteWholeBlocks();
  void WriteOut(size_t count);
  File& Out() { return replacement_ ? replacement_->Content() : file_; }

  File file_;
  std::optional<Replacement> replacement_;
  std::unique_ptr<char[]> bytes_;  // what is not written yet, and room after it
  size_t size_ = 0, capacity_ = 0;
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
