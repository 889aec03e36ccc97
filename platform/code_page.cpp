/*
 * Translates text between code page 437 and UTF-8 through two glyph tables. Going out, a code is
 * the index of its glyph, which is then encoded. Coming in, text is cut into characters, each is
 * decoded to a code point, and its position in a table gives the code.
 */
#include "platform/code_page.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::u16string_view kControlGlyphs = u" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
constexpr int kFirstHighGlyph = 127;
constexpr std::u16string_view kHighGlyphs =
    u"⌂"
    u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    u"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    u"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
// With the ASCII between them the tables cover 256 codes, so Glyph stays in bounds for any
// uint8_t.
static_assert(kControlGlyphs.size() == 32 && kFirstHighGlyph + kHighGlyphs.size() == 256);

char16_t Glyph(uint8_t code) {
  if (code < kControlGlyphs.size()) return kControlGlyphs[code];
  return code < kFirstHighGlyph ? code : kHighGlyphs[code - kFirstHighGlyph];
}

bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

// Most names and texts are all of these, which stand for themselves in both encodings.
bool IsPlain(char c) { return c >= ' ' && c < kFirstHighGlyph; }
bool IsPlainAscii(std::string_view text) { return std::ranges::all_of(text, IsPlain); }

// Takes one character off the front; of a broken sequence, only as much as belongs to it.
std::string_view TakeCharacter(std::string_view& text) {
  size_t length = 1;
  // Of E2 41 only E2 is taken, and the A is read next. At least one byte goes, so callers' loops
  // end; the text must not be empty.
  while (length < Utf8Length(text[0]) && length < text.size() && IsContinuation(text[length])) {
    ++length;
  }
  const std::string_view character = text.substr(0, length);
  text.remove_prefix(length);
  return character;
}

}  // namespace

void AppendUtf8(std::string& out, char code) {
  // Passing through uint8_t turns a negative char into 128 to 255, as the tables need.
  const char16_t glyph = Glyph(code);
  if (glyph < 0x80) {
    out += static_cast<char>(glyph);
    return;
  }
  if (glyph < 0x800) {
    out += static_cast<char>(0xC0 | glyph >> 6);
  } else {
    out += static_cast<char>(0xE0 | glyph >> 12);
    out += static_cast<char>(0x80 | (glyph >> 6 & 0x3F));
  }
  out += static_cast<char>(0x80 | (glyph & 0x3F));
}

std::string ToUtf8(std::string_view text) {
  if (IsPlainAscii(text)) return std::string(text);
  // Runs of plain characters go in as they are.
  std::string out;
  out.reserve(text.size() + text.size() / 2);
  for (auto at = text.begin(); at != text.end();) {
    const auto plainEnd = std::find_if_not(at, text.end(), IsPlain);
    out.append(at, plainEnd);
    for (at = plainEnd; at != text.end() && !IsPlain(*at); ++at) AppendUtf8(out, *at);
  }
  return out;
}

size_t Utf8Length(char first) {
  if ((first & 0xE0) == 0xC0) return 2;
  if ((first & 0xF0) == 0xE0) return 3;
  return (first & 0xF8) == 0xF0 ? 4 : 1;
}

std::optional<char> FromUtf8Character(std::string_view character) {
  if (character.empty() || character.size() != Utf8Length(character[0])) return std::nullopt;
  if (character.size() == 1) {
    return character[0] & 0x80 ? std::nullopt : std::optional(character[0]);
  }
  // The shift binds before the mask, leaving 0x1F for two bytes and 0x0F for three. C3 9F gives 3
  // << 6 | 0x1F = 0xDF, ß, at 98 in the high table: code 127 + 98 = 225.
  char32_t point = character[0] & 0x7F >> character.size();
  for (char byte : character.substr(1)) point = point << 6 | (byte & 0x3F);
  // The search takes a char16_t, so a larger point would be cut to 16 bits and could match a wrong
  // glyph.
  if (point < 0x80 || point > 0xFFFF) return std::nullopt;
  if (size_t at = kHighGlyphs.find(point); at != kHighGlyphs.npos) return kFirstHighGlyph + at;
  if (size_t at = kControlGlyphs.find(point); at != kControlGlyphs.npos) return at;
  return std::nullopt;
}

std::optional<std::string> FromUtf8Exactly(std::string_view text) {
  if (IsPlainAscii(text)) return std::string(text);
  std::string out;
  while (!text.empty()) {
    const auto code = FromUtf8Character(TakeCharacter(text));
    if (!code) return std::nullopt;
    out += *code;
  }
  return out;
}

std::string FromUtf8(std::string_view text) {
  std::string out;
  while (!text.empty()) out += FromUtf8Character(TakeCharacter(text)).value_or('?');
  return out;
}

std::string FileNameCase(std::string_view name) {
  // Each letter is one byte in code page 437, so equal positions pair small with capital; others,
  // such as à, stay unchanged.
  constexpr std::string_view kSmall = "çüéäåæöñ", kCapital = "ÇÜÉÄÅÆÖÑ";
  std::string out(name);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') {
      c += 'A' - 'a';
    } else if (c & 0x80 && kSmall.find(c) != kSmall.npos) {
      c = kCapital[kSmall.find(c)];
    }
  }
  return out;
}
