/*
 * Draws a menu of global changes over the browse screen, moves a bar through it and stays until
 * Esc. Enter first asks for the groups, then hands the entry and the letters to the caller's
 * action, which does the work; afterwards the menu goes on with the same entry selected.
 */
#include "areaedit/global_menu.h"

#include "areaedit/prompt.h"
#include "lib/text/strings.h"

namespace areaedit {
namespace {

std::string SelectGroups(EndsOn endsOn) {
  shell::ShowStatus("Select groups to modify");
  // The box starts out with all 26 letters, so Enter alone chooses every lettered group.
  const Answer answer = Ask({{4, 31, 7, 70},
                             BoxStyle::Single,
                             kDialogColours,
                             " Groups:",
                             " From Area: 1       To Area: 9999"},
                            {5, 42, 26, kDialogColours, Filter::Letters, Casing::Capitals},
                            "ABCDEFGHIJKLMNOPQRSTUVWXYZ", endsOn);
  return answer.key == kEsc ? "" : answer.text;
}

}  // namespace

void RunGlobalMenu(const AreaBrowser& editor, std::string_view shadowText,
                   const GlobalAction& action) {
  constexpr Rect kBox{6, 8, 17, 30};
  // One row and two columns more than the box, for its shadow: rows 6 to 18 and columns 8 to 32.
  // The region is saved before the box is drawn.
  constexpr Rect kCovered{kBox.top, kBox.left, kBox.bottom + 1, kBox.right + 2};
  constexpr int kTextColumn = kBox.left + 2;
  const ConfigRecord& config = editor.config;
  shell::ShowMemoryFigures();
  const SavedRegion covered(kCovered);
  shell::DrawWindow(kBox, BoxStyle::Double, config.frameColour, config.inputColour);
  ClearBox({kBox.top + 1, kBox.right + 1, kBox.bottom, kCovered.right}, Black);
  PrintAt(Pad(shadowText, kBox.Width()), kCovered.bottom, kTextColumn, DarkGrey);

  const int last = editor.menuTexts.size();
  for (int selected = 1;;) {
    for (int entry = 1; entry <= last; ++entry) {
      PrintAt(editor.menuTexts[entry - 1], kBox.top + entry, kTextColumn,
              entry == selected ? config.labelColour : config.inputColour);
    }
    switch (WaitKey()) {
      case kEsc: return;
      case kHome: selected = 1; break;
      case kEnd: selected = last; break;
      case kUp: selected = selected > 1 ? selected - 1 : last; break;
      // Wraps round: with ten entries, 10 % 10 + 1 is 1. The remainder needs a menu of at least
      // one entry.
      case kDown: selected = selected % last + 1; break;
      case kEnter:
        action(selected, SelectGroups(editor.rules.tabLeavesGroups ? EndsOn::NoExtendedKey
                                                                   : EndsOn::EnterOrEsc));
        break;
    }
  }
}

}  // namespace areaedit
