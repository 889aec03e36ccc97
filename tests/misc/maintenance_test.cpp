// The start-up, the command line, and the functions that have no folder of their own.
#include <fstream>

#include "lib/suite/shared_files.h"
#include "tests/misc/misc_test.h"

namespace {

namespace fs = std::filesystem;

// Each of the three command lines is asked for help or names no function, and each must return 0.
// Rows 4 to 20 hold one word each, read from nine columns beginning at column 4, so a word that
// moves, changes or swaps places fails here. ORVANTA.LOG must still be absent after the three
// runs, so showing the help must come before anything that logs.
TEST_F(MiscTest, UsageListsTheWordsAsThePickerNeedsThemAndLogsNothing) {
  for (const char* line : {"", "  ", "/stat /?"}) {
    EXPECT_EQ(Misc(line), 0);
    Lines words;
    for (int row = 4; row <= 20; ++row) {
      words.push_back(TrimRight(terminal.TextAt(row, 4, 9)));
      EXPECT_LE(terminal.Row(row).size(), 3u + 57);
    }
    EXPECT_THAT(words,
                ElementsAre("SCAN", "CLEAN", "FBCL TEST", "POINT", "AGE", "DIRS", "DOOR", "LIST",
                            "PURGE", "NEWS", "MSGD", "FILD", "STAT", "TRIM", "U=", "VIEW", "UPEX"));
    EXPECT_EQ(terminal.AttributeAt(1, 1), 0x4E);
  }
  EXPECT_FALSE(FileExists("ORVANTA.LOG"));
}

// The expected labels stand in the order in which the functions run, which is not that of the
// command line: "fild upstats -clean" logs CLEAN, STAT, then FILEDUMP. A word can also sit inside
// another, as STAT does in "upstats", while the value of U= is not searched, so that "u=point"
// starts no POINT.
TEST_F(MiscTest, WordsChooseTheFunctions) {
  BuildBoard({.fileAreas = {{"Games"}}});
  const struct {
    const char *line, *labels;
  } cases[] = {
      {"nothing", ""},
      {"/scan 1", "SCAN"},
      {"-SCAN", "SCAN"},
      {"-SCAN 1", ""},
      {"clean /trim", ""},
      {"fild upstats -clean", "CLEAN STAT FILEDUMP"},
      {"/STAT /FBCL TEST", "CLEAN UP"},
      {"/purge", "NEWS"},
      {"/u=alistair fbcl /?", "UPLOAD"},
      {"list u=point", "UPLOAD LIST"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Misc(c.line), 0) << c.line;
    std::string labels;
    for (const std::string& text : Logged()) {
      // Position 1 skips the mark but keeps the blank behind it: "■ LIST: 0 messages" gives "
      // LIST". The blanks part the labels when they are joined, and TrimLeft takes off the first
      // one.
      const std::string label = text.substr(1, text.find(':') - 1);
      // Lines that follow one another under the same label count once, so the number of lines a
      // function logs does not matter here.
      if (!labels.ends_with(label)) labels += label;
    }
    EXPECT_EQ(TrimLeft(labels), c.labels) << c.line;
  }
}

// One missing file can end in different ways, depending on the function that needs it. Without
// FILEPATH.EZY, /CLEAN and /DIRS print a message and return 0, but /FBCL ends with errorlevel 53.
TEST_F(MiscTest, MissingFilesEndWithTheirMessages) {
  const struct {
    const char *removed, *line, *message;
    int errorlevel;
  } cases[] = {
      {"ORVANTA.CFG", "/SCAN", "? Orvanta configuration file not found", 0},
      {"ORVANTA.LNG", "/SCAN", "■ Unable to locate langauge file", 0},
      {"\\EZY\\FILEPATH.EZY", "/CLEAN", "? Unable to locate FILEPATH.EZY. Cannot continue", 0},
      {"\\EZY\\FILEPATH.EZY", "/DIRS", "Unable to locate FILEPATH.EZY. Aborted.", 0},
      {"\\EZY\\FILEPATH.EZY", "/FBCL", "0100:0062", 53},
      {"\\EZY\\CONSTANT.EZY", "/FBCL", "■ CLEAN UP: Unable to locate CONSTANT.EZY", 0},
      {"\\EZY\\CONFIG.EZY", "/FBCL", "Ezycom configuration file CONFIG.<node>", 0},
      {"\\EZY\\FILEBASE\\AREA1\\FLH00001.BBS", "/FBCL", "0100:0174", 53},
      {"\\EZY\\CONFIG.EZY", "/VIEW", "■ Unable to locate Ezycom Configuration file", 0},
      {"\\EZY\\FILES.EZY", "/UPEX", "  type ORVMISC /U=<user_name>", 0},
      {"\\EZY\\FILES.EZY", "/FILD", "■ Could not open FILES.EZY", 53},
      {"\\EZY\\USERSEXT.BBS", "/STAT", "0100:0020", 53},
      {"\\EZY\\USERSEXT.BBS", "/AGE", "0100:0007", 53},
      {"\\EZY\\USERS.BBS", "/POINT", "One or more Ezycom user files missing.", 0},
  };
  BuildBoard({.fileAreas = {{"Games"}}});
  const Snapshot whole = TakeSnapshot();
  for (const auto& c : cases) {
    // Restored before each case, so that one file at a time is missing and whatever the last run
    // wrote is gone.
    RestoreSnapshot(whole);
    // An assertion, because a case whose file was not there to delete would prove nothing.
    ASSERT_EQ(DeleteFile(c.removed), DosError::None);
    EXPECT_EQ(Misc(c.line), c.errorlevel) << c.line;
    EXPECT_THAT(terminal.output, HasSubstr(c.message));
  }
}

// The clock stands at 3 January 2000, so seven days back is 27 December 1999. The recent run lies
// exactly on that limit and the old one a day before it, which makes an error of one day visible
// in either direction.
class TrimTest : public MiscTest {
 protected:
  // The two texts are declared below the constructor but are ready for use in its body, since
  // members are initialised before the body runs.
  TrimTest() {
    seam.now->date = {2000, 1, 3};
    Write("ORVANTA.LOG", kOld + kRecent);
  }

