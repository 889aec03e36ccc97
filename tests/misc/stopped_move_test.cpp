// A file area move that a shell left half done, as the maintenance functions find it.
#include "tests/support/stopped_move.h"

#include "tests/misc/misc_test.h"

namespace {

// Each function that reads the file areas first finishes the move, so that it never sees the area
// under both numbers; the others leave it for the next that does.
TEST_F(MiscTest, FunctionsThatReadTheFileAreasFinishAStoppedMoveFirst) {
  const struct {
    const char* line;
    bool finishes;
  } cases[] = {
      {"/FBCL", true},
      {"/CLEAN", true},
      {"/DIRS", true},
      {"/U=JOE", true},
      {"/FILD", true},
      {"/MSGD", false},
      {"/STAT", false},
      // A clean-up in TEST mode changes nothing on the board, and it ends the program before the
      // functions after it.
      {"/FBCL TEST", false},
      {"/FBCL TEST /DIRS", false},
      {"/CLEAN /FBCL TEST", true},
  };
  BuildBoard({.fileAreas = {{"Tools", {{"A.ZIP"}}}, {}, {}}});
  const Snapshot fresh = TakeSnapshot();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    RestoreSnapshot(fresh);
    ASSERT_EQ(StopMoveWithTheAreaTwice(1, 3), 57);
    const std::string areas = Read("C:\\EZY\\FILES.EZY");
    EXPECT_EQ(Misc(c.line), 0);
    const auto records = ReadRecords<FileAreaRecord>("C:\\EZY\\FILES.EZY");
    EXPECT_EQ(records.at(0).areaName.Text(), c.finishes ? "" : "Tools");
    EXPECT_EQ(records.at(2).areaName.Text(), "Tools");
    EXPECT_EQ(IsMissing("C:\\ORVANTA\\ORVMOVE.JNL"), c.finishes);
    if (c.finishes) {
      EXPECT_THAT(Logged(), testing::IsSupersetOf({"■ Resuming interrupted move of area 1 to 3",
                                                   "■ Successfully moved area 1 to 3"}));
    } else {
      EXPECT_EQ(Read("C:\\EZY\\FILES.EZY"), areas);
    }
  }
}

// A clean-up in TEST mode leaves the move as it is, and shows the area once, under the number that
// the move gives it.
TEST_F(MiscTest, ACleanUpInTestModeShowsTheAreaOnceAndLeavesTheMove) {
  BuildBoard({.fileAreas = {{"Tools", {{"A.ZIP"}}}, {}, {}}});
  ASSERT_EQ(StopMoveWithTheAreaTwice(1, 3), 57);
  const auto board = [this] {
    Snapshot snapshot = TakeSnapshot();
    for (const char* ours : {"c/ORVANTA/ORVANTA.LOG", "c/ORVANTA/ORVCLEAN.RES"}) {
      snapshot.erase(ours);
    }
    return snapshot;
  };
  const Snapshot before = board();
  EXPECT_EQ(Misc("/FBCL TEST"), 0);
  EXPECT_TRUE(board() == before);
  const Lines report = ReadLines("ORVCLEAN.RES");
  EXPECT_THAT(report, testing::Contains("    3 Tools"));
  EXPECT_THAT(report, Not(testing::Contains("    1 Tools")));
  EXPECT_EQ(std::ranges::count_if(
                report, [](auto& line) { return line.find("A.ZIP") != std::string::npos; }),
            1);
}

// One that does not match the board is logged and left, and the function goes on.
TEST_F(MiscTest, AMoveJournalThatDoesNotMatchTheBoardIsLeftAsItIs) {
  BuildBoard({.fileAreas = {{"Tools", {{"A.ZIP"}}}, {}, {}}});
  const std::string journal(1039, '\x7f'), areas = Read("C:\\EZY\\FILES.EZY");
  Write("C:\\ORVANTA\\ORVMOVE.JNL", journal);
  EXPECT_EQ(Misc("/FILD"), 0);
  EXPECT_EQ(Read("C:\\ORVANTA\\ORVMOVE.JNL"), journal);
  EXPECT_EQ(Read("C:\\EZY\\FILES.EZY"), areas);
  EXPECT_THAT(Logged(),
              ElementsAre("■ ORVMOVE.JNL does not match the board and was left as it is",
                          "■ FILEDUMP: Begin creation of Basic file base information list",
                          "■ FILEDUMP: 3 lines written to file base list",
                          "■ FILEDUMP: Creation of Basic file base information list completed"));
}

}  // namespace
