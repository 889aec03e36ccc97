/*
 * Drives the clean area editor and the file viewer with scripted keys and checks the screen, the
 * saved files and the exit codes. TwentyAreas builds the shared board, and its Expect helpers make
 * steps that are mixed with the keys and run when the script reaches them. Edit drops what an
 * earlier script left before it starts, while View demands that its script was used up.
 */
#include "lib/suite/shared_files.h"
#include "lib/text/numbers.h"
#include "lib/text/strings.h"
#include "platform/file_system.h"
#include "shell/clean_areas/clean_area_editor.h"
#include "shell/file_viewer/file_viewer.h"
#include "tests/support/board_test.h"
#include "tests/support/stopped_move.h"

namespace {

using shell::ViewMode;
using shell::ViewResult;

// Twenty areas: the second is unused and the third is a CD-ROM.
class TwentyAreas : public BoardTest {
 protected:
  TwentyAreas() {
    Board board;
    for (int n = 1; n <= 20; ++n) board.fileAreas.push_back({"Area " + Decimal(n)});
    // The list counts from 0, so index 1 is area 2 and index 2 is area 3. Area 4 gets a name in
    // brackets, which must not be mistaken for the "[Unused]" shown for an empty one.
    board.fileAreas[1].name = "";
    board.fileAreas[2].pathFlags = IsCdromArea.mask;
    board.fileAreas[3].name = "[Unix]";
    BuildBoard(board);
  }

  // Returns the check without making it. The text is copied into it because the step runs long
  // after this call has returned.
  auto ExpectAt(int row, int column, std::string text) {
    return [=, this] { EXPECT_EQ(terminal.TextAt(row, column, text.size()), text); };
  }

  // Padded to the full width, so that the remains of a longer message before it would be noticed.
  auto ExpectStatus(std::string text) { return ExpectAt(24, 1, Pad(text, 80)); }
};

class CleanAreas : public TwentyAreas {
 protected:
  template <class... Steps>
  int Edit(Steps... steps) {
    terminal.DropScript();
    terminal.Feed(steps...);
    return Run([](auto&) { shell::CleanAreaEditor(kBoardHostDir, kBoardProductDir); }, "",
               Role::Interactive);
  }

