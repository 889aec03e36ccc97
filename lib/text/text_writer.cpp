#include "lib/text/text_writer.h"

#include <cassert>
#include <exception>
#include <utility>

#include "lib/dos/checked_files.h"
#include "lib/text/strings.h"

TextWriter::~TextWriter() {
  if (!Out().IsOpen()) return;
  assert(std::uncaught_exceptions() > 0 && "a TextWriter was not closed");
  // The program is ending early; what it had to say until then is still worth having, unless it
  // would take the place of a whole file.
  if (!replacement_) Ignore(file_.WriteString(buffer_));
}

size_t TextWriter::LineLength(size_t upTo) const {
  const size_t lineEnd = std::string_view(buffer_).substr(0, upTo).rfind('\n');
  return lineEnd == buffer_.npos ? flushedOfLine_ + upTo : upTo - lineEnd - 1;
}

TextWriter& TextWriter::operator<<(AtColumn at) {
  if (std::cmp_greater_equal(LineLength(buffer_.size()), at.column)) *this << endLine;
  return *this << Blanks(at.column - 1 - static_cast<int64_t>(LineLength(buffer_.size())));
}

// Writes that end in the middle of a page cost the system markedly more.
void TextWriter::WriteWholeBlocks() { WriteOut(buffer_.size() / kBufferSize * kBufferSize); }

void TextWriter::WriteOut(size_t count) {
  flushedOfLine_ = LineLength(count);
  File& file = Out();
  const DosError error = file.WriteString(std::string_view(buffer_).substr(0, count));
  buffer_.erase(0, Failed(error) ? buffer_.size() : count);
  Check(error, file);
}

void TextWriter::Flush() {
  if (Out().IsOpen()) WriteOut(buffer_.size());
}

void TextWriter::Close() {
  Flush();
  File& file = Out();
  // The content can be made again, so it need not wait for the disk.
  Check(replacement_ ? replacement_->Commit(Durable::No) : file.CloseFile(), file);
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
