#include "shell/widgets/chrome.h"

#include "lib/ui/console.h"
#include "lib/ui/keyboard.h"
#include "lib/ui/memory_figures.h"

namespace shell {

void BlankScreen(Attribute attribute) {
  ClearBox(kWholeScreen, attribute);
  SetCursorShape(CursorShape::Hidden);
}

void ShowStatus(std::string_view text, Attribute attribute) {
  ClearBox({kStatusRow, 1, kStatusRow, kScreenColumns}, Black);
  PrintAt(text.substr(0, kScreenColumns), kStatusRow, 1, attribute);
}

void ShowMemoryFigures() {
  PrintAt("Mem: " + MemoryFigure(FreeStack(), "#####") + '/' + MemoryFigure(FreeMemory(), "#####"),
          1, 53, Green);
}

void DrawWindow(Rect box, BoxStyle style, Attribute frame, Attribute inside) {
  DrawBox(box, style, frame);
  ClearBox(box.Inside(), inside);
}

ShadowedWindow::ShadowedWindow(Rect frame)
    : SavedRegion({frame.top, frame.left, frame.bottom + 1, frame.right + 2}) {
  DrawWindow(frame, BoxStyle::Double, LightCyan, Black);
  ClearBox({frame.top + 1, frame.right + 1, frame.bottom, frame.right + 2}, Black);
  PrintAt(std::string(frame.Width(), '─'), frame.bottom + 1, frame.left + 2, DarkGrey);
}

int ShowNotice(std::string_view text, int row, int column, std::string_view prompt) {
  const Popup box({row - 1, column - 1, row + 1, column + static_cast<int>(text.size())},
                  BoxStyle::Single, Red);
  PrintAt(text, row, column, Red);
  ShowStatus(prompt);
  return GetKey();
}

void ShowErrorStatus(std::string_view message) {
  ShowStatus(message, Red);
  PlayTune(Tune::Refusal);
  GetKey();
}

void EndShell(std::string_view lastWords) {
  LeaveScreen();
  PrintLine(lastWords);
  EndProgram();
}

void ShowLines(const LanguageFile& language, LineBlock block, Attribute attribute, CallSite read) {
  for (int line = block.firstLine; line <= block.lastLine; ++line) {
    PrintAt(language.Line(line, read), block.row++, block.column, attribute);
  }
}

void ShowHelpPage(std::string_view productDir, LineBlock text, Attribute attribute,
                  std::string_view prompt) {
  const LanguageFile language(productDir, CallSite{5}, "Orvanta.Lng");
  const SavedRegion covered({1, 1, kWindow.bottom, kScreenColumns});
  DrawWindow(kWindow, BoxStyle::Single, Colours(White, Blue), Colours(White, Blue));
  ShowLines(language, text, attribute, CallSite{15});
  ShowMemoryFigures();
  ShowStatus(prompt);
  GetKey();
}

}  // namespace shell
