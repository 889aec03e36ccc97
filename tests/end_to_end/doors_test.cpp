/*
 * Runs eight shell loops at once that count calls of one door and add others, then reads the door
 * file back to see that no update was lost.
 */
#include <set>

#include "lib/suite/shared_files.h"
#include "tests/support/board_test.h"
#include "tests/support/processes.h"

namespace {

using Doors = BoardTest;

TEST_F(Doors, ManyNodesAtOnceLoseNoCountAndNoDoor) {
  RunCommand("orvdstat /A=Busy");
  const Finished finished = RunCommand(
      "for node in 1 2 3 4 5 6 7 8; do"
      "  (for n in 1 2 3 4 5; do orvdstat /P1; orvdstat /A=Own$node$n; orvdstat /A=Same$n; done) &"
      " done; wait");
  EXPECT_THAT(finished.output, Not(HasSubstr("Error")));

  const auto doors = ReadRecords<DoorRecord>(kDoorFile);
  // Busy, 8 times 5 doors of a node's own, and Same1 to Same5, which all eight nodes add.
  ASSERT_EQ(doors.size(), 1u + 40 + 5);
  EXPECT_EQ(doors[0].doorCalls, 40);
  std::set<std::string> names;
  for (int number = 0; const DoorRecord& door : doors) {
    EXPECT_EQ(door.doorNumber, ++number);
    EXPECT_TRUE(names.insert(door.doorName.Text()).second);
  }
}

}  // namespace
