// Start-up, the menu, and starting other programs.
#include "shell/shell.h"

#include "lib/suite/language.h"
#include "lib/suite/shared_files.h"
#include "lib/text/strings.h"
#include "platform/file_system.h"
#include "shell/function_picker/function_picker.h"
#include "tests/support/board_test.h"

namespace {

// Compared with the whole output, so a message printed besides it fails the test.
const std::string kFarewell = "Congratulations on choosing Orvanta!\n";

class Shell : public BoardTest {
 protected:
  Shell() { BuildBoard({}); }

  int RunShell(const std::string& commandLine = "") {
    const int errorlevel = Run(shell::RunShell, commandLine, Role::Interactive);
    EXPECT_TRUE(terminal.IsScriptDone());
    return errorlevel;
  }

  static std::string Line(int n) { return LanguageFile("", {}).Line(n); }

  // Finds the bar by its colours anywhere on the screen. The cells collected must make up a single
  // strip of 18, for Exit a blank, the word and 13 blanks, so a second lit item fails the check
  // too.
  auto ExpectBar(std::string text, int statusLine) {
    return [=, this] {
      std::string bar;
      for (const Cell& cell : terminal.screen.cells) {
        if (cell.attribute == Colours(Black, LightGrey)) bar += cell.character;
      }
      EXPECT_EQ(bar, Pad(' ' + text, 18));
      EXPECT_EQ(terminal.Row(24), Line(statusLine));
    };
  }

  auto ExpectShown(std::string text) {
    return [=, this] { EXPECT_THAT(terminal.AllRows(), HasSubstr(text)); };
  }

