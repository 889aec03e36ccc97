/*
 * Passes on the terminal's keys through ReadKey, which first shows the screen and then notes the
 * Shift state, so that WaitKey, GetKey and AskYesNo do both as well.
 */
#include "lib/ui/keyboard.h"

#include "lib/dos/error_report.h"
#include "lib/text/strings.h"
#include "lib/ui/console.h"
#include "lib/ui/painting.h"

namespace {

bool shiftPressed = false;

}  // namespace

std::optional<int> ReadKey() {
  ShowScreen();
  const auto key = TheTerminal().ReadKey();
  shiftPressed = key && key->shift;
  return key ? std::optional(key->code) : std::nullopt;
}

int WaitKey() {
  const auto key = ReadKey();
  if (!key) EndProgram();
  return *key;
}

int GetKey() {
  TheTerminal().DiscardTypeAhead();
  return WaitKey();
}

int PeekKey() { return TheTerminal().PeekKey().value_or(Key{}).code; }

bool ShiftPressed() { return shiftPressed; }

Result<std::string> ReadLine() { return TheTerminal().ReadLine(); }

int AskYesNo(char& answer, std::string_view prompt, int row, int column, Attribute attribute,
             Attribute highlight) {
  const CursorShape earlierShape = CursorPosition().shape;
  PrintAt(prompt, row, column, attribute);
  Locate(row, column + prompt.size());
  SetCursorShape(CursorShape::Underline);
  PrintAtCursor({&answer, 1}, highlight);

  int key = WaitKey();
  // The range is checked before the cast, since narrowing to char could turn a special key's code
  // into a letter.
  if (key >= 'a' && key <= 'z') key = UpperCase(static_cast<char>(key));
  if (key == 'Y' || key == 'N') answer = key;
  // Locate put the cursor behind the prompt and painting does not move it, so this repaints the
  // same cell.
  PrintAtCursor({&answer, 1}, attribute);
  SetCursorShape(earlierShape);
  return key;
}

void PlayTune(Tune) { TheTerminal().Bell(); }

void DelayTicks(int ticks) {
  ShowScreen();
  TheTerminal().Pause(std::chrono::milliseconds(55) * ticks);
}
