// orvdstat on a door file that damage has made 200 MB long.
#include <algorithm>
#include <vector>

#include "lib/dos/checked_files.h"
#include "lib/suite/shared_files.h"
#include "tools/bench/bench.h"
#include "tools/board/board.h"

namespace {

constexpr int64_t kDoors = 200 * 1024 * 1024 / sizeof(DoorRecord), kBlock = 64 * 1024;
// LayOutDoors writes whole blocks only, so a remainder would carry the file past kDoors.
static_assert(kDoors % kBlock == 0);

void LayOutDoors() {
  File file = CreateOrFail(kBoardProductDir, kDoorFile);
  std::vector<DoorRecord> block(kBlock);
  // The inner loop advances `number`, by one block each time round.
  for (int64_t number = 1; number <= kDoors;) {
    // Taken before the block is filled: the second block starts at door 65,537, thus 65,536
    // records in.
    const int64_t offset = (number - 1) * int64_t{sizeof(DoorRecord)};
    for (DoorRecord& door : block) {
      // The 16-bit number wraps after 32,767, while the name below is made from the full one.
      door = {.doorNumber = static_cast<int16_t>(number), .doorCalls = 7, .changeDate = 311299};
      door.doorName.Set("DOOR " + Decimal(number++));
    }
    Check(file.WriteBlockAt(offset, {reinterpret_cast<const char*>(block.data()),
                                     block.size() * sizeof(DoorRecord)}),
          file);
  }
  CloseOrFail(file);
}

}  // namespace

void Benchmark() {
  BuildBoard({});
  WriteBoardConfig(DefaultConfig(kBoardProductDir));
  LayOutDoors();
  double peak = 0;
  // CHESS has to be added first, as the check after the loop looks for it.
  for (const char* function : {"/A=CHESS", "/R", "/S", "/E"}) {
    peak = std::max(peak, PeakMegabytes("orvdstat " + std::string(function) + " </dev/null"));
  }
  // The door added last is listed, with every count reset.
  RunCommand("tail -2 ORVDOOR.TXT | grep -q 'CHESS .* Calls:     0'");
  // The highest of the four runs counts. Holding the whole file in memory would take 200 MB, far
  // over the limit.
  Report("Door statistics: peak memory of /A, /R, /S and /E, 200 MB", peak, 16, "MB");
}
