/*
 * Helpers that trim, pad, cut and search byte strings; they share no state, so they may be called
 * in any order. Several rely on find giving npos, the largest size_t, when nothing is found:
 * adding 1 wraps it to 0, and std::min turns it into the text's size. Column and match positions
 * count from 1, so 1 is taken off before they index a text.
 */
#include "lib/text/strings.h"

#include <algorithm>

namespace {

// The length is given because a plain literal would end at its zero character.
constexpr std::string_view kBlankOrZero(" \0", 2);

// `at` may be at most the text's size, or substr throws. A pattern that runs past the end does not
// match, since the lengths then differ.
bool MatchesAt(std::string_view text, size_t at, std::string_view pattern) {
  return std::ranges::equal(text.substr(at, pattern.size()), pattern,
                            [](char c, char wanted) { return wanted == '?' || c == wanted; });
}

}  // namespace

std::string TrimBlanks(std::string_view text) {
  text.remove_prefix(CountLeadingBlanks(text));
  return std::string(text.substr(0, text.find_last_not_of(kBlankOrZero) + 1));
}

bool IsBlank(std::string_view text) { return text.find_first_not_of(kBlankOrZero) == text.npos; }

int CountLeadingBlanks(std::string_view text) {
  return std::min(text.size(), text.find_first_not_of(kBlankOrZero));
}

std::string TrimRight(std::string_view text) {
  return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}

std::string TrimLeft(std::string_view text) {
  return std::string(text.substr(std::min(text.size(), text.find_first_not_of(' '))));
}

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = UpperCase(c);
  return upper;
}

std::string Repeat(char c, int64_t count) { return std::string(std::max<int64_t>(count, 0), c); }

// Made in one piece: names and figures are padded by the thousand.
std::string Pad(std::string_view text, int width) {
  std::string padded;
  padded.reserve(std::max<int64_t>(std::ssize(text), width));
  padded.append(text).append(std::max<int64_t>(width - std::ssize(text), 0), ' ');
  return padded;
}

std::string PadLeft(std::string_view text, int width) {
  std::string padded = Blanks(width - std::ssize(text));
  padded.append(text);
  return padded;
}

std::string Fit(std::string_view text, int width) {
  // Without the max, a negative width would become a huge count and cut nothing.
  return Pad(text.substr(0, std::max(width, 0)), width);
}

std::string_view Columns(std::string_view text, int column, size_t count) {
  return text.substr(std::min<size_t>(text.size(), column - 1), count);
}

void PutAt(std::string& line, int column, std::string_view value) {
  if (std::ssize(line) < column - 1) line.resize(column - 1, ' ');
  // The count may run past the line's end; replace stops there and the line grows: "abc" with "XY"
  // put at column 3 becomes "abXY".
  line.replace(column - 1, value.size(), value);
}

int FirstCharCode(std::string_view text) {
  return text.empty() ? -1 : static_cast<unsigned char>(text[0]);
}

void ReplaceChar(std::string& text, char from, char to) {
  for (size_t at = 0; (at = text.find(from, at)) != text.npos; ++at) text[at] = to;
}

int CountMatches(std::string_view text, std::string_view pattern) {
  int count = 0;
  for (size_t at = 0; !pattern.empty() && at < text.size();) {
    const bool found = MatchesAt(text, at, pattern);
    count += found;
    // Matches do not overlap: "aa" is counted once in "aaa".
    at += found ? pattern.size() : 1;
  }
  return count;
}

int FindLastMatch(int start, std::string_view text, std::string_view pattern) {
  const int length = text.size();
  for (int at = start == kAnywhere ? length : std::min(start, length); at > 0; --at) {
    if (!pattern.empty() && MatchesAt(text, at - 1, pattern)) return at;
  }
  return 0;
}

int FindLastNoCase(std::span<const std::string> texts, std::string_view pattern) {
  // An empty pattern is found in no text, as CountMatches gives 0 for it.
  const std::string wanted = UpperCase(pattern);
  for (int i = 0; i < std::ssize(texts); ++i) {
    if (CountMatches(UpperCase(texts[i]), wanted) > 0) return i;
  }
  return -1;
}
