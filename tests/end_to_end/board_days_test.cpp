// Three days in a board's life, across a month's end, with the programs as they are installed.
#include <fstream>

#include "lib/host/file_base.h"
#include "lib/text/strings.h"
#include "platform/file_system.h"
#include "tests/support/board_test.h"
#include "tests/support/processes.h"

namespace {

namespace fs = std::filesystem;

using testing::AllOf;
using testing::StartsWith;

// Lives through the three days with the installed programs, each started as a separate process
// under a faked date. The constructor builds the board and installs the programs, Do runs one
// command and the Tmux methods work the shell by its keys. All of them take the day from date_, so
// the test moves time on by changing it. The steps build on each other's files and cannot be
// reordered.
class BoardDays : public BoardTest {
 protected:
  BoardDays() {
    // With these gone, the shell has to go through its first set-up, which SetUpAndConfigure
    // expects.
    fs::remove("ORVANTA.CFG");
    fs::remove("ORVANTA.LNG");
    BuildBoard({
        .fileAreas = {{"Utilities",
                       {{"FRESH.ZIP", 10240, {2026, 1, 1}, 3, "Came in January", "Ann Lee"},
                        {"STALE.ZIP", 2048, {1995, 3, 5}, 0, "Nobody wants it", "Bo Ray"}}},
                      {"Games", {{"CHESS.ZIP", 4096, {1995, 3, 5}, 70, "A classic", "Ann Lee"}}},
                      {}},
        .messageAreas = {{"Chatter", 0}, {"Echo", 30}},
        .users = {{.name = "Ann Lee", .born = {2010, 6, 1}, .calls = 150},
                  {.name = "Bo Ray", .born = {1996, 6, 1}, .calls = 3}},
        .callsYesterday = {{1, 14400, 2350, 10}, {2, 28800, 1200, 1245}},
        .downloadsToday = {{"CHESS.ZIP", "Bo Ray", 5}},
        .withDownloads = true,
    });
    MakeDirectories("C:\\EZY\\SCREENS");
    MakeDirectories("C:\\DELETED");
    Write("NEWS.TXT", "14;9;7\r\n/31-01-26/Fresh\r\nStays\r\n/24-01-26/Stale\r\nGoes\r\n");
    // The node hears from us on the first of the month, and only then.
    Write("ORVANTA.NOT", "01\r\n3:640/200\r\n");
    // Adds each argument in brackets to SENT, which shows where one ends and the next begins. As
    // it appends, a second call would show too, and without a call there is no file.
    std::ofstream("EzyNet") << "#!/bin/sh\nprintf '[%s]' \"$@\" >>SENT\n";
    fs::permissions("EzyNet", fs::perms::owner_all);
    // Comes after the files are written, so that the programs meet names whose case differs from
    // the one they ask for.
    MixCase(Native("EZY"));
    MixCase(Native("FILES"));

    SetVariable("BUILD", BuiltSuiteDir().parent_path());
    EXPECT_EQ(RunCommand("cmake --install \"$BUILD\" --prefix .").errorlevel, 0);
    // Tells faketime to leave the time stamps of files as they are.
    SetVariable("NO_FAKE_STAT", "1");
    // The sanitizer would rather be loaded before the library that sets the clock.
    SetVariable("ASAN_OPTIONS", "verify_asan_link_order=0");
  }

  // FILES.EZY becomes Files.ezy.
  static void MixCase(const fs::path& path) {
    if (fs::is_directory(path)) {
      // The entries are collected before any is renamed, since renaming while a directory is being
      // read can skip or repeat some. They are done before the directory itself, because their
      // paths still hold its old name.
      for (const fs::path& entry : std::vector<fs::path>(fs::directory_iterator(path), {})) {
        MixCase(entry);
      }
    }
    std::string name = path.filename();
    for (size_t i = 1; i < name.size(); ++i) name[i] = std::tolower(name[i]);
    fs::rename(path, path.parent_path() / name);
  }

  std::string Today(const std::string& command) const {
    // The ./ belongs to the program's name, so a command must start with that and not with a
    // variable or a path.
    return "faketime '" + date_ + " 04:00:00' ./" + command;
  }

  void Do(const std::string& command) const {
    const Finished finished = RunCommand(Today(command));
    EXPECT_EQ(finished.errorlevel, 0) << command << '\n' << finished.output;
    // Output that does not go to a terminal must hold no escape sequences.
    EXPECT_THAT(finished.output, Not(HasSubstr("\x1b")));
  }

