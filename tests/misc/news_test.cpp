/*
 * Runs the purge and the news screens over small NEWS.TXT files and compares what is left or
 * written. Such a file opens with a line of colours, and each item begins with a "/date/title"
 * line that decides whether it stays. The purge rewrites NEWS.TXT by way of NEWS.$$$, so its tests
 * also look for leftovers and for losses after a fault. The dates are judged against the fixture's
 * clock, 5 March 2026.
 */
#include "tests/misc/misc_test.h"

namespace {

TEST_F(MiscTest, PurgeDropsOnlyItemsKnownToBeTooOld) {
  // The flag tells whether the item stays. The limit is seven days: 26 February is kept and the
  // 25th is dropped. Text that gives no valid date, such as month 13, is kept.
  const std::pair<std::string, bool> cases[] = {
      {"26-02-26", true},  {"25-02-26", false}, {"1-3-26", true},      {"1-2-26", false},
      {"01-2-26", false},  {"1-3-2026", true},  {"25022026", false},   {"260226", true},
      {"21-12-95", false}, {"01-01-79", true},  {"*today", true},      {"soon...", true},
      {"21-13-95", true},  {"21-12-9", true},   {"25-02-2026", false},
  };
  const std::string top = "14;9;7\r\n; how to write news\r\nWelcome!\r\n";
  for (const auto& [date, kept] : cases) {
    const std::string item = '/' + date + "/Title\r\nbody\r\n";
    Write("NEWS.TXT", top + "/01-01-90/Old\r\nold\r\n" + item);
    EXPECT_EQ(Misc("/PURGE"), 0);
    // The old item in front is dropped in each case. An item that closes the file gets an empty
    // line after it when the file is rewritten.
    EXPECT_EQ(Read("NEWS.TXT"), kept ? top + item + "\r\n" : top) << date;
    EXPECT_EQ(Logged()[1],
              "■ NEWS: 7 lines read, " + Decimal(kept ? 5 : 2) + " lines written to news files");
  }
}

TEST_F(MiscTest, PurgeLeavesTheFileAloneUnlessItHasAllOfTheNewOne) {
  // Nothing is old in the first two, so even bare line feeds and an unended last line stay. The
  // third has an old item, but "/B" has no date, and the purge is given up.
  for (const char* news :
       {"", "1;2;3\n/*TODAY/Bare line feeds\nstay", "1;2;3\n/01-01-90/A\n/B\n"}) {
    Write("NEWS.TXT", news);
    EXPECT_EQ(Misc("/PURGE"), 0);
    EXPECT_EQ(Read("NEWS.TXT"), news);
    EXPECT_FALSE(FileExists("NEWS.$$$"));
  }
  EXPECT_THAT(terminal.output, HasSubstr("■ ERROR: No date specified!"));
  FailOn(FileOperation::Read, "NEWS.TXT", DosError::DeviceIoError);
  // A failed read must end the program, not pass for an empty file.
  EXPECT_EQ(Misc("/PURGE"), 57);
}

TEST_F(MiscTest, PurgeLosesNothingWhereverItFails) {
  const std::string purged = "1;2;3\r\n/04-03-26/New\r\n", whole = purged + "/01-01-90/Old\r\n";
  Write("NEWS.TXT", whole);
  ForEachFault(
      [&] { return Misc("/PURGE"); },
      [&](const Outcome& outcome) {
        EXPECT_TRUE(outcome.killed || outcome.errorlevel == DosErrorCode(outcome.injected));
        EXPECT_THAT(Read("NEWS.TXT"), testing::AnyOf(whole, purged));
        EXPECT_EQ(Misc("/PURGE"), 0);
        // The second run may meet the file already purged, and must then leave it as it is.
        EXPECT_EQ(Read("NEWS.TXT"), purged);
        EXPECT_FALSE(FileExists("NEWS.$$$"));
      });
}

TEST_F(MiscTest, NewsScreens) {
  Configure([](ConfigRecord& config) { config.newsName.Set(" DAILY.TXT"); });
  // The colours are those of title, frame and body: 12 gives 1;31 and 1 gives 0;34, while 20 is
  // out of range and the body falls back to 0;37. Body lines are cut at 79 columns.
  Write("NEWS.TXT", "12;1;20\r\n;comment\r\n/1-5-95/Hi/\r\n" + Repeat('x', 90) + "\r\n");
  EXPECT_EQ(Misc("/NEWS"), 0);
  EXPECT_THAT(
      ReadAnsi("DAILY.ANS"),
      ElementsAreArray<std::string>(
          {" ", "~[0;34m  ┌────┐" + Blanks(54) + "┌──────────┐",
           "~[0;34m──┤ ~[1;31mHi~[0;34m ├" + Repeat('─', 54) + "┤ ~[1;31m01-05-95~[0;34m ├─────",
           "~[0;34m  └────┘" + Blanks(54) + "└──────────┘", " ", "~[0;37m" + Repeat('x', 79),
           "~[0;37m", "~[0;34m" + Repeat('─', 78), "~[1;31mOrvNews - created by Orvanta v1.00",
           "~[1;31m─Press a key─\x01", "~[0;37m"}));
  EXPECT_EQ(ReadLines("DAILY.ASC").back(), "─Press a key─\x01");
  EXPECT_EQ(Logged()[1], "■ NEWS: 4 lines read, 3 lines written to news files");

  // A bad name, a short colour line, a long title, and a header at which the screens break off.
  Configure([](ConfigRecord& config) { config.newsName.Set("A*B"); });
  Write("NEWS.TXT", "20;2\r\n/*Today/" + Repeat('t', 45) + "\r\nbody\r\n/1-5/Short\r\nlost\r\n");
  EXPECT_EQ(Misc("/NEWS"), 0);
  const Lines ansi = ReadAnsi("NEWS.ANS");
  // The six lines are one item's frame and body. The header "/1-5/" has no full date, so neither
  // its item nor the closing lines are written.
  ASSERT_EQ(ansi.size(), 6u);
  // The title is cut to 40 characters, and "*Today" becomes the current date.
  EXPECT_EQ(ansi[2], "~[0;32m──┤ ~[1;33m" + Repeat('t', 40) + "~[0;32m ├" + Repeat('─', 16) +
                         "┤ ~[1;33m05-03-26~[0;32m ├─────");
  EXPECT_EQ(ansi[5], "~[0;37mbody");
  EXPECT_THAT(terminal.output, HasSubstr("format : A*B\n       Using file name of 'NEWS'\n"
                                         "■ Invalid arguments on date / title line."));
}

}  // namespace
