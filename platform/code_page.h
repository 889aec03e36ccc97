// Code page 437, in which every text above this layer is held, and the UTF-8 of the world outside.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The compiler turns every literal into code page 437 (see CMakeLists.txt).
static_assert(std::string_view("│ß") == "\xB3\xE1", "compile with -fexec-charset=CP437");

// Every code becomes its glyph, so the result holds no control character.
void AppendUtf8(std::string& out, char code);
std::string ToUtf8(std::string_view text);

// The length of the UTF-8 sequence that begins with this byte; 1 for a byte that begins none.
size_t Utf8Length(char first);

// The code of one UTF-8 character, if the code page has it.
std::optional<char> FromUtf8Character(std::string_view character);

// Nothing when the text is not UTF-8 or holds a character that the code page lacks.
std::optional<std::string> FromUtf8Exactly(std::string_view text);

// Characters that the code page lacks become "?".
std::string FromUtf8(std::string_view text);

// Upper case as DOS applies it to file names, accented letters included.
std::string FileNameCase(std::string_view name);
