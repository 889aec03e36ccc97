// Today's boards: areas of thousands of files of a gigabyte, and area numbers above 10,000.
#include <regex>

#include "tests/generator/generator_test.h"

namespace {

std::string WithoutColours(const std::string& text) {
  return std::regex_replace(text, std::regex("\x1b\\[[0-9;]*m|\vb[0-9A-F]."), "");
}

Lines SplitLines(const std::string& text) {
  Lines lines;
  for (size_t at = 0; at < text.size();) {
    const size_t end = std::min(text.find("\r\n", at), text.size());
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// Lines longer than a caller's terminal, and the rows of a box that end elsewhere than its top.
void ExpectFramesKept(const Lines& lines, std::string_view what) {
  size_t boxEnd = 0;
  for (const std::string& line : lines) {
    EXPECT_LE(line.size(), 79u) << what << ": " << line;
    const std::string_view text = std::string_view(line).substr(0, line.find_last_not_of(' ') + 1);
    if (text.size() < 2) continue;
    if (text[1] == '┌' || text[1] == '╔') boxEnd = text.size();
    if (boxEnd > 0 && (text[1] == '│' || text[1] == '║')) {
      EXPECT_EQ(text.size(), boxEnd) << line;
    }
  }
}

class LargeBoardTest : public GeneratorTest {
 protected:
  // Area 1 holds 11,999 files of 1 GB (1,048,576 KB) with 10 downloads each, and one of
  // 2,000,000,000 bytes (1,953,125 KB) with 12,345: 12,000 files, 12,583,816,549 KB and 132,335
  // downloads. Area 2 holds 61 files of 1 KB: one downloaded 12,345 times and 60 downloaded 3,000
  // times, 192,345 in all. Area 10,001 holds one file of 10 KB.
  LargeBoardTest() {
    BoardFileArea big{"Big"};
    for (int n = 1; n < 12'000; ++n) {
      big.files.push_back({"F" + ZeroPadded(n, 5) + ".ZIP", 1 << 30, {1995, 3, 5}, 10, "Part"});
    }
    big.files.push_back({"HUGE.ISO", 2'000'000'000, {1995, 3, 5}, 12'345, "Disc image"});
    BoardFileArea busy{"Busy", {{"BEST.ZIP", 1'024, {1995, 3, 5}, 12'345, "Best"}}};
    for (int n = 1; n <= 60; ++n) {
      busy.files.push_back({"B" + ZeroPadded(n, 5) + ".ZIP", 1'024, {1995, 3, 5}, 3'000, "Busy"});
    }
    Board board{.fileAreas = {big, busy}};
    board.fileAreas.resize(10'000);
    board.fileAreas.push_back({"Far", {{"FAR.ZIP", 10'240, {1995, 3, 5}, 0, "Small"}}});
    BuildBoard(board);
  }
};

// Every figure that has room beside its field is written exactly; the others shorten, and no frame
// moves.
TEST_F(LargeBoardTest, ProgressAndListsShowEveryFigureReadably) {
  ASSERT_EQ(Generate(), 0);
  // On the progress screen, counts too wide for their fields drop their separators.
  EXPECT_THAT(terminal.AllRows(),
              HasSubstr(Pad("■ Area     1: Big", 45) + " 12,001Gb12,000 files 132335 D/Ls"));
  EXPECT_THAT(terminal.AllRows(),
              HasSubstr(Pad("■ Area     2: Busy", 45) + "     61kb    61 files 192345 D/Ls"));
  EXPECT_THAT(terminal.AllRows(), HasSubstr("■ Area  10001: Far"));
  const Lines list = ReadLines("ALLFILES.LST");
  ExpectFramesKept(list, "ALLFILES.LST");
  const auto has = [&](const std::string& line) { EXPECT_THAT(list, testing::Contains(line)); };
  has(Pad("F00001.ZIP", 13) + " 1,024M 05/03/95 [  10] Part");
  has("HUGE.ISO  1,953,125k 05/03/95 [ 12k] Disc image");
  has(" │ Area 10001: " + Pad("Far", 61) + " │");
  // The counts take the blanks after their fields; the most popular file's, with text on both
  // sides, drops its separator. 12,583,816,549 KB is 12,001 GB.
  has(" │ Files: 12,000" + Blanks(14) + "Size:    12,001 Gb        Downloads: 132,335   │ ");
  has(" │ Most popular file in the area: HUGE.ISO     with 12345 downloads" + Blanks(10) + "│ ");
  has(" │ Files:    61" + Blanks(15) + "Size:        61 Kb        Downloads: 192,345   │ ");
  has(" │ Most popular file in the area: BEST.ZIP     with 12345 downloads" + Blanks(10) + "│ ");
  // 12,583,816,620 KB in all takes the blanks on both sides of its field.
  has(" ║ Files:12,062      Size Kb: 12,583,816,620 Downloads: 324,680  Areas:    3 ║ ");
}

TEST_F(LargeBoardTest, HeaderFilesAndScreensShowEveryFigureReadably) {
  ASSERT_EQ(Generate(), 0);
  // 12,583,816,549 KB takes the blanks in front of its field, and 132,335 the ones after.
  const std::string header = WithoutColours(Read(kAreaDir + "FL00001.ASC"));
  EXPECT_THAT(
      header,
      HasSubstr("  Files:     12,000        Downloads: 132,335  Size:  12583816549 Kbytes   "));
  EXPECT_THAT(header, HasSubstr("D/Ls:12,345 Last downloaded:"));
  const Lines headerLines = SplitLines(header);
  for (const std::string& line : headerLines) {
    if (!line.empty()) {
      EXPECT_EQ(line.size(), headerLines[0].size()) << line;
    }
  }

  // Downloads that are not shown move nothing after them.
  const auto sizeColumn = [&] {
    const std::string busy = WithoutColours(Read(kAreaDir + "FL00002.ASC"));
    return SplitLines(busy).at(4).find("Size:");
  };
  const size_t shown = sizeColumn();
  SetSwitches({HeadersShowDownloads}, false);
  ASSERT_EQ(Generate(), 0);
  EXPECT_EQ(sizeColumn(), shown);
  SetSwitches({HeadersShowDownloads});

  const std::string overview = Read("ORVOVER.ASC");
  const Lines overviewLines = SplitLines(overview);
  for (const std::string& line : overviewLines) EXPECT_LE(line.size(), 79u) << line;
  // 12,583,816,549.0 is too wide even with the blanks beside it; 12,288,883.3 MB fits them.
  EXPECT_THAT(overview, HasSubstr(" │    1  │ " + Pad("Big", 30) +
                                  " │ 12,000  │ 132,335 │ 12,288,883.3M │\r\n"));
  EXPECT_THAT(overview, HasSubstr(" │    2  │ " + Pad("Busy", 30) +
                                  " │     61  │ 192,345 │         61.0  │\r\n"));
  EXPECT_THAT(overview, HasSubstr(" │ 10001 │ " + Pad("Far", 30) +
                                  " │      1  │       0 │         10.0  │\r\n"));
  EXPECT_THAT(overview, HasSubstr("Totals:   │ 12,062  │ 324,680 │ 12583816620.0 │\r\n"));

  EXPECT_THAT(Read("MOSTPDL.ASC"),
              HasSubstr("│ HUGE.ISO    │  12,345 │    1,907M│ " + Pad("Big", 40) + "│\r\n"));
}

}  // namespace
