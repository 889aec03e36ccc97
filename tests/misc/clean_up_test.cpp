#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "lib/dos/paths.h"
#include "misc/clean_up/journal.h"
#include "tests/misc/misc_test.h"
#include "tests/support/processes.h"

namespace {

namespace fs = std::filesystem;
using misc::CleanUpIntent;

class CleanUpTest : public MiscTest {
 protected:
  CleanUpTest() {
    MakeDirectories("C:\\DELETED");
    SetFreeKilobytes(5'000'000);
  }

  static void SetFreeKilobytes(int64_t free) {
    seam.driveSpace = [free](char) { return DriveSpace{int64_t{1} << 40, free * 1024}; };
  }
  static void LayOut(std::vector<BoardFileArea> areas) {
    BuildBoard({.fileAreas = areas, .withDownloads = true});
  }
  void SetDeleting(bool on) {
    Configure([on](ConfigRecord& config) { CleanUpDeletes.Set(config, on); });
  }
  void HoldIn(std::string directory) {
    Configure([&](ConfigRecord& config) { config.cleanMoveDir.Set(directory); });
  }

  static std::vector<FileListHeaderRecord> Files(int area = 1) {
    return ReadRecords<FileListHeaderRecord>(FileAreaHeaderName(kBoardFileBase, area));
  }
  static std::vector<int> Flags(int area = 1) {
    std::vector<int> flags;
    for (const auto& file : Files(area)) flags.push_back(file.fileFlags);
    return flags;
  }
  static std::string Report() { return Read("ORVCLEAN.RES"); }
  // For a run that may have ended before it began the report.
  static std::string AnyReport() { return FileExists("ORVCLEAN.RES") ? Report() : ""; }
  static std::string ContentOf(const std::string& name) { return Fit(name, 2048); }

  // What a run stopped between flagging A and taking it from its area leaves: A flagged and still
  // there (with its held copy, in a move), and the journal naming it. `change` spoils the journal.
  static void LeaveAStoppedRun(bool deleting, const std::function<void(CleanUpIntent&)>& change) {
    auto files = ReadRecords<FileListHeaderRecord>(FileAreaHeaderName(kBoardFileBase, 1));
    misc::CleanUpIntent intent{.step = static_cast<uint8_t>(deleting ? misc::CleanUpStep::Delete
                                                                     : misc::CleanUpStep::Move),
                               .area = 1,
                               .recordNumber = 1,
                               .file = files[0]};
    intent.downloadPath.Set("C:\\FILES\\1");
    intent.holdingDirectory.Set("C:\\DELETED");
    change(intent);
    files[0].fileFlags = deleting ? 0x20 : 0x04;
    WriteBoardRecords(FileAreaHeaderName(kBoardFileBase, 1), files);
    if (!deleting) Write("\\DELETED\\A", ContentOf("A"));
    Write("ORVCLEAN.JNL", BytesOf(std::as_const(intent)));
  }

