// A file area move of an area whose description store is 1 GB, on one processor, against cp: the
// memory it takes, and its time. orvmisc makes it, finishing the move from its journal.
#include <fstream>

#include "lib/area_move/journal.h"
#include "lib/area_move/moved_area.h"
#include "lib/dos/checked_files.h"
#include "lib/host/file_base.h"
#include "lib/text/numbers.h"
#include "lib/ui/console.h"
#include "tools/bench/bench.h"
#include "tools/board/board.h"

namespace {

constexpr int64_t kSource = 1, kTarget = 3;
constexpr int64_t kStoreBytes = int64_t{1} << 30;

// The native path of a file on drive C, which is the folder above ours.
std::string Native(std::string_view dosPath) {
  std::string path = "../" + std::string(dosPath.substr(3));
  for (char& c : path) c = c == '\\' ? '/' : c;
  return path;
}

void LayOutBoard() {
  BoardFileArea area{.name = "Big"};
  for (int n = 1; n <= 1'000; ++n) area.files.push_back({'F' + Decimal(n) + ".ZIP"});
  BuildBoard({.fileAreas = {area, {}, {}}});
  // Behind the descriptions that the headers point to, so that they still read as before.
  RunCommand("head -c " + Decimal(kStoreBytes) + " /dev/urandom >>" +
             Native(FileTextStoreName(kBoardFileBase, kSource)));
}

struct Usage {
  double wallSeconds, processorSeconds, peakMegabytes;
};

// On the first processor alone.
Usage Measure(const std::string& command) {
  RunCommand("taskset -c 0 /usr/bin/time -f '%e %U %S %M' -o USAGE.TXT " + command + " >/dev/null");
  std::ifstream figures("USAGE.TXT");
  double wall = 0, user = 0, system = 0, kilobytes = 0;
  figures >> wall >> user >> system >> kilobytes;
  return {wall, user + system, kilobytes / 1024};
}

// What the move notes before it changes anything, as a shell that was stopped at once left it.
void WriteJournal() {
  MoveJournalRecord journal{};
  journal.source = kSource;
  journal.target = kTarget;
  const FileAreaFiles files = FileAreaFiles::ToRead(kBoardHostDir);
  const FileArea source = files.Read(kSource), target = files.Read(kTarget);
  journal.area = source.area;
  journal.path = source.path;
  journal.targetArea = target.area;
  journal.targetPath = target.path;
  journal.hostDir.Set(BoardName(kBoardHostDir));
  const File counts = OpenFileCounts(kBoardFileBase, Access::Read, {});
  journal.sourceCount = ReadOrFail<FileCount>(counts, kSource);
  journal.hasCount = 1;
  journal.isCleanArea = 1;
  journal.hadFile = {1, 1, 1};
  File held = WriteMoveJournal(kBoardProductDir, journal);
}

}  // namespace

void Benchmark() {
  WriteBoardConfig(DefaultConfig(kBoardProductDir));
  LayOutBoard();
  RunCommand("orvanta >/dev/null");  // which writes the area's header text file
  const std::string store = Native(FileTextStoreName(kBoardFileBase, kSource)),
                    moved = Native(FileTextStoreName(kBoardFileBase, kTarget));
  RunCommand("cksum <" + store + " >STORE.SUM");
  // As synced as the move's copy.
  const Usage copying = Measure("sh -c 'cp " + store + " STORE.CPY && sync STORE.CPY'");
  RunCommand("rm STORE.CPY");
  WriteJournal();
  const Usage moving = Measure("orvmisc /FILD");
  RunCommand("test ! -e " + store + " && cksum <" + moved + " | cmp -s - STORE.SUM");
  PrintLine("cp:   " + RealText(copying.wallSeconds) + " s, " + RealText(copying.processorSeconds) +
            " s of processor time");
  PrintLine("move: " + RealText(moving.wallSeconds) + " s, " + RealText(moving.processorSeconds) +
            " s of processor time");
  Report("Move of an area with a 1 GB FLT: peak memory", moving.peakMegabytes, 32, "MB");
  Report("Move of an area with a 1 GB FLT against cp", moving.wallSeconds / copying.wallSeconds, 2,
         "x");
}
