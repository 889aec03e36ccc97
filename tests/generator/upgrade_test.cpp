// The backup of the user files and the security upgrade.
#include "lib/suite/shared_files.h"
#include "tests/generator/generator_test.h"

namespace {

const std::string kUsers = "C:\\EZY\\USERS.BBS", kUsersExt = "C:\\EZY\\USERSEXT.BBS";
const std::string kBackup = "C:\\EZY\\USERS.BAK", kBackupExt = "C:\\EZY\\USERSEXT.BAK";

class UpgradeTest : public GeneratorTest {
 protected:
  // Both users start at level 10 and meet the rule, Ann Lee with exactly the 50 calls it asks for.
  // After a full run both are at 300, a level that does not fit in one byte.
  UpgradeTest() {
    BuildBoard({.users = {{.name = "Ann Lee", .calls = 50}, {.name = "Bo", .calls = 60}}});
    SetSwitches({UpgradesUsers});
    SetRules({{{.ruleLevel = 10, .newLevel = 300, .callsMin = 50}}});
  }

  static void SetRules(const UpgradeRules& rules) { Write(kUpgradeRulesFile, BytesOf(rules)); }

  static std::vector<int> Levels() {
    std::vector<int> levels;
    for (const auto& user : ReadRecords<UserRecord>(kUsers)) levels.push_back(user.securityLevel);
    return levels;
  }

