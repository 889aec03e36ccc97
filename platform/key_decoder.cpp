#include "platform/key_decoder.h"

#include <algorithm>
#include <charconv>

#include "platform/code_page.h"

namespace {

enum Modifier { kShift = 1, kAlt = 2, kCtrl = 4 };

constexpr char kEscape = '\x1b', kRubout = '\x7f';

// Keys that are named by the last letter of their sequence.
constexpr struct {
  char letter;
  int code;
} kLetterKeys[] = {{'A', kUp},  {'B', kDown}, {'C', kRight}, {'D', kLeft}, {'H', kHome},
                   {'F', kEnd}, {'P', kF1},   {'Q', kF2},    {'R', kF3},   {'S', kF4}};

// Keys that are named by a number. From 23 on they are Shift with a function key: rxvt and PuTTY
// count those from 23, the Linux console from 25.
constexpr struct {
  int number, code, modifiers = 0;
} kNumberKeys[] = {
    {1, kHome},        {2, kIns},         {3, kDel},          {4, kEnd},         {5, kPgUp},
    {6, kPgDn},        {7, kHome},        {8, kEnd},          {11, kF1},         {12, kF2},
    {13, kF3},         {14, kF4},         {15, kF5},          {17, kF6},         {18, kF7},
    {19, kF8},         {20, kF9},         {21, kF10},         {23, kF1, kShift}, {24, kF2, kShift},
    {25, kF1, kShift}, {26, kF2, kShift}, {34, kF10, kShift},
};

constexpr struct {
  int plain, withCtrl;
} kCtrlForms[] = {{kLeft, kCtrlLeft}, {kRight, kCtrlRight}, {kUp, kCtrlUp},     {kDown, kCtrlDown},
                  {kHome, kCtrlHome}, {kEnd, kCtrlEnd},     {kPgUp, kCtrlPgUp}, {kPgDn, kCtrlPgDn},
                  {kIns, kCtrlIns},   {kDel, kCtrlDel}};

Key Modified(int code, int modifiers) {
  const bool shift = modifiers & kShift;
  if (code <= kF1 && code >= kF10) {
    // Desktops keep these three Alt keys for themselves, so Shift stands in for Alt.
    const bool standsIn = shift && (code == kF1 || code == kF2 || code == kF10);
    if (modifiers & kCtrl) return {code - kF1 + kCtrlF1};
    if (modifiers & kAlt || standsIn) return {code - kF1 + kAltF1};
    return {shift ? code - kF1 + kShiftF1 : code, shift};
  }
  constexpr int kAltScanCodeDistance = 80;
  if (modifiers & kAlt) return {code - kAltScanCodeDistance, shift};
  for (const auto& form : kCtrlForms) {
    if (modifiers & kCtrl && form.plain == code) return {form.withCtrl, shift};
  }
  return {code, shift};
}

int Number(std::string_view digits, int otherwise) {
  std::from_chars(digits.data(), digits.data() + digits.size(), otherwise);
  return otherwise;
}

// The key of ESC, `introducer` ("[" or "O"), `parameters` and `last`.
std::optional<Key> KeyOfSequence(char introducer, std::string_view parameters, char last,
                                 int modifiers) {
  if (parameters.find_first_not_of("0123456789;") != parameters.npos) return std::nullopt;
  if (const size_t at = parameters.find(';'); at != parameters.npos || introducer == 'O') {
    modifiers |= std::max(1, Number(parameters.substr(at + 1), 1)) - 1;
  }
  if (introducer == '[' && last == 'Z') return Key{kShiftTab, true};
  if (introducer == 'O' && last == 'M') return Key{kEnter};
  if (last >= 'a' && last <= 'd') {  // rxvt's Shift and Ctrl arrows
    modifiers |= introducer == '[' ? kShift : kCtrl;
    last += 'A' - 'a';
  }
  for (const auto& key : kLetterKeys) {
    if (key.letter == last && (introducer == 'O' || Number(parameters, 1) == 1)) {
      return Modified(key.code, modifiers);
    }
  }
  // rxvt tells the modifiers by the last character.
  if (std::string_view("~$^@").find(last) == std::string_view::npos) return std::nullopt;
  if (last == '$' || last == '@') modifiers |= kShift;
  if (last == '^' || last == '@') modifiers |= kCtrl;
  for (const auto& key : kNumberKeys) {
    if (key.number == Number(parameters, 0)) return Modified(key.code, modifiers | key.modifiers);
  }
  return std::nullopt;
}

DecodedKey Unfinished(std::string_view bytes, MoreBytes more) {
  return {more == MoreBytes::MayCome ? 0 : bytes.size()};
}

bool StartsSequence(std::string_view bytes) {
  return bytes.size() >= 2 && bytes[0] == kEscape && (bytes[1] == '[' || bytes[1] == 'O');
}

DecodedKey DecodeSequence(std::string_view bytes, MoreBytes more, int modifiers) {
  if (bytes.substr(1, 2) == "[[") {  // the Linux console's F1 to F5
    if (bytes.size() < 4) return Unfinished(bytes, more);
    if (bytes[3] < 'A' || bytes[3] > 'E') return {4};
    return {4, Modified(kF1 - (bytes[3] - 'A'), modifiers)};
  }
  for (size_t at = 2; at < bytes.size(); ++at) {
    const auto byte = static_cast<unsigned char>(bytes[at]);
    if (byte < ' ' || byte > '~') return {at};
    if (byte >= '@' || (byte == '$' && bytes[2] != '?')) {
      return {at + 1, KeyOfSequence(bytes[1], bytes.substr(2, at - 2), byte, modifiers)};
    }
  }
  if (bytes == "\x1bO" && more == MoreBytes::WillNotCome) return {2, Key{Alt('O')}};
  return Unfinished(bytes, more);
}

DecodedKey DecodeCharacter(std::string_view bytes, MoreBytes more) {
  // Terminals keep Shift-Ins for their own paste, so Ctrl-V stands in for it.
  if (bytes[0] == Ctrl('V')) return {1, Key{kIns, true}};
  if (bytes[0] == kRubout) return {1, Key{kBackspace}};
  if (bytes[0] == '\n') return {1, Key{kEnter}};
  if (bytes[0] == '\0') return {1};
  const size_t length = Utf8Length(bytes[0]);
  for (size_t at = 1; at < length; ++at) {
    if (at == bytes.size()) return Unfinished(bytes, more);
    if ((bytes[at] & 0xC0) != 0x80) return {at};
  }
  const auto code = FromUtf8Character(bytes.substr(0, length));
  if (!code) return {length};
  // A typed arrow or note has the code of a control key, and must not act as that key.
  const int character = static_cast<unsigned char>(*code);
  if (length > 1 && character <= kRubout) return {length};
  return {length, Key{character}};
}

}  // namespace

