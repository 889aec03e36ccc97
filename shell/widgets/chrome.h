// What the shell's screens have in common: rows 1 and 24, pop-up boxes and help pages.
#pragma once

#include <string_view>

#include "lib/suite/language.h"
#include "lib/ui/painting.h"

namespace shell {

constexpr int kStatusRow = 24;

// The window below the title row of the viewers and area editors.
constexpr Rect kWindow{2, 1, 23, kScreenColumns};

// Blanks every cell in the attribute.
void BlankScreen(Attribute attribute = LightGrey);

// Blanks row 24 in black, then shows the text there.
void ShowStatus(std::string_view text, Attribute attribute = White);

// "Mem: " and the two figures, on row 1.
void ShowMemoryFigures();

// A frame with its inside blanked.
void DrawWindow(Rect box, BoxStyle style, Attribute frame, Attribute inside);

// A window that gives back the cells it covers.
class Popup : public SavedRegion {
 public:
  Popup(Rect box, BoxStyle style, Attribute frame, Attribute inside) : SavedRegion(box) {
    DrawWindow(box, style, frame, inside);
  }
  Popup(Rect box, BoxStyle style, Attribute attribute) : Popup(box, style, attribute, attribute) {}
};

// A double frame on the main screen that reaches down to row 22, so that its shadow falls on the
// rule below.
class ShadowedWindow : SavedRegion {
 public:
  explicit ShadowedWindow(Rect frame);

  // Leaves the window on the screen.
  using SavedRegion::Discard;
};

// A red box around one line, which stays until a key is pressed. Gives that key.
int ShowNotice(std::string_view text, int row, int column, std::string_view prompt);

// Sounds, shows the message in red on row 24, and waits for a key.
void ShowErrorStatus(std::string_view message);

// Ends the program with a line that stays on the terminal.
[[noreturn]] void EndShell(std::string_view lastWords);

// A run of language lines, one to a row.
struct LineBlock {
  int firstLine, lastLine;
  int row, column;
};

void ShowLines(const LanguageFile& language, LineBlock block, Attribute attribute, CallSite read);

// The F1 page of the viewers and area editors. It waits for a key, and restores all but row 24.
void ShowHelpPage(std::string_view productDir, LineBlock text, Attribute attribute,
                  std::string_view prompt);

}  // namespace shell
