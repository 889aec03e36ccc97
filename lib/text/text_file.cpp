/*
 * Loads whole files and splits them into lines; running out of memory comes back as an error, like
 * a failed read. LoadTextFile cuts the bytes from LoadFile at DataLength, then BufferToArray takes
 * lines off until the buffer is empty. ArrayToBuffer joins lines with CR LF, whichever line end
 * they had before.
 */
#include "lib/text/text_file.h"

#include <algorithm>
#include <new>

#include "platform/file.h"

Result<std::string> LoadFile(std::string_view path) try {
  const auto file = OpenFile(path, Access::Read);
  if (!file) return file.Error();
  const auto length = file->FileLength();
  if (!length) return length.Error();
  std::string bytes(*length, '\0');
  const auto count = file->ReadUpTo(0, bytes);
  if (!count) return count.Error();
  // Drops the zeros that were not overwritten if fewer bytes were read than the length promised.
  bytes.resize(*count);
  return bytes;
} catch (const std::bad_alloc&) {
  return DosError::OutOfMemory;
}

Result<Lines> LoadTextFile(std::string_view path) try {
  const auto bytes = LoadFile(path);
  if (!bytes) return bytes.Error();
  return BufferToArray(std::string_view(*bytes).substr(0, DataLength(*bytes)));
} catch (const std::bad_alloc&) {
  return DosError::OutOfMemory;
}

size_t DataLength(std::string_view buffer) {
  constexpr char kEndOfFile = 26;
  buffer = buffer.substr(0, buffer.find_last_not_of('\0') + 1);
  // For "ab", 26, 0, 0 the zeros go first, then the 26, which leaves 2.
  return buffer.size() - buffer.ends_with(kEndOfFile);
}

std::string_view NextBufferLine(std::string_view& buffer) {
  const std::string_view line = buffer.substr(0, buffer.find_first_of("\r\n"));
  buffer.remove_prefix(line.size());
  // The bool counts as 1 for a lone CR or LF, and as 0 where the text ended without one.
  buffer.remove_prefix(buffer.starts_with("\r\n") ? 2 : !buffer.empty());
  return line;
}

Lines BufferToArray(std::string_view buffer) {
  // A closing line end adds no empty line: "a\r\n" gives one line, "a\r\n\r\n" two.
  Lines lines;
  while (!buffer.empty()) lines.emplace_back(NextBufferLine(buffer));
  return lines;
}

std::string ArrayToBuffer(const Lines& lines) {
  std::string buffer;
  for (const std::string& line : lines) buffer.append(line).append("\r\n");
  return buffer;
}

int LastNonZero(const Lines& lines) {
  const auto isUsed = [](const std::string& line) { return !line.empty(); };
  return lines.rend() - std::find_if(lines.rbegin(), lines.rend(), isUsed);
}
