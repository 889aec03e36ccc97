/*
 * Checks the three screens made from the user base: statistics, file points and the age graph.
 * Each test writes users with chosen figures, runs the words and compares the plain and ANSI files
 * line by line. The figures lie at the edges of the fields and columns, since a wrong sign or a
 * number too wide would shift whatever follows it. Ranking and rounding are checked as well, down
 * to the order of equal users.
 */
#include <random>

#include "tests/misc/misc_test.h"

namespace {

class UserScreensTest : public MiscTest {
 protected:
  UserScreensTest() {
    // After the birthday come calls, messages, kilobytes up and down, and file points. The counts
    // 40000, 50000 and -8 show whether 16-bit fields are read without a sign: -8 must appear as
    // 65528.
    BuildBoard({.users = {{"Ann", 10, {1970, 1, 1}, 40000, 1, 123, 4567, -8},
                          {"Bob", 10, {1970, 1, 1}, 7, 50000, 99, 1, 20}}});
  }
};

TEST_F(UserScreensTest, Statistics) {
  EXPECT_EQ(Misc("/STAT"), 0);
  EXPECT_THAT(
      ReadLines("ORVSTAT.ASC"),
      ElementsAre(" 09:05:07                          My BBS                              05-03-26",
                  ' ' + Repeat('─', 78),
                  " User Name                           KB-Upl   KbDown    Calls  MsgPost  FPoints",
                  " Ann                                    123     4567    40000        1    65528",
                  " Bob                                     99        1        7    50000       20",
                  ' ' + Repeat('─', 78), "OrvStat - Created by Orvanta V1.00ß"));
  const Lines ansi = ReadAnsi("ORVSTAT.ANS");
  EXPECT_EQ(ansi[0].substr(77), "05-03-26");
  EXPECT_EQ(ansi[3], Pad("~[1;32m Ann", 43) + "   123     4567    40000        1    65528");
  EXPECT_TRUE(ansi[4].starts_with("~[1;36m Bob"));

  // Bob leads in messages and Ann in the other figures, so he comes first just where the 4 is
  // taken as the number of STAT. In "STAT 4 DIRS" it is not, and the 4 in "U=X4" belongs to the
  // user name.
  const std::pair<const char*, const char*> leaders[] = {
      {"STAT 2", " Ann"},        {"STAT 3", " Ann"},   {"STAT 4", " Bob"},
      {"STAT 5", " Ann"},        {"STAT 6", " Ann"},   {"STAT 4 DIRS", " Ann"},
      {"/STAT 4 /U=X1", " Bob"}, {"STAT U=X4", " Ann"}};
  for (const auto& [line, leader] : leaders) {
    Misc(line);
    EXPECT_EQ(ReadLines("ORVSTAT.ASC")[3].substr(0, 4), leader) << line;
  }
  Misc("/STAT ?");
  EXPECT_THAT(terminal.output, HasSubstr("\n       4 - Sort by number of messages posted\n"));
}

TEST_F(UserScreensTest, FilePoints) {
  Configure([](ConfigRecord& config) { PutsMonthFirst.Set(config, true); });
  // Adds three quarters of a 128-byte record to the user file. The log therefore speaks of 2.75
  // users, but the piece gives no row on the screen.
  Write("\\EZY\\USERS.BBS", Read("\\EZY\\USERS.BBS") + Blanks(96));
  EXPECT_EQ(Misc("/POINT"), 0);
  EXPECT_THAT(
      ReadAnsi("FPOINTS.ANS"),
      ElementsAreArray<std::string>(
          {"~[1;33m09:05:07" + Blanks(28) + "My BBS" + Blanks(28) + "03-05-26", " ~[1;35m",
           "User Name                                        FilePoints      Uploads(Kb)",
           "~[1;34m" + Repeat('─', 79),
           Pad("~[1;32mAnn~[1;31m", 63) + Pad("65528~[1;36m", 22) + "  123",
           Pad("~[1;32mBob~[1;31m", 63) + Pad("   20~[1;36m", 22) + "   99",
           "~[1;34m" + Repeat('─', 79), Blanks(54) + "~[1;37mCreated by Orvanta V1.00ß~[1;0;37m"}));
  // The host's counts have no sign: -8 is 65,528 filepoints, the most.
  EXPECT_EQ(ReadLines("FPOINTS.ASC")[4], Pad("Ann", 49) + Pad("65528", 18) + "  123");
  EXPECT_EQ(Logged()[2], "■ POINT: Loaded user base:  2.75 users read");
}

// A mask's overflow form would show 5000000 as "%00000". Here each figure takes the blanks in
// front of it, and the columns after it stay.
TEST_F(MiscTest, FiguresTooWideForTheirColumnsAreWrittenWhole) {
  BuildBoard({.users = {{"Cat", 10, {1970, 1, 1}, 3, 2, 5000000, 12345678, -32768}}});
  EXPECT_EQ(Misc("STAT POINT"), 0);
  EXPECT_EQ(ReadLines("ORVSTAT.ASC")[3],
            Pad(" Cat", 36) + "5000000 12345678        3        2    32768");
  EXPECT_EQ(ReadLines("FPOINTS.ASC")[4], Pad("Cat", 49) + Pad("32768", 16) + "5000000");
}

// Today's users: gigabytes uploaded and downloaded, and the most that the host's counts hold.
TEST_F(MiscTest, UserScreensKeepTheirColumnsForTodaysFigures) {
  // The -1 is 65535 in a field without a sign, like the two counts given as 65535.
  BuildBoard(
      {.users = {{"Dan", 10, {1970, 1, 1}, 65535, 65535, 1'234'567'890, 2'000'000'000, -1}}});
  EXPECT_EQ(Misc("STAT POINT"), 0);
  // 1,234,567,890 KB takes the blanks after the name; 2,000,000,000 KB takes one blank in front
  // of its field and two after it.
  EXPECT_EQ(ReadLines("ORVSTAT.ASC")[3],
            Pad(" Dan", 33) + "1234567890 2000000000  65535    65535    65535");
  EXPECT_EQ(ReadAnsi("ORVSTAT.ANS")[3],
            "~[1;36m" + Pad(" Dan", 32) + "1234567890 2000000000  65535    65535    65535");
  EXPECT_EQ(ReadLines("FPOINTS.ASC")[4], Pad("Dan", 49) + Pad("65535", 13) + "1234567890");
  EXPECT_EQ(ReadAnsi("FPOINTS.ANS")[4],
            "~[1;32mDan~[1;31m" + Blanks(46) + "65535~[1;36m" + Blanks(5) + "1234567890");
  for (const char* screen : {"ORVSTAT.ASC", "FPOINTS.ASC"}) {
    for (const std::string& line : ReadLines(screen)) EXPECT_LE(line.size(), 79u) << line;
  }
}

// The order of ties is defined by passes of exchanges at halving gaps, which is far slower.
TEST_F(MiscTest, TiesAreRankedAsTheExchangeSortLeavesThem) {
  // A fixed seed, so that a failure can be repeated with the same users.
  std::minstd_rand random(1);
  for (int count : {16, 17, 40, 333}) {
    std::vector<BoardUser> users;
    for (int n = 0; n < count; ++n)
      users.push_back({.name = Decimal(n), .filePoints = int(random() % 4)});
    BuildBoard({.users = users});
    // Sorts in ascending order. Users with equal points are not exchanged directly, but may still
    // pass one another when a wider gap moves one of them, so a stable sort would give another
    // order.
    for (int gap = count / 2; gap > 0; gap /= 2) {
      // Each pass goes as far as the last exchange of the one before still matters. Without an
      // exchange, last stays 0, limit falls below 1 and the next gap follows.
      for (int limit = count - gap, last; limit > 0; limit = last - gap) {
        last = 0;
        for (int i = 1; i <= limit; ++i) {
          if (users[i - 1].filePoints <= users[i - 1 + gap].filePoints) continue;
          std::swap(users[i - 1], users[i - 1 + gap]);
          last = i;
        }
      }
    }
    Misc("/POINT");
    const Lines screen = ReadLines("FPOINTS.ASC");
    ASSERT_EQ(screen.size(), 22u);
    for (int rank = 1; rank <= 16; ++rank) {
      EXPECT_EQ(TrimRight(screen[3 + rank].substr(0, 9)), users[count - rank].name);
    }
  }
}

TEST_F(MiscTest, AgeGraph) {
  std::vector<BoardUser> users(40, {.born = {}});
  // Seven of the 40 users get a birthday, today's date in the year that makes them the given age;
  // the others have none but still count in the total. Each user is thus 2.5 %.
  for (int i = 0; int age : {10, 11, 15, 16, 66, 90, 90}) users[i++].born = {2026 - age, 3, 5};
  BuildBoard({.users = users});
  EXPECT_EQ(Misc("/AGE"), 0);
  const Lines plain = ReadLines("AGEGRAPH.ASC");
  ASSERT_EQ(plain.size(), 22u);
  // Ages 11 and 15 both fall in this group: two of 40 are 5 %, at two columns for each percent.
  // Age 10 belongs to the group before.
  EXPECT_EQ(plain[4], "11 - 15 │" + Repeat('█', 10));
  EXPECT_EQ(plain[5], "16 - 20 │████");                 // 2.5% goes down to the even number
  // The last group takes in everyone older, so the 66 and both 90s make up its 7.5 %.
  EXPECT_EQ(plain[15], "66 - 70 │" + Repeat('█', 16));  // and 7.5% up
  EXPECT_EQ(CountMatches(plain[16], "─────────┴"), 6);
  EXPECT_EQ(plain[21], Blanks(47) + "Graph created by Orvanta v1.00ßA");
  EXPECT_EQ(ReadAnsi("AGEGRAPH.ANS")[5], "~[0;32m16 - 20~[0;31m │~[1;36m████");

  // The axis ends at 35 %, and so does a bar.
  BuildBoard({.users = {{.born = {2006, 3, 5}}}});
  EXPECT_EQ(Misc("/AGE"), 0);
  EXPECT_EQ(ReadLines("AGEGRAPH.ASC")[5], "16 - 20 │" + Repeat('█', 70));

  // With no users there is no total to divide by and no one to rank, and the three functions must
  // still end with 0.
  BuildBoard({});
  EXPECT_EQ(Misc("AGE STAT POINT"), 0);
  EXPECT_THAT(Read("AGEGRAPH.ASC"), Not(HasSubstr("█")));
}

}  // namespace
