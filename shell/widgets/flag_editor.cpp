#include "shell/widgets/flag_editor.h"

#include "lib/ui/console.h"
#include "lib/ui/keyboard.h"
#include "shell/widgets/chrome.h"

namespace shell {
namespace {

constexpr int kSets = std::tuple_size_v<FlagSets>, kFlagsInSet = 8;

// Both from 0.
struct FlagCursor {
  int set = 0, flag = 0;
};

std::string SetText(const FlagSets& flags, int set) {
  std::string text = std::string("Flag ") + static_cast<char>('A' + set) + " : ";
  for (int flag = 0; flag < kFlagsInSet; ++flag) text += flags[set] >> flag & 1 ? 'X' : '-';
  return text;
}

FlagCursor HandleKey(FlagSets& flags, FlagCursor at, int key) {
  switch (key) {
    case kDown: return {(at.set + 1) % kSets};
    case kUp: return {(at.set + kSets - 1) % kSets};
    case kHome: return {};
    case kEnd: return {kSets - 1};
    case kLeft: return {at.set, std::max(at.flag - 1, 0)};
    case kSpace:
    case 'X':
    case 'x': flags[at.set] ^= 1 << at.flag; [[fallthrough]];
    case kRight: return {at.set, std::min(at.flag + 1, kFlagsInSet - 1)};
    case Alt('S'): flags.fill(0xFF); return {};
    case Alt('U'): flags.fill(0); return {};
    default: return at;
  }
}

}  // namespace

void FlagEditor(FlagSets& flags, int row, int column, Attribute box, Attribute highlight) {
  if (box == 0) box = Colours(Brown, Blue);
  if (highlight == 0) highlight = Colours(White, Blue);
  const Popup popup({row, column, row + kSets + 1, column + 20}, BoxStyle::DoubleTop, box);
  ShowStatus("ENTER to accept, ESC to exit, ALT-S all ON, ALT-U all OFF, or SPACE to toggle");
  SetCursorShape(CursorShape::Underline);
  for (FlagCursor at;;) {
    for (int set = 0; set < kSets; ++set) {
      PrintAt(SetText(flags, set), row + 1 + set, column + 2, set == at.set ? highlight : box);
    }
    Locate(row + 1 + at.set, column + 11 + at.flag);
    const int key = WaitKey();
    if (key == kEnter || key == kEsc) break;
    at = HandleKey(flags, at, key);
  }
  ShowStatus("");
  SetCursorShape(CursorShape::Hidden);
}

}  // namespace shell
