// The area header files and the four bulletins. In the expected texts, "{" stands for the start of
// the host's colour code, "^" for ESC [1; and "~" for ESC [0;.
#include <regex>

#include "tests/generator/generator_test.h"

namespace {

// The replacement goes byte by byte and only covers the start of a code, so the expected text has
// to supply the rest: "{9" becomes VT, "b0" and the colour 9, and "^33m" becomes ESC [1;33m. The
// three marks cannot stand for themselves in an expected line.
std::string Text(const Lines& lines) {
  std::string text;
  for (char c : ArrayToBuffer(lines)) {
    text += c == '{' ? "\vb0" : c == '^' ? "\x1b[1;" : c == '~' ? "\x1b[0;" : std::string(1, c);
  }
  return text;
}

// The second alternative also takes the one character after the digit, which is the colour itself:
// "\vb09" goes as a whole, and no 9 stays behind as text. What remains has its width on the
// screen, so that columns can be counted.
std::string WithoutColours(const std::string& text) {
  return std::regex_replace(text, std::regex("\x1b\\[[0-9;]*m|\vb[0-9]."), "");
}

class ScreensTest : public GeneratorTest {
 protected:
  // HIT.ZIP and TIE both have 1200 downloads, so the expected texts also settle that the first of
  // equals is shown. The downloads add up to 3 + 1200 + 1200 = 2403. The size comes to 1 + 1000 +
  // 1 = 1002 Kb because each one-byte file counts as a full Kb; the bytes added up first would
  // give about 1000.
  ScreensTest() {
    const BoardFile hit{"HIT.ZIP", 1'024'000, {1995, 3, 5}, 1200, "", "", Date{2025, 12, 24}};
    BuildBoard(
        {.fileAreas =
             {{"Tools", {{"FIRST", 1, hit.date, 3}, hit, {"TIE", 1, hit.date, 1200}}, 'A', 500},
              {.name = "Empty", .listFlags = 0, .pathFlags = IsFreeArea.mask},
              {.name = "CD", .pathFlags = IsCdromArea.mask}},
         .downloadsToday = {{"HIT.ZIP", "Ann", 25}, {"TWELVE78.ZIP", Repeat('n', 35)}}});
  }
};

TEST_F(ScreensTest, HeaderFileHasItsValuesAndColoursInFixedColumns) {
  DotLanguageLines(34, 41, 78);
  // The 38 blanks expected before "Even" centre its four letters in 80 columns, (80 - 4) / 2. Were
  // the two trailing blanks counted as text, it would be 37.
  Write("ORVANTA.HDR", "Even  \r\n");
  ASSERT_EQ(Generate(), 0);
  const std::string rule = "{9" + Repeat('.', 78);
  // Without its colour codes the line is 2 + 8 + 9 + 40 + 8 + 10 + 1 = 78 columns wide, the same
  // as the rule. A change to one field has to be made up in its neighbours.
  const std::string board =
      "{9..{F09:05:07{A........." + Pad("My BBS", 40) + "........{F05-03-2026{9.";
  EXPECT_EQ(Read(kAreaDir + "FL00001.ASC"),
            Text({rule, board, rule,
                  "{9....{F...........{ATools                         {F..............{A  "
                  "500{E........    .{9.",
                  "{9..{F.............{A     3{F...................{A 2,403{F.............{A    "
                  "1002{F..........{9.",
                  rule,
                  "{9...{F.....................{AHIT.ZIP     "
                  ".{F.....{A1,200.{F....................{A24/12/25.{9.",
                  rule, Blanks(38) + "Even"}));
  // An area without files still gets its line, with a placeholder for the name, a count of 0 and
  // blanks for the date, so that the frame stays closed.
  EXPECT_THAT(
      Read(kAreaDir + "FL00002.ASC"),
      HasSubstr(Text({"{A<Nothing>   .{F.....{A    0.{F....................{A        .{9."})));
  EXPECT_FALSE(FileExists(kAreaDir + "FL00003.ASC"));

  // Fields that are switched off leave blanks of their own width and do not close up: 19 columns
  // for the security, 25 for the downloads and 75 for the most downloaded file.
  SetSwitches({HeadersShowSecurity, HeadersShowDownloads, WritesMostDownloaded}, false);
  SetSwitches({WritesCdromHeaders});
  ASSERT_EQ(Generate(), 0);
  // This area is a free one, and its {E field is filled throughout, where the same field of Tools
  // has four blanks.
  EXPECT_EQ(
      Read(kAreaDir + "FL00002.ASC"),
      Text({rule, board, rule,
            "{9....{F...........{A" + Pad("Empty", 30) + "{F" + Blanks(19) + "{E.............{9.",
            "{9..{F.............{A     0{F.." + Blanks(25) + "...........{A       0{F..........{9.",
            rule, "{9.." + Blanks(75) + ".", rule}));
  EXPECT_TRUE(FileExists(kAreaDir + "FL00003.ASC"));
}

TEST_F(ScreensTest, HeaderFileShowsTodayForALastDownloadThatCannotBeRead) {
  // Entry 1 is HIT.ZIP, the file that the header names. With its last download date at zero, the
  // header falls back on the date of the run, 05/03/26.
  Change<FileListHeaderRecord>(kAreaDir + "FLH00001.BBS",
                               [](auto& files) { files[1].thirdDate = 0; });
  ASSERT_EQ(Generate(), 0);
  EXPECT_THAT(WithoutColours(Read(kAreaDir + "FL00001.ASC")),
              HasSubstr("HIT.ZIP      D/Ls:1,200  Last downloaded:   05/03/26 "));
  // Logged, but not counted with the file dates.
  EXPECT_THAT(Logged(), testing::IsSupersetOf(
                            {"■ Unable to interpret date: HIT.ZIP             0  -32768 1024000",
                             "■ Total invalid filebase entries :  0"}));
}

TEST_F(ScreensTest, EachHeaderTypeHasAFrameOfItsOwnThatLinesUp) {
  // The box characters are single bytes here, which is why one fits a char and why a line's size
  // is its number of columns. The last case, -1, lies outside the types 0 to 7 and must still give
  // a complete frame.
  const std::pair<int, char> cases[] = {{0, '─'}, {1, '┌'}, {2, '═'}, {3, '╔'}, {4, '┌'},
                                        {5, '╓'}, {6, '╒'}, {7, '┌'}, {-1, '┌'}};
  for (const auto& c : cases) {
    Configure([&c](ConfigRecord& config) { config.headerType = c.first; });
    ASSERT_EQ(Generate(), 0);
    // The colours have to go before the lines are measured, as their codes would count towards the
    // 78.
    const Lines lines = BufferToArray(WithoutColours(Read(kAreaDir + "FL00001.ASC")));
    EXPECT_EQ(lines[0][1], c.second) << c.first;
    for (const std::string& line : lines) EXPECT_EQ(line.size(), 78u) << line;
    EXPECT_THAT(lines[3], HasSubstr("area: Tools"));
    EXPECT_THAT(lines[4], HasSubstr("Downloads:  2,403"));
  }
}

TEST_F(ScreensTest, HeaderFileThatCannotBeWrittenIsLoggedAndTheRunGoesOn) {
  const std::string path = kAreaDir + "FL00001.ASC";
  // The first fault keeps the file from being made, the second strikes at its first line. Both
  // cost only this header: the run still returns 0 and goes on to area 2. The missing blank after
  // "creating" belongs to the message.
  const std::pair<FileOperation, std::string> cases[] = {
      {FileOperation::Create, "! ERROR 61 creating" + path + " - Header not created"},
      {FileOperation::Write, "! ERROR 61 Writing Line 1 to " + path}};
  for (const auto& [operation, message] : cases) {
    FailOn(operation, path, DosError::DiskFull);
    EXPECT_EQ(Generate(), 0);
    EXPECT_THAT(Logged(), testing::Contains(message));
    EXPECT_THAT(terminal.output, HasSubstr(message));
    EXPECT_TRUE(FileExists(kAreaDir + "FL00002.ASC"));
  }
}

// A read-only header file is left as it is, and the log says why.
TEST_F(ScreensTest, ReadOnlyHeaderFileIsAReadOnlyConflict) {
  const std::string path = kAreaDir + "FL00001.ASC";
  Write(path, "the sysop's own");
  // The standard library needs the host's own path, while Write and Read take the board's. The
  // file is written first, because the permissions then replaced leave nothing but reading.
  std::filesystem::permissions(Native("EZY/FILEBASE/AREA1/FL00001.ASC"),
                               std::filesystem::perms::owner_read);
  EXPECT_EQ(Generate(), 0);
  EXPECT_THAT(Logged(), testing::Contains("! ERROR 87 creating" + path + " - Header not created"));
  EXPECT_EQ(Read(path), "the sysop's own");
}

TEST_F(ScreensTest, Overview) {
  ASSERT_EQ(Generate(), 0);
  // The caller passes the number already set to three columns and the figures with their colours;
  // only the name is padded here.
  const auto row = [](const char* number, const char* name, const char* figures) {
    return std::string(" │  ^37m") + number + "^34m  │ ^37m" + Pad(name, 30) + "^34m │ " + figures;
  };
  const char* none = "^37m     0^34m  │  ^37m     0^34m │^37m  ^37m        0.0^34m  │";
  // The size has a thousands separator in the area's row, 1,002.0, but none in the totals, 1002.0.
  const std::string ansi = Text({
      "^33m ╔" + Repeat('═', 76) + "╗",
      " ║ ^37m05-03-2026              ^32mFile Area OverView report           ^31mOrvanta v1.00ß "
      "^33m║",
      "^33m ╚" + Repeat('═', 76) + "╝",
      "^34m ┌───────┬────────────────────────────────┬─────────┬─────────┬───────────────┐",
      " │ ^37mArea# ^34m│^37m Area name                      ^34m│^37m # files ^34m│^37m # DLds  "
      "^34m│^37m Area Size(Kb) ^34m│",
      " ├───────┼────────────────────────────────┼─────────┼─────────┼───────────────┤",
      row("  1", "Tools", "^37m     3^34m  │  ^37m 2,403^34m │^37m  ^37m    1,002.0^34m  │"),
      row("  2", "Empty", none),
      row("  3", "CD", none),
      "^34m └───────┴────────────────────────────────┼─────────┼─────────┼───────────────┤",
      "^36m                                Totals:   ^34m│^36m      3  ^34m│^36m   2,403^34m │ "
      "^36m      1002.0^34m  │",
      "^34m                                          └─────────┴─────────┴───────────────┘",
  });
  EXPECT_EQ(Read("ORVOVER.ANS"), ansi);
  EXPECT_EQ(Read("ORVOVER.ASC"), WithoutColours(ansi));
}

TEST_F(ScreensTest, MostDownloaded) {
  // The bulletin must follow the configured directory, so both files are read from there below.
  Configure([](ConfigRecord& config) { config.screensDir.Set("C:\\"); });
  ASSERT_EQ(Generate(), 0);
  const std::string box = Text({"^33m╔" + Repeat('═', 76) + "╗",
                                "║ ^37m05-03-2026             ^32mMost downloaded files report     "
                                "    ^31mOrvanta v1.00ß ^33m║",
                                "^33m╚" + Repeat('═', 76) + "╝"});
  // An area with no files keeps a row of its own, so the list has as many rows as there are areas.
  const std::string nothing = "│ ^37m<Nothing>   ^34m│  ^37m     0^34m │ ^37m        0^34m │^37m ";
  EXPECT_EQ(
      Read("C:\\MOSTPDL.ANS"),
      box +
          Text(
              {"^34m┌─────────────┬─────────┬───────────┬────────────────────────────────────────┐",
               "│ ^37mFileName    ^34m│^37m DLoads  ^34m│^37m Size      ^34m│^37m Area Name        "
               "                     ^34m │",
               "├─────────────┼─────────┼───────────┼────────────────────────────────────────┤",
               "│ ^37mHIT.ZIP     ^34m│  ^37m 1,200^34m │ ^37m1,024,000^34m │^37m " +
                   Pad("Tools", 39) + "^34m│",
               nothing + Pad("Empty", 39) + "^34m│", nothing + Pad("CD", 39) + "^34m│",
               "^34m└─────────────┴─────────┴────────────────────────────────────────────────────┘~"
               "37m"}));
  // The plain file cannot be derived from the coloured one as in the other bulletins: its size
  // column is 10 wide instead of 11, its area column 41 instead of 40, and some lines end in a
  // blank. Only the title box is shared.
  EXPECT_EQ(
      Read("C:\\MOSTPDL.ASC"),
      WithoutColours(box) +
          Text({"┌─────────────┬─────────┬──────────┬─────────────────────────────────────────┐ ",
                "│ FileName    │ DLoads  │ Size     │ Area Name                               │ ",
                "├─────────────┼─────────┼──────────┼─────────────────────────────────────────┤ ",
                "│ HIT.ZIP     │   1,200 │ 1,024,000│ Tools                                   │",
                "│ <Nothing>   │       0 │         0│ Empty                                   │",
                "│ <Nothing>   │       0 │         0│ CD                                      │",
                "└─────────────┴─────────┴────────────────────────────────────────────────────┘"}));
}

TEST_F(ScreensTest, TodaysDownloads) {
  // The run's date is 5 March 2026, so the title changes from 05-03-2026 to 03-05-2026.
  SetSwitches({PutsMonthFirst});
  ASSERT_EQ(Generate(), 0);
  // The second row fills its columns with a name of 12 and a user of 35 characters. Its cost was
  // left at zero and shows as FREE, in another colour than the 25 above it.
  const std::string ansi = Text({
      "^34m        ╔" + Repeat('═', 63) + "╗",
      "        ║ ^37m03-05-2026      ^32mFiles Downloaded Recently      ^35mOrvanta v1.00ß ^34m║",
      "^34m        ╚" + Repeat('═', 63) + "╝",
      "^34m        ┌──────────────┬─────────────────────────────────────┬──────────┐",
      "        │ ^37mFileName     ^34m│^37m Downloaded By                       ^34m│ ^37mCost FPs "
      "^34m│",
      "        ├──────────────┼─────────────────────────────────────┼──────────┤",
      "^34m        │ ^32mHIT.ZIP      ^34m│ ^36m" + Pad("Ann", 36) + "^34m│    ^33m   25 ^34m│",
      "^34m        │ ^32mTWELVE78.ZIP ^34m│ ^36m" + Repeat('n', 35) + " ^34m│    ^31m FREE ^34m│",
      "^34m        └──────────────┴─────────────────────────────────────┴──────────┘",
      "^35m" + Blanks(46) + "Created By Orvanta v1.00ß~37m",
  });
  EXPECT_EQ(Read("TODAYDWN.ANS"), ansi);
  EXPECT_EQ(Read("TODAYDWN.ASC"), WithoutColours(ansi));

  // Without the transaction file the run still succeeds, and the bulletin of the run before stays
  // as it was, not replaced by an empty one.
  Ignore(DeleteFile("C:\\EZY\\MAINT1.BBS"));
  ASSERT_EQ(Generate(), 0);
  EXPECT_THAT(terminal.output,
              testing::EndsWith("! Could not locate downloads transaction file\n"));
  EXPECT_EQ(Read("TODAYDWN.ANS"), ansi);
}

TEST_F(ScreensTest, DiskSpace) {
  // The total and the free megabytes.
  const std::map<char, std::pair<int64_t, int64_t>> drives = {
      {'A', {1, 1}},         {'C', {2000, 1100}},        {'D', {0, 0}},
      {'F', {18'868, 9999}}, {'G', {1'023'487, 10'000}}, {'Z', {4'000'000, 1'023'488}}};
  for (const auto& [letter, sizes] : drives) AddDrive(letter);
  // The shift turns megabytes into bytes. The map is captured by reference and must outlive the
  // runs; a letter that is not in it would throw.
  seam.driveSpace = [&drives](char letter) {
    return DriveSpace{drives.at(letter).first << 20, drives.at(letter).second << 20};
  };
  SetSwitches({WritesDiskSpace});
  ASSERT_EQ(Generate(), 0);
  // A block is 2% of the drive. C has used 900 of 2000, exactly 22.5 blocks, and shows 22; F has
  // used 8869 of 18,868, just over 23.5, and shows 24. The half block always follows, and the
  // padding puts the totals in one column.
  const auto bar = [](int blocks) { return Pad(Repeat('█', blocks) + '▌', 58); };
  const std::string rule = "^31m " + Repeat('─', 78);
  // A total has at least two blanks before its bracket, a free figure only one. The pattern for
  // the plain file below relies on this to move the totals alone.
  const std::string ansi = Text({
      " 09:05:07" + Blanks(25) + "My BBS" + Blanks(31) + "05-03-26",
      rule,
      " ",
      "^34m (Free) Drv",
      "~31m            ┌",
      "~32m (1100)  C:~31m │^31m" + bar(22) + "~32m(2000)",
      "~32m (9999)  F:~31m │^32m" + bar(24) + "~32m( 18G)",
      "~32m ( 10G)  G:~31m │^33m" + bar(50) + "~32m(999G)",
      "~32m (  1T)  Z:~31m │^34m" + bar(37) + "~32m(  4T)",
      "~31m            │",
      "            └────┴────┴────┴────┴────┴────┴────┴────┴────┴────┴┘",
      "~37m                10%  20%  30%  40%  50%  60%  70%  80%  90%  100%",
      "^33m" + Blanks(37) + "Used Disk Space",
      " ",
      rule,
      "^37m" + Blanks(45) + "Graph generated by Orvanta v1.00ß~37m",
  });
  EXPECT_EQ(Read("DISKFREE.ANS"), ansi);
  // The plain file has the totals two columns further right.
  EXPECT_EQ(Read("DISKFREE.ASC"),
            std::regex_replace(WithoutColours(ansi), std::regex("  \\("), "    ("));
}

}  // namespace