  void OpenShell(Tmux& tmux, const std::string& words = "") const {
    // Clearing first keeps text of an earlier visit from satisfying the wait. The echo prints the
    // errorlevel once the shell has ended, and "level 0" is what the callers wait for.
    tmux.TypeLine("clear; " + Today("orvshell ") + words + "; echo level $?");
    tmux.WaitFor("Message areas");
  }

  void SetUpAndConfigure(Tmux& tmux) const;
  void LiveOneDay(int messages) const;
  void CleanUpAndMoveAnArea(Tmux& tmux) const;
  void ReadTheHistory(Tmux& tmux) const;

  std::string date_ = "2026-01-30";
};

void BoardDays::SetUpAndConfigure(Tmux& tmux) const {
  OpenShell(tmux, "/SETUP");
  tmux.Press("Enter F2 M-c");
  tmux.TypeLine("Night Owl");
  tmux.Press("Enter");
  // Upgrade users; the screens directory; from level 10 to 20 at 100 calls.
  tmux.Press("Down Down Down Enter Down Down Down Down Down Down y Enter");
  tmux.Press("NPage Down Down Down Down Down Down M-c");
  tmux.TypeLine("c:\\ezy\\screens");
  tmux.Press("NPage NPage 1 0 Enter 2 0 Enter Down Down Down 1 0 0 Enter F10");
  // Waits for the save to finish before leaving, as the days that follow depend on these settings.
  tmux.WaitFor("[Saved]");
  tmux.Press("Escape");
  tmux.WaitFor("Night Owl");
  tmux.Press("Escape");
  tmux.WaitFor("Congratulations on choosing Orvanta!\nlevel 0");
}

void BoardDays::LiveOneDay(int messages) const {
  // Replaces the headers of area 1, so the argument is the area's total for that day and is not
  // added to the day before.
  WriteBoardRecords(MessageHeaderFileName(kBoardMessageBase, 1),
                    std::vector<MessageHeaderRecord>(messages));
  // Door 1 is played twice and door 2 once a day. The second orvhist must add nothing: the exports
  // at the end have one line for each day.
  for (const char* command :
       {"orvdstat /P1", "orvdstat /P1", "orvdstat /P2", "orvanta", "orvhist", "orvhist",
        "orvmisc /TRIM 1", "orvmisc POINT AGE DIRS DOOR LIST PURGE MSGD FILD STAT 3"}) {
    Do(command);
  }
}

void BoardDays::CleanUpAndMoveAnArea(Tmux& tmux) const {
  OpenShell(tmux);
  tmux.Press("Left Enter");
  tmux.WaitFor("level 0");
  EXPECT_THAT(Read("OrvClean.Res"), HasSubstr("STALE.ZIP"));
  EXPECT_TRUE(fs::exists(Native("DELETED/STALE.ZIP")));
  // The archive is looked for under the spelling MixCase gave it, and has to be gone from there
  // once it is in DELETED.
  EXPECT_FALSE(fs::exists(Native("Files/1/Stale.zip")));

  OpenShell(tmux);
  // Moves Utilities from area 1 to area 3, which the constructor left empty.
  tmux.Press("Down Down Down Down Down Enter M-m Down Down Enter");
  tmux.WaitFor("Area number: 3");
  tmux.Press("Escape Left Up Enter");
  tmux.WaitFor("level 0");
  EXPECT_FALSE(FileExists("ORVANTA.NOW"));
}

void BoardDays::ReadTheHistory(Tmux& tmux) const {
  // Has to run before the test reads the .ASC files, and leaves the shell with errorlevel 0.
  OpenShell(tmux);
  tmux.Press("Right Up Enter");
  tmux.WaitFor("Feb 2026");
  tmux.Press("Left M-e");
  tmux.WaitFor("31     2     1    1");

  tmux.Press("Escape Up Enter");
  tmux.WaitFor("Selected Date:  Sun 01-Feb-2026");
  tmux.Press("Left M-e");
  tmux.WaitFor("Selected Date:  Sat 31-Jan-2026");

  tmux.Press("Escape Up Enter M-e Left M-p Enter");
  tmux.WaitFor("Area: Chatter");
  tmux.WaitFor("30      10     200");
  tmux.WaitFor("31      20     200");
  tmux.Press("Escape Escape");
  tmux.WaitFor("level 0");
}

TEST_F(BoardDays, FromSetUpToTheHistoryExports) {
  Tmux tmux;
  SetUpAndConfigure(tmux);
  // Dragons becomes door 1 and Traders door 2. Both must exist before the first day, as a count
  // for an unknown door changes nothing and still ends with errorlevel 0.
  Do("orvdstat /A=Dragons");
  Do("orvdstat /A=Traders");

  LiveOneDay(10);
  // Ann Lee's 150 calls are past the 100 set in the configuration, Bo Ray's 3 are not.
  EXPECT_EQ(ReadRecords<UserRecord>("\\EZY\\USERS.BBS")[0].securityLevel, 20);
  EXPECT_EQ(ReadRecords<UserRecord>("\\EZY\\USERS.BBS")[1].securityLevel, 10);
  EXPECT_THAT(Read("\\EZY\\SCREENS\\ORVSTAT.ASC"), HasSubstr("Night Owl"));

  date_ = "2026-01-31";  // the new file is 30 days old, the older news 7
  LiveOneDay(20);
  EXPECT_THAT(Read("NEWFILES.LST"), HasSubstr("FRESH.ZIP        10k 01/01/26 [   3] Came in"));
  EXPECT_THAT(Read("NEWS.TXT"), HasSubstr("Goes"));

  EXPECT_FALSE(FileExists("SENT"));

  date_ = "2026-02-01";
  LiveOneDay(40);
  EXPECT_EQ(Read("SENT"), "[-LIST][-U3:640/200]");
  // FRESH.ZIP is now 31 days old and drops out, though it was listed at 30. The news of 24 January
  // goes in the same way at 8 days, after staying at 7.
  EXPECT_THAT(Read("NEWFILES.LST"), Not(HasSubstr("FRESH.ZIP        10k")));
  EXPECT_EQ(Read("NEWS.TXT"), "14;9;7\r\n/31-01-26/Fresh\r\nStays\r\n");
  EXPECT_THAT(Read("ORVANTA.LOG"),
              AllOf(StartsWith("-------- Sat 31 Jan 2026"), Not(HasSubstr("30 Jan"))));
  Do("orvdstat /E");
  // Two plays a day for three days.
  EXPECT_THAT(Read("ORVDOOR.TXT"), HasSubstr(Pad("DRAGONS", 30) + " Calls:     6 Last: 01/02/26"));

  CleanUpAndMoveAnArea(tmux);
  EXPECT_THAT(Read("ALLFILES.LST"),
              AllOf(HasSubstr("Area   3: Utilities"), HasSubstr("Came in January"),
                    Not(HasSubstr("Area   1")), Not(HasSubstr("STALE.ZIP"))));
  // The headers and their texts are found whatever their case, and only the moved area's old
  // number has none.
  Do("orvmisc /CLEAN");
  for (int area : {1, 2, 3}) {
    for (const std::string& name :
         {FileAreaHeaderName(kBoardFileBase, area), AreaHeaderFileName(kBoardFileBase, area)}) {
      EXPECT_EQ(FileExists(name), area != 1) << name;
    }
  }
  // The name reaches the program as two words and has to be joined again. The two files are
  // FRESH.ZIP and CHESS.ZIP.
  Do("orvmisc /UPEX /U=Ann Lee");
  EXPECT_THAT(Read("UPLDLIST.TXT"), StartsWith("[2 files uploaded by: ANN LEE]"));

  ReadTheHistory(tmux);
  // Dates are numbers, so the first of February loses its leading zero and is padded with a blank.
  EXPECT_THAT(ReadLines("USERHIST.ASC"), ElementsAre("300126,    1,    1,    0,    0,    0,    2",
                                                     "310126,    1,    1,    0,    0,    0,    2",
                                                     " 10226,    1,    1,    0,    0,    0,    2"));
  // 20 and 45 match the minutes of the two calls given to BuildBoard: 23:50 to 00:10, past
  // midnight, and 12:00 to 12:45.
  EXPECT_THAT(Read("CALLERS.ASC"), StartsWith("300126,    1,    1,    0,    0,    0,    0,    0,"
                                              "    0,    0,   20,   45,"));
  EXPECT_THAT(ReadLines("MSGBASE.ASC"),
              ElementsAre("    1,    3,  200,   10,300126", "    2,    4,  200,   30,300126",
                          "    1,    5,  200,   20,310126", "    2,    6,  200,   30,310126",
                          "    1,    0,  200,   40, 10226", "    2,    0,  200,   30, 10226"));

  // The board's own files have kept their spelling, and gained no twins.
  for (const char* name : {"FILES.EZY", "USERS.BBS", "FILEBASE", "SCREENS"}) {
    // fs::exists goes by the exact spelling, so a file made anew in capitals beside the old one
    // would be found here.
    EXPECT_FALSE(fs::exists(Native("Ezy") / name)) << name;
  }
}

}  // namespace