  int Upgrade() { return Generate("NOL NOS"); }
};

TEST_F(UpgradeTest, AppliesTheRules) {
  // A minimum that is left out stays zero and sets no condition. The last rule has none at all,
  // and it must then apply to nobody, not to everybody at level 60.
  SetRules({{{.ruleLevel = 10, .newLevel = 20, .kbUploadedMin = 1000, .messagesMin = 100},
             {.ruleLevel = 10, .newLevel = 30, .callsMin = 40000},
             {.ruleLevel = 20, .newLevel = 40000, .filePointsMin = 5},
             {.ruleLevel = 20, .newLevel = 5, .counter38Min = 3},
             {.ruleLevel = 0, .newLevel = 10, .callsMin = 1},
             {.ruleLevel = 50, .newLevel = 70000, .callsMin = 1},
             {.ruleLevel = 60, .newLevel = 70}}});
  // The third user meets two rules and gets the higher level, 30. The fourth also has the calls
  // for 30, but the rule with the upload minimum goes first and gives 20. The second reaches 20
  // and has the points for 40000, yet moves one step only. Level 0 is never raised, 70000 is too
  // large for a 16-bit level and changes nothing, and a rule may also lower a level, as from 20 to
  // 5.
  const std::pair<BoardUser, int> cases[] = {
      {{.name = "Just short", .calls = 39999, .messages = 99, .kbUploaded = 999}, 10},
      {{.name = "One step a run", .messages = 100, .filePoints = 5}, 20},
      {{.name = "The higher level", .calls = 40000, .messages = 100}, 30},
      {{.name = "Uploads decide", .calls = 40000, .kbUploaded = 1000}, 20},
      {{.name = "Points", .level = 20, .filePoints = 5}, 40000},
      {{.name = "Counter", .level = 20, .counter38 = 3}, 5},
      {{.name = "Barred", .level = 0, .calls = 9}, 0},
      {{.name = "No such level", .level = 50, .calls = 9}, 50},
      {{.name = "No threshold", .level = 60, .calls = 9}, 60},
      {{.name = "Flagged", .messages = 100, .userFlags = IsNeverUpgraded.mask}, 10},
      {{.name = "Ned Harker", .messages = 100}, 10},
  };
  Board board;
  for (const auto& [user, level] : cases) board.users.push_back(user);
  BuildBoard(board);
  // The second entry differs from the user's name in case and has a remark after it, and must
  // still match.
  Write(kLockoutFile, "Just short\nned harker (rude)\n");
  const std::string before = Read(kUsers);
  std::vector<UserRecord> expected = ReadRecords<UserRecord>(kUsers);
  for (size_t i = 0; i < expected.size(); ++i) expected[i].securityLevel = cases[i].second;
  // The expected records go through a file so that whole files can be compared: a byte changed
  // outside the security level fails the test too.
  WriteBoardRecords("EXPECTED", expected);

  ASSERT_EQ(Upgrade(), 0);
  EXPECT_EQ(Read(kUsers), Read("EXPECTED")) << testing::PrintToString(Levels());
  EXPECT_EQ(Read(kBackup), before);
  EXPECT_EQ(Read(kBackupExt), Read(kUsersExt));
  EXPECT_THAT(terminal.output,
              testing::EndsWith(
                  "ORVUSRUP: Upgraded COUNTER from level 20 to level 5\n"
                  "ORVUSRUP: User NED HARKER not upgraded becuase name found in lockout file\n"
                  "ORVUSRUP: 11 User records read\nORVUSRUP: 5 Users upgraded\n"
                  "ORVUSRUP: User upgrading completed normally\n"));
  // The refusal is shown on the screen but kept out of the log.
  EXPECT_THAT(Read("ORVANTA.LOG"), Not(HasSubstr("NED")));
}

TEST_F(UpgradeTest, ChangesNobodyOnDoubtfulInput) {
  // An empty lockout file bars nobody, and missing rules are no error. Extensions cut to 639 bytes
  // leave only the first user's record whole, so only that user is upgraded. The case without
  // extensions must stay last, because the check after the loop reads the screen of the last run.
  const struct {
    std::function<void()> prepare;
    int errorlevel;
    std::vector<int> levels;
  } cases[] = {
      {[] { Write(kLockoutFile, ""); }, 0, {300, 300}},
      {[] { Ignore(DeleteFile(kUpgradeRulesFile)); }, 0, {10, 10}},
      {[] { Write(kUpgradeRulesFile, Read(kUpgradeRulesFile).substr(0, 279)); }, 62, {10, 10}},
      {[] { MakeDirectories(kLockoutFile); }, 75, {10, 10}},
      {[] { Write(kUsersExt, Read(kUsersExt).substr(0, 639)); }, 0, {300, 10}},
      {[] { Ignore(DeleteFile(kUsersExt)); }, 53, {10, 10}},
  };
  const Snapshot before = TakeSnapshot();
  for (const auto& c : cases) {
    // Each case spoils or upgrades the files, so the next one has to start from the saved state.
    RestoreSnapshot(before);
    c.prepare();
    EXPECT_EQ(Upgrade(), c.errorlevel);
    EXPECT_EQ(Levels(), c.levels);
  }
  EXPECT_THAT(terminal.output,
              testing::EndsWith("■ Could not create backup copy of C:\\EZY\\USERSEXT.BBS\n"
                                "■ User upgrade not run because files could not be backed up\n"));
}

TEST_F(UpgradeTest, LeavesTheBackupsAloneWhenSwitchedOff) {
  SetSwitches({UpgradesUsers}, false);
  ASSERT_EQ(Upgrade(), 0);
  EXPECT_FALSE(FileExists("C:\\EZY\\*.BAK"));
  EXPECT_THAT(Levels(), ElementsAre(10, 10));
}

TEST_F(UpgradeTest, LosesNothingWhereverItFailsOrIsStopped) {
  // The old contents differ from the user files, which lets the checks tell an untouched backup
  // from a new one, and both from a half-written copy.
  Write(kBackup, "old");
  Write(kBackupExt, "old");
  Write("ORVANTA.LOG", "");
  const std::string users = Read(kUsers), extensions = Read(kUsersExt);
  ForEachFault([this] { return Upgrade(); },
               [&](const Outcome& outcome) {
                 // A run that says it got through has done its work.
                 EXPECT_TRUE(outcome.killed || outcome.errorlevel == 0 ||
                             outcome.errorlevel == DosErrorCode(outcome.injected));
                 if (!outcome.killed && outcome.errorlevel == 0) {
                   EXPECT_THAT(Levels(), ElementsAre(300, 300));
                 }
                 EXPECT_THAT(Read(kBackup), testing::AnyOf("old", users));
                 EXPECT_THAT(Read(kBackupExt), testing::AnyOf("old", extensions));
                 EXPECT_THAT(Levels(), testing::Each(testing::AnyOf(10, 300)));
                 // Once a user record has changed, both backups must already be complete, as they
                 // are then the only copy of the old state.
                 if (Read(kUsers) != users) {
                   EXPECT_EQ(Read(kBackup) + Read(kBackupExt), users + extensions);
                 }
                 // An upgrade may be logged only after it is stored: a stop in between can lose a
                 // log line but not claim an upgrade that was not made.
                 EXPECT_LE(CountMatches(Read("ORVANTA.LOG"), "Upgraded "),
                           std::ranges::count(Levels(), 300));
                 // Running again is enough to recover: users still at 10 are raised, and those at
                 // 300 match no rule and stay.
                 EXPECT_EQ(Upgrade(), 0);
                 EXPECT_THAT(Levels(), ElementsAre(300, 300));
               });
}

}  // namespace
