// DOOR: a bar graph of how often each door was played.
#include "lib/suite/shared_files.h"
#include "lib/text/bulletin.h"
#include "lib/text/record_text.h"
#include "misc/common.h"
#include "misc/functions.h"
#include "platform/file_system.h"

namespace misc {
namespace {

constexpr int kSteps = 10, kCellsPerStep = 4, kAxisWidth = kSteps * kCellsPerStep;

// As wide as the axis, which the longest bar may overrun when the step was rounded down.
std::string Bar(int64_t calls, int64_t step) {
  const int64_t beyondNearestStep = calls - DivideRounded(calls, step) * step;
  const bool halfCell = calls > 0 && beyondNearestStep * 5 >= step;
  return Fit(Repeat('█', calls * kCellsPerStep / step) + (halfCell ? "▌" : ""), kAxisWidth);
}

// The numbers under every other step of the axis, and the largest count at its end.
std::string ScaleLine(int64_t step, int64_t largest) {
  constexpr int kLineWidth = 79;
  std::string line = Blanks(34);
  for (int k = 1; k < kSteps; k += 2) {
    line += PrintedNumber(k * step) + (k * step < 1000 ? "   " : " ");
  }
  line += Decimal(largest);
  if (std::ssize(line) <= kLineWidth) return line;
  // Too long for a caller's line: each number keeps to its place under the axis, and shortens.
  constexpr int kFirstAt = 36, kSpacing = 8, kLargestAt = 75;
  line = Blanks(kLineWidth);
  std::vector<FigureField> figures;
  for (int k = 1; k < kSteps; k += 2) {
    figures.push_back({kFirstAt + (k / 2) * kSpacing, Count(k * step), "######"});
  }
  figures.push_back({kLargestAt, Count(largest), "#####"});
  PutFiguresAt(line, figures);
  return TrimRight(line);
}

void WriteBars(Bulletin& screen, const std::vector<DoorRecord>& doors, int64_t largest) {
  const int64_t step = std::max<int64_t>(1, DivideRounded(largest, kSteps));
  screen << Bright(Red) << Blanks(30) << " ┌┬───┬───┬───┬───┬───┬───┬───┬───┬───┬───┐" << endLine;
  for (const DoorRecord& door : doors) {
    screen << Bright(Green) << RecordText(door.doorName.Whole()) << Bright(Red) << " ├"
           << Bright(Yellow) << Bar(door.doorCalls, step) << Bright(Red) << '┤' << endLine;
  }
  screen << Bright(Red) << Blanks(30) << " └┼───┼───┼───┼───┼───┼───┼───┼───┼───┼───┤" << endLine;
  screen << Bright(White) << ScaleLine(step, largest) << endLine;
}

Bulletin DoorGraph(const std::vector<DoorRecord>& doors, TimeOfDay time) {
  Bulletin screen;
  screen << TimeText(time) << AtColumn{30} << Bright(White) << " Door Usage Graph" << AtColumn{67}
         << "OrvMisc v1.00" << endLine;
  screen << Bright(Red) << Repeat('─', 79) << endLine;

  int64_t largest = 0;
  for (const DoorRecord& door : doors) largest = std::max<int64_t>(largest, door.doorCalls);
  if (largest > 0) {
    WriteBars(screen, doors, largest);
  } else {
    screen << ' ' << endLine << ' ' << endLine;
    screen << AtColumn{21} << "There are no door stats to display" << endLine;
  }
  screen.ansi << Dim(LightGrey) << endLine;
  return screen;
}

}  // namespace

void MakeDoorGraph(const Job& job) {
  if (!FileExists(kDoorFile)) {
    return job.log.WriteLogLine("■ Unable to locate ORVDOOR.DAT in current directory", Echo::Yes);
  }
  job.log.WriteLogLine("■ Creating door usage screens", Echo::Yes);
  const File file = OrFail(OpenFile(kDoorFile, Access::Read, Sharing::DenyNone, WhenBusy::Wait), {},
                           CurrentPath(), kDoorFile);
  WriteBulletin(job.config.screensDir.Text(), "DoorGrph",
                DoorGraph(WholeRecords<DoorRecord>(file), Now().time));
  job.log.WriteLogLine(
      "■ " + TrimLeft(RealText(ExactRecordCount<DoorRecord>(file))) + " door records processed",
      Echo::Yes);
  job.log.WriteLogLine("■ Door Usage screens generated", Echo::Yes);
}

}  // namespace misc
