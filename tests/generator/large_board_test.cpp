// Today's boards: areas of thousands of files of a gigabyte, and area numbers above 10,000.
#include <regex>

#include "tests/generator/generator_test.h"

namespace {

std::string WithoutColours(const std::string& text) {
  return std::regex_replace(text, std::regex("\x1b\\[[0-9;]*m|\vb[0-9A-F]."), "");
}

class LargeBoardTest : public GeneratorTest {
 protected:
  // Area 1 holds 11,999 files of 1 GB (1,048,576 KB) with 10 downloads each, and one of
  // 2,000,000,000 bytes (1,953,125 KB) with 12,345: 12,000 files, 12,583,816,549 KB and 132,335
  // downloads. Area 10,001 holds one file of 10 KB.
  LargeBoardTest() {
    BoardFileArea big{"Big"};
    for (int n = 1; n < 12'000; ++n) {
      big.files.push_back({"F" + ZeroPadded(n, 5) + ".ZIP", 1 << 30, {1995, 3, 5}, 10, "Part"});
    }
    big.files.push_back({"HUGE.ISO", 2'000'000'000, {1995, 3, 5}, 12'345, "Disc image"});
    Board board{.fileAreas = {big}};
    board.fileAreas.resize(10'000);
    board.fileAreas.push_back({"Far", {{"FAR.ZIP", 10'240, {1995, 3, 5}, 0, "Small"}}});
    BuildBoard(board);
  }
};

TEST_F(LargeBoardTest, ProgressAndListsShowEveryFigureReadably) {
  ASSERT_EQ(Generate(), 0);
  // On the progress screen as well.
  EXPECT_THAT(terminal.AllRows(),
              HasSubstr(Pad("■ Area     1: Big", 45) + " 12,001Gb12,000 files 132,335 D/Ls"));
  EXPECT_THAT(terminal.AllRows(), HasSubstr("■ Area  10001: Far"));
  const Lines list = ReadLines("ALLFILES.LST");
  const auto has = [&](const std::string& line) { EXPECT_THAT(list, testing::Contains(line)); };
  has(Pad("F00001.ZIP", 13) + " 1,024M 05/03/95 [  10] Part");
  has(Pad("HUGE.ISO", 13) + " 1,907M 05/03/95 [12345] Disc image");
  has(" │ Area 10001: " + Pad("Far", 61) + " │");  // the frame stays where it is
  // The language lines end in a blank after the frame. With a word right in front of them, the
  // files and the downloads each push the rest of the line on by one.
  has(" │ Files: 12,000" + Blanks(15) + "Size:    12,001 Gb        Downloads: 132,335    │ ");
  has(" │ Most popular file in the area: HUGE.ISO     with 12,345 downloads" + Blanks(10) + "│ ");
  // 12,583,816,559 KB in all; "Size Kb:" stands in front, so the letter takes the last place.
  has(" ║ Files:12,001      Size Kb:   12,001G      Downloads: 132,335   Areas:    2 ║ ");
}

TEST_F(LargeBoardTest, HeaderFilesAndScreensShowEveryFigureReadably) {
  ASSERT_EQ(Generate(), 0);
  // 12,583,816,549 KB is 12,288,883 MB, which fits the eight places before "Kbytes".
  EXPECT_THAT(
      WithoutColours(Read(kAreaDir + "FL00001.ASC")),
      HasSubstr("  Files:     12,000        Downloads: 132,335   Size:     12288883 Mbytes   "));

  const std::string overview = Read("ORVOVER.ASC");
  EXPECT_THAT(overview, HasSubstr(" │    1  │ " + Pad("Big", 30) +
                                  " │ 12,000  │ 132,335 │    12,000.9G  │\r\n"));
  EXPECT_THAT(overview, HasSubstr(" │ 10001  │ " + Pad("Far", 30) +
                                  " │      1  │       0 │         10.0  │\r\n"));
  EXPECT_THAT(overview, HasSubstr("Totals:   │ 12,001  │ 132,335 │     12000.9G  │\r\n"));

  EXPECT_THAT(Read("MOSTPDL.ASC"),
              HasSubstr("│ HUGE.ISO    │  12,345 │    1,907M│ " + Pad("Big", 40) + "│\r\n"));
}

}  // namespace
