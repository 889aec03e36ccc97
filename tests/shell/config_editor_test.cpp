/*
 * Drives the configuration editor with scripted keys, checks the screen on the way, and reads the
 * files of C:\ORVANTA back afterwards. Steps handed to terminal.Feed wait until the editor runs,
 * so a test can queue them over several statements before Edit starts the run; a function among
 * the steps makes its checks when the script reaches it. The files stay as they are between two
 * runs in one test, so a later script starts from what an earlier one saved.
 */
#include "shell/config/config_editor.h"

#include "lib/suite/language.h"
#include "lib/suite/shared_files.h"
#include "lib/text/strings.h"
#include "platform/file_system.h"
#include "tests/support/board_test.h"

namespace shell {
namespace {

constexpr char kDir[] = "C:\\ORVANTA";
// Sent ahead of new text to empty the entry field, so that the old value does not mix with what is
// typed.
constexpr int kClear = Alt('C');

class ConfigEditorTest : public BoardTest {
 protected:
  // Hands back the errorlevel unchecked, because the test with injected faults expects runs that
  // fail.
  int RunEditor() {
    return Run([](const std::string&) { ConfigEditor(kDir); }, "", Role::Interactive);
  }

  template <class... Steps>
  void Edit(Steps... steps) {
    // Adds to whatever is queued already, so Edit() without steps runs a script built earlier. A
    // step left over means that the editor ended too soon.
    terminal.Feed(steps...);
    EXPECT_EQ(RunEditor(), 0);
    EXPECT_TRUE(terminal.IsScriptDone());
  }

  // Queues keys without running anything; a count of 0 queues none, as for page 1 or field 1 in
  // the table below.
  void Press(int key, int times) {
    while (times-- > 0) terminal.Feed(key);
  }

  std::function<void()> Says(int line) {
    // Captures by value, since the check runs long after this function has returned.
    return [=, this] { EXPECT_EQ(terminal.Row(24), LanguageFile(kDir, {}).Line(line)) << line; };
  }

  std::function<void()> Shows(int row, int column, std::string text) {
    // The text's own length sets how much is compared, so trailing blanks in it prove that older,
    // longer contents were wiped.
    return [=, this] { EXPECT_EQ(terminal.TextAt(row, column, text.size()), text); };
  }

