#include "doorstat/door_list.h"

#include <algorithm>

#include "lib/text/numbers.h"
#include "lib/text/record_text.h"
#include "lib/text/strings.h"
#include "lib/text/text_writer.h"
#include "lib/ui/console.h"
#include "lib/ui/keyboard.h"
#include "lib/ui/painting.h"

namespace doorstat {
namespace {

constexpr Attribute kBar = Colours(Yellow, Red);
constexpr int kPromptRow = 24;
constexpr int kLinesBetweenPauses = 22;

// 50326 becomes "05/03/26".
std::string InPairs(int32_t number, char separator) {
  const std::string digits = ZeroPadded(number, 6);
  return digits.substr(0, 2) + separator + digits.substr(2, 2) + separator + digits.substr(4, 2);
}

// A door numbered 1000 or more takes its extra digits from the end of the name, which is mostly
// padding, so that the calls and the date keep their columns and the line fits the screen.
std::string DoorLine(const Door& door, const char* beforeTime) {
  const DoorRecord& record = door.record;
  const std::string number = FormatUsing(door.number, "### ", Overflow::Widen);
  std::string_view name = record.doorName.Whole();
  name.remove_suffix(std::min(name.size(), number.size() - 4));
  return '#' + number + "Name: " + std::string(name) +
         " Calls:" + FormatFigure(Count(record.doorCalls), "##,### ") +
         "Last: " + InPairs(record.changeDate, '/') + beforeTime + InPairs(record.changeTime, ':');
}

int Prompt(std::string_view text) {
  PrintMessageAt(text, kPromptRow, 2, kBar);
  return ReadKey().value_or(kEsc);
}

// Gives the key that ended the listing, Home or Esc. `lineCount` runs on from one to the next.
int ListOnce(const DoorFile& doors, int& lineCount) {
  int key = 0;
  doors.ForEach([&](const Door& door) {
    if (++lineCount % kLinesBetweenPauses == 0) {
      key = Prompt("Press Any Key to continue                      ");
      if (key == kHome || key == kEsc) return false;
    }
    // A line is ended only when the next one comes, or a full page would lose its first door.
    if (CursorPosition().column > 1) PrintLine();
    Print(DoorLine(door, " @ "));
    return true;
  });
  if (key == kHome || key == kEsc) return key;
  key = Prompt("End of list : Press HOME to relist, ESC to exit");
  while (key != kHome && key != kEsc) key = ReadKey().value_or(kEsc);
  return key;
}

}  // namespace

void ShowDoors(const DoorFile& doors) {
  if (!doors.HasDoors()) return PrintLine("Nothing to display");
  SetColour(LightGrey);
  ClearScreen();
  PrintAt("                       Orvanta Door Usage Statistics   v1.00                    ", 1, 1,
          kBar);
  PrintAt(Blanks(kScreenColumns), kPromptRow, 1, kBar);
  SetTextWindow(2, kPromptRow - 1);
  int lineCount = 0;
  while (ListOnce(doors, lineCount) == kHome) continue;
  ResetTextWindow();
}

void ExportDoors(const DoorFile& doors, std::string_view productDir) {
  if (!doors.HasDoors()) return PrintLine("Nothing to do");
  TextWriter text = ReplaceTextFile(productDir, "OrvDoor.Txt");
  int64_t exported = 0;
  doors.ForEach([&](const Door& door) {
    text << RecordText(DoorLine(door, " @")) << endLine;
    ++exported;
    return true;
  });
  text << "[END OF LIST]" << endLine;
  text.Close();
  PrintLine("■ " + Decimal(exported) + " doors exported");
}

}  // namespace doorstat
