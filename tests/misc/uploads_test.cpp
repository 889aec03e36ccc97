/*
 * Follows a user's uploads from the file areas to the list, the export and the screen. /U=
 * searches the areas and writes UPLDLIST.DAT, a header and one record for each file found. /UPEX
 * turns that into UPLDLIST.TXT and /VIEW pages through it, in the same run or a later one, so
 * several tests call /U= first and the others afterwards.
 */
#include "tests/misc/misc_test.h"

namespace {

BoardFile UploadBy(std::string uploader, std::string name, int32_t size = 2048) {
  return {.name = name, .size = size, .uploader = uploader};
}

TEST_F(MiscTest, UploadsAreFoundAndExported) {
  BuildBoard({.fileAreas = {{"Games",
                             {UploadBy("Ann Johnson", "A.ZIP", 1234567), UploadBy("john", "B.ZIP"),
                              UploadBy("Al John", "C.ZIP")}},
                            {},
                            {"Art", {UploadBy("Bob", "D.ZIP")}}}});
  // The records are changed on disk after the board is built, to reach values the builder is not
  // given: a download count above 32,767, a date of zero, which is listed as question marks, and a
  // shortened uploader.
  const std::string path = FileAreaHeaderName(kBoardFileBase, 1);
  auto files = ReadRecords<FileListHeaderRecord>(path);
  files[0].downloads = 40000;
  files[1].fileDate = 0;
  BytesOf(files[2].uploader)[0] = 2;  // " John" is now a leftover
  WriteBoardRecords(path, files);

  // The name may stand anywhere in the uploader's and in either case, so "john" also finds Ann
  // Johnson.
  EXPECT_EQ(Misc("/UPEX /u=john"), 0);
  EXPECT_THAT(terminal.output,
              HasSubstr(Pad("■ Processing uploads for: Games", 64) + " 2   uploads\n"));
  EXPECT_EQ(Logged()[1], "■ UPLOAD: 2 Files uploaded by JOHN");
  // The header is 57 bytes: the name in 35 from offset 12, the total size in four from 47, and the
  // count in the last two. The total is 1,234,567 + 2,048 = 1,236,615, or 12DE87 in hexadecimal,
  // lowest byte first.
  EXPECT_EQ(Read("UPLDLIST.DAT").substr(0, 57),
            std::string(12, 0) + Pad("JOHN", 35) + std::string("\x87\xDE\x12\0\0\0\0\0\2\0", 10));
  EXPECT_THAT(
      ReadLines("UPLDLIST.TXT"),
      ElementsAre("[2 files uploaded by: JOHN]", " ",
                  "Filename....  Area Name.........................  DLoads  Size.....  Date....",
                  "A.ZIP         Games                                40000  1,234,567  05/03/95",
                  "B.ZIP         Games                                    0      2,048  ?\?/?\?/??",
                  "[END OF LIST]"));
}

TEST_F(MiscTest, UploadsHeaderStopsAtItsLargestValues) {
  BuildBoard({.fileAreas = {{"Games", std::vector(32768, UploadBy("Ann", "A", 100'000))}}});
  Misc("/U=ANN");
  const std::string data = Read("UPLDLIST.DAT");
  EXPECT_EQ(data.size(), 57u * 32769);
  // The sizes add up to 3,276,800,000 and the files to 32,768, both too large for their signed
  // fields, which stop at 2,147,483,647 and 32,767 and do not wrap.
  EXPECT_EQ(data.substr(47, 10), std::string("\xFF\xFF\xFF\x7F\0\0\0\0\xFF\x7F", 10));

  // The list, the screen and the log count the records themselves.
  EXPECT_EQ(Misc("/UPEX"), 0);
  EXPECT_EQ(ReadLines("UPLDLIST.TXT")[0], "[32768 files uploaded by: ANN]");
  EXPECT_THAT(Logged(),
              testing::Contains("■ UPEXPORT: 32768 record(s) written for user " + Pad("ANN", 35)));
  terminal.redirected = false;
  terminal.Feed([this] { EXPECT_EQ(terminal.TextAt(1, 2, 13), "[32768 files]"); }, kEsc);
  Misc("/VIEW");
}

// A count of six digits, which would end the line past the screen's edge at column 65, begins one
// column further left; a smaller count keeps to column 65.
TEST_F(MiscTest, UploadsOfAHundredThousandInAnAreaKeepToTheScreen) {
  BuildBoard({.fileAreas = {{"Games", std::vector(100'000, UploadBy("Ann", "A"))},
                            {"Art", {UploadBy("Ann", "B")}}}});
  EXPECT_EQ(Misc("/U=ANN"), 0);
  EXPECT_THAT(terminal.output,
              HasSubstr(Pad("■ Processing uploads for: Games", 63) + " 100000   uploads\n"));
  EXPECT_THAT(terminal.output,
              HasSubstr(Pad("■ Processing uploads for: Art", 64) + " 1   uploads\n"));
}

TEST_F(MiscTest, AnOldHostGetsAnEmptyUploadsList) {
  BuildBoard({.version = "1.02"});
  EXPECT_EQ(Misc("/UPEX /U=ANN"), 0);
  EXPECT_THAT(terminal.output, HasSubstr("requires Ezycom Version 1.10g0"));
  // The file is there but has no bytes, not even a header.
  EXPECT_EQ(Read("UPLDLIST.DAT"), "");
}

TEST_F(MiscTest, ViewShowsEveryLineOnSomePage) {
  BoardFileArea area{"Games"};
  for (int n = 1; n <= 40; ++n) area.files.push_back(UploadBy("Ann", 'F' + Decimal(n)));
  BuildBoard({.fileAreas = {area}});
  Misc("/U=ANN");
  terminal.redirected = false;
  // Returns a check that runs when the script reaches it, while the page is still on the screen.
  const auto shows = [this](std::string first, std::string last, std::string footer) {
    return [=, this] {
      EXPECT_EQ(TrimRight(terminal.TextAt(4, 1, 12)), first);
      EXPECT_EQ(TrimRight(terminal.TextAt(22, 1, 12)), last);
      EXPECT_EQ(terminal.Row(23), Pad(footer, 76) + "ANN");
      EXPECT_EQ(terminal.TextAt(1, 2, 10), "[40 files]");
    };
  };
  const std::string more = " Press Any Key to continue, [Esc] to exit";
  // The first page ends at F18 with its last row empty, and the second has 19 files. The third
  // would begin at F38, but is filled back to F22 so that it ends with F40.
  terminal.Feed(shows("F1", "", more), kSpace, shows("F19", "F37", more), kSpace,
                shows("F22", "F40", "[END OF LIST] [HOME: Go to start] [ESC: Exit]"), kHome,
                shows("F1", "", more), kEsc);
  EXPECT_EQ(Misc("/VIEW /UPEX"), 0);
  EXPECT_TRUE(terminal.IsScriptDone());
  EXPECT_EQ(Misc("/VIEW /UPEX"), 0);  // and with no input at all
  // Leaving with Esc, or for want of input, also skips the /UPEX that follows.
  EXPECT_FALSE(FileExists("UPLDLIST.TXT"));

  // Paging past the last page ends the view normally, and the export runs.
  terminal.Feed("   ");
  Misc("/VIEW /UPEX");
  EXPECT_TRUE(FileExists("UPLDLIST.TXT"));
}

}  // namespace