  static ConfigRecord Saved() { return ReadConfig(kDir); }
};

TEST_F(ConfigEditorTest, EachSwitchChangesItsOwnBitAndAsksToBeSaved) {
  // Byte offsets in the configuration file; the switches share these three bytes, one bit each.
  constexpr int kFlags1 = 306, kFlags2 = 415, kFlags3 = 1107;
  const struct {
    int page, field, offset, mask;
  } cases[] = {
      {1, 1, kFlags2, 0x80},  {1, 2, kFlags2, 0x01},  {1, 3, kFlags2, 0x20},
      {1, 4, kFlags1, 0x20},  {1, 5, kFlags2, 0x10},  {1, 10, kFlags1, 0x04},
      {1, 11, kFlags3, 0x20}, {1, 13, kFlags3, 0x02}, {1, 14, kFlags2, 0x40},
      {1, 15, kFlags2, 0x08}, {1, 16, kFlags2, 0x02}, {1, 17, kFlags2, 0x04},
      {1, 18, kFlags1, 0x10}, {1, 19, kFlags1, 0x08}, {1, 20, kFlags1, 0x80},
      {1, 21, kFlags1, 0x40}, {1, 23, kFlags3, 0x80}, {1, 24, kFlags3, 0x10},
      {1, 25, kFlags3, 0x40}, {3, 17, kFlags1, 0x02}, {3, 18, kFlags3, 0x08},
  };
  // Filler that is not zero shows whether a save carries bytes through that belong to no switch,
  // as the whole file is compared.
  Configure([](ConfigRecord& config) { config.reserved1.fill(0xA5); });
  const std::string before = Read(kConfigFile);
  for (const auto& [page, field, offset, mask] : cases) {
    Write(kConfigFile, before);
    // Both counts start at 1: page 3, field 17 takes two kPgDn and sixteen kDown.
    Press(kPgDn, page - 1);
    Press(kDown, field - 1);
    terminal.Feed(kSpace, kEnter, kEsc);
    if (page != 1 || field != 13) terminal.Feed("y");  // that one does away with the question
    Edit();
    std::string expected = before;
    // Flipping the bit gives the right expectation whichever way the switch stood before.
    expected[offset] ^= mask;
    EXPECT_TRUE(Read(kConfigFile) == expected) << page << ", " << field;
  }
  EXPECT_TRUE(IsMissing(kUpgradeRulesFile));
}

TEST_F(ConfigEditorTest, OnlyStoredValuesAreSavedAndOnlyWhenWanted) {
  const Snapshot before = TakeSnapshot();
  // Values left with kDown, kPgDn or kTab are typed but not stored, so kEsc leaves without a
  // question.
  Edit("Y", kDown, kPgDn, "Typed", kTab, Shows(4, 3, "Typed"), kEsc);
  // Here kEnter stores, so kEsc asks. A second kEsc withdraws the question and returns to the
  // field; the third asks again, and n discards the change.
  Edit("Y", kEnter, kEsc, Shows(12, 30, "Save Changes (Y/N)? Y"), kEsc, Says(251), kEsc, "n");
  Edit("Y", kEnter);  // input ends
  EXPECT_TRUE(TakeSnapshot() == before);

  // A switch is in the input colour until a key but F1 comes, and again back from the question.
  const auto colourAt = [this](int row, Attribute colour) {
    return [=, this] { EXPECT_EQ(terminal.AttributeAt(row, 30), colour) << row; };
  };
  // Input colour is 27 and the resting colour 23. Closing the help that kF1 opened leaves row 3 at
  // 27, while kF10 turns it to 23.
  Edit(kF1, kSpace, colourAt(3, 27), kF10, colourAt(3, 23), "Y", kEnter, colourAt(4, 27), "x",
       colourAt(4, 23), kEsc, kEsc, colourAt(4, 27), kEsc, "n");

  // Run while the editor is still open: the file can be read but not opened for writing, and the
  // text typed before kF10 was not stored yet, so the old one is on disk.
  const auto isHeld = [] {
    EXPECT_EQ(OpenFileRW(kConfigFile).Error(), DosError::SharingConflict);
    EXPECT_EQ(Saved().missingDescText.Text(), "Not Described Yet");
  };
  // The [Saved] mark lasts until the next value is stored. The closing kEnter takes the Y that the
  // question offers.
  Edit(kPgDn, kClear, "none", kF10, Shows(23, 64, "[Saved]"), isHeld, kF1, kSpace, kEnter,
       Shows(23, 64, "───────"), kF2, kClear, "Night Owl", kEnter, kClear, "Pat", kEnter, Says(286),
       kEsc, kEnter);
  EXPECT_EQ(Saved().missingDescText.Text(), "None");
  EXPECT_EQ(Saved().bbsName.Text(), "Night Owl");
  EXPECT_EQ(Saved().sysopName.Text(), "Pat");
}

TEST_F(ConfigEditorTest, GeneralPageRefusesBadEntriesAndShowsNewColoursAtOnce) {
  terminal.Feed(kRight, Says(264));
  Press(kDown, 5);
  // A refused value keeps the cursor in its field even when kUp tries to leave, so kClear and
  // 65000 go to the same field as 65001.
  terminal.Feed(kLeft, "65001", kUp, Says(314), kClear, "65000", kEnter);
  terminal.Feed(kClear, "a b", kEnter, Says(257), kClear, "new.txt", kEnter, kEnter);
  terminal.Feed(kClear, kDown, Says(394), "256", kEnter, Says(394), kClear, "255", kEnter);
  terminal.Feed(kRight, kUp, "   ", Shows(11, 70, "0  ───"), kPgDn, kSpace,
                Shows(11, 70, "1  ┌─┘"));
  Press(kDown, 5);
  Edit(
      Says(277), kDown, kEnter, [&] { EXPECT_EQ(terminal.AttributeAt(1, 1), 31); }, kEsc, "Y");
  const ConfigRecord config = Saved();
  EXPECT_EQ(config.maxSecurity, 65000);
  EXPECT_EQ(config.newFilesName.Text(), "NEW.TXT");
  EXPECT_EQ(config.newDays, 255);
  EXPECT_EQ(config.headerType, 1);
  EXPECT_EQ(config.frameColour, 31);
}

TEST_F(ConfigEditorTest, AListNameMayBeNeitherAnotherListsNorOneOfTheSuitesFiles) {
  terminal.Feed(kPgDn, kPgDn, Says(301));
  for (const char* name : {"orvanta.cfg", "Msgbase.idx", "ORVANTA", "upgrade.ctl"}) {
    terminal.Feed(kClear, name, kEnter, Says(323));
  }
  terminal.Feed(kClear, "newfiles.lst", kEnter, Says(324), kClear, "games.lst", kEnter, kEnter);
  terminal.Feed(kClear, "Games.Lst", kEnter, Says(324), kClear, kEnter);
  terminal.Feed(kPgUp, kPgUp, kRight);
  Press(kDown, 5);
  // The check works in both directions: the new files list is refused the name that a group list
  // has taken.
  terminal.Feed(kLeft, kEnter, Says(256), kClear, "games.lst", kEnter, Says(324), kClear,
                "orvanta.lng", kEnter, Says(323), kClear, "new.lst", kEnter);
  Edit(kEsc, "y");
  const ConfigRecord config = Saved();
  EXPECT_EQ(config.groupLists[0].name.Text(), "GAMES.LST");
  EXPECT_EQ(config.groupLists[1].name.Text(), "");
  EXPECT_EQ(config.newFilesName.Text(), "NEW.LST");
}

TEST_F(ConfigEditorTest, StoringAChoiceShowsWhatIsStoredInEveryField) {
  // Typed and left with Tab or Up, an entry stays on the screen until a choice stores.
  Press(kDown, 11);
  // The 5 was not stored with kEnter, so storing the choice redraws the field from the record and
  // brings 999 back.
  terminal.Feed(kClear, "5", kTab, kRight, kUp, Shows(14, 30, "5  "), kSpace, kEnter,
                Shows(14, 30, "999"), Shows(14, 70, "Delete"));
  // For this choice the space alone stores, and the 7 gives way to 1.
  terminal.Feed(kClear, "7", kUp, kUp, kUp, kUp, Shows(15, 70, "7 "), kSpace, Shows(15, 70, "1 "),
                Shows(11, 70, "5  ╓─╜"));
  Edit(kEsc, "n");
}

TEST_F(ConfigEditorTest, DirectoriesMustExistAndStylesMustBeKnown) {
  // Exists but holds no program, which leads to the question that n answers below; C:\OTHER is
  // stored all the same.
  std::filesystem::create_directory(Native("OTHER"));
  terminal.Feed(kPgDn, kDown, kClear, kDown, Says(287), "q:\\x", kEnter,
                Shows(24, 1, "Drive Q: not found."), kClear, "c:\\none", kEnter, Says(321), kClear,
                "c:\\a*", kEnter, Says(322), kClear, "c:\\other\\", kEnter,
                Shows(24, 1, "Orvanta program not found."), "n", Says(286), kEnter, kEnter);
  terminal.Feed(Says(289), kDown, kDown, "top\\", kEnter, kClear, "\\", kEnter, kClear, kEnter);
  Edit(kClear, "*box", kEnter, Says(298), kClear, "/", kEnter, Says(298), kClear, "*dline", kEnter,
       kUp, kClear, "**", kEnter, kUp, kClear, "/=", kEnter, kUp, kEnter, Says(299), kEsc, "y");
  const ConfigRecord config = Saved();
  EXPECT_EQ(config.productDir.Text(), "C:\\OTHER");
  EXPECT_EQ(config.bannerFile.Text(), "TOP");
  EXPECT_EQ(config.logDir.Text(), "C:");
  EXPECT_EQ(config.screensDir.Text(), "C:\\OTHER");
  // A slash and a character is written out in full: /= becomes a blank and 74 equals signs.
  EXPECT_EQ(config.headerStyle.Text(), ' ' + Repeat('=', 74));
}

TEST_F(ConfigEditorTest, ValuesLongerThanTheirFieldsStayUntilRetyped) {
  // The level is above the 65000 that may be typed, yet passing over it with kEnter must neither
  // refuse nor cut it.
  Configure([](ConfigRecord& config) {
    config.maxSecurity = 1234567;
    config.missingText.Set("Twenty characters ok");
    config.newsName.Set("BULLETIN.TXT");
  });
  Press(kDown, 6);
  terminal.Feed(kUp, kEnter, Shows(8, 30, "1234567"), kPgDn, kPgDn, kEnter, kClear, kEnter);
  Press(kDown, 11);
  Edit(
      kEnter, kEnter, Says(311), kF10,
      [] { EXPECT_EQ(Saved().missingText.Text(), "Twenty characters ok"); }, kUp, kUp, kClear,
      "Gone", kEnter, Shows(11, 30, Pad("Gone", 20)), kEsc, "y");
  EXPECT_EQ(Saved().maxSecurity, 1234567);
  EXPECT_EQ(Saved().missingText.Text(), "Gone");
  EXPECT_EQ(Saved().newsName.Text(), "BULLETIN.TXT");
  // Emptied letters are stored as an asterisk.
  EXPECT_EQ(Saved().groupLists[0].letters.Text(), "*");
}

TEST_F(ConfigEditorTest, UpgradeRulesMustRaiseTheLevelOfTheirOwnRow) {
  // A row has seven cells, the level first and the new level second. So 50 is refused as the new
  // level for 50, and the eighth value, 10, opens rule 2.
  terminal.Feed(kPgUp, "50", kEnter, "50", kEnter, Says(315), "60", kEnter, "65001", kEnter,
                Says(314), kClear, "65000", kEnter, "4", kEnter, "5", kEnter, "6", kEnter, "7",
                kEnter, Shows(24, 56, "[Rule 2]"), "10", kEnter, "11", kEnter);
  // From the tenth cell eight steps back lead to the second, where 20 is refused for being below
  // 50 and the stored 60 stays.
  Press(kUp, 8);
  Edit("20", kEnter, Says(315), kEsc, "y");
  const auto cells = ReadRecords<Le<int32_t>>(kUpgradeRulesFile);
  // Ten rows of seven four-byte numbers, 280 bytes.
  ASSERT_EQ(cells.size(), 70u);
  EXPECT_THAT(std::vector<int>(&cells[0], &cells[10]),
              ElementsAre(50, 60, 65000, 4, 5, 6, 7, 10, 11, 0));

  // An unused row takes any new level.
  Edit(kPgUp, Shows(5, 25, "65000"), kClear, kEnter, kClear, kEnter, Shows(5, 16, "    0"), kUp,
       kUp, kUp, Shows(5, 68, "[7"), kClear, kTab, Shows(5, 68, Blanks(7)), kEsc, "n");

  // A level raised as far as the new level takes that away, also when its cell is then skipped.
  Edit(kPgUp, "59", kEnter, Shows(5, 16, "60"), kUp, "60", kEnter, kDown, Shows(5, 16, "    0"),
       kEsc, "y");
  // Raised from 59 to 60, the level has reached the new level of 60, which is therefore cleared.
  EXPECT_EQ(ReadRecords<Le<int32_t>>(kUpgradeRulesFile)[1], 0);
}

TEST_F(ConfigEditorTest, UnreadableRulesAreReportedAndLeftAlone) {
  Write(kUpgradeRulesFile, "too short");
  // The switch is changed as well, to show that the configuration is still saved when the rules
  // are not.
  Edit("Y", kEnter, kPgUp, Shows(5, 3, "UPGRADE.DAT cannot be read"), "10", kEnter, kEsc, "y");
  EXPECT_EQ(Read(kUpgradeRulesFile), "too short");
  EXPECT_TRUE(WritesCdromHeaders(Saved()));
}

TEST_F(ConfigEditorTest, AFailedSaveIsReportedAndLeavesEachFileWhole) {
  // The 9 is the low byte of the first cell, and the length stays 280.
  const std::string oldRules(280, '\0'), newRules = '\x09' + oldRules.substr(1);
  Write(kUpgradeRulesFile, oldRules);
  const std::string oldConfig = Read(kConfigFile);
  std::string newConfig = oldConfig;
  newConfig[415] ^= 0x80;
  ForEachFault(
      [&] {
        // A run that was cut short leaves steps unread, which would otherwise be played into the
        // next one.
        terminal.DropScript();
        terminal.Feed("Y", kEnter, kPgUp, "9", kEnter, kEsc, "y");
        return RunEditor();
      },
      [&](const Outcome& outcome) {
        EXPECT_TRUE(outcome.killed || outcome.errorlevel == DosErrorCode(outcome.injected))
            << outcome.where;
        const std::string config = Read(kConfigFile), rules = Read(kUpgradeRulesFile);
        EXPECT_TRUE(rules == oldRules || rules == newRules) << outcome.where;
        // The rules go to disk before the configuration, so new rules beside an old configuration
        // are allowed but not the reverse.
        EXPECT_TRUE(config == oldConfig || (config == newConfig && rules == newRules))
            << outcome.where;
        // Y sets the switch rather than flipping it, so repeating the edit gives the same files
        // whether or not the first run got as far as saving.
        terminal.Feed("Y", kEnter, kPgUp, "9", kEnter, kEsc, "y");
        EXPECT_EQ(RunEditor(), 0);
        EXPECT_EQ(Read(kConfigFile), newConfig);
        EXPECT_EQ(Read(kUpgradeRulesFile), newRules);
      });
}

}  // namespace
}  // namespace shell
