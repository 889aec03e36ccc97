// Today's boards: an area of 12,000 files of gigabytes, and area numbers above 10,000.
#include "lib/host/file_base.h"
#include "tests/misc/misc_test.h"

namespace {

class LargeBoardTest : public MiscTest {
 protected:
  // Area 1 holds 11,998 files of 1 GB (1,048,576 KB), and Ann's two of 123,456,789 bytes
  // (120,563 KB) and 2,000,000,000 bytes (1,953,125 KB): 12,000 files and 12,582,888,536 KB, all
  // old and never downloaded. Areas 2 to 10,000 are unused, and area 10,001 holds one file.
  LargeBoardTest() {
    BoardFileArea big{"Big"};
    for (int n = 1; n <= 11'998; ++n)
      big.files.push_back({"F" + ZeroPadded(n, 5) + ".ZIP", 1 << 30});
    big.files.push_back({.name = "BIG.ISO", .size = 123'456'789, .uploader = "Ann"});
    big.files.push_back({.name = "HUGE.ISO", .size = 2'000'000'000, .uploader = "Ann"});
    Board board{.fileAreas = {big}};
    board.fileAreas.resize(10'000);
    board.fileAreas.push_back({"Far", {{"FAR.ZIP"}}});
    BuildBoard(board);
    Configure([](ConfigRecord& config) { config.cleanMinAge = 10; });
  }
};

TEST_F(LargeBoardTest, CleanUpScreenAndReportShowEveryFigureReadably) {
  EXPECT_EQ(Misc("/FBCL TEST"), 0);
  const Lines report = ReadLines("ORVCLEAN.RES");
  const auto has = [&](const std::string& line) { EXPECT_THAT(report, testing::Contains(line)); };
  const auto file = [](const char* name, const char* size) {
    return Blanks(24) + Pad(name, 13) + size + "  05/03/95 11323";
  };
  has(file("F00001.ZIP", "1,048,576k"));
  has(file("BIG.ISO", "  120,563k"));
  has(file("HUGE.ISO", "1,953,125k"));
  // 12,287,977 MB fits the places before " KB", so the unit's letter changes.
  // 12,000 files are too many for "#,###" with text on both sides, so the separator goes.
  has("Totals for this area (Drive C:):     12,287,977 MB, 12000 Files");
  has("Total files processed                   : 12,000");
  has("Total size of processed files           : 12,287,977Mb");
  has("Total files qualified for clean up      :  12,000");
  has("Total size of qualified redundant files : 12,287,977Mb");
  has("% of total files that are redundant     : 100.00%");
  has("Disk space in use for unprocessed files :          0kb");
  EXPECT_EQ(terminal.Row(3), Pad("Area:     1 Big", 44) + " 12,287,977 MBytes,  12,000 Files");
  for (const std::string& line : report) EXPECT_LE(line.size(), 79u) << line;
}

TEST_F(LargeBoardTest, UploadsAndAreaListsShowEveryFigureReadably) {
  EXPECT_EQ(Misc("/UPEX /U=Ann"), 0);
  EXPECT_THAT(ReadLines("UPLDLIST.TXT"),
              testing::IsSupersetOf(
                  {Pad("BIG.ISO", 12) + "  " + Pad("Big", 35) + "      0   120,563k  05/03/95",
                   Pad("HUGE.ISO", 12) + "  " + Pad("Big", 35) + "      0  1,953,125k 05/03/95"}));
  for (const std::string& line : ReadLines("UPLDLIST.TXT")) EXPECT_LE(line.size(), 79u) << line;

  EXPECT_EQ(Misc("/CLEAN /DIRS"), 0);
  EXPECT_THAT(terminal.output, HasSubstr("\nArea 999 located at "));
  EXPECT_THAT(terminal.output, HasSubstr("\nArea 10001 located at "));
  EXPECT_THAT(Logged(), testing::Contains("■ DIRS: 10001 lines read, 2 entries written"));
}

}  // namespace
