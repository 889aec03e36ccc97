// Key codes: an ordinary key is its character, an extended key the negative of its PC scan code.
#pragma once

#include <string_view>

// Pairs a key's code with its shift state, and equality compares both, so a shifted key differs
// from the same code unshifted. The constants, Ctrl and Alt give bare codes, to be held against
// the code alone.
struct Key {
  int code = 0;
  bool shift = false;

  bool operator==(const Key&) const = default;
};

// Ctrl yields some of these too: Ctrl('M') is 77 - 65 + 1 = 13, the same as kEnter.
constexpr int kBackspace = 8, kTab = 9, kEnter = 13, kEsc = 27, kSpace = 32;
constexpr int kShiftTab = -15;
constexpr int kF1 = -59, kF2 = -60, kF3 = -61, kF4 = -62, kF5 = -63;
constexpr int kF6 = -64, kF7 = -65, kF8 = -66, kF9 = -67, kF10 = -68;
constexpr int kHome = -71, kUp = -72, kPgUp = -73, kLeft = -75, kRight = -77;
constexpr int kEnd = -79, kDown = -80, kPgDn = -81, kIns = -82, kDel = -83;
constexpr int kShiftF1 = -84, kCtrlF1 = -94, kCtrlF10 = -103;
constexpr int kAltF1 = -104, kAltF2 = -105, kAltF10 = -113;
constexpr int kCtrlLeft = -115, kCtrlRight = -116, kCtrlEnd = -117, kCtrlPgDn = -118;
constexpr int kCtrlHome = -119, kCtrlPgUp = -132;
constexpr int kCtrlUp = -141, kCtrlDown = -145, kCtrlIns = -146, kCtrlDel = -147;

constexpr bool IsExtendedKey(int code) { return code < 0; }

// Both take a capital letter.
constexpr int Ctrl(char letter) { return letter - 'A' + 1; }

// Adds the key's place in its row to the row's first code: 'S' is at 1, so 30 + 1 gives -31.
constexpr int Alt(char letter) {
  const struct {
    std::string_view keys;
    int firstScanCode;
  } rows[] = {{"QWERTYUIOP", 16}, {"ASDFGHJKL", 30}, {"ZXCVBNM", 44}, {"1234567890", 120}};
  for (const auto& row : rows) {
    const size_t at = row.keys.find(letter);
    if (at != row.keys.npos) return -(row.firstScanCode + static_cast<int>(at));
  }
  // A lower-case letter ends here too; 0 is not an extended key.
  return 0;
}