  void InstallMiscProgram(const std::string& content) {
    Write("ORVMISC", content);
    // Without the right to execute it, the file could not be started even when it holds a valid
    // script.
    std::filesystem::permissions(Native("ORVANTA/ORVMISC"), std::filesystem::perms::owner_all);
  }
};

TEST_F(Shell, SetupWritesTheDefaultsIntoTheCurrentDirectory) {
  SetVariable("ORVANTA", "");
  // The record takes up the first 1621 bytes. Setup must replace these and keep what follows them.
  Write(kConfigFile, Repeat('x', 1621) + "tail");
  terminal.Feed(ExpectShown("My BBS"), kEsc);
  EXPECT_EQ(RunShell("-Setup"), 0);
  EXPECT_EQ(terminal.output, kFarewell);
  const ConfigRecord defaults = DefaultConfig("C:\\ORVANTA");
  EXPECT_EQ(Read(kConfigFile), std::string(BytesOf(defaults)) + "tail");

  // The defaults go where the shell is started, and the settings that the variable names are used.
  Configure([](ConfigRecord& config) { config.bbsName.Set("Night Owl"); });
  SetVariable("ORVANTA", "C:\\ORVANTA");
  ASSERT_FALSE(Failed(ChangeDir("\\EZY")));
  terminal.Feed(ExpectShown("Night Owl"), kEsc);
  EXPECT_EQ(RunShell("SETUP"), 0);
  const std::string written = Read("\\EZY\\ORVANTA.CFG");
  // Just the record, as there was no older file here whose tail could be kept.
  EXPECT_EQ(written.size(), 1621u);
  // The defaults name the directory they were written in, not the one in the variable.
  EXPECT_EQ(written.substr(309, 7), "C:\\EZY ");
  EXPECT_EQ(ReadConfig("C:\\ORVANTA").bbsName.Text(), "Night Owl");
}

TEST_F(Shell, SaysWhyItCannotStart) {
  const auto remove = [](const char* path) { Ignore(DeleteFile(path)); };
  // EZY is emptied so that the host directory has to come from the configuration.
  const auto hostDirIs = [&](const char* directory) {
    SetVariable("EZY", "");
    Configure([=](ConfigRecord& config) { config.hostDir.Set(directory); });
  };
  const struct {
    std::function<void()> damage;
    const char* says;
    // Something missing or unsuitable is explained and ends with 0; a case with a code of its own
    // is one where reading or reaching a file failed.
    int errorlevel = 0;
  } cases[] = {
      {[&] { remove("ORVANTA.CFG"), SetVariable("ORVANTA", ""); },
       "Cannot find Orvanta.Cfg. Run ORVSHELL /SETUP\n"},
      {[&] { SetVariable("ORVANTA", "C:\\EZY\\"); },
       "ORVANTA.CFG not in C:\\EZY as specified on environment variable\n"},
      {[&] { SetVariable("ORVANTA", "Q:\\NONE"); }, "ORVANTA.CFG not in ORVANTA as"},
      {[] { Write(kConfigFile, "short"); }, "file ORVANTA.CFG at C:\\ORVANTA", 62},
      {[&] { hostDirIs(""); }, "Unable to locate Ezycom system directory.\n"},
      {[&] { hostDirIs("Q:\\BBS"); }, "CONSTANT.EZY in Q:\\BBS", 77},
      {[&] { remove("\\EZY\\CONSTANT.EZY"); }, "file CONSTANT.EZY at C:\\EZY", 53},
      {[] { BuildBoard({.version = "1.02"}); }, "requires Ezycom 1.10"},
      {[&] { remove("ORVANTA.LNG"); }, "■ Unable to locate ORVANTA.LNG language file.\n"},
      {[] { Write(kLanguageFile, ""); }, "0100:0691", 62},
  };
  const Snapshot sound = TakeSnapshot();
  for (const auto& c : cases) {
    RestoreSnapshot(sound);
    // The snapshot restores the files, but some cases change the variables as well, so these are
    // set again for each case.
    SetVariable("ORVANTA", "C:\\ORVANTA");
    SetVariable("EZY", "C:\\EZY");
    c.damage();
    EXPECT_EQ(RunShell(), c.errorlevel) << c.says;
    EXPECT_THAT(terminal.output, HasSubstr(c.says));
  }
}

TEST_F(Shell, TheBarWrapsAndNeverRestsOnASeparator) {
  // From the first item kUp wraps round to Exit, the last one.
  terminal.Feed(ExpectBar("Configuration", 515), kUp, ExpectBar("Exit", 522), kUp, kUp,
                ExpectBar("File areas", 520), kUp, ExpectBar("User upgrades", 519));
  // kLeft from the first menu wraps to the third. A menu that is entered again starts at its top:
  // the bar had been left on User upgrades, yet kRight brings back Configuration.
  terminal.Feed(kLeft, ExpectBar("Clean up", 531), kUp, ExpectBar("OrvHist", 531), kUp, kUp,
                ExpectBar("Orvanta", 535), kRight, ExpectBar("Configuration", 515));
  terminal.Feed(kRight, kUp, ExpectBar("User history", 530), kRight, ExpectBar("Clean up", 531));
  // kDown from Exit wraps to the top again, and kUp then returns to Exit, which kEnter chooses to
  // end the shell.
  terminal.Feed(kRight, kUp, kDown, ExpectBar("Configuration", 515), kUp, kEnter);
  EXPECT_EQ(RunShell(), 0);
  EXPECT_EQ(terminal.output, kFarewell);
}

TEST_F(Shell, BoxesGiveTheScreenBack) {
  Screen before;
  const auto expectAsBefore = [&] { EXPECT_TRUE(terminal.screen.cells == before.cells); };
  terminal.Feed(kDown, kLeft, [&] {
    // Taken inside the script, once the menu is open, because later steps compare the screen with
    // this state.
    before = terminal.screen;
    EXPECT_EQ(terminal.TextAt(1, 73, 8), "09:05:07");
    EXPECT_EQ(terminal.AttributeAt(1, 1), 14);
    EXPECT_EQ(terminal.AttributeAt(1, 28), 30);
    // The box spans columns 21 to 40. Its shadow lies two columns to the right, at 41 and 42
    // beside the box and from 23 to 42 below it.
    EXPECT_EQ(terminal.TextAt(8, 20, 24), "░╟──────────────────╢  ░");
    EXPECT_EQ(terminal.TextAt(13, 22, 22), '░' + Blanks(20) + '░');
  });
  terminal.Feed(kF1, ExpectShown(Line(135)), 'x', expectAsBefore);
  terminal.Feed(kEnter, ExpectShown("│ FEATURE CURRENTLY UNAVAILABLE │"), 'x', expectAsBefore);
  RunShell();
}

TEST_F(Shell, SpaceCreatesTheMissingListFileOnly) {
  const auto missing = [&] {
    ExpectShown("│ *** UNABLE TO LOCATE FILE *** │")();
    // Resets the count, so that the next notice has to ring twice by itself.
    EXPECT_EQ(std::exchange(terminal.bells, 0), 2);
  };
  // The first notice belongs to the item below the list file, and there the space creates nothing.
  // On the list file x just closes the notice.
  terminal.Feed(kRight, kDown, kDown, kDown, kEnter, missing, kSpace, kUp, kEnter, missing, 'x',
                [] { EXPECT_FALSE(FileExists(kNotifyListFile)); });
  // The space creates the list file empty and opens it straight away.
  terminal.Feed(kEnter, kSpace, ExpectShown("ESC to quit"), kEsc, ExpectBar("List file", 525));
  RunShell();
  EXPECT_EQ(Read(kNotifyListFile), "");
  EXPECT_FALSE(FileExists(kNewsFile));
}

TEST_F(Shell, AProgramThatCannotBeLoadedLeavesNoMarker) {
  // Without the maintenance program, Clean up does what the generator's item does.
  terminal.Feed(kLeft, kEnter, ExpectShown("Unable to start ORVANTA (File not found)"));
  RunShell();

  // The file is found but cannot be run, so the start fails at a later point than with no file at
  // all.
  InstallMiscProgram("no program");
  ASSERT_FALSE(Failed(ChangeDir("\\EZY")));
  terminal.Feed(kLeft, kEnter, ExpectShown("Unable to start ORVMISC"), 'x', kEsc);
  EXPECT_EQ(RunShell(), 0);
  EXPECT_EQ(terminal.output, kFarewell);
  EXPECT_FALSE(FileExists(kRunMarker));
}

// Whatever was left under the marker's name, the marker is made anew, and nothing is written
// through a link.
TEST_F(Shell, AMarkerLeftAsALinkIsMadeAnewAndTheFileLinkedKeepsItsBytes) {
  namespace fs = std::filesystem;
  InstallMiscProgram("no program");
  const fs::path marker = Native("ORVANTA/ORVANTA.NOW"), users = Native("EZY/USERS.BBS");
  // A link to an existing file, a hard link to it, and a link whose target does not exist; writing
  // through the last would create NEW.BBS.
  const std::function<void()> links[] = {
      [&] { fs::create_symlink(users, marker); },
      [&] { fs::create_hard_link(users, marker); },
      [&] { fs::create_symlink(Native("EZY/NEW.BBS"), marker); },
  };
  for (const auto& link : links) {
    Write("\\EZY\\USERS.BBS", "users");
    link();
    terminal.Feed(kLeft, kEnter, ExpectShown("Unable to start ORVMISC"), 'x', kEsc);
    EXPECT_EQ(RunShell(), 0);
    EXPECT_EQ(Read("\\EZY\\USERS.BBS"), "users");
    // symlink_status looks at the link itself. Following it would report a dangling link as absent
    // even if it were still there.
    EXPECT_FALSE(fs::exists(fs::symlink_status(marker)));
    EXPECT_FALSE(fs::exists(Native("EZY/NEW.BBS")));
  }
}

TEST_F(Shell, APickedNameReachesTheProgramUntouchedByAnyShell) {
  InstallMiscProgram("#!/bin/sh\nprintf %s \"$*\" >GOT\n");
  terminal.Feed(kLeft, kUp, kUp, kEnter, kEnd, kUp, kUp, kEnter, "o'neil; $(id) >x *", kEnter,
                [&] { EXPECT_EQ(terminal.output, "\nPress a key when ready\n"); });
  terminal.Feed('x', ExpectBar("OrvMisc", 536));
  RunShell();
  // The quote, the semicolon, $( ), > and * arrive as typed, apart from capitals. A shell in
  // between would have tripped over the quote or acted on the rest.
  EXPECT_EQ(Read("GOT"), "/U=O'NEIL; $(ID) >X *");
}

TEST_F(Shell, ThePickerAsksUntilItHasAGoodAnswer) {
  // Calls the picker directly, with no menu around it, and returns the command text it chose.
  const auto pick = [&](auto... steps) {
    terminal.Feed(steps...);
    const std::string picked = shell::MiscFunctionPicker("C:\\ORVANTA");
    EXPECT_TRUE(terminal.IsScriptDone());
    return picked;
  };
  EXPECT_EQ(pick(kDown, kEsc), "");
  EXPECT_EQ(pick(kUp, kDown, kDown, kDown, kEnter), "FBCL TEST");
  // 0 and 6 are refused and kEsc does not leave the question, so the answer is 3, set to a width
  // of two.
  EXPECT_EQ(pick(kEnd, kUp, kUp, kUp, kUp, kEnter, "0", kEnter, "6", kEnter, kEsc, "3", kEnter),
            "STAT  3");
  // kEnter on the untouched entry accepts the 7 that is offered.
  EXPECT_EQ(pick(kEnd, kUp, kUp, kUp, kEnter, kEnter), "TRIM  7");
  // An underscore or a run of blanks inside the name is refused, and the question comes again.
  EXPECT_EQ(pick(kEnd, kUp, kUp, kEnter, "a_b", kEnter, "a  ", "b", kEnter, "ann lee", kEnter),
            "U=ANN LEE");
  // A missing upload list does not end the picker: after the notice, kEnter picks another
  // function. Once the file exists, even empty, the same keys give UPEX.
  EXPECT_EQ(pick(kUp, kEnter, ExpectShown("UPLDLIST./DAT does not exist"), 'x', kEnter), "SCAN");
  Write(kUploadsFile, "");
  EXPECT_EQ(pick(kUp, kEnter), "UPEX");
}

}  // namespace