  // The file as it would be with this byte of the map changed.
  static std::string ConfigWith(int byte, uint8_t value) {
    // The map starts at byte 1364 and has one bit for each area, with the lowest number in the top
    // bit. Area 19 is therefore the third bit from the top of byte 2, which holds areas 17 to 24.
    return Read(kConfigFile).replace(1364 + byte, 1, 1, value);
  }
};

TEST_F(CleanAreas, TogglesOnlyRealAreasAndChangesNothingElse) {
  // Only bits 7 and 4 are cleared, for areas 1 and 4. The unused area and the CD-ROM keep the
  // ticks they had, although keys were pressed on them.
  const std::string expected = ConfigWith(0, 0b0110'1111);
  Edit(kSpace, ExpectAt(5, 25, " Area 1"), kDown, kEnter, ExpectAt(6, 25, "√[Unused]"),
       ExpectStatus("Undefined area - Cannot be selected"), kDown, ExpectAt(24, 1, "SPACE/ENTER"),
       kSpace, ExpectStatus("CDROM area - Cannot be selected"), kDown, kEnter, kF10, kEsc, 'x');
  // After F10 nothing is unsaved, so ESC leaves at once and the final "x" is never read. Had a
  // question come up, it would have used the key.
  EXPECT_FALSE(terminal.IsScriptDone()) << "nothing is left to ask about";
  EXPECT_EQ(Read(kConfigFile), expected);
}

TEST_F(CleanAreas, PagesAndAsksBeforeSaving) {
  const std::string before = Read(kConfigFile), expected = ConfigWith(2, 0b1101'1111);
  Edit(kSpace, kEsc, ExpectAt(11, 31, "│Save changes (Y/n)│"), 'n');
  // The script ends at the question, and a missing answer must not save either.
  Edit(kSpace, kEsc);
  EXPECT_EQ(Read(kConfigFile), before);

  // A page has 17 rows, 5 to 21, so End shows areas 4 to 20. Two pages down start at area 18 with
  // three areas and then blank rows; the Down key between them put the bar on area 19, which Space
  // then changes.
  Edit(kEnd, ExpectAt(21, 26, "Area 20"), kHome, kPgDn, kDown, kPgDn, ExpectAt(5, 26, "Area 18"),
       ExpectAt(8, 25, "  "), kSpace, kEsc, kEnter);
  EXPECT_EQ(Read(kConfigFile), expected);
}

TEST_F(CleanAreas, ResetSavesAtOnce) {
  Edit(Alt('R'), ExpectAt(5, 25, " Area 1"));
  EXPECT_THAT(ReadConfig("").cleanAreas, testing::Each(0));
}

TEST_F(CleanAreas, WithoutAreas) {
  // An empty list is shown as a message inside the editor, while a missing file ends it with a
  // line of plain output and no wait for a key. Both count as a normal end.
  Write("\\EZY\\FILES.EZY", "");
  EXPECT_EQ(Edit(ExpectStatus("There are no file areas. Press a key"), 'x'), 0);
  Ignore(DeleteFile("\\EZY\\FILEPATH.EZY"));
  EXPECT_EQ(Edit(), 0);
  EXPECT_EQ(terminal.output, "■ Unable to find Files.Ezy and/or FilePath.Ezy\n");
}

TEST_F(CleanAreas, CountsAPartRecordAsTheHostDoes) {
  const std::string twenty = Read("\\EZY\\FILES.EZY");
  const struct {
    int extraBytes;
    const char* lastRow;
  } cases[] = {{63, "Area 20"}, {65, "[Unused]"}};
  // The remainder is rounded and not cut off: 63 stray bytes add nothing, but 65 count as area 21,
  // which has no name and becomes the last row.
  for (const auto& c : cases) {
    Write("\\EZY\\FILES.EZY", twenty + std::string(c.extraBytes, 'x'));
    Edit(kEnd, ExpectAt(21, 26, c.lastRow), kEsc);
    EXPECT_TRUE(terminal.IsScriptDone()) << c.extraBytes;
  }
}

TEST_F(CleanAreas, AFailedSaveIsReportedAndLeavesTheSettingsWhole) {
  const std::string before = Read(kConfigFile), after = ConfigWith(0, 0x7F);
  ForEachFault(
      [&] { return Edit(kSpace, kF10, kEsc); },
      [&](const Outcome& outcome) {
        EXPECT_TRUE(outcome.killed || outcome.errorlevel == DosErrorCode(outcome.injected));
        // Only a failure while the settings are being changed must show this place in the error
        // report.
        if (!outcome.killed && outcome.where.starts_with("changing")) {
          EXPECT_THAT(terminal.output, HasSubstr("0100:0244"));
        }
        const std::string left = Read(kConfigFile);
        // The file must be entirely the old or entirely the new one, since a fault may come before
        // or after the new settings took effect.
        EXPECT_THAT(left, testing::AnyOf(before, after));
        // The next save toggles the area again, from whichever state was left.
        EXPECT_EQ(Edit(kSpace, kF10, kEsc), 0);
        EXPECT_EQ(Read(kConfigFile), left == before ? after : before);
      });
}

// A file area move stopped with area 1 under both numbers is finished first, so that the area shows
// once, and a tick is given to the number that it has.
TEST_F(CleanAreas, AStoppedMoveIsFinishedFirst) {
  // Area 2 is unused on this board, which makes it a free target for the move.
  ASSERT_EQ(StopMoveWithTheAreaTwice(1, 2), 57);
  EXPECT_EQ(Edit(ExpectAt(5, 26, "[Unused]"), ExpectAt(6, 26, "Area 1"), kEsc), 0);
  // The journal is gone only once the move is complete, so a later start will not try to finish it
  // again.
  EXPECT_TRUE(IsMissing(kBoardProductDir + "\\ORVMOVE.JNL"));
}

class FileViewer : public TwentyAreas {
 protected:
  template <class... Steps>
  ViewResult View(ViewMode mode, Steps... steps) {
    terminal.Feed(steps...);
    const ViewResult result = shell::FileViewer(kBoardHostDir, mode, kBoardProductDir);
    EXPECT_TRUE(terminal.IsScriptDone());
    return result;
  }

  // Includes the right border, so a line that is too long must be cut at 67 characters and not run
  // over the frame.
  auto ExpectLine(int n, std::string text) { return ExpectAt(4 + n, 7, Pad(text, 67) + "║"); }
};

TEST_F(FileViewer, ListsTheSettings) {
  View(ViewMode::Configuration, ExpectAt(4, 63, "ORVANTA.CFG╗"),
       ExpectLine(1, "BBS Name   : My BBS"), ExpectLine(7, "Log File   : C:\\ORVANTA\\ORVANTA.LOG"),
       ExpectLine(13, "Group1 list:              - Groups : ABCDEFGHIJKLMNOPQRSTUVWXYZ"), kEnd,
       ExpectLine(11, "Max Sec    : 1000"), ExpectLine(14, "Flags 2    : 0 -1 -1 -1 -1 -1 -1 0"),
       ExpectLine(17, "Run Date   : 0"), kEsc);

  Write(kConfigFile, Blanks(1000));
  View(ViewMode::Configuration, ExpectStatus("ERROR: Invalid Orvanta.Cfg file! Please recreate it"),
       'x');
}

TEST_F(FileViewer, ScrollsUntilTheLastLineIsOnTop) {
  Write(kNotifyListFile, Repeat('1', 70) + "\r\ntwo\r\nthree\r\n");
  const auto atTop = ExpectLine(1, Repeat('1', 67));
  // Three lines allow only two steps down, so the third Down changes nothing. End goes to the last
  // full page, which for so short a file is the top again.
  View(ViewMode::NotifyList, kUp, atTop, kDown, kDown, kDown, ExpectLine(1, "three"),
       ExpectLine(2, ""), kEnd, atTop, kDown, kHome, atTop, kEsc);
}

TEST_F(FileViewer, ShowsTheEditedNewsWhenNoFileHasTheScreensName) {
  Configure([](ConfigRecord& config) { config.newsName.Set("DAILY"); });
  // Neither the configured screen nor the edited news exists yet. Once both do, the screen's own
  // file comes first.
  EXPECT_EQ(View(ViewMode::News), ViewResult::FileMissing);
  Write(kNewsFile, "edited");
  View(ViewMode::News, ExpectLine(1, "edited"), kEsc);
  Write("DAILY.TXT", "daily");
  View(ViewMode::News, ExpectLine(1, "daily"), kEsc);
}

TEST_F(FileViewer, TellsAnEmptyFileFromAnUnreadableOne) {
  Write(kLockoutFile, "");
  View(ViewMode::Lockouts, ExpectAt(12, 24, "Nothing to display. Press a key"), 'x');
  const struct {
    ViewMode mode;
    const char* file;
  } unreadable[] = {{ViewMode::Lockouts, "UPGRADE.CTL"}, {ViewMode::CleanAreas, "FILES.EZY"}};
  for (const auto& c : unreadable) {
    FailOn(FileOperation::Read, c.file, DosError::AccessDenied);
    // Called through Run and not through View, because the error ends the program and its exit
    // code is what counts.
    const auto view = [&c](auto&) { shell::FileViewer(kBoardHostDir, c.mode, kBoardProductDir); };
    EXPECT_EQ(Run(view, "", Role::Interactive), 75);
    EXPECT_THAT(terminal.output, HasSubstr(c.file));
  }
}

TEST_F(FileViewer, ListsTheTickedAreasThatExist) {
  Configure([](ConfigRecord& config) { SetCleanArea(config, 1, false); });
  View(ViewMode::CleanAreas, ExpectLine(1, "    2"), kEnd, ExpectLine(17, "   20  Area 20"), kEsc);

  // Area 1 moved to 2 and stopped there, with both numbers ticked, shows once.
  Configure([](ConfigRecord& config) { SetCleanArea(config, 1, true); });
  // Stopped halfway, the area stands under both numbers. The viewer must show the name only under
  // 2, while the tick of number 1 still gives it a line.
  ASSERT_EQ(StopMoveWithTheAreaTwice(1, 2), 57);
  View(ViewMode::CleanAreas, ExpectLine(1, "    1"), ExpectLine(2, "    2  Area 1"), kEsc);
}

}  // namespace
