/*
 * Runs the door statistics program inside the test process and checks what it printed, its
 * errorlevel and the bytes left in the door file. WriteDoors puts down a known file, Says runs a
 * command line and returns the text after the banner, and Calls reads the counts back. Input is
 * queued on the terminal before the run that uses it, and may include functions that check the
 * screen or the file at that point. Some tests hook file operations to make them fail or to start
 * a second process. The clock stands still at 09:05:07 on 5 March 2026, so whole files can be
 * compared.
 */
#include "doorstat/doorstat.h"

#include <sys/wait.h>
#include <unistd.h>

#include "lib/suite/shared_files.h"
#include "lib/text/numbers.h"
#include "lib/text/strings.h"
#include "platform/file_system.h"
#include "tests/support/board_test.h"
#include "tests/support/processes.h"

namespace {

using namespace std::string_literals;

const std::string kBanner = "Orvanta Door Statistics generator  v1.00\n";

class DoorStats : public BoardTest {
 protected:
  // "DOOR 1" and so on, each with ten times its number as calls.
  static void WriteDoors(int count) {
    std::vector<DoorRecord> doors(count);
    for (int n = 0; DoorRecord & door : doors) {
      // Members are set in the order written, so ++n has taken effect when 10 * n is worked out:
      // the third door gets number 3 and 30 calls. Dates are decimal ddmmyy and times hhmmss, so
      // 311299 is listed as 31/12/99 and 5 as 00:00:05.
      door = {.doorNumber = ++n, .doorCalls = 10 * n, .changeDate = 311299, .changeTime = 5};
      door.doorName.Set("DOOR " + Decimal(n));
      // Bytes other than zero, so that a change which loses or clears them shows when records are
      // compared.
      door.reserved.fill(7);
    }
    WriteBoardRecords("ORVDOOR.DAT", doors);
  }

  static std::vector<int> Calls() {
    std::vector<int> calls;
    for (const DoorRecord& door : ReadRecords<DoorRecord>(kDoorFile))
      calls.push_back(door.doorCalls);
    return calls;
  }

  // What the program printed after its banner.
  std::string Says(const std::string& commandLine) {
    // Even a refused command line has to end with errorlevel 0 here. Runs that should fail, or
    // that print no banner, go through Run directly.
    EXPECT_EQ(Run(doorstat::RunDoorStats, commandLine), 0);
    EXPECT_TRUE(terminal.output.starts_with(kBanner)) << terminal.output;
    return terminal.output.substr(kBanner.size());
  }