  Snapshot AllButOurOwn() const {
    Snapshot snapshot = TakeSnapshot();
    std::erase_if(snapshot, [](auto& file) { return file.first.starts_with("c/ORVANTA/"); });
    return snapshot;
  }
};

TEST_F(CleanUpTest, TestModeListsWhatQualifiesAndChangesNothing) {
  Configure([](ConfigRecord& config) {
    config.cleanMinAge = 10;
    SetCleanArea(config, 4, false);
  });
  BuildBoard(
      {.fileAreas = {{"Games",
                      {{"OLD.ZIP", 1234567},
                       {"USED.ZIP", 2048, {1995, 3, 5}, 40000},
                       {"TEN.ZIP", 2048, {2026, 2, 23}},
                       {.name = "ELEVEN.ZIP", .size = 5, .date{2026, 2, 22}, .fileFlags = 4}}},
                     {.name = "Away", .downloadPath = "B:\\AWAY"},
                     {.name = "Disc", .files = {{"A"}}, .downloadPath = "R:\\", .pathFlags = 1},
                     {"Unselected", {{"B"}}}}});
  const Snapshot before = AllButOurOwn();
  EXPECT_EQ(Misc("/fbcl test"), 0);
  EXPECT_EQ(AllButOurOwn(), before);

  const Lines report = ReadLines("ORVCLEAN.RES");
  ASSERT_GT(report.size(), 26u);
  EXPECT_EQ(report[3], Blanks(21) + "│ Clean up running in TEST mode Only │");
  const Lines expected = {
      "                    B:    1",
      "                    C:          1,073,741,824         5,000,000",  // in the blanks in front
      " ",
      " ",
      "NOTES: 1 - Drive defined in Ezycom set up but does not exist on system",
      "       2 - System returned invalid drive information",
      " ",
      "Area# Name              Filename           Size    Date     Age  Comment",
      Repeat('─', 78),
      "    1 Games",
      "                        OLD.ZIP       1,234,567  05/03/95 11323",
      "                        ELEVEN.ZIP            5  22/02/26    11",
      " ",
      Blanks(37) + Repeat('─', 26),
      "Totals for this area (Drive C:):          1,206 KB,     2 Files",
      Blanks(37) + Repeat('─', 26),
      " ",
      "    2 Away",
      Blanks(41) + "** No qualified files **",
      " ",
      Repeat('─', 79),
      "Total files processed                   : 4",
      "Total size of processed files           : 1,210kb",
      "Total files qualified for clean up      :       2",
      "Total size of qualified redundant files :      1,206kb",
      "% of total files that are redundant     : 50.00%",
      "Disk space in use for unprocessed files :          4kb",
      " ",
      "The files listed would have been MOVED",
  };
  EXPECT_EQ(Lines(report.begin() + 26, report.end()), expected);
  EXPECT_THAT(Logged(), ElementsAre("■ CLEAN UP: Start filebase cleanup processing",
                                    "■ CLEAN UP: Running in TEST mode",
                                    "■ CLEAN UP: Drives being processed are : BC",
                                    "■ CLEAN UP: Begin area processing",
                                    "■ CLEAN UP: Completed area processing. 3 areas processed",
                                    "■ CLEAN UP: Processing completed normally at 09:05:07"));
  EXPECT_EQ(terminal.Row(1), Pad(" ORVMISC - FileBase Clean up  v1.00ßA", 69) + "05-03-2026");
  EXPECT_EQ(terminal.Row(3), Pad("Area:     1 Games", 44) + "      1,210 KBytes,       4 Files");

  Misc("/FBCL TEST DEBUG");
  EXPECT_THAT(Logged(), testing::Contains(HasSubstr(" 14 areas processed")));
}

TEST_F(CleanUpTest, DamagedDatesNeverQualify) {
  constexpr PackedDate kUnset = 0, kMonth16 = 15 << 5;
  const PackedDate old = PackDate({2000, 1, 1});
  LayOut({{"Games", {{"A"}, {"B"}, {"C"}, {"D"}, {"E"}}}});
  auto files = Files();
  const std::pair<PackedDate, PackedDate> dates[] = {
      {kUnset, old}, {kUnset, kUnset}, {kMonth16, old}, {kMonth16, kUnset}, {kMonth16, kMonth16}};
  for (int i = 0; i < 5; ++i) std::tie(files[i].thirdDate, files[i].secondDate) = dates[i];
  WriteBoardRecords(FileAreaHeaderName(kBoardFileBase, 1), files);
  SetDeleting(true);
  EXPECT_EQ(Misc("/FBCL"), 0);
  EXPECT_THAT(Flags(), ElementsAre(0x20, 0x20, 0x20, 0, 0));
  EXPECT_THAT(Report(), HasSubstr("01/01/80 16865\r\n"));
  EXPECT_EQ(CountMatches(Report(), "01/16/80  INVALID DATE\r\n"), 4);
  EXPECT_FALSE(FileExists("\\FILES\\1\\C"));
  EXPECT_TRUE(FileExists("\\FILES\\1\\D"));
}

TEST_F(CleanUpTest, UploadersNamesLeadNowhereElse) {
  BoardFileArea area{"Games"};
  for (const char* name : {"", ".", "..", "..\\KEEP", "../KEEP", "C:KEEP", "*.*", "KEE?"}) {
    area.files.push_back({name});
  }
  area.files.push_back({std::string("KEEP\0X", 6)});
  BuildBoard({.fileAreas = {area, {.name = "Pathless", .files = {{"KEEP"}}, .downloadPath = ""}}});
  for (const char* path : {"\\FILES\\KEEP", "\\FILES\\1\\KEEP", "\\KEEP", "KEEP"}) Write(path, "x");
  const Snapshot before = AllButOurOwn();
  for (bool deleting : {false, true}) {
    SetDeleting(deleting);
    EXPECT_EQ(Misc("/FBCL"), 0);
    EXPECT_EQ(CountMatches(Report(), deleting ? "  Delete fail\r\nCould not delete file "
                                              : "  Copy fail\r\nCould not copy file "),
              10);
    EXPECT_EQ(CountMatches(Report(), ", Error = " + PrintedNumber(64) + "\r\n"), 10);
    EXPECT_EQ(AllButOurOwn(), before);
    EXPECT_TRUE(FileExists("KEEP"));
  }
}

TEST_F(CleanUpTest, AMoveNeverOverwrites) {
  LayOut({{"Games",
           {{"PLAIN"},
            {"CLASH"},
            {"COPIED"},
            {"MOVED"},
            {"LOST"},
            {"LINKED"},
            {"LOCKED"},
            {.name = "FLAGGED", .fileFlags = 0x20}}}});
  Write("\\DELETED\\CLASH", ContentOf("another"));
  Write("\\DELETED\\COPIED", ContentOf("COPIED"));
  fs::rename(Native("FILES/1/MOVED"), Native("DELETED/moved"));
  fs::remove(Native("FILES/1/LOST"));
  Write("\\DELETED\\LOST", "another size");
  fs::create_symlink(Native("FILES/1/LINKED"), Native("DELETED/LINKED"));
  fs::permissions(Native("FILES/1/LOCKED"), fs::perms::owner_read);

  EXPECT_EQ(Misc("/FBCL"), 0);
  EXPECT_THAT(Flags(), ElementsAre(4, 0, 4, 4, 0, 0, 0, 0x20));
  EXPECT_EQ(Read("\\DELETED\\PLAIN"), ContentOf("PLAIN"));
  EXPECT_EQ(Read("\\DELETED\\CLASH"), ContentOf("another"));
  for (const std::string name : {"CLASH", "LINKED", "LOCKED", "FLAGGED"}) {
    EXPECT_EQ(Read("\\FILES\\1\\" + name), ContentOf(name));
  }
  EXPECT_FALSE(FileExists("\\FILES\\1\\PLAIN") || FileExists("\\FILES\\1\\COPIED"));
  for (const char* text : {"\\CLASH, Error =  58", "\\LOST, Error =  53", "\\LINKED, Error =  58",
                           "  Delete fail\r\nC:\\FILES\\1\\LOCKEDCopied to target directory"}) {
    EXPECT_THAT(Report(), HasSubstr(text));
  }
  EXPECT_THAT(Report(), Not(HasSubstr("FLAGGED")));
}

// A flag that the sysop set by hand is his choice, whichever the mode: such a file is counted, and
// neither listed nor touched, even where a held copy of it makes it look like a stopped move.
TEST_F(CleanUpTest, AFileFlaggedByHandStaysWhereItIs) {
  const struct {
    bool deleting;
    uint8_t flag;
    int goFlag;
  } cases[] = {{true, 0x20, 0x20}, {false, 0x04, 0x04}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.deleting ? "deleting" : "moving");
    Configure([](ConfigRecord& config) { config.cleanMaxDownloads = 2; });
    SetDeleting(c.deleting);
    LayOut({{"Games", {{"GO.ZIP"}, {.name = "KEEP.ZIP", .fileFlags = c.flag}}}});
    if (!c.deleting) Write("\\DELETED\\KEEP.ZIP", ContentOf("KEEP.ZIP"));
    EXPECT_EQ(Misc("/FBCL"), 0);
    EXPECT_THAT(Flags(), ElementsAre(c.goFlag, c.flag));
    EXPECT_EQ(Read("\\FILES\\1\\KEEP.ZIP"), ContentOf("KEEP.ZIP"));
    EXPECT_FALSE(FileExists("\\FILES\\1\\GO.ZIP"));
    EXPECT_EQ(FileExists("\\DELETED\\GO.ZIP"), !c.deleting);
    EXPECT_THAT(Report(), Not(HasSubstr("KEEP.ZIP")));
    EXPECT_THAT(Report(), HasSubstr("Total files qualified for clean up      :       2\r\n"));
    EXPECT_FALSE(FileExists("ORVCLEAN.JNL"));
    std::filesystem::remove_all(Native("DELETED"));
    MakeDirectories("C:\\DELETED");
  }
}

