// Areas walked ahead on other threads: the run writes what one thread alone would have written.
#include <set>

#include "tests/generator/generator_test.h"

namespace {

class WalkAheadTest : public GeneratorTest {
 protected:
  // Areas of every kind, plain ones between them: some the run must log, warn of or leave out.
  WalkAheadTest() {
    Board board;
    const auto plain = [&board](int n) {
      BoardFileArea& area = board.fileAreas.emplace_back("Plain " + Decimal(n));
      area.group = n % 2 ? 'A' : 'B';
      for (int file = 0; file < 30; ++file) {
        area.files.push_back({"P" + Decimal(file) + ".ZIP",
                              1000 * file,
                              {2026, 3, file % 5 + 1},
                              file,
                              file % 7 ? "A file of the area " + Decimal(n) : ""});
      }
    };
    for (int n = 1; n <= 3; ++n) plain(n);
    board.fileAreas.push_back({"Pointers", {{"NEGATIVE"}, {"BEYOND"}, {"NODATE"}, {"FINE"}}});
    plain(5);
    board.fileAreas.push_back({"No store", {{"ONE"}}});
    board.fileAreas.push_back({"Guarded", {{"TWO"}}, 'A', 30'000});
    board.fileAreas.emplace_back();  // an unused slot
    plain(9);
    BoardFileArea& big = board.fileAreas.emplace_back("Big");
    for (int file = 0; file < 2100; ++file) big.files.push_back({"B" + Decimal(file) + ".ZIP"});
    board.fileAreas.push_back({.name = "Disc", .files = {{"CD.ZIP"}}, .pathFlags = 0x01});
    board.fileAreas.push_back({"Offline", {{.name = "GONE.ZIP", .fileFlags = 0x01}, {"HERE"}}});
    BoardFileArea& wordy = board.fileAreas.emplace_back("Wordy");  // long entries, not many
    std::string words;
    while (words.size() < 1900) words += "word ";
    for (int file = 0; file < 150; ++file) {
      wordy.files.push_back({.name = "W" + Decimal(file), .description = words});
    }
    for (int n = 14; n <= 40; ++n) plain(n);
    BuildBoard(board);

    Change<FileListHeaderRecord>(kAreaDir + "FLH00004.BBS", [](auto& files) {
      files[0].descOffset = -5;
      files[1].descOffset = 1'000'000;
      files[2].fileDate = 0;
    });
    Ignore(DeleteFile(kAreaDir + "FLT00006.BBS"));
    SetSwitches({WrapsDescriptions, WritesUndescribedList, WritesAreaStats, ListsOfflineFiles});
    Configure([](ConfigRecord& config) {
      config.groupLists[0].name.Set("GROUPB.LST");
      config.groupLists[0].letters.Set("B");
    });
  }
};

TEST_F(WalkAheadTest, WritesWhatOneThreadWrites) {
  const Snapshot before = TakeSnapshot();
  // A hook that counts the operations keeps a run to one thread.
  seam.beforeFileOperation = [](FileOperation, std::string_view) { return DosError::None; };
  ASSERT_EQ(Generate(), 0);
  const std::string alone = terminal.output;
  const Snapshot byOne = TakeSnapshot();

  RestoreSnapshot(before);
  seam.beforeFileOperation = {};
  ASSERT_EQ(Generate(), 0);
  EXPECT_EQ(terminal.output, alone);
  const Snapshot bySeveral = TakeSnapshot();
  EXPECT_EQ(bySeveral.size(), byOne.size());
  for (const auto& [name, bytes] : byOne) {
    EXPECT_TRUE(bySeveral.contains(name) && bySeveral.at(name) == bytes) << name;
  }
  // The run met each kind of area it was given.
  EXPECT_THAT(Logged(), testing::IsSupersetOf(Lines{
                            "■ WARNING: Bad pointer " + kAreaDir + "FLT00004.BBS",
                            "■ WARNING: Could not open " + kAreaDir + "FLT00006.BBS Error=53",
                        }));
  EXPECT_THAT(Read("ALLFILES.LST"), HasSubstr("B2099.ZIP"));
  EXPECT_THAT(Read("NODESC.LST"), HasSubstr("Area :   40, [Plain 40]"));
}

// A fault met by a walk ahead is met again by the run, which ends with it as one thread would.
TEST_F(WalkAheadTest, EndsWithTheErrorOfAnAreaWalkedAhead) {
  const Snapshot before = TakeSnapshot();
  FailOn(FileOperation::Read, "FLT00030.BBS", DosError::DeviceIoError);
  EXPECT_EQ(Generate(), 57);
  // At the area itself, after every one before it.
  EXPECT_THAT(terminal.AllRows(), HasSubstr("Area    29: Plain 29"));
  EXPECT_THAT(terminal.AllRows(), HasSubstr("Area    30: Plain 30■ Error 57 occured"));
  EXPECT_THAT(terminal.AllRows(), Not(HasSubstr("Area    31")));
  EXPECT_THAT(Logged(), Not(testing::Contains("■ Area processing completed")));
  // The lists stay as they were, and no work file is left beside them.
  const std::set<std::string> madeAsItWent = {"ORVANTA/ORVANTA.LOG", "ORVANTA/NODESC.LST",
                                              "ORVANTA/FILESTAT.TMP"};
  for (const auto& [name, bytes] : TakeSnapshot()) {
    if (name.starts_with("ORVANTA/") && !madeAsItWent.contains(name)) {
      EXPECT_TRUE(before.contains(name) && before.at(name) == bytes) << name;
    }
  }
}

}  // namespace
