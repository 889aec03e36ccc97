#include "lib/text/text_writer.h"

#include <algorithm>
#include <cassert>
#include <exception>
#include <utility>

#include "lib/dos/checked_files.h"
#include "lib/text/strings.h"

TextWriter::TextWriter(TextWriter&& other) noexcept
    : file_(std::move(other.file_)),
      replacement_(std::move(other.replacement_)),
      bytes_(std::move(other.bytes_)),
      end_(std::exchange(other.end_, nullptr)),
      limit_(std::exchange(other.limit_, nullptr)),
      lastBeforeBlock_(std::exchange(other.lastBeforeBlock_, nullptr)),
      flushedOfLine_(other.flushedOfLine_) {}

TextWriter::~TextWriter() {
  if (!Out().IsOpen()) return;
  assert(std::uncaught_exceptions() > 0 && "a TextWriter was not closed");
  // The program is ending early; what it had to say until then is still worth having, unless it
  // would take the place of a whole file.
  if (!replacement_) Ignore(file_.WriteString(Text()));
}

// A file's buffer grows to a block and a little; it is written out whenever it holds a block.
void TextWriter::Grow(size_t more) {
  const size_t size = Size(), capacity = limit_ - bytes_.get();
  const size_t grown = std::max({2 * capacity, size + more, size_t{256}});
  auto bytes = std::make_unique_for_overwrite<char[]>(grown);
  if (size > 0) std::memcpy(bytes.get(), bytes_.get(), size);
  bytes_ = std::move(bytes);
  end_ = bytes_.get() + size;
  limit_ = bytes_.get() + grown;
  FindBlockEnd();
}

void TextWriter::FindBlockEnd() {
  const bool holdsBlock = Out().IsOpen() && size_t(limit_ - bytes_.get()) >= kBufferSize;
  lastBeforeBlock_ = holdsBlock ? bytes_.get() + kBufferSize - 1 : limit_;
}

size_t TextWriter::LineLength(size_t upTo) const {
  const size_t lineEnd = Text().substr(0, upTo).rfind('\n');
  return lineEnd == std::string_view::npos ? flushedOfLine_ + upTo : upTo - lineEnd - 1;
}

TextWriter& TextWriter::operator<<(AtColumn at) {
  if (std::cmp_greater_equal(LineLength(Size()), at.column)) *this << endLine;
  return *this << Blanks(at.column - 1 - static_cast<int64_t>(LineLength(Size())));
}

// Writes that end in the middle of a page cost the system markedly more.
void TextWriter::WriteWholeBlocks() { WriteOut(Size() / kBufferSize * kBufferSize); }

void TextWriter::WriteOut(size_t count) {
  flushedOfLine_ = LineLength(count);
  File& file = Out();
  const DosError error = file.WriteString(Text().substr(0, count));
  const size_t kept = Failed(error) ? 0 : Size() - count;
  if (kept > 0) std::memmove(bytes_.get(), bytes_.get() + count, kept);
  end_ = bytes_.get() + kept;
  Check(error, file);
}

void TextWriter::Flush() {
  if (Out().IsOpen()) WriteOut(Size());
}

void TextWriter::Close() {
  Flush();
  File& file = Out();
  // The content can be made again, so it need not wait for the disk.
  Check(replacement_ ? replacement_->Commit(Durable::No) : file.CloseFile(), file);
  FindBlockEnd();  // no longer a file's
}

TextWriter CreateTextFile(std::string_view directory, std::string_view name) {
  return TextWriter(CreateNewOrFail(directory, name));
}

TextWriter ReplaceTextFile(std::string_view directory, std::string_view name, CallSite site) {
  const std::string path = JoinPath(directory, name);
  // Written in place, so that the other names get the new text too.
  if (IsLinkedElsewhere(path, site)) return TextWriter(CreateOrFail(directory, name));
  auto replacement = Replacement::Begin(path);
  // A work file in the way is named itself.
  if (replacement.FailedPath() != path) {
    CheckPath(replacement.Error(), replacement.FailedPath(), site);
  }
  Check(replacement.Error(), site, directory, name);
  return TextWriter(std::move(*replacement));
}

bool IsLinkedElsewhere(std::string_view path, CallSite site) {
  if (IsMissing(path)) return false;
  const FileLabel label = LabelOf(path);
  const File existing = Labelled(OpenFile(path, Access::Read), site, label);
  return OrFail(existing.LinkCount(), site, label.directory, label.name) > 1;
}