  // The check runs later, in the middle of the program's input, so it keeps copies of its
  // arguments. Doors stand on consecutive rows from row 2: for doors 22 to 43 the last is looked
  // for on row 2 + 43 - 22 = 23.
  auto ExpectPage(int first, int last, std::string prompt) {
    return [=, this] {
      EXPECT_EQ(terminal.TextAt(2, 2, 3), FormatUsing(first, "###"));
      EXPECT_EQ(terminal.TextAt(2 + last - first, 2, 3), FormatUsing(last, "###"));
      EXPECT_EQ(terminal.Row(24), ' ' + prompt);
    };
  }
};

TEST_F(DoorStats, AddsEachNameOnce) {
  EXPECT_EQ(Says("/A=Tradewars"), "■ Door (1), 'TRADEWARS' Added to file.\n");
  // A record takes 50 bytes: number 2, name 30, calls 4, date 4, time 4 and 6 reserved. Numbers
  // are stored low byte first, so 96 C4 is 50326 (05/03/26) and 8B 61 01 is 90507 (09:05:07). The
  // s suffix keeps the zero bytes, at which a plain literal would end.
  EXPECT_EQ(Read(kDoorFile), "\1\0"s + Pad("TRADEWARS", 30) +
                                 "\0\0\0\0\x96\xC4\0\0\x8B\x61\x01\0"s + std::string(6, '\0'));
  EXPECT_EQ(Says("-a=tradewars"), "! Door 'TRADEWARS' already on file.\n");
  EXPECT_EQ(Says("/A Chess"), "Format must be /A=<Door name>\n");

  // 31 characters, one more than the name field holds. What is stored ends in a blank that looks
  // like padding, and the second run must still recognise the name.
  const std::string longName = Repeat('X', 29) + " Y";
  EXPECT_THAT(Says("/A=" + longName), HasSubstr("(2)"));
  EXPECT_THAT(Says("/A=" + longName), HasSubstr("already on file"));
}

TEST_F(DoorStats, CountsAndResetsOnlyWhatIsAskedFor) {
  // 4294967297 is 2^32 + 1 and would count for door 1 if it were cut to 32 bits. For /R a zero or
  // no number means all doors, so text such as x, 0.4 or -1 must not be taken as 0, or every count
  // would be lost.
  const struct {
    const char *commandLine, *says;
    std::vector<int> calls;
  } cases[] = {
      {"/P1", "■ Door 1 Updated\n", {11, 20, 30}},
      {"-p 3", "■ Door 3 Updated\n", {10, 20, 31}},
      {"/P", "No Door number specified\n", {10, 20, 30}},
      {"/P4", "", {10, 20, 30}},
      {"/P0", "", {10, 20, 30}},
      {"/P4294967297", "", {10, 20, 30}},
      {"/R2", "■ Door 2 reset to 0 calls\n", {10, 0, 30}},
      {"/R", "■ All doors reset to 0 calls\n", {0, 0, 0}},
      {"/R0", "■ All doors reset to 0 calls\n", {0, 0, 0}},
      {"/R 00", "■ All doors reset to 0 calls\n", {0, 0, 0}},
      {"/Rx", "", {10, 20, 30}},
      {"/R0.4", "", {10, 20, 30}},
      {"/R-1", "", {10, 20, 30}},
      {"R", "", {10, 20, 30}},
      {"/C4", "? Door number 4 is invalid or not listed\n", {10, 20, 30}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.commandLine);
    // A new file for each case, so that the expected counts show that case's change alone.
    WriteDoors(3);
    EXPECT_EQ(Says(c.commandLine), c.says);
    EXPECT_EQ(Calls(), c.calls);
  }
}

TEST_F(DoorStats, RenamesWithoutKeepingOtherNodesWaiting) {
  WriteDoors(2);
  const std::string before = Read(kDoorFile);
  // Enter alone gives an empty name. It is used up by the first run, so the second one meets the
  // end of input.
  terminal.Feed(kEnter);
  EXPECT_EQ(Says("/C2"), "Type new description and press <Enter>\n■ Aborted\n");
  EXPECT_THAT(Says("/C2"), HasSubstr("■ Aborted")) << "at the end of input";
  EXPECT_EQ(Read(kDoorFile), before);

  // This runs while the program waits for the name. Opening the file for writing, with other
  // writers denied, succeeds only if the program is not holding it open at that moment.
  terminal.Feed([] { EXPECT_TRUE(OpenFile(kDoorFile, Access::ReadWrite, Sharing::DenyWrite)); },
                "Chess", kEnter);
  EXPECT_THAT(Says("/C2"), HasSubstr("■ Door 2 Changed successfully"));
  const DoorRecord door = ReadRecords<DoorRecord>(kDoorFile)[1];
  EXPECT_EQ(door.doorName.Text(), "CHESS");
  EXPECT_EQ(door.changeDate, 50326);
  EXPECT_EQ(door.reserved[5], 7);
  // A renamed door starts again from no calls, while its neighbour keeps its 10.
  EXPECT_THAT(Calls(), ElementsAre(10, 0));
}

TEST_F(DoorStats, RenamesOnlyToANameEndedByEnter) {
  WriteDoors(2);
  const std::string before = Read(kDoorFile);
  terminal.Feed("Ch");
  EXPECT_EQ(Says("/C2"), "Type new description and press <Enter>\n■ Aborted\n");
  EXPECT_EQ(Read(kDoorFile), before);

  // A failed read of the keyboard is not the end of input: it has to end the run with the error's
  // own code, 57, and not as an abort.
  terminal.Feed("Ch", DosError::DeviceIoError);
  EXPECT_EQ(Run(doorstat::RunDoorStats, "/C2"), 57);
  EXPECT_THAT(terminal.output, HasSubstr("■ Error 57 occured"));
  EXPECT_THAT(terminal.output, Not(HasSubstr("Changed")));
  EXPECT_EQ(Read(kDoorFile), before);
}

// On a terminal the usage starts at the top of a cleared screen, not in the flow under the title.
TEST_F(DoorStats, ShowsTheUsageOnAClearedScreen) {
  terminal.redirected = false;
  EXPECT_EQ(Says(""), "");
  EXPECT_EQ(terminal.Row(1), "Please specify one of the following..");
  EXPECT_EQ(terminal.Row(2), "");
  EXPECT_EQ(terminal.Row(3), "/A=<Door name>      :    Add <Door name> to door database");
  EXPECT_EQ(terminal.Row(10), "Parameters may not be mixed on the command line!");
}

TEST_F(DoorStats, WithNothingOnFile) {
  EXPECT_THAT(Says(""), HasSubstr("/E                  :    Export dorr data to text file\n"));
  EXPECT_EQ(Says("/S"), "Nothing to display\n");
  EXPECT_EQ(Says("/E"), "Nothing to display\n");
  EXPECT_FALSE(FileExists("ORVDOOR.*"));
  // This run leaves an empty door file behind. From here /E answers "Nothing to do", where without
  // a file it said "Nothing to display".
  EXPECT_EQ(Says("/X"), "");
  EXPECT_EQ(Read(kDoorFile), "");
  EXPECT_EQ(Says("/S"), "Nothing to display\n");
  EXPECT_EQ(Says("/E"), "Nothing to do\n");

  // Without the configuration the message comes with no banner before it, so Says cannot be used.
  Ignore(DeleteFile(kConfigFile));
  EXPECT_EQ(Run(doorstat::RunDoorStats, "/S"), 0);
  EXPECT_EQ(terminal.output, "Unable to locate Orvanta configuration file\n");
}

TEST_F(DoorStats, ExportsTheWholeRecords) {
  WriteDoors(3);
  // 140 bytes are two whole records of 50 and 40 bytes of a third. The rest of door 3 must be
  // neither counted nor exported.
  Write(kDoorFile, Read(kDoorFile).substr(0, 140));
  Says("/P2");
  EXPECT_EQ(Says("/P3"), "");
  EXPECT_EQ(Says("-E"), "■ 2 doors exported\n");
  EXPECT_EQ(Read("ORVDOOR.TXT"),
            "#  1 Name: DOOR 1                         Calls:    10 Last: 31/12/99 @00:00:05\r\n"
            "#  2 Name: DOOR 2                         Calls:    21 Last: 05/03/26 @09:05:07\r\n"
            "[END OF LIST]\r\n");
}

// A count too wide for its column is written whole, and pushes the rest of the line on.
// A count too wide for its column drops its separator, and then goes to millions, so that the
// line keeps to a caller's 79 columns.
TEST_F(DoorStats, ExportsACountTooWideForItsColumnShortened) {
  WriteDoors(3);
  auto doors = ReadRecords<DoorRecord>(kDoorFile);
  // The column is six wide. 123,456 needs seven, so it loses its comma; 2,147,483,647 is too long
  // even without commas and becomes 2,147M.
  doors[1].doorCalls = 123456;
  doors[2].doorCalls = 2'147'483'647;
  Write(kDoorFile, {reinterpret_cast<const char*>(doors.data()), doors.size() * sizeof doors[0]});
  EXPECT_EQ(Says("-E"), "■ 3 doors exported\n");
  EXPECT_THAT(Read("ORVDOOR.TXT"),
              HasSubstr("\r\n#  2 Name: DOOR 2                         Calls:123456 Last: "));
  EXPECT_THAT(Read("ORVDOOR.TXT"),
              HasSubstr("\r\n#  3 Name: DOOR 3                         Calls:2,147M Last: "));
  for (const std::string& line : ReadLines("ORVDOOR.TXT")) EXPECT_LE(line.size(), 79u) << line;
}

// From door 1000 the number takes its extra digit from the end of the name, padding or not, so that
// the calls and the date keep their columns.
TEST_F(DoorStats, ExportsADoorNumberedFromAThousandInTheLineOfTheOthers) {
  WriteDoors(1001);
  auto doors = ReadRecords<DoorRecord>(kDoorFile);
  // Exactly 30 characters, so the fourth digit of 1001 costs the name its last letter, while DOOR
  // 1000 loses only a blank.
  doors[1000].doorName.Set("THE LONGEST DOOR NAME THERE IS");
  Write(kDoorFile, {reinterpret_cast<const char*>(doors.data()), doors.size() * sizeof doors[0]});
  EXPECT_EQ(Says("-E"), "■ 1001 doors exported\n");
  const Lines lines = ReadLines("ORVDOOR.TXT");
  // One line for each door and the closing line. It has to be an ASSERT, as the lines are indexed
  // next.
  ASSERT_EQ(lines.size(), 1002u);
  EXPECT_EQ(lines[998],
            "#999 Name: " + Pad("DOOR 999", 30) + " Calls: 9,990 Last: 31/12/99 @00:00:05");
  EXPECT_EQ(lines[999],
            "#1000 Name: " + Pad("DOOR 1000", 29) + " Calls:10,000 Last: 31/12/99 @00:00:05");
  EXPECT_EQ(lines[1000],
            "#1001 Name: THE LONGEST DOOR NAME THERE I Calls:10,010 Last: 31/12/99 @00:00:05");
  for (const std::string& line : lines) EXPECT_LE(line.size(), 79u) << line;
}

TEST_F(DoorStats, ShowsEveryDoorOnSomePage) {
  const std::string more = "Press Any Key to continue";
  const std::string end = "End of list : Press HOME to relist, ESC to exit";
  WriteDoors(45);
  terminal.redirected = false;
  // The last page is filled up backwards: it shows doors 24 to 45, not just 44 and 45, so that 22
  // rows are in use. An ordinary key there changes nothing; only HOME starts the list again, after
  // which door 20 is on row 23.
  terminal.Feed(ExpectPage(1, 21, more), 'x', ExpectPage(22, 43, more), 'x',
                ExpectPage(24, 45, end), 'x', ExpectPage(24, 45, end), kHome, [&] {
                  EXPECT_EQ(terminal.Row(23),
                            "# 20 Name: DOOR 20                        Calls:   200 "
                            "Last: 31/12/99 @ 00:00:05");
                  EXPECT_EQ(terminal.AttributeAt(1, 80), 0x4E);
                  EXPECT_EQ(terminal.AttributeAt(24, 80), 0x4E);
                });
  Says("/S");
  // Checks that were never reached would otherwise pass unnoticed.
  EXPECT_TRUE(terminal.IsScriptDone());
}

TEST_F(DoorStats, ResetsEveryDoorInOneGoAndKeepsTheRest) {
  WriteDoors(2);
  const std::string rest = "half a door";
  Write(kDoorFile, Read(kDoorFile) + rest);
  EXPECT_EQ(Says("/R"), "■ All doors reset to 0 calls\n");
  // A reset sets the calls to zero and the date and time to now. The reserved bytes, and the
  // incomplete record after the last door, must come through unchanged.
  const std::string reset = "\0\0\0\0\x96\xC4\0\0\x8B\x61\x01\0"s + std::string(6, '\7');
  EXPECT_EQ(Read(kDoorFile),
            "\1\0"s + Pad("DOOR 1", 30) + reset + "\2\0"s + Pad("DOOR 2", 30) + reset + rest);
}

// A play on another node while every door is reset waits for the new file, and counts there.
TEST_F(DoorStats, APlayDuringAResetCountsAfterIt) {
  WriteDoors(3);
  pid_t player = -1;
  seam.beforeFileOperation = [&](FileOperation operation, std::string_view) {
    // Only the first rename starts the other player; player is no longer negative after that.
    if (operation != FileOperation::Rename || player >= 0) return DosError::None;
    player = fork();
    if (player == 0) {
      close_range(3, ~0U, 0);  // the files that the reset holds are its own
      // The comparison is the exit status, so 1 means success here. _exit keeps the child from
      // running the test program's own exit handlers.
      _exit(RunCommand("orvdstat /P2").output.ends_with("■ Door 2 Updated\n"));
    }
    usleep(200'000);  // long enough for it to find the file held
    return DosError::None;
  };
  Says("/R");
  seam.beforeFileOperation = {};
  int status = 0;
  ASSERT_EQ(waitpid(player, &status, 0), player);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_THAT(Calls(), ElementsAre(0, 1, 0));
}

// Only the end of the door file ends a list of its doors.
TEST_F(DoorStats, EndsEveryFunctionAtAFailedReadOfTheDoorFile) {
  WriteDoors(2);
  const std::string before = Read(kDoorFile);
  for (const char* commandLine : {"/S", "/E", "/A=CHESS", "/P2", "/R", "/R2", "/C2"}) {
    SCOPED_TRACE(commandLine);
    // Only /C2 asks for a name. With one waiting, it cannot end as an abort before the failed read
    // is met.
    terminal.Feed("Chess", kEnter);
    FailOn(FileOperation::Read, "ORVDOOR.DAT", DosError::DeviceIoError);
    EXPECT_EQ(Run(doorstat::RunDoorStats, commandLine), 57);
    // The failure must end with the run, as the checks below read the same file.
    seam.beforeFileOperation = {};
    EXPECT_THAT(terminal.output, HasSubstr("■ Error 57 occured"));
    EXPECT_EQ(Read(kDoorFile), before);
    EXPECT_FALSE(FileExists("ORVDOOR.TXT"));
  }
}

TEST_F(DoorStats, AFailureLeavesTheDoorsAsTheyWereOrAsAsked) {
  for (const char* commandLine : {"/P2", "/A=CHESS", "/R"}) {
    WriteDoors(2);
    const std::string before = Read(kDoorFile);
    // An undisturbed run shows what the finished file looks like, and the old contents are then
    // put back for the runs with faults.
    Says(commandLine);
    const std::string after = Read(kDoorFile);
    Write(kDoorFile, before);
    ForEachFault([&] { return Run(doorstat::RunDoorStats, commandLine); },
                 [&](const Outcome& outcome) {
                   // Only a run that did all that was asked may end with errorlevel 0.
                   if (!outcome.killed && outcome.errorlevel == 0) {
                     EXPECT_EQ(Read(kDoorFile), after);
                   } else if (!outcome.killed) {
                     EXPECT_EQ(outcome.errorlevel, DosErrorCode(outcome.injected));
                   }
                   // Also holds for a killed run: the file is wholly old or wholly new, never a
                   // mixture.
                   EXPECT_THAT(Read(kDoorFile), testing::AnyOf(before, after));
                   // The next run must work as usual, whatever the interrupted one left behind.
                   EXPECT_EQ(Says("/P1"), "■ Door 1 Updated\n");
                 });
  }
}

}  // namespace
