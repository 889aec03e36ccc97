// Trimming, padding and searching texts.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// These three count zero characters as blanks.
std::string TrimBlanks(std::string_view text);
bool IsBlank(std::string_view text);
int CountLeadingBlanks(std::string_view text);

std::string TrimRight(std::string_view text);
std::string TrimLeft(std::string_view text);

// The letters a to z only.
constexpr char UpperCase(char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }
std::string UpperCase(std::string_view text);

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A count below 1 gives nothing.
std::string Repeat(char c, int64_t count);
inline std::string Blanks(int64_t count) { return Repeat(' ', count); }

// Blanks behind, or in front, up to the width; a longer text stays whole.
std::string Pad(std::string_view text, int width);
std::string PadLeft(std::string_view text, int width);

// Exactly as wide: padded behind, or cut.
std::string Fit(std::string_view text, int width);

// The characters from `column` (from 1) on, as far as there are any.
std::string_view Columns(std::string_view text, int column, size_t count = std::string_view::npos);

// Writes `value` over `line` from `column` (from 1), lengthening the line if need be.
void PutAt(std::string& line, int column, std::string_view value);

inline bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != text.npos;
}
inline bool Contains(std::string_view text, char c) { return text.find(c) != text.npos; }

// -1 for an empty text.
int FirstCharCode(std::string_view text);

void ReplaceChar(std::string& text, char from, char to);

// In the patterns of the next three, "?" matches any character.
int CountMatches(std::string_view text, std::string_view pattern);

// The position (from 1) of the last match that begins at or before `start`, or 0.
constexpr int kAnywhere = -1;
int FindLastMatch(int start, std::string_view text, std::string_view pattern);

// The index of the first text that holds the pattern, whatever the case, or -1.
int FindLastNoCase(std::span<const std::string> texts, std::string_view pattern);
