/*
 * Keeps one stream of printing that can come out in two ways: straight into the terminal's flow,
 * or through the grid of cells. Printed text always goes into the cells, and into the flow as well
 * while ShowsCells() is false. Canvas() switches to the cells, and Locate, SetTextWindow and all
 * painting pass through it; StartConsole and LeaveScreen switch back. A batch program with
 * redirected output stays in the flow throughout.
 */
#include "lib/ui/console.h"

#include <algorithm>
#include <utility>

#include "lib/text/strings.h"
#include "lib/ui/painting.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Progress is shown often enough to follow, and too seldom to slow the work.
constexpr auto kProgressInterval = 40ms;

struct Console {
  Attribute colour = LightGrey;
  int windowTop = 1, windowBottom = kScreenRows - 1;
  bool onScreen = false;
  int64_t lineLength = 0;  // of the line being printed, even where it wraps
  Clock::time_point nextProgress;
} console;

bool IsBatch() { return TheTerminal().role == Role::Batch; }
bool ShowsCells() { return console.onScreen && !(IsBatch() && TheTerminal().IsRedirected()); }

void ShowProgress() {
  if (!IsBatch() || !ShowsCells() || Clock::now() < console.nextProgress) return;
  ShowScreen();
  console.nextProgress = Clock::now() + kProgressInterval;
}

void StartRow() {
  Screen& screen = TheTerminal().screen;
  screen.cursor.column = 1;
  if (screen.cursor.row != console.windowBottom) {
    screen.cursor.row = std::min(screen.cursor.row + 1, kScreenRows);
    return;
  }
  Cell* const top = &screen.At(console.windowTop, 1);
  Cell* const end = &screen.At(console.windowBottom, 1) + kScreenColumns;
  // The fill begins where the copy ended. In a window of rows 2 to 4, rows 3 and 4 move to 2 and
  // 3, and row 4 is blanked.
  std::fill(std::copy(top + kScreenColumns, end, top), end,
            Cell{' ', static_cast<uint8_t>(console.colour)});
}

}  // namespace

void StartConsole(Role role) {
  console = {};
  TheTerminal().role = role;
  TheTerminal().screen = {};
}

void SetColour(Attribute attribute) { console.colour = attribute & 0xFF; }

void Print(std::string_view text) {
  if (!ShowsCells()) TheTerminal().PrintInFlow(text, console.colour);
  Screen& screen = TheTerminal().screen;
  for (char c : text) {
    // A row is ended only when a further character needs room, so a text that exactly fills it,
    // followed by PrintLine, leaves no blank row behind.
    if (screen.cursor.column > kScreenColumns) StartRow();
    screen.At(screen.cursor.row, screen.cursor.column++) = {c,
                                                            static_cast<uint8_t>(console.colour)};
  }
  console.lineLength += text.size();
}

void PrintLine(std::string_view text) {
  Print(text);
  if (!ShowsCells()) TheTerminal().EndLineInFlow();
  StartRow();
  console.lineLength = 0;
  ShowProgress();
}

void PrintToColumn(int column) {
  // For column 45, a line of 10 characters gets 34 blanks and one of 44 gets none; one of 45 is
  // ended first, and 44 blanks follow.
  if (console.lineLength >= column) PrintLine();
  // Lines of progress go to a few columns each, so the blanks for one are not made each time.
  static const std::string kLineOfBlanks = Blanks(kScreenColumns);
  const int64_t blanks = std::max<int64_t>(column - 1 - console.lineLength, 0);
  if (blanks > std::ssize(kLineOfBlanks)) return Print(Blanks(blanks));
  Print(std::string_view(kLineOfBlanks).substr(0, blanks));
}

void ClearScreen() {
  if (console.lineLength > 0 && !ShowsCells()) PrintLine();
  Screen& screen = TheTerminal().screen;
  screen.cells.fill({' ', static_cast<uint8_t>(console.colour)});
  screen.cursor = {console.windowTop, 1};
  console.lineLength = 0;
}

void SetTextWindow(int top, int bottom) {
  console.windowTop = top;
  console.windowBottom = bottom;
  Locate(top, 1);
}

void ResetTextWindow() {
  console.windowTop = Console().windowTop;
  console.windowBottom = Console().windowBottom;
}

void Locate(int row, int column) {
  Cursor& cursor = Canvas().cursor;
  // Canvas() has just turned the cells on, so this applies to redirected batch output alone, where
  // an open line cannot continue elsewhere and is ended.
  if (!ShowsCells() && console.lineLength > 0) TheTerminal().EndLineInFlow();
  cursor.row = std::clamp(row, 1, kScreenRows);
  cursor.column = std::clamp(column, 1, kScreenColumns);
  console.lineLength = ShowsCells() ? cursor.column - 1 : 0;
}

void SetCursorShape(CursorShape shape) { TheTerminal().screen.cursor.shape = shape; }

Cursor CursorPosition() { return TheTerminal().screen.cursor; }

void PrintMessageAt(std::string_view text, int row, int column, Attribute attribute) {
  PrintAt(text, row, column, attribute);
  if (ShowsCells()) return IsBatch() ? ShowScreen() : void();
  if (std::exchange(console.lineLength, 0) > 0) TheTerminal().EndLineInFlow();
  TheTerminal().PrintInFlow(TrimBlanks(text), attribute);
  TheTerminal().EndLineInFlow();
}

Screen& Canvas() {
  // Shows what earlier calls painted; the caller changes the returned cells only afterwards.
  ShowProgress();
  console.onScreen = true;
  return TheTerminal().screen;
}

void ShowScreen() {
  if (ShowsCells()) TheTerminal().ShowScreen();
}

void LeaveScreen() {
  // The progress interval may have held back the latest changes, so they are shown before the
  // terminal is put back.
  if (IsBatch()) ShowScreen();
  if (!ShowsCells() && console.lineLength > 0) TheTerminal().EndLineInFlow();
  TheTerminal().PutBack();
  console = {};
}
