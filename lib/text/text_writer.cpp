#include "lib/text/text_writer.h"

#include <cassert>
#include <exception>
#include <utility>

#include "lib/dos/checked_files.h"
#include "lib/text/strings.h"

TextWriter::~TextWriter() {
  if (!file_.IsOpen()) return;
  assert(std::uncaught_exceptions() > 0 && "a TextWriter was not closed");
  // The program is ending early; what it had to say until then is still worth having.
  Ignore(file_.WriteString(buffer_));
}

size_t TextWriter::LineLength() const {
  const size_t lineEnd = buffer_.rfind('\n');
  return lineEnd == buffer_.npos ? flushedOfLine_ + buffer_.size() : buffer_.size() - lineEnd - 1;
}

TextWriter& TextWriter::operator<<(AtColumn at) {
  if (std::cmp_greater_equal(LineLength(), at.column)) *this << endLine;
  return *this << Blanks(at.column - 1 - static_cast<int64_t>(LineLength()));
}

void TextWriter::Flush() {
  if (!file_.IsOpen()) return;
  flushedOfLine_ = LineLength();
  const DosError error = file_.WriteString(buffer_);
  buffer_.clear();
  Check(error, file_);
}

void TextWriter::Close() {
  Flush();
  Check(file_.CloseFile(), file_);
}

TextWriter CreateTextFile(std::string_view directory, std::string_view name) {
  return TextWriter(CreateOrFail(directory, name));
}
