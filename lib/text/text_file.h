// Whole text files as arrays of lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_error.h"

using Lines = std::vector<std::string>;

// All the bytes of a file.
Result<std::string> LoadFile(std::string_view path);

// An empty file has no lines and is no error, so that it can be told from one that would not load.
Result<Lines> LoadTextFile(std::string_view path);

// The length without trailing zero bytes and one end-of-file character before them.
size_t DataLength(std::string_view buffer);

// Takes the first line off the buffer. A line ends with CR LF, or with either alone.
std::string_view NextBufferLine(std::string_view& buffer);

Lines BufferToArray(std::string_view buffer);

// Each line followed by CR LF.
std::string ArrayToBuffer(const Lines& lines);

// The number (from 1) of the last line that is not empty, or 0.
int LastNonZero(const Lines& lines);
