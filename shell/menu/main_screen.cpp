/*
 * Draws the menu screen in layers, each covering part of the one before: background, panel, then
 * the open menu with its shadow and highlight. DrawMainScreen comes first and leaves the menus to
 * DrawMenuColumn. Changing menus repaints only the title row and the background behind the menus,
 * so the panel further down stays as it is.
 */
#include "shell/menu/main_screen.h"

#include "lib/text/strings.h"
#include "lib/ui/keyboard.h"
#include "shell/widgets/chrome.h"

namespace shell {
namespace {

constexpr int kMenuTop = 3, kMenuWidth = 20;
// A menu of n items ends on row n + 4 and its shadow on row n + 5, so ten items fit. A longer one
// would leave traces when another menu is opened, and this row would have to move.
constexpr int kLastMenuRow = 15;  // the shadow of the longest menu
constexpr Rect kPanel{18, 20, 21, 60};

void DrawBackground(int lastRow) {
  // One string runs on over all the rows: up to row 15 it is 13 rows long.
  PrintAt(Repeat('░', (lastRow - kMenuTop + 1) * kScreenColumns), kMenuTop, 1, LightGrey);
}

void DrawPanelLine(std::string_view text, int row, Attribute attribute) {
  const Rect inside = kPanel.Inside();
  // Cut before centring, as the unsigned subtraction below would wrap round for a text wider than
  // the panel. With ten columns to spare, five go before the text.
  text = text.substr(0, inside.Width());
  PrintAt(text, row, inside.left + (inside.Width() - text.size()) / 2, attribute);
}

}  // namespace

void DrawMainScreen(std::string_view bbsName) {
  BlankScreen();
  ShowMemoryFigures();
  for (int row : {2, 23}) PrintAt(Repeat('─', kScreenColumns), row, 1, Blue);
  DrawBackground(22);
  DrawWindow(kPanel, BoxStyle::Single, Blue, Black);
  DrawPanelLine("Orvanta v1.00ß", kPanel.top + 1, Yellow);
  DrawPanelLine(bbsName, kPanel.top + 2, LightCyan);
}

void DrawMenuColumn(const Menu& menu) {
  for (const Menu& each : kMenuTable) {
    // Compares addresses, so `menu` must be the element of kMenuTable itself; a copy would leave
    // no title marked as open.
    PrintAt(Pad(each.title, 8), 1, each.column, Colours(Yellow, &each == &menu ? Blue : Black));
  }
  PrintAt(TimeText(Now().time), 1, 73, LightGreen);
  // Wipes out the previous menu and its shadow, and stops above the panel, which begins on row 18.
  DrawBackground(kLastMenuRow);

  // Two rows more than there are items, for the frame: six items take rows 3 to 10.
  const Rect box{kMenuTop, menu.column, kMenuTop + static_cast<int>(menu.items.size()) + 1,
                 menu.column + kMenuWidth - 1};
  // The shadow lies one row down and two columns to the right. It is drawn first, so that the
  // window covers all but its edge.
  ClearBox({box.top + 1, box.left + 2, box.bottom + 1, box.right + 2}, Black);
  DrawWindow(box, BoxStyle::Double, LightCyan, LightCyan);
  int row = box.top;
  for (const MenuItem& item : menu.items) {
    if (item.IsSeparator()) {
      PrintAt('╟' + Repeat('─', kMenuWidth - 2) + '╢', ++row, box.left, LightCyan);
    } else {
      PrintAt(Pad(item.text, kMenuWidth - 3), ++row, box.left + 2, LightGrey);
    }
  }
}

// Changes colours only and leaves the text, so a bar is removed by painting it again in the plain
// colour. Item 0 is on row 4.
void DrawMenuBar(const Menu& menu, int item, bool highlighted) {
  const int row = kMenuTop + 1 + item;
  PaintBox({row, menu.column + 1, row, menu.column + kMenuWidth - 2},
           highlighted ? Colours(Black, LightGrey) : LightGrey);
}

void ShowMenuHelp(std::string_view productDir) {
  constexpr Attribute kText = Colours(Blue, LightGrey);
  constexpr struct {
    LineBlock block;
    Attribute attribute;
  } kParagraphs[] = {
      {{127, 127, 5, 4}, Colours(White, LightGrey)},
      {{128, 128, 7, 10}, kText},
      {{129, 129, 8, 16}, kText},
      {{130, 132, 10, 10}, kText},
      {{133, 133, 14, 10}, Colours(Red, LightGrey)},
      {{134, 135, 16, 10}, kText},
  };
  const LanguageFile language(productDir, CallSite{4}, "Orvanta.Lng");
  // MainMenu does not repaint after F1, so the screen relies on `box` to put back what it covered
  // when it goes out of scope, after the key.
  const Popup box({3, 2, 18, 79}, BoxStyle::DoubleTop, kText, Colours(Black, LightGrey));
  for (const auto& [block, attribute] : kParagraphs) {
    ShowLines(language, block, attribute, CallSite{11});
  }
  GetKey();
}

}  // namespace shell
