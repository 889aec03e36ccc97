// A file area move that a shell left half done, as the nightly run finds it.
#include "tests/support/stopped_move.h"

#include <thread>

#include "tests/generator/generator_test.h"

namespace {

class StoppedMoveTest : public GeneratorTest {
 protected:
  StoppedMoveTest() {
    BuildBoard({.fileAreas = {{"Tools", {{"A.ZIP", 2048, {1995, 3, 5}, 7, "Text"}}}, {}, {}}});
  }

  // The lines that the run shows for the areas it lists.
  Lines ListedAreas() const {
    Lines areas;
    for (const std::string& line : BufferToArray(terminal.output)) {
      if (line.starts_with("■ Area ")) areas.push_back(line);
    }
    return areas;
  }

  static int TimesListed(std::string_view fileName) {
    int times = 0;
    for (const std::string& line : ReadLines("ALLFILES.LST")) times += line.starts_with(fileName);
    return times;
  }
};

// The move is finished before the areas are read, so that the area is listed once, under its new
// number; and a move that a shell still holds is waited for.
TEST_F(StoppedMoveTest, IsFinishedBeforeTheAreasAreListed) {
  for (const auto held : {std::chrono::milliseconds(0), std::chrono::milliseconds(300)}) {
    SCOPED_TRACE(held.count());
    BuildBoard({.fileAreas = {{"Tools", {{"A.ZIP", 2048, {1995, 3, 5}, 7, "Text"}}}, {}, {}}});
    Write("ORVANTA.LOG", "");
    ASSERT_EQ(StopMoveWithTheAreaTwice(1, 3), 57);
    auto shell = OpenFile("C:\\ORVANTA\\ORVMOVE.JNL", Access::ReadWrite, Sharing::DenyWrite);
    ASSERT_TRUE(shell);
    std::thread letGo([&] {
      std::this_thread::sleep_for(held);
      Ignore(shell->CloseFile());
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Generate(), 0);
    EXPECT_GE(std::chrono::steady_clock::now() - start, held);
    letGo.join();
    EXPECT_THAT(ListedAreas(), ElementsAre("■ Area     3: Tools                                2kb "
                                           "    1 files      7 D/Ls"));
    EXPECT_EQ(TimesListed("A.ZIP"), 1);
    EXPECT_THAT(Logged(), testing::IsSupersetOf({"■ Resuming interrupted move of area 1 to 3",
                                                 "■ Successfully moved area 1 to 3"}));
    EXPECT_TRUE(IsMissing("C:\\ORVANTA\\ORVMOVE.JNL"));
  }
}

// One that does not match the board is logged and left, and the run goes on as if there were none.
TEST_F(StoppedMoveTest, AJournalThatDoesNotMatchTheBoardIsLeftAsItIs) {
  const std::string journal(1039, '\x7f');
  Write("C:\\ORVANTA\\ORVMOVE.JNL", journal);
  EXPECT_EQ(Generate(), 0);
  EXPECT_THAT(ListedAreas(), ElementsAre(HasSubstr("Area     1: Tools")));
  EXPECT_EQ(Read("C:\\ORVANTA\\ORVMOVE.JNL"), journal);
  EXPECT_EQ(Logged().front(), "■ ORVMOVE.JNL does not match the board and was left as it is");
}

// Wherever a move is stopped or fails, the next run lists the area once, under one number.
TEST_F(StoppedMoveTest, AnAreaIsListedOnceWhereverItsMoveStopped) {
  ForEachFault([] { return MoveArea(1, 3); },
               [&](const Outcome&) {
                 EXPECT_EQ(Generate(), 0);
                 EXPECT_THAT(ListedAreas(), ElementsAre(HasSubstr(": Tools ")));
                 EXPECT_EQ(TimesListed("A.ZIP"), 1);
               });
}

}  // namespace
