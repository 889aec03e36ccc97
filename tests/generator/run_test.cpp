// A run as a whole: its command words, start-up, screen, logs and ways of failing.
#include <fstream>

#include "tests/generator/generator_test.h"

namespace {

class RunTest : public GeneratorTest {
 protected:
  RunTest() {
    BuildBoard({.fileAreas = {{"Tools", {{"A.ZIP", 2048, {1995, 3, 5}, 7, "Text"}}},
                              {"Secret", {}, 'A', 2000}}});
  }

  static void Remove(std::string_view path) { ASSERT_FALSE(Failed(DeleteFile(path))); }
};

TEST_F(RunTest, TellsWhatItDoesOnTheScreenAndInBothLogs) {
  SetSwitches({WritesDebugLog});
  DotLanguageLines(451, 459, 3);
  ASSERT_EQ(Generate(), 0);
  EXPECT_EQ(terminal.output,
            "\n■ Full file list name is C:\\ORVANTA\\ALLFILES.LST\n"
            "■ New files file list name is C:\\ORVANTA\\NEWFILES.LST\n\n"
            "■ Area     1: Tools                                2kb     1 files      7 D/Ls\n"
            "■ All files list = 1 files\n■ New files list = 0 files\n"
            "■ Todays downloads screens generated\n");

  EXPECT_EQ(ReadLines("ORVANTA.LOG")[1], "-------- Thu 05 Mar 2026, Orvanta v1.00ß");
  EXPECT_THAT(
      Logged(),
      ElementsAre(
          "■ Area overview screens being generated",
          "■ Most popular file per area screens will be generated", "■ All files list = 1 files",
          "■ New files list = 0 files", "■ Total invalid filebase entries :  0",
          "■ Total areas processed          :  1", "■ Total files processed          :  1",
          "■ Total size of all files        :  2 Kbytes", "■ Total downloads from BBS       :  7",
          "■ Area processing completed", "■ Todays downloads screens generated",
          "■ Disk Space usage screens NOT generated"));

  EXPECT_EQ(ReadLines("ORVANTA.DBG")[1],
            "-------- Thu 05 Mar 2026,  Orvanta program debug log v1.00ß");
  Lines debug = Logged("ORVANTA.DBG");
  EXPECT_EQ(std::erase_if(debug, [](auto& line) { return line.starts_with("■ Free "); }), 3u);
  EXPECT_EQ(std::erase_if(debug, [](auto& line) { return line.ends_with("list test OK"); }), 8u);
  EXPECT_EQ(ArrayToBuffer(debug), ArrayToBuffer(BufferToArray(
                                      R"(■ Log file (C:\ORVANTA\ORVANTA.LOG), opened successfully
■ Debug file (C:\ORVANTA\ORVANTA.DBG), opened successfully
■ Orvanta Search path is 'C:\ORVANTA\'
■ Ezycom Search path is 'C:\EZY\'
■ Header type used is type: 4
■ Screen destination path OK
...
...
...
■ Loaded header text file (C:\ORVANTA\ORVANTA.HDR), successfully
■ Area overview ANS/ASC files opened successfully
...
...
...
■ Could NOT delete file C:\ORVANTA\ALLFILES.LST
■ Could NOT delete file C:\ORVANTA\NEWFILES.LST
■ Read area  1 definition from Ezycom filebase successfully
■ Area # 1 Security Level: 10
■ @0633:1:FILEPATH=C:\EZY\FILEBASE\
■ @0633:1: Target file is at C:\EZY\FILEBASE\AREA1\FLH00001.BBS
■ Area # 1 CDROM area: NO
■ @740: Attempting to load description from C:\EZY\FILEBASE\AREA1\FLT00001.BBS
- @0829: Description contains 4 characters
# Area : C:\EZY\FILEBASE\AREA1\FLH00001.BBS has 1 files occupying 2 Kbytes
■ @981:1:BUILDTOT-1
# Generating header for area Tools.
# Header file is :'C:\EZY\FILEBASE\AREA1\FL00001.ASC'
# Area Tools processing completed.
■ Read area  2 definition from Ezycom filebase successfully
■ Area # 2 Security Level: 2000
■ Area   2: File area path or header file not found
...
...)")));
}

TEST_F(RunTest, ScrollsItsProgressBetweenTwoBanners) {
  BuildBoard({.fileAreas = std::vector<BoardFileArea>(30, {"Tools"})});
  terminal.redirected = false;
  ASSERT_EQ(Generate(), 0);
  EXPECT_THAT(terminal.Row(1), HasSubstr("Orvanta, v1.00ß"));
  EXPECT_EQ(terminal.AttributeAt(24, 80), 0x4E);
  EXPECT_THAT(terminal.Row(19), HasSubstr("Area    30: Tools"));

  ASSERT_EQ(Generate("debug"), 0);
  EXPECT_THAT(terminal.AllRows(), HasSubstr("Area    15"));
  EXPECT_THAT(terminal.AllRows(), Not(HasSubstr("Area    16")));
}

TEST_F(RunTest, CommandWordsLeaveThingsOutButAlwaysRemoveTheMarker) {
  const struct {
    const char* line;
    bool lists, screens, headers;
    const char* printed;
  } cases[] = {
      {"/nol", false, true, true, "Tools"},
      {"-NOS", true, false, true, "Tools"},
      {"NOH", true, true, false, "Tools"},
      {"nolnosnoh", false, false, false, "■ Nothing to do!\n"},
      {"/?", false, false, false, "\n\n\n           /NOL   : Do not create any file lists.\n"},
      {"Help", false, false, false, "(Also /?)\n\n    Orvanta v1.00ß\n"},
  };
  SetSwitches({WritesDiskSpace});
  Write("ORVANTA.NOW", "");
  const Snapshot before = TakeSnapshot();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    RestoreSnapshot(before);
    EXPECT_EQ(Generate(c.line), 0);
    EXPECT_THAT(terminal.output, HasSubstr(c.printed));
    EXPECT_EQ(FileExists("*.LST"), c.lists);
    EXPECT_EQ(FileExists("*.ANS"), c.screens);
    EXPECT_EQ(FileExists(kAreaDir + "*.ASC"), c.headers);
    EXPECT_FALSE(FileExists("ORVANTA.NOW"));
  }
}

TEST_F(RunTest, ReplacesUnusableSettingsForTheRunOnly) {
  Configure([](ConfigRecord& config) {
    config.newFilesName.Set("NEW*");
    config.groupLists[2].name.Set("A B");
    config.logDir.Set("C:\\A|B");
    config.screensDir.Set("C:\\A|B");
    config.bannerFile.Set("C:\\NONE");
    config.headerTextDir.Set("c:\\none");
  });
  ConfigRecord expected = ReadConfig("");
  expected.runDate = 5032026;
  ASSERT_EQ(Generate(), 0);
  EXPECT_THAT(
      Logged(),
      testing::IsSupersetOf(
          {"√ Banner file not found.. Skipped",
           "√ New files file list name invalid. Defaulted to ORVANTA.NEW",
           "√ Group 3 file list name invalid. Defaulted to ORVANTA.GP3",
           "? Header text file (C:\\NONE\\ORVANTA.HDR), not found. Header text not written"}));
  for (const char* path : {"ORVANTA.NEW", "ORVANTA.GP3", "C:\\EZY\\ORVOVER.ANS"}) {
    EXPECT_TRUE(FileExists(path)) << path;
  }
  EXPECT_EQ(Read("ORVANTA.CFG"), BytesOf(std::as_const(expected)));
}

TEST_F(RunTest, TakesARootOrSlashesAsADirectory) {
  MakeDirectories("C:\\BBS\\OUT");
  for (const std::string directory : {"C:\\", "C:/BBS/OUT", "/BBS/"}) {
    Configure([&directory](ConfigRecord& config) {
      config.logDir.Set(directory);
      config.screensDir.Set(directory);
    });
    ASSERT_EQ(Generate(), 0);
    EXPECT_TRUE(FileExists(directory + "/ORVANTA.LOG")) << directory;
    EXPECT_TRUE(FileExists(directory + "/ORVOVER.ANS")) << directory;
  }
}

TEST_F(RunTest, EndsWithAReasonWhenItCannotGoOn) {
  const auto without = [](const char* path) { return [path] { Remove(path); }; };
  const auto cutShort = [](const char* path, int length) {
    return [=] { Write(path, Read(path).substr(0, length)); };
  };
  const auto failing = [](FileOperation operation, const char* path) {
    return [=] { FailOn(operation, path, DosError::DiskFull); };
  };
  const struct {
    std::function<void()> damage;
    int errorlevel;
    const char* printed;
  } cases[] = {
      {without("ORVANTA.CFG"), 53, "0100:0051"},
      {cutShort("ORVANTA.CFG", 1620), 62, "0100:0104"},
      {[] { BuildBoard({.version = "1.02"}); }, 0, "requires Ezycom 1.10"},
      {without("ORVANTA.LNG"), 0, "■ Unable to locate Orvanta.Lng language file."},
      {cutShort("ORVANTA.LNG", 61 * 81), 62, "0100:0331"},
      {cutShort("ORVANTA.LNG", 500 * 81), 62, "0100:1395"},
      {without("C:\\EZY\\CONFIG.EZY"), 0, "√ Search path to config files invalid."},
      {[] { Ignore(RenameFile("C:\\EZY\\CONFIG.EZY", "C:\\EZY\\CONFIG.2")); }, 0,
       "Neither CONFIG.1"},
      {cutShort("C:\\EZY\\CONFIG.EZY", 573), 62, "0100:0274"},
      {without("C:\\EZY\\FILES.EZY"), 53, "0100:0285"},
      {without("C:\\EZY\\FILEPATH.EZY"), 53, "0100:0293"},
      {failing(FileOperation::Create, "MOSTPDL.ASC"), 61, "0100:0437"},
      {failing(FileOperation::Create, "NEWFILES.LST"), 61, "0100:0567"},
      {[this] { Configure([](ConfigRecord& c) { c.allFilesName.Set(""); }); }, 75, "0100:0567"},
      {failing(FileOperation::Write, "ALLFILES.LST"), 61, "Disk is full"},
      {failing(FileOperation::Write, "ORVOVER.ASC"), 61, "Disk is full"},
      {failing(FileOperation::Write, "ORVANTA.CFG"), 61, "Disk is full"},
  };
  const Snapshot before = TakeSnapshot();
  for (const auto& c : cases) {
    seam.beforeFileOperation = {};
    RestoreSnapshot(before);
    c.damage();
    EXPECT_EQ(Generate(), c.errorlevel) << c.printed;
    EXPECT_THAT(terminal.output, HasSubstr(c.printed));
  }
}

// What callers read: the lists and the screens.
constexpr const char* kCallersFiles[] = {
    "ALLFILES.LST", "NEWFILES.LST", "GAMES.LST",    "ORVOVER.ANS",  "ORVOVER.ASC", "MOSTPDL.ANS",
    "MOSTPDL.ASC",  "TODAYDWN.ANS", "TODAYDWN.ASC", "DISKFREE.ANS", "DISKFREE.ASC"};

class CallersFilesTest : public RunTest {
 protected:
  static std::string LastLine(const std::string& text) {
    return text.substr(text.rfind("\r\n", text.size() - 3) + 2);
  }

  using Contents = std::map<std::string, std::string>;

  static Contents ReadCallersFiles() {
    Contents contents;
    for (const char* name : kCallersFiles) contents[name] = Read(name);
    return contents;
  }

  // Names the files that differ, rather than showing them all.
  static Lines Differing(const Contents& from, const Contents& to) {
    Lines names;
    for (const auto& [name, bytes] : from) {
      if (to.at(name) != bytes) names.push_back(name);
    }
    return names;
  }

  // Gives the files of a first run, after which the board changes so that the next run's differ.
  Contents RunOnceAndGrowTheBoard() {
    Configure([](ConfigRecord& config) {
      config.groupLists[0].name.Set("GAMES.LST");
      config.groupLists[0].letters.Set("G");
    });
    SetSwitches({WritesDiskSpace});
    seam.driveSpace = [](char) { return DriveSpace{2000 << 20, 1100 << 20}; };
    EXPECT_EQ(Generate(), 0);
    const Contents first = ReadCallersFiles();
    BuildBoard({.fileAreas = {{"Tools", {{"A.ZIP", 2048, {1995, 3, 5}, 7, "Text"}}},
                              {"Games", {{"B.ZIP", 4096, {2026, 3, 1}, 3, "Maze"}}, 'G'}},
                .downloadsToday = {{"B.ZIP", "Ann", 5}}});
    return first;
  }
};

TEST_F(CallersFilesTest, AFailedReadEndsTheRunWithItsNumberAndLeavesThemAsTheyWere) {
  const Contents before = RunOnceAndGrowTheBoard();
  const Snapshot board = TakeSnapshot();

  const struct {
    DosError error;
    int errorlevel;
  } errors[] = {{DosError::DeviceIoError, 57}, {DosError::AccessDenied, 75}};
  for (const char* path :
       {"FILES.EZY", "FILEPATH.EZY", "FLH00002.BBS", "FLT00002.BBS", "ORVANTA.HDR"}) {
    for (const auto& [error, errorlevel] : errors) {
      SCOPED_TRACE(path);
      RestoreSnapshot(board);
      FailOn(FileOperation::Read, path, error);
      EXPECT_EQ(Generate(), errorlevel);
      seam.beforeFileOperation = {};
      EXPECT_EQ(std::ranges::count(Logged(), "■ Area processing completed"), 1);
      EXPECT_THAT(Differing(ReadCallersFiles(), before), IsEmpty());
    }
  }
  ASSERT_EQ(Generate(), 0);
  EXPECT_THAT(Read("GAMES.LST"), HasSubstr("B.ZIP"));
}

TEST_F(CallersFilesTest, AreEachWhollyOldOrWhollyNewWhereverTheRunFailsOrIsStopped) {
  const Contents before = RunOnceAndGrowTheBoard();
  const Snapshot board = TakeSnapshot();
  ASSERT_EQ(Generate(), 0);
  const Contents after = ReadCallersFiles();
  RestoreSnapshot(board);

  // A work file has a name that no DOS program can see.
  const auto workFiles = [this] {
    Lines left;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      const std::string name = entry.path().filename();
      if (name.starts_with('.')) left.push_back(name);
    }
    return left;
  };
  ForEachFault([this] { return Generate(); },
               [&](const Outcome& outcome) {
                 // A run that went on past what it could not read may have made other lists,
                 // but whole ones.
                 const bool gotThrough = !outcome.killed && outcome.errorlevel == 0;
                 for (const auto& [name, now] : ReadCallersFiles()) {
                   if (gotThrough) {
                     EXPECT_TRUE(now.ends_with(LastLine(after.at(name)))) << name;
                   } else {
                     EXPECT_TRUE(now == before.at(name) || now == after.at(name)) << name;
                   }
                 }
                 if (!outcome.killed) {
                   EXPECT_THAT(workFiles(), IsEmpty());
                 }
                 ASSERT_EQ(Generate(), 0);
                 EXPECT_THAT(workFiles(), IsEmpty());
                 EXPECT_THAT(Differing(ReadCallersFiles(), after), IsEmpty());
               });
}

TEST_F(RunTest, KeepsAListThatIsALinkIntoADownloadArea) {
  Write("C:\\FILES\\ALL.TXT", "old");
  std::filesystem::create_symlink(Native("FILES/ALL.TXT"), Native("ORVANTA/allfiles.lst"));
  ASSERT_EQ(Generate(), 0);
  EXPECT_THAT(Read("C:\\FILES\\ALL.TXT"), HasSubstr("A.ZIP"));
}

TEST_F(RunTest, KeepsTheSpellingOfAnExistingListOrScreen) {
  for (const char* name : {"NewFiles.lst", "orvover.asc"}) std::ofstream(Native("ORVANTA/") / name);
  ASSERT_EQ(Generate(), 0);
  for (const char* name : {"NewFiles.lst", "orvover.asc"}) {
    EXPECT_THAT(ReadLines(name), Not(IsEmpty())) << name;
    EXPECT_TRUE(std::filesystem::exists(Native("ORVANTA/") / name)) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(Native("ORVANTA/NEWFILES.LST")));
  EXPECT_FALSE(std::filesystem::exists(Native("ORVANTA/ORVOVER.ASC")));
}

}  // namespace