// The journal names the one file that the next run finishes. One that names a file which is not
// as it describes, being damaged, cut short or from another board, changes nothing. A run in TEST
// mode leaves it for the live run.
TEST_F(CleanUpTest, AStoppedRunsJournalFinishesOnlyTheFileItNames) {
  const std::string leftAlone = " in area 1, which is not as it was noted. Left alone";
  const struct {
    const char* what;
    bool deleting;
    std::function<void(CleanUpIntent&)> change;
    std::string logged;  // empty: nothing logged, and A is left as it is
  } cases[] = {
      {"as noted", true, [](auto&) {},
       "■ CLEAN UP: Finishing the interrupted deletion of C:\\FILES\\1\\A"},
      {"a move as noted", false, [](auto&) {},
       "■ CLEAN UP: Finishing the interrupted move of C:\\FILES\\1\\A"},
      {"another file", true, [](auto& i) { i.file.fileName.Set("GONE.ZIP"); },
       "■ CLEAN UP: ORVCLEAN.JNL names C:\\FILES\\1\\GONE.ZIP" + leftAlone},
      {"another size", true, [](auto& i) { i.file.fileSize = 99; },
       "■ CLEAN UP: ORVCLEAN.JNL names C:\\FILES\\1\\A" + leftAlone},
      {"past the last record", true, [](auto& i) { i.recordNumber = 3; },
       "■ CLEAN UP: ORVCLEAN.JNL names C:\\FILES\\1\\A" + leftAlone},
      {"no record", true, [](auto& i) { i.recordNumber = 0; },
       "■ CLEAN UP: ORVCLEAN.JNL names C:\\FILES\\1\\A" + leftAlone},
      {"another path", true, [](auto& i) { i.downloadPath.Set("C:\\FILES\\2"); },
       "■ CLEAN UP: ORVCLEAN.JNL names C:\\FILES\\2\\A" + leftAlone},
      {"no such area", true, [](auto& i) { i.area = 7; },
       "■ CLEAN UP: ORVCLEAN.JNL names C:\\FILES\\1\\A in area 7, which is not as it was noted. "
       "Left alone"},
      {"no such step", true, [](auto& i) { i.step = 9; },
       "■ CLEAN UP: ORVCLEAN.JNL names C:\\FILES\\1\\A" + leftAlone},
      {"a move held elsewhere", false, [](auto& i) { i.holdingDirectory.Set("C:\\FILES"); },
       "■ CLEAN UP: ORVCLEAN.JNL names C:\\FILES\\1\\A" + leftAlone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetDeleting(c.deleting);
    LayOut({{"Games", {{"A"}, {"B"}}}});
    MakeDirectories("C:\\FILES\\2");
    LeaveAStoppedRun(c.deleting, c.change);
    const std::string journal = Read("ORVCLEAN.JNL");
    EXPECT_EQ(Misc("/FBCL TEST"), 0);
    EXPECT_EQ(Read("ORVCLEAN.JNL"), journal);
    EXPECT_EQ(Read("\\FILES\\1\\A"), ContentOf("A"));

    EXPECT_EQ(Misc("/FBCL"), 0);
    const bool finished = c.logged.find("Finishing") != c.logged.npos;
    EXPECT_EQ(FileExists("\\FILES\\1\\A"), !finished);
    if (!finished) {
      EXPECT_EQ(Read("\\FILES\\1\\A"), ContentOf("A"));
    }
    EXPECT_THAT(Flags(), ElementsAre(c.deleting ? 0x20 : 0x04, c.deleting ? 0x20 : 0x04));
    EXPECT_THAT(Logged(), testing::Contains(c.logged));
    EXPECT_THAT(Report(), Not(HasSubstr(Pad("A", 13))));
    EXPECT_FALSE(FileExists("ORVCLEAN.JNL"));
  }

  // Stopped while it wrote its note, the run had changed nothing yet.
  LayOut({{"Games", {{"A"}}}});
  LeaveAStoppedRun(true, [](auto&) {});
  Write("ORVCLEAN.JNL", Read("ORVCLEAN.JNL").substr(0, 100));
  EXPECT_EQ(Misc("/FBCL"), 0);
  EXPECT_EQ(Read("\\FILES\\1\\A"), ContentOf("A"));
  EXPECT_THAT(Logged(), Not(testing::Contains(HasSubstr("ORVCLEAN.JNL"))));
}

// A crash may keep a file's removal from its area and lose a flag that was not yet on the disk,
// which would leave a record that points at nothing. So the flag is synced first, also when the
// file is a stopped run's, whose flag may never have left the cache.
TEST_F(CleanUpTest, TheFlagIsOnTheDiskBeforeTheFileLeavesItsArea) {
  for (bool deleting : {true, false}) {
    for (bool fromStoppedRun : {false, true}) {
      SCOPED_TRACE(std::string(deleting ? "deleting" : "moving") +
                   (fromStoppedRun ? ", finishing a stopped run" : ""));
      SetDeleting(deleting);
      LayOut({{"Games", {{"A"}, {"B"}}}});
      if (fromStoppedRun) LeaveAStoppedRun(deleting, [](auto&) {});
      bool flagsSynced = false;
      int removed = 0;
      seam.beforeFileOperation = [&](FileOperation operation, std::string_view path) {
        if (path.ends_with("FLH00001.BBS") && operation == FileOperation::Write) {
          flagsSynced = false;
        }
        if (path.ends_with("FLH00001.BBS") && operation == FileOperation::Sync) flagsSynced = true;
        if (path.starts_with("C:\\FILES\\1\\") && operation == FileOperation::Delete) {
          EXPECT_TRUE(flagsSynced) << path;
          ++removed;
        }
        return DosError::None;
      };
      EXPECT_EQ(Misc("/FBCL"), 0);
      seam.beforeFileOperation = {};
      EXPECT_EQ(removed, 2);
      EXPECT_THAT(Flags(), ElementsAre(deleting ? 0x20 : 0x04, deleting ? 0x20 : 0x04));
    }
  }
}

// After a crash that took back the note that A was done, A was uploaded anew and listed again:
// the file now in the area is the new record's.
TEST_F(CleanUpTest, AFileListedAgainIsNotAStoppedRunsToFinish) {
  for (bool deleting : {true, false}) {
    SCOPED_TRACE(deleting ? "deleting" : "moving");
    SetDeleting(deleting);
    LayOut({{"Games", {{"A"}, {"A", 2048, {1995, 3, 5}, 40000}}}});
    LeaveAStoppedRun(deleting, [](auto&) {});
    EXPECT_EQ(Misc("/FBCL"), 0);
    EXPECT_EQ(Read("\\FILES\\1\\A"), ContentOf("A"));
    EXPECT_THAT(Flags(), ElementsAre(deleting ? 0x20 : 0x04, 0));
    EXPECT_THAT(Logged(),
                testing::Contains("■ CLEAN UP: ORVCLEAN.JNL names C:\\FILES\\1\\A in area "
                                  "1, which is not as it was noted. Left alone"));
  }
}

// A second clean-up started while one runs would take that one's note for a stopped run's, and
// write over its report.
TEST_F(CleanUpTest, ACleanUpWhileAnotherRunsIsRefused) {
  LayOut({{"Games", {{"A"}}}});
  Write("ORVCLEAN.RES", "the running one's");
  auto running = OpenOrCreateFile("C:\\ORVANTA\\ORVCLEAN.JNL", Sharing::DenyWrite);
  ASSERT_TRUE(running);
  EXPECT_EQ(Misc("/FBCL"), 86);
  EXPECT_EQ(Report(), "the running one's");
  EXPECT_THAT(Flags(), ElementsAre(0));
  EXPECT_EQ(Read("\\FILES\\1\\A"), ContentOf("A"));
  Ignore(running->CloseFile());

  // Nor may the next begin while this one's report is still being written.
  std::string reportWhenLetGo;
  seam.beforeFileOperation = [&](FileOperation operation, std::string_view path) {
    if (operation == FileOperation::Delete && path.ends_with("ORVCLEAN.JNL")) {
      reportWhenLetGo = Report();
    }
    return DosError::None;
  };
  EXPECT_EQ(Misc("/FBCL"), 0);
  seam.beforeFileOperation = {};
  EXPECT_THAT(Flags(), ElementsAre(4));
  EXPECT_THAT(reportWhenLetGo, EndsWith("The files listed have been MOVED\r\n"));

  // One that takes the journal as this one lets go of it deletes it itself; this one has done all.
  LayOut({{"Games", {{"A"}}}});
  FailOn(FileOperation::Delete, "ORVCLEAN.JNL", DosError::SharingConflict);
  EXPECT_EQ(Misc("/FBCL"), 0);
  seam.beforeFileOperation = {};
  EXPECT_THAT(Logged(), testing::Contains(HasSubstr("Processing completed normally")));
}

// A run in TEST mode, the sysop's look at what the next live run will do, would empty the live
// run's report, which is its record of what it moved and where it stopped.
TEST_F(CleanUpTest, ACleanUpInTestModeWhileALiveOneRunsIsRefused) {
  LayOut({{"Games", {{"A"}}}});
  int tested = -1;
  seam.beforeFileOperation = [&](FileOperation operation, std::string_view path) {
    if (operation != FileOperation::Write || !path.ends_with("FLH00001.BBS") || tested >= 0) {
      return DosError::None;
    }
    const pid_t child = fork();
    if (child == 0) {
      close_range(3, ~0U, 0);  // the files that the live run holds are its own
      _exit(RunCommand("orvmisc /FBCL TEST").errorlevel);
    }
    int status = 0;
    waitpid(child, &status, 0);
    tested = WEXITSTATUS(status);
    return DosError::None;
  };
  EXPECT_EQ(Misc("/FBCL"), 0);
  seam.beforeFileOperation = {};
  EXPECT_EQ(tested, 86);
  EXPECT_THAT(Flags(), ElementsAre(4));
  const std::string report = Report();
  EXPECT_THAT(report, HasSubstr("│  Clean up running in LIVE mode !!  │"));
  EXPECT_THAT(report, Not(HasSubstr("TEST mode Only")));
  EXPECT_THAT(report, EndsWith("The files listed have been MOVED\r\n"));
}

// Only a plain file is a stopped run's note: what a link leads to is neither read as one nor
// written. Nor is the report written through one.
TEST_F(CleanUpTest, AJournalLeftAsALinkIsNoneOfOursAndTheFileLinkedKeepsItsBytes) {
  const fs::path journal = Native("ORVANTA/ORVCLEAN.JNL"), users = Native("EZY/USERS.BBS");
  const fs::path report = Native("ORVANTA/ORVCLEAN.RES");
  const std::function<void()> links[] = {
      [&] { fs::create_symlink(users, journal); },
      [&] { fs::create_hard_link(users, journal); },
      [&] { fs::remove(report), fs::create_symlink(users, report); },
      [&] { fs::remove(report), fs::create_hard_link(users, report); },
  };
  for (const auto& link : links) {
    LayOut({{"Games", {{"A"}}}});
    const std::string bytes(600, 'x');  // long enough to be taken for a note
    Write("\\EZY\\USERS.BBS", bytes);
    link();
    EXPECT_EQ(Misc("/FBCL"), 0);
    EXPECT_EQ(Read("\\EZY\\USERS.BBS"), bytes);
    EXPECT_FALSE(fs::exists(fs::symlink_status(journal)));
    EXPECT_THAT(Flags(), ElementsAre(4));
  }
}

// A file that was dealt with leaves its line open: the next file line starts a new one, and the
// blank in front of the area's totals ends it.
TEST_F(CleanUpTest, ALiveReportEndsAHandledFilesLineWithWhatFollows) {
  LayOut({{"Games", {{"A"}, {"LOCKED"}, {"B"}}}});
  fs::permissions(Native("FILES/1/LOCKED"), fs::perms::owner_read);
  EXPECT_EQ(Misc("/FBCL"), 0);
  const Lines report = ReadLines("ORVCLEAN.RES");
  const auto area = std::ranges::find(report, "    1 Games");
  ASSERT_NE(area, report.end());
  const std::string file = "     2,048  05/03/95 11323";
  const Lines expected = {
      "    1 Games",
      Blanks(24) + "A            " + file,
      Blanks(24) + "LOCKED       " + file + "  Delete fail",
      "C:\\FILES\\1\\LOCKEDCopied to target directory but could not deleted original",
      Blanks(24) + "B            " + file + ' ',
      Blanks(37) + Repeat('─', 26),
      "Totals for this area (Drive C:):              6 KB,     3 Files",
      Blanks(37) + Repeat('─', 26),
      " ",
      Repeat('─', 79),
  };
  EXPECT_EQ(Lines(area, area + std::ssize(expected)), expected);
  EXPECT_EQ(report.back(), "The files listed have been MOVED");
}

TEST_F(CleanUpTest, TheAreaItselfIsNoHoldingDirectory) {
  LayOut({{"Games", {{"A.ZIP"}}}});
  fs::create_directory_symlink(Native("FILES/1"), Native("ALIAS"));
  for (const char* directory : {"C:\\FILES\\1", "c:\\files\\2\\..\\1\\", "C:\\ALIAS"}) {
    HoldIn(directory);
    Misc("/FBCL");
    EXPECT_THAT(Report(), HasSubstr("Error =  58"));
    EXPECT_EQ(Read("\\FILES\\1\\A.ZIP"), ContentOf("A.ZIP"));
    EXPECT_THAT(Flags(), ElementsAre(0));
  }
}

TEST_F(CleanUpTest, WhatTheHostRecordsDuringACopyIsKept) {
  LayOut({{"Games", {{"USED", 2048, {1995, 3, 5}, 9}, {"A"}}}});
  const fs::path header = Native("EZY/FILEBASE/AREA1/FLH00001.BBS");
  auto file = Files()[1];
  file.downloads = 1;
  IsLeftOut.Set(file, true);
  seam.beforeFileOperation = [&](FileOperation operation, std::string_view) {
    // As the host writes: past our lock.
    if (operation == FileOperation::Rename) {
      std::fstream(header).seekp(sizeof file) << BytesOf(std::as_const(file));
    }
    return DosError::None;
  };
  EXPECT_EQ(Misc("/FBCL"), 0);
  EXPECT_THAT(Flags(), ElementsAre(0, 0x14));
  EXPECT_EQ(Files()[1].downloads, 1);
}

TEST_F(CleanUpTest, StopsWhenOutOfRoom) {
  LayOut({{"Games", {{"SMALL", 10}, {"A"}, {"B"}}}});
  SetFreeKilobytes(5);
  EXPECT_EQ(Misc("/FBCL"), 61);
  EXPECT_THAT(Flags(), ElementsAre(4, 4, 0));
  EXPECT_THAT(Report(), EndsWith("11323 \r\nRan out of room to move files. Process aborted\r\n"));
}

// The move is left half done, with the file in both places, and the report says which file.
TEST_F(CleanUpTest, AFlagThatCannotBeWrittenEndsTheRunAndIsReported) {
  LayOut({{"Games", {{"A"}, {"B"}}}});
  for (bool deleting : {true, false}) {
    SetDeleting(deleting);
    FailOn(FileOperation::Write, "FLH00001.BBS", DosError::DeviceIoError);
    EXPECT_EQ(Misc("/FBCL"), 57);
    EXPECT_THAT(Report(),
                EndsWith("A                 2,048  05/03/95 11323  Mark fail\r\n"
                         "Could not mark file C:\\FILES\\1\\A " +
                         std::string(deleting ? "deleted" : "offline") + ", Error =  57 \r\n"));
    EXPECT_THAT(Flags(), ElementsAre(0, 0));
    EXPECT_EQ(Read("\\FILES\\1\\A"), ContentOf("A"));
    EXPECT_EQ(FileExists("\\DELETED\\A"), !deleting);
    seam.beforeFileOperation = {};
  }
}

// The host counts its records rounded, so a part record of 100 bytes is counted; it is no file.
TEST_F(CleanUpTest, APartRecordAtTheEndOfAListIsItsEnd) {
  LayOut({{"Games", {{"A"}, {"B"}}}});
  const std::string header = FileAreaHeaderName(kBoardFileBase, 1);
  Write(header, Read(header) + std::string(100, 'x'));
  EXPECT_EQ(Misc("/FBCL"), 0);
  EXPECT_THAT(Flags(), ElementsAre(4, 4));
  EXPECT_THAT(Report(), HasSubstr("Total files processed                   : 2\r\n"));
}

TEST_F(CleanUpTest, TheRunMarkerServesOnceHoweverTheRunEnds) {
  LayOut({{"Games", {{"A"}}}});
  Write("ORVANTA.NOW", "");
  FailOn(FileOperation::Delete, ".NOW", DosError::AccessDenied);
  EXPECT_EQ(Misc(""), 75);
  FailOn(FileOperation::Open, ".CFG", DosError::DeviceIoError);
  EXPECT_EQ(Misc(""), 57);
  EXPECT_FALSE(FileExists("ORVANTA.NOW"));
  EXPECT_THAT(Flags(), ElementsAre(0));

  seam.beforeFileOperation = {};
  Write("ORVANTA.NOW", "");
  EXPECT_EQ(Misc("/? /U=TEST"), 0);
  EXPECT_THAT(Flags(), ElementsAre(4));
  EXPECT_FALSE(FileExists("ORVANTA.NOW"));
}

class CleanUpFaultTest : public CleanUpTest {
 protected:
  // KEEP is flagged by the sysop, and in a move has a held copy as well: just what a stopped
  // run would leave, but no run of ours began it.
  void FlagKeepByHand(bool deleting) {
    auto files = Files();
    files[3].fileFlags = deleting ? 0x20 : 0x04;
    WriteBoardRecords(FileAreaHeaderName(kBoardFileBase, 1), files);
    if (!deleting) Write("\\DELETED\\KEEP", ContentOf("KEEP"));
  }

  // At every failure and stop, for each redundant file: without its flag it is whole in its area;
  // with it, it is whole in the holding directory (a move) or may be gone (a deletion). Where it is
  // left flagged in its area, or in both places, the report names it. The next run ends the work,
  // and KEEP stays where and as the sysop left it. A run that finishes a stopped one's A names A
  // in the log instead, or leaves it to the journal.
  void AtEachFault(bool deleting, bool fromStoppedRun, const std::function<void()>& checkNextRun) {
    SetDeleting(deleting);
    fs::remove_all(Native("DELETED"));
    MakeDirectories("C:\\DELETED");
    LayOut({{"Games", {{"A"}, {"USED", 2048, {1995, 3, 5}, 9}, {"B"}, {"KEEP"}}}});
    FlagKeepByHand(deleting);
    if (fromStoppedRun) LeaveAStoppedRun(deleting, [](auto&) {});
    const int keepFlag = deleting ? 0x20 : 0x04;
    const auto keepIsAsLeft = [&] {
      EXPECT_EQ(Flags()[3], keepFlag);
      EXPECT_EQ(Read("\\FILES\\1\\KEEP"), ContentOf("KEEP"));
    };
    ForEachFault([&] { return Misc("/FBCL"); },
                 [&](const Outcome& outcome) {
                   const std::string report = AnyReport();
                   // A finish that fails gives the file back to the pass, which tries again.
                   EXPECT_TRUE(outcome.killed ||
                               outcome.errorlevel == DosErrorCode(outcome.injected) ||
                               Contains(report, " fail\r\n") ||
                               (fromStoppedRun && Contains(Read("ORVANTA.LOG"), "Could not")));
                   for (int n : {0, 2}) {
                     const std::string name = n == 0 ? "A" : "B";
                     SCOPED_TRACE(name);
                     const bool flagged = Flags()[n] != 0;
                     const bool inArea = FileExists("\\FILES\\1\\" + name);
                     const bool held = FileExists("\\DELETED\\" + name);
                     // Reading a file that is not there fails the test.
                     if (!flagged) {
                       EXPECT_EQ(Read("\\FILES\\1\\" + name), ContentOf(name));
                     }
                     if (flagged && !deleting) {
                       EXPECT_EQ(Read("\\DELETED\\" + name), ContentOf(name));
                     }
                     if (!inArea || !(flagged || held)) continue;
                     if (fromStoppedRun && n == 0) {
                       EXPECT_TRUE(Contains(Read("ORVANTA.LOG"), "interrupted") ||
                                   !Read("ORVCLEAN.JNL").empty());
                     } else {
                       EXPECT_THAT(report, HasSubstr(Blanks(24) + Pad(name, 13)));
                     }
                   }
                   keepIsAsLeft();
                   EXPECT_EQ(Misc("/FBCL"), 0);
                   EXPECT_FALSE(FileExists("\\FILES\\1\\?"));
                   EXPECT_EQ(Read("\\FILES\\1\\USED"), ContentOf("USED"));
                   keepIsAsLeft();
                   EXPECT_FALSE(FileExists("ORVCLEAN.JNL"));
                   checkNextRun();
                 });
  }
};

TEST_F(CleanUpFaultTest, AMoveNeverLeavesARecordPointingAtNothing) {
  for (bool fromStoppedRun : {false, true}) {
    SCOPED_TRACE(fromStoppedRun ? "finishing a stopped run" : "from the start");
    AtEachFault(false, fromStoppedRun, [this] {
      EXPECT_THAT(Flags(), ElementsAre(4, 0, 4, 4));
      EXPECT_EQ(Read("\\DELETED\\A") + Read("\\DELETED\\B"), ContentOf("A") + ContentOf("B"));
      EXPECT_EQ(std::distance(fs::directory_iterator(Native("DELETED")), {}), 3);
    });
  }
}

TEST_F(CleanUpFaultTest, NoFileIsDeletedWithoutItsFlag) {
  for (bool fromStoppedRun : {false, true}) {
    SCOPED_TRACE(fromStoppedRun ? "finishing a stopped run" : "from the start");
    AtEachFault(true, fromStoppedRun, [this] {
      EXPECT_THAT(Flags(), ElementsAre(0x20, 0, 0x20, 0x20));
      EXPECT_TRUE(fs::is_empty(Native("DELETED")));
    });
  }
}

}  // namespace