DecodedKey DecodeKey(std::string_view bytes, MoreBytes more) {
  if (bytes[0] != kEscape) return DecodeCharacter(bytes, more);
  if (StartsSequence(bytes)) return DecodeSequence(bytes, more, 0);
  if ((bytes == "\x1b" || bytes == "\x1b\x1b") && more == MoreBytes::MayCome) return {};
  if (StartsSequence(bytes.substr(1))) {  // rxvt and PuTTY send Alt as an ESC in front
    DecodedKey decoded = DecodeSequence(bytes.substr(1), more, kAlt);
    if (decoded.length > 0) ++decoded.length;
    return decoded;
  }
  if (bytes.size() == 1 || bytes[1] == kEscape || bytes[1] == '\r' || bytes[1] == '\n') {
    return {1, Key{kEsc}};
  }
  if (bytes[1] == '\t') return {2, Key{kShiftTab, true}};  // newer Linux consoles
  if (const int code = Alt(FileNameCase(bytes.substr(1, 1))[0])) return {2, Key{code}};
  return {2};
}

std::optional<size_t> LateRestLength(std::string_view bytes, MoreBytes more) {
  const DecodedKey key = DecodeKey(kEscape + std::string(bytes), more);
  if (key.length == 0) return std::nullopt;
  // ESC and one character is an Alt key, and ESC ESC alone two Escs: the rest of either is typing.
  return key.key && key.length > 2 ? key.length - 1 : 0;
}
