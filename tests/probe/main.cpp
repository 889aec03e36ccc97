// A small program on the library's screen and keys, for the tests on a real terminal.
#include "lib/dos/error_report.h"
#include "lib/suite/program.h"
#include "lib/text/numbers.h"
#include "lib/ui/console.h"
#include "lib/ui/field_editor.h"
#include "lib/ui/keyboard.h"
#include "lib/ui/painting.h"

namespace {

void EditInBox(const std::string&) {
  DrawBox({2, 2, 6, 40}, BoxStyle::Double, Colours(Yellow, Blue));
  // Sent raw, these bytes would clear the screen and ring the bell.
  PrintAt("\x1b[2J\a", 3, 4, White);
  // Six letters from column 75 end in the very last cell of the screen, where a terminal may
  // scroll.
  PrintAt("corner", 25, 75, White);
  std::string text = "Harbour";
  const int key = EditField(text, {4, 5, 20, Colours(White, Red)});
  LeaveScreen();
  PrintLine("Got " + text + " with " + Decimal(key));
}

void ScrollAndFail(const std::string&) {
  PrintAt("Title", 1, 1, Colours(Yellow, Red));
  // Five lines go through a window of three rows, so it must scroll while the title above stays.
  SetTextWindow(2, 4);
  for (int line = 1; line <= 5; ++line) PrintLine("Line " + Decimal(line));
  PrintMessageAt("Press a key", 6, 1, White);
  ReadKey();
  PrintErr(DosError::FileNotFound, CallSite{12}, "C:\\EZY", "FILES.EZY");
}

}  // namespace

int main(int argc, char** argv) {
  // Any argument at all chooses the scrolling screen.
  if (argc > 1) return ProgramMain(argc, argv, ScrollAndFail);
  return ProgramMain(argc, argv, EditInBox, Role::Interactive);
}