  const std::string kOld = " \r\n-------- Sun 26 Dec 1999, Orvanta\r\n* 01:00  old\r\n \r\n";
  const std::string kRecent = "-------- Mon 27 Dec 1999, Orvanta\r\n* 01:00  recent\r\n";
};

TEST_F(TrimTest, KeepsTheRunsOfTheLastDays) {
  EXPECT_EQ(Misc("/trim 7"), 0);
  EXPECT_EQ(terminal.output, "Trimming ORVANTA.LOG to 7 days or less..\n");
  // The old run goes together with the blank line before it and the one after it. The 9 lines read
  // are the four of kOld, the two of kRecent, and three that this run had already added: a blank
  // one, its heading and the "Start trimming" line.
  EXPECT_EQ(Read("ORVANTA.LOG"), kRecent +
                                     " \r\n-------- Mon 03 Jan 2000, OrvMisc V1.00ß\r\n"
                                     "* 09:05  ■ TRIM: Start trimming Orvanta Log file\r\n"
                                     "* 09:05  ■ TRIM: 9 lines read, 6 lines written\r\n"
                                     "* 09:05  ■ TRIM: Log file successfully trimmed\r\n");
  // Without a number the limit moves up to today: the run of 27 December, which seven days had
  // kept, is now gone and the log opens with today's heading.
  Misc("-TRIM");
  EXPECT_EQ(ReadLines("ORVANTA.LOG")[0], "-------- Mon 03 Jan 2000, OrvMisc V1.00ß");
}

// The recent run's heading lies across the end of the first piece that is read.
TEST_F(TrimTest, KeepsALogLargerThanItReadsAtOnce) {
  // The old run comes to 65,530 bytes: kOld, the two of "* ", the filler and the two that end the
  // line, which is why 4 is taken off. The next heading therefore begins 6 bytes short of 65,536
  // and lies across that mark.
  const std::string old = kOld + "* " + std::string(65'530 - kOld.size() - 4, 'o') + "\r\n";
  std::string recent = kRecent + "\r\n";
  while (recent.size() < 200'000) recent += "* 01:00  " + std::string(70, 'r') + "\r\n";
  Write("ORVANTA.LOG", old + recent);
  EXPECT_EQ(Misc("/TRIM 7"), 0);
  const std::string log = Read("ORVANTA.LOG");
  // The kept run must come back byte for byte, including the empty line after kRecent, and this
  // run's own lines must follow it directly.
  EXPECT_TRUE(log.starts_with(recent + " \r\n-------- Mon 03 Jan 2000, OrvMisc V1.00ß\r\n"
                                       "* 09:05  ■ TRIM: Start trimming Orvanta Log file\r\n"));
  EXPECT_THAT(log, EndsWith("* 09:05  ■ TRIM: Log file successfully trimmed\r\n"));
}

// The first log above, which counts 9 lines read and 6 written, with a million more in its kept
// run.
TEST_F(TrimTest, CountsALogOfAMillionLinesWhole) {
  std::string lines;
  // A count of 16 bits would have wrapped long before a million.
  for (int n = 0; n < 1'000'000; ++n) lines += "* 01:00  recent\r\n";
  Write("ORVANTA.LOG", kOld + kRecent + lines);
  EXPECT_EQ(Misc("/trim 7"), 0);
  EXPECT_THAT(ReadLines("ORVANTA.LOG"),
              testing::Contains("* 09:05  ■ TRIM: 1000009 lines read, 1000006 lines written"));
}

TEST_F(TrimTest, KeepsWritersOutWhileItReadsAndNeverTakesAnUnreadLogForEmpty) {
  // The hook is called ahead of file operations and answers for them. At a read of the log it
  // first tries to open the log for writing, which must be refused while the trim has it open, and
  // then makes the read itself fail. The errorlevel must be 57, and the log must still hold both
  // runs, not be replaced as if nothing had been in it.
  seam.beforeFileOperation = [](FileOperation operation, std::string_view path) {
    if (operation != FileOperation::Read || !path.ends_with(".LOG")) return DosError::None;
    EXPECT_EQ(OpenFile(path, Access::Write).Error(), DosError::SharingConflict);
    return DosError::DeviceIoError;
  };
  EXPECT_EQ(Misc("/TRIM 7"), 57);
  // Taken out before the test reads the log, so that the hook cannot fail that read too.
  seam.beforeFileOperation = {};
  EXPECT_TRUE(Read("ORVANTA.LOG").starts_with(kOld + kRecent));
}

// The trim is run with a fault at one point after another. It either is killed there or returns
// the code of the injected error.
TEST_F(TrimTest, LosesNothingWhereverItFails) {
  ForEachFault(
      [&] { return Misc("/TRIM 7"); },
      [&](const Outcome& outcome) {
        EXPECT_TRUE(outcome.killed || outcome.errorlevel == DosErrorCode(outcome.injected));
        const std::string log = Read("ORVANTA.LOG");
        // There are two states in which the log may be found: not yet trimmed, with both runs, or
        // trimmed, with the recent one first. A log cut short or missing fits neither.
        EXPECT_TRUE(log.starts_with(kOld + kRecent) || log.starts_with(kRecent));
        // A run without a fault must be able to go on from either state and clear away the work
        // file that a killed run may have left.
        EXPECT_EQ(Misc("/TRIM 7"), 0);
        EXPECT_TRUE(Read("ORVANTA.LOG").starts_with(kRecent));
        EXPECT_FALSE(FileExists("ORVANTA.$$$"));
      });
}

TEST_F(MiscTest, ListSendsOnItsDayWithoutAShell) {
  // The first line that is neither a comment nor begins with a blank gives the day, here the
  // fifth, and the others are entries. The last entry is one that a shell would expand, which
  // shows below whether a shell was involved.
  Write("ORVANTA.NOT", "; day\r\n05\r\n comment\r\n3:640/200  -X\r\n$(date);*\r\n");
  Misc("/LIST");
  EXPECT_THAT(Logged()[1], HasSubstr("not sent to: 3:640/200  -X"));
  EXPECT_EQ(Logged()[3], "■ LIST: 0 messages created");

  std::ofstream("ezyNET") << "#!/bin/sh\nprintf '[%s]' \"$@\" >>SENT; exit 3\n";
  fs::permissions("ezyNET", fs::perms::owner_all);
  EXPECT_EQ(Misc("/LIST"), 0);
  // An entry is split at its blanks, which makes "-X" an argument of its own, and "$(date);*"
  // arrives unexpanded.
  EXPECT_EQ(Read("SENT"), "[-LIST][-U3:640/200][-X][-LIST][-U$(date);*]");
  EXPECT_EQ(Logged()[2], "■ LIST: Status message sent to: $(date);*");
  EXPECT_EQ(Logged()[3], "■ LIST: 2 messages created");

  // The date is 5 March 2026, but a day written as "5" does not match it where "05" did. A day of
  // 45 is taken as 01.
  const std::pair<const char*, const char*> unsent[] = {
      {"5\r\n1:2/3\r\n", "■ LIST: Messages not sent because date is not 5-03-2026"},
      {"45\r\n1:2/3\r\n", "■ LIST: Messages not sent because date is not 01-03-2026"},
      {"", "■ LIST: There are no entries in control file to process"},
  };
  for (const auto& [list, message] : unsent) {
    Write("ORVANTA.NOT", list);
    Misc("/LIST");
    EXPECT_EQ(Logged()[1], message);
  }
}

TEST_F(MiscTest, CleanDeletesOnlyWhatWasAgreedOrOrphaned) {
  const BoardFileArea blank{.name = "Blank", .downloadPath = ""};
  // Numbers count from 1. Areas 2 to 4 and 6 to 8 have a name but no download path, so the user is
  // asked about them; area 5 is empty and its files go without a question.
  BuildBoard({.fileAreas = {{"Used"}, blank, blank, blank, {}, blank, blank, blank}});
  for (int area = 1; area <= 8; ++area) Write(AreaHeaderFileName(kBoardFileBase, area), "text");
  // Gives the numbers of the areas whose file still exists. The naming function is a parameter, so
  // that the headers and the texts can be checked in the same way.
  const auto left = [](auto nameOf) {
    std::string areas;
    for (int n = 1; n <= 8; ++n) areas += FileExists(nameOf(kBoardFileBase, n)) ? Decimal(n) : "";
    return areas;
  };
  FailOn(FileOperation::Delete, "FLH00006.BBS", DosError::AccessDenied);
  // The answers go to areas 2, 3, 4 and 6: yes, no, Enter, which keeps the files, and yes. The
  // deletion for area 6 then fails, and at area 7 the input has run out, which aborts the run.
  terminal.Feed("yn", kEnter, "Y");
  EXPECT_EQ(Misc("/CLEAN /DIRS"), 0);
  EXPECT_EQ(left(FileAreaHeaderName), "134678");
  // The texts must match the headers: where the header of area 6 could not be deleted, its text
  // stays as well.
  EXPECT_EQ(left(AreaHeaderFileName), "134678");
  EXPECT_EQ(CountMatches(terminal.output, " Deleted"), 1);
  EXPECT_THAT(terminal.output, HasSubstr("FLH00006.BBS failed, Error = 75"));
  EXPECT_THAT(terminal.output, EndsWith("(Y/n/a) \nProcessing aborted\n"));
  // The last line is still from CLEAN, so after an abort /DIRS is not run.
  EXPECT_EQ(Logged().back(), "CLEAN: C:\\EZY\\FILEBASE\\AREA1\\FL00005.ASC deleted");

  // Areas beyond the end of the path file have no known path, blank or otherwise.
  fs::resize_file(Native("EZY/FILEPATH.EZY"), 256 + 200);
  fs::remove(Native("EZY/CONSTANT.EZY"));
  // Answers are waiting, so an area wrongly taken for a blank one would lose its files and be
  // missed in the next check.
  terminal.Feed("yyy");
  Misc("/CLEAN");
  EXPECT_EQ(left(FileAreaHeaderName), "134678");
  EXPECT_THAT(terminal.output,
              EndsWith("Area 400 located at C:\\EZY\\FILEBASE\\AREA4\\FLH00400.BBS\n"
                       "Processing completed.\n"));
}

TEST_F(MiscTest, AreaLists) {
  Board board{.fileAreas = {{"Games", {}, 'G', 40000}, {}, {"Art"}},
              .messageAreas = {{"Chat", 1, -5}}};
  // With 52 areas the list fills its first page exactly.
  board.fileAreas.resize(52);
  BuildBoard(board);
  auto areas = ReadRecords<FileAreaRecord>("\\EZY\\FILES.EZY");
  // Method 8 is shown as RAR, while 9 has no name and leaves the column blank.
  areas[0].conversionMethod = 8;
  areas[0].dumpedMinAge = 18;
  areas[1].conversionMethod = 9;
  WriteBoardRecords("\\EZY\\FILES.EZY", areas);
  EXPECT_EQ(Misc("DIRS MSGD FILD"), 0);

  // Areas 1 and 3 have names and give a line each; the 50 unnamed ones are read but not written.
  EXPECT_EQ(Read("FILES.DIR"), "C:\\FILES\\1\r\nC:\\FILES\\3\r\n");
  EXPECT_EQ(Logged()[1], "■ DIRS: 52 lines read, 2 entries written");
  EXPECT_THAT(
      ReadLines("ORVMDUMP.LST"),
      ElementsAre("\f",
                  "Board Area Name                     AreaGrp MgrGrp ReadSec WriteSec MaxMess",
                  "    1 Chat                              A      A        10      10      -5", " ",
                  "              List created by Orvanta V1.00ß"));
  const Lines list = ReadLines("ORVFDUMP.LST");
  ASSERT_EQ(list.size(), 58u);
  EXPECT_EQ(list[2], "    1  Games                             G      40000     18     RAR  ");
  EXPECT_EQ(list[3], "    2  -                                 *          0      0      ");
  EXPECT_EQ(list[54] + list[55], '\f' + list[1]);
  EXPECT_THAT(terminal.output, HasSubstr("■ FILEDUMP: 52 lines written to file base list"));
}

TEST_F(MiscTest, DoorGraph) {
  // Writes one door for each count, runs the graph and returns its plain form; the ANSI form of
  // the same run stays on disk for ReadAnsi.
  const auto graphOf = [this](std::vector<int32_t> calls) {
    std::vector<DoorRecord> doors;
    for (int32_t count : calls)
      doors.emplace_back(DoorRecord{.doorCalls = count}).doorName.Set("Door");
    WriteBoardRecords(kDoorFile, doors);
    EXPECT_EQ(Misc("/DOOR"), 0);
    return ReadLines("DOORGRPH.ASC");
  };
  const auto row = [](std::string bar) { return Pad("Door", 30) + " ├" + Pad(bar, 40) + '┤'; };
  EXPECT_THAT(
      graphOf({40, 10, 11, -3}),
      ElementsAre("09:05:07                      Door Usage Graph                    OrvMisc v1.00",
                  Repeat('─', 79), Blanks(31) + "┌┬───┬───┬───┬───┬───┬───┬───┬───┬───┬───┐",
                  row(Repeat('█', 40)), row("██████████▌"), row("███████████"), row(""),
                  Blanks(31) + "└┼───┼───┼───┼───┼───┼───┼───┼───┼───┼───┤",
                  Blanks(34) + " 4     12     20     28     36    40"));
  const Lines ansi = ReadAnsi("DOORGRPH.ANS");
  EXPECT_EQ(ansi[0], Pad("09:05:07", 29) + Pad("~[1;37m Door Usage Graph", 37) + "OrvMisc v1.00");
  // Row 6 is the fourth door. Its count of -3 gives an empty bar, not an error.
  EXPECT_EQ(ansi[6], "~[1;32m" + Pad("Door", 30) + "~[1;31m ├~[1;33m" + Blanks(40) + "~[1;31m┤");
  EXPECT_EQ(ansi.back(), "~[0;37m");

  // The step is a tenth of the largest count, rounded, and takes four columns. For 14 it is 1, so
  // the bar would need 56 columns and is cut at 40.
  EXPECT_EQ(graphOf({14})[3], row(Repeat('█', 40)));
  // Here the step is rounded up to 214,748,365, so the largest count stays just short of ten steps
  // and fills 39 whole columns.
  EXPECT_EQ(graphOf({INT32_MAX})[3], row(Repeat('█', 39)));
  // Numbers too long for a caller's line keep to their places under the axis. The step is
  // 214,748,365; at the first number all the blanks in front may be taken.
  EXPECT_EQ(graphOf({INT32_MAX}).back(),
            Blanks(32) + "214748365 644245k 1073742k  1503M   1933M 2147M");
  // Without any calls there is nothing to scale, and a message takes the place of the bars; the
  // records are still counted in the log.
  EXPECT_EQ(graphOf({0, 0})[4], Blanks(20) + "There are no door stats to display");
  EXPECT_EQ(Logged()[1], "■ 2 door records processed");
}

}  // namespace
