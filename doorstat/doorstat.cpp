#include "doorstat/doorstat.h"

#include <limits>

#include "doorstat/door_list.h"
#include "lib/dos/checked_files.h"
#include "lib/dos/paths.h"
#include "lib/suite/startup.h"
#include "lib/text/numbers.h"
#include "lib/text/strings.h"
#include "lib/ui/console.h"
#include "lib/ui/keyboard.h"

namespace doorstat {
namespace {

// How the fatal report names what a failed read of a typed line was on.
constexpr std::string_view kKeyboard = "CON";

constexpr std::string_view kUsage[] = {
    "Please specify one of the following..",
    "",
    "/A=<Door name>      :    Add <Door name> to door database",
    "/C##                :    Change description of door ## & reset it",
    "/P##                :    Play Door ## (increments count in database)",
    "/R##                :    Reset door. If ##=0 all doors are reset",
    "/S                  :    Show door stats",
    "/E                  :    Export dorr data to text file",
    "",
    "Parameters may not be mixed on the command line!",
    "",
};

// On the screen from its top, also where the title is already printed in the terminal's flow.
void ShowUsage() {
  ClearScreen();
  Locate(1, 1);
  for (std::string_view line : kUsage) PrintLine(line);
}

// The file is let go first: the message may wait for a slow caller's terminal, other nodes must
// not.
void Finish(DoorFile& file, const std::string& message) {
  file.Close();
  PrintLine(message);
}

void Reset(DoorFile& file, Door door) {
  door.record.doorCalls = 0;
  file.Update(door);
}

// In the next four, `argument` is what follows the function's letter.

void ResetDoors(std::string_view productDir, std::string_view argument) {
  // A typing mistake has the value 0 as well, and must not wipe every count.
  const std::string digits = TrimBlanks(argument);
  const bool isWrittenZero = !digits.empty() && digits.find_first_not_of('0') == digits.npos;
  if (argument.empty() || isWrittenZero) {
    DoorFile::ResetAll(productDir);
    return PrintLine("■ All doors reset to 0 calls");
  }
  DoorFile file = DoorFile::OpenToWrite(productDir);
  if (const auto door = file.Find(WholeValue(argument))) {
    Reset(file, *door);
    Finish(file, "■ Door" + PrintedNumber(door->number) + "reset to 0 calls");
  }
}

void AddDoor(std::string_view productDir, std::string_view argument) {
  DoorFile file = DoorFile::OpenToWrite(productDir);
  if (!Contains(argument, '=')) return Finish(file, "Format must be /A=<Door name>");
  const std::string name(argument.substr(1));
  const std::string stored = Fit(name, decltype(DoorRecord::doorName)::kWidth);
  bool isOnFile = false;
  file.ForEach([&](const Door& door) {
    isOnFile = UpperCase(door.record.doorName.Whole()) == stored;
    return !isOnFile;
  });
  if (isOnFile) return Finish(file, "! Door '" + name + "' already on file.");
  const int64_t number = file.Add(name);
  Finish(file, "■ Door (" + Decimal(number) + "), '" + name + "' Added to file.");
}

void ChangeDoor(std::string_view productDir, std::string_view argument) {
  const int64_t number = WholeValue(argument);
  const std::string notListed =
      "? Door number" + PrintedNumber(number) + "is invalid or not listed";
  const bool isListed = DoorFile::OpenToWrite(productDir).Find(number).has_value();
  if (!isListed) return PrintLine(notListed);

  // The file is not held while the sysop types, since callers go on playing.
  PrintLine("Type new description and press <Enter>");
  // A name is what was confirmed with Enter. When input ends before it, nothing was asked for.
  const Result<std::string> typed = ReadLine();
  if (!typed && typed.Error() != DosError::InputPastEnd) {
    PrintErr(typed.Error(), {}, "", kKeyboard);
  }
  if (!typed || typed->empty()) return PrintLine("■ Aborted");
  const std::string& name = *typed;

  DoorFile file = DoorFile::OpenToWrite(productDir);
  auto door = file.Find(number);
  if (!door) return Finish(file, notListed);
  door->record.doorName.Set(UpperCase(name));
  Reset(file, *door);
  Finish(file, "■ Door" + PrintedNumber(number) + "Changed successfully");
}

void PlayDoor(std::string_view productDir, std::string_view argument) {
  DoorFile file = DoorFile::OpenToWrite(productDir);
  if (argument.empty()) return Finish(file, "No Door number specified");
  auto door = file.Find(WholeValue(argument));
  if (!door) return;
  if (door->record.doorCalls < std::numeric_limits<int32_t>::max()) door->record.doorCalls += 1;
  file.Update(*door);
  Finish(file, "■ Door" + PrintedNumber(door->number) + "Updated");
}

void ListDoors(std::string_view productDir, char function) {
  if (!FileExists(JoinPath(productDir, kDoorFile))) return PrintLine("Nothing to display");
  const DoorFile doors = DoorFile::OpenToRead(productDir);
  function == 'S' ? ShowDoors(doors) : ExportDoors(doors, productDir);
}

}  // namespace

void RunDoorStats(const std::string& commandLine) {
  const std::string productDir =
      StartSuite({.noConfigMessage = "Unable to locate Orvanta configuration file"}).productDir;
  PrintLine("Orvanta Door Statistics generator  v1.00");
  if (commandLine.empty()) return ShowUsage();

  const std::string line = UpperCase(commandLine);
  const char function = line.size() >= 2 && Contains("/-", line[0]) ? line[1] : ' ';
  const std::string_view argument = Columns(line, 3);
  if (function == 'R') return ResetDoors(productDir, argument);
  if (function == 'A') return AddDoor(productDir, argument);
  if (function == 'C') return ChangeDoor(productDir, argument);
  if (function == 'P') return PlayDoor(productDir, argument);
  if (Contains("SE", function) && argument.empty()) return ListDoors(productDir, function);
  // Any other command line only makes sure that there is a database.
  DoorFile::OpenToWrite(productDir).Close();
}

}  // namespace doorstat
