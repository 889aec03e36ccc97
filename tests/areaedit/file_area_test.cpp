#include "lib/area_move/move.h"
#include "tests/areaedit/area_test.h"
#include "tests/support/stopped_save.h"

namespace {

class FileAreaTest : public AreaTest {
 protected:
  FileAreaTest() {
    Board board;
    board.fileAreas.resize(40);
    board.fileAreas[0] = {"Games and Toys", {{"A.ZIP"}, {"B.ZIP"}}};
    board.fileAreas[1] = {.name = "Tools", .group = 'B'};
    board.fileAreas[19] = {.name = "More games", .group = 'C'};
    BuildBoard(board);
  }

  FileAreaRecord Area(int n = 1) { return ReadRecords<FileAreaRecord>(kAreas).at(n - 1); }
  FilePathRecord Path(int n = 1) { return ReadRecords<FilePathRecord>(kPaths).at(n - 1); }

  // Opens the form and goes to a field.
  std::vector<int> Field(int number) {
    std::vector<int> keys = Times(number, kDown);
    keys[0] = kEnter;
    return keys;
  }

  auto Asks() { return Shows(12, 30, " Save changes (Y/n):[Y]", 0x4E); }

  inline static const std::string kMeanwhile =
      "This area was changed elsewhere meanwhile. It is shown as it is now";
};

TEST_F(FileAreaTest, ShowsEveryValueAndClearsItForTheNextArea) {
  Change<FileAreaRecord>(kAreas, 1, [](auto& area) {
    area.listFlags = 0xBF;
    area.conversionMethod = 8;
    area.uploadArea = 2;
    area.viewSecurity = 40000;
    area.viewFlags.fill(0xFF);
    area.sysopFlags[1] = 1;
  });
  Change<FilePathRecord>(kPaths, 1, [](auto& path) {
    path.fileListPath.Set(Repeat('L', 60));
    path.areaPassword.Set("secret");
    path.pathFlags = 0x0A;
    path.minimumAge = 18;
    path.cdromStack = 200;
  });
  Configure([](auto& config) { SetCleanArea(config, 40, false); });
  Write(kBoardFileBase + "FLCOUNT.BBS", std::string("\2\0", 2));
  const auto cells = [this](std::vector<std::string> left, std::vector<std::string> right) {
    return std::function([=, this] {
      for (int i = 0; i < std::ssize(left); ++i) {
        Shows(4 + i, 19, Pad(left[i], i == 1 || i == 2 ? 60 : 30), kText)();
        if (i != 1 && i != 2) Shows(4 + i, 66, Pad(i < std::ssize(right) ? right[i] : "", 12))();
      }
    });
  };
  EXPECT_EQ(
      EditFileAreas(
          Shows(1, 1, "Orvanta File Area Editor, v1.00ßA", 0x0E), Shows(1, 74, "F1=Help"),
          cells({"Games and Toys", "C:\\FILES\\1", Repeat('L', 60), "2 : Tools", "******", "RAR",
                 "Not enough security", "No", "200", "Yes & keep offline", "Yes", "A",
                 "Online & Ezymast", "No", "Yes", "2", "[Unused]", "Yes"},
                {"1", "", "", "40000", "All ON", "1000", "", "0", "All OFF", "18", "No", "?????"}),
          kUp,
          cells({"[Unused]", "", "", "0 :", "", "None", "Not found", "No", "0", "No", "No", "*",
                 "No", "No", "No", "0", "[Unused]", "No"},
                {"40", "", "", "0", "All OFF", "0", "All OFF", "0", "All OFF", "0", "No", "None"})),
      0);
}

TEST_F(FileAreaTest, StepsJumpsFindsAndPicks) {
  EXPECT_EQ(EditFileAreas(kEnd, OnArea(40), kDown, OnArea(1), kPgDn, OnArea(2), kF3, Goto(0),
                          Goto(41), kAltF1, "7", kEsc, OnArea(2), Goto(20), OnArea(20), kHome, kF1,
                          Shows(24, 1, "Press a key to return to editor"), kEsc, OnArea(1), kEsc),
            0);
  EXPECT_EQ(EditFileAreas(kAltF2, "game\r", OnArea(1), kF3, OnArea(20), Bells(0), kF3, OnArea(20),
                          Shows(24, 1, "No match found for GAME "), Bells(1), kHome, kAltF2, "tool",
                          kEsc, kF3, OnArea(20)),
            0);
  EXPECT_EQ(EditFileAreas(Goto(20), Alt('P'), Shows(3, 41, " [Pick the file area] ", kInput),
                          Shows(4, 40, "   15 [Unused]", kFrame),
                          Shows(9, 40, "   20 More games", kLabel), kEsc, OnArea(20), Alt('P'),
                          kPgDn, kPgDn, kDown, kEnter, OnArea(2)),
            0);
}

// An area that the rounded count takes in is cut short at the end of FILES.EZY: the find and the
// pick list pass over it. A read that fails otherwise ends the editor with the error's number.
TEST_F(FileAreaTest, AnAreaCutShortEndsTheSearchButAFailedReadEndsTheEditor) {
  Write(kAreas, Read(kAreas) + std::string(65, 'x'));
  EXPECT_EQ(
      EditFileAreas(Goto(20), kF3, kAltF2, "zzz\r", Shows(24, 1, "No match found for ZZZ"),
                    OnArea(20), Alt('P'), kEnd, Shows(18, 40, "   41 " + Blanks(31), kFrame), kEsc),
      0);
  const auto failReads = [] { FailOn(FileOperation::Read, "FILES.EZY", DosError::DeviceIoError); };
  const struct {
    std::vector<int> keys;
    const char* site;
  } cases[] = {{{kAltF2, 'z', '\r'}, "0100:0270"}, {{Alt('P')}, "0100:0270"}};
  for (const auto& c : cases) {
    seam.beforeFileOperation = {};
    EXPECT_EQ(EditFileAreas(failReads, c.keys), 57);
    EXPECT_THAT(terminal.output, HasSubstr(c.site)) << c.keys[0];
  }
}

TEST_F(FileAreaTest, DamagedFilesGetTheirReports) {
  const Snapshot before = TakeSnapshot();
  const struct {
    std::string path;
    bool emptied;
    const char *site, *name;
  } cases[] = {{kAreas, true, "0114", "FILES.EZY"},
               {kPaths, false, "0108", "FILEPATH.EZY"},
               {kBoardFileBase + "FLCOUNT.BBS", false, "0046", "FLCount.BBS"},
               {"C:\\EZY\\CONFIG.EZY", false, "0035", "CONFIG.<node>"}};
  for (const auto& damage : cases) {
    RestoreSnapshot(before);
    damage.emptied ? Write(damage.path, "") : Ignore(DeleteFile(damage.path));
    EXPECT_EQ(EditFileAreas(), damage.emptied ? 62 : 53);
    EXPECT_THAT(terminal.output, testing::AllOf(HasSubstr(damage.site), HasSubstr(damage.name)));
  }
}

TEST_F(FileAreaTest, EachFieldChangesItsOwnBytesAndNoOthers) {
  FillWithNoise(kAreas);
  FillWithNoise(kPaths);
  Change<FileAreaRecord>(kAreas, 2, [](auto& area) { area.listFlags = area.conversionMethod = 0; });
  Change<FilePathRecord>(kPaths, 2, [](auto& path) { path.pathFlags = 0xF0; });
  MakeDirectories("C:\\NEW");
  std::string areas = Read(kAreas), paths = Read(kPaths);
  const auto allOn = std::vector{kIns, Alt('S'), kEnter, kEnter};
  EXPECT_EQ(EditFileAreas(kDown, kEnter, kClear, "New name\r", kClear, "c:\\new\\\r", Alt('R'),
                          kClear, "300\r", kClear, "pAss", Shows(8, 18, "[****    ]"), kEnter,
                          "  \r", " \r", " \r", kClear, "255\r", " \r", " \r", kClear, "z\r",
                          "  \r", " \r", " \r", kClear, "40000\r", allOn, kClear, "65000\r", allOn,
                          kClear, "1\r", allOn, kClear, "21\r", " \r", "  \r",
                          Shows(4, 18, "[New name"), kEsc, Asks(), kEnter, Bells(0)),
            0);

  const auto put = [](std::string& file, int at, std::string bytes) {
    file.replace(at, bytes.size(), bytes);
  };
  const std::string on = "\xFF\xFF\xFF\xFF";
  put(areas, 128, "\x08" + Pad("New name", 30) + "\x75");
  put(areas, 128 + 33, "\x02Z");
  put(areas, 128 + 39, "\x2C\x01");
  put(areas, 128 + 43, "\x40\x9C" + on);
  put(areas, 128 + 63, "\xE8\xFD" + on);
  put(paths, 256, "\x06" + Pad("C:\\NEW", 60) + "\x10" + Pad("C:\\NEW\\FILES.BBS", 60));
  put(paths, 256 + 123, std::string{1, 0} + on);
  put(paths, 256 + 135, "\x04pAss    \x15\xFF\xFF");
  EXPECT_EQ(Read(kAreas), areas);
  EXPECT_EQ(Read(kPaths), paths);
  EXPECT_THAT(Read("ORVANTA.LOG"), testing::EndsWith("■ Editing area 2\r\n"));
}

TEST_F(FileAreaTest, AcceptingEveryFieldAsItIsChangesNothing) {
  Change<FileAreaRecord>(kAreas, 1, [](auto& area) {
    area.areaName.Set(" Mixed Case ");
    area.listFlags = 0xFF;
    area.conversionMethod = 200;
    area.uploadArea = 12345;
  });
  const std::string longPath = "C:\\" + Repeat('d', 57);
  MakeDirectories(longPath);
  Change<FilePathRecord>(kPaths, 1, [&](auto& path) { path.downloadPath.Set(longPath); });
  const Snapshot before = SnapshotWithoutLog();
  EXPECT_EQ(EditFileAreas(Times(25, kEnter), Shows(4, 18, "["), Shows(9, 19, "    "),
                          Shows(15, 66, "?????"), kEsc, kDown, OnArea(2), kUp, kEnter, kCtrlF10),
            0);
  EXPECT_TRUE(SnapshotWithoutLog() == before);
}

TEST_F(FileAreaTest, RefusesBadEntries) {
  const std::pair<int, const char*> cases[] = {
      {9, "256"}, {12, "1"}, {16, "65001"}, {22, "999"}, {2, "Q:\\X"}};
  for (auto [field, entry] : cases) {
    EXPECT_EQ(EditFileAreas(Field(field), kClear, entry, kEnter, Bells(1), kEsc, kDown, OnArea(2)),
              0);
  }
  EXPECT_EQ(EditFileAreas(Field(2), kClear, "c:\\made\r", Bells(1), "xy", kCtrlF10), 0);
  EXPECT_TRUE(std::filesystem::is_directory(Native("MADE")));
  EXPECT_EQ(EditFileAreas(Field(2), kClear, "c:\\later\rn", kCtrlF10), 0);
  EXPECT_FALSE(std::filesystem::exists(Native("LATER")));
  EXPECT_EQ(Path().downloadPath.Text(), "C:\\LATER");
}

TEST_F(FileAreaTest, OnlyWhatChangedTheRecordIsOfferedForSaving) {
  EXPECT_EQ(EditFileAreas(kEnter, "Typed", kTab, Shows(4, 19, "Typed and Toys", kText), kShiftTab,
                          Shows(4, 18, "[Games"), Times(5, kDown), kSpace, kDown,
                          Shows(9, 19, "None"), kEsc, kDown, OnArea(2)),
            0);
  for (int field : {7, 10, 13, 24})
    EXPECT_EQ(EditFileAreas(Field(field), kSpace, kDown, kEsc, Asks()), 0);
  EXPECT_EQ(EditFileAreas(Field(8), kSpace, kEsc, Asks()), 0);
  EXPECT_EQ(EditFileAreas(Field(8), kSpace, kSpace, kEsc, kDown, OnArea(2)), 0);

  EXPECT_EQ(EditFileAreas(
                kEnter, "gAMES\r", kEsc, "n\r", Shows(4, 19, "gAMES"), kAltF1, Asks(), kEsc, kAltF2,
                Asks(), [&] { EXPECT_EQ(Area().areaName.Text(), "Games and Toys"); }, kEnter),
            0);
  EXPECT_EQ(Area().areaName.Text(), "gAMES and Toys");

  Configure([](auto& config) { SavesWithoutAsking.Set(config, true); });
  EXPECT_EQ(
      EditFileAreas(Field(4), Alt('S'), kDown, kEnter, OnArea(1), kEnter, Shows(7, 19, "2 : Tools"),
                    Alt('P'), kDown, kEnter, OnArea(2), "x\r", kEsc),
      0);
  EXPECT_EQ(Area().uploadArea, 2);
  EXPECT_EQ(Path(2).areaPassword.Text(), "x");
}

TEST_F(FileAreaTest, ASaveKeepsWhatTheBoardWroteMeanwhile) {
  const auto meanwhile = [this] {
    Change<FileAreaRecord>(kAreas, 1,
                           [](auto& area) { area.listFlags |= 0x01, area.reserved4[0] = 9; });
    Change<FilePathRecord>(kPaths, 1, [](auto& path) { path.minimumAge = 16; });
  };
  // The form shows at once what the save took in.
  EXPECT_EQ(EditFileAreas(Field(14), kSpace, meanwhile, kCtrlF10, Shows(13, 66, "16 "),
                          Shows(13, 19, "Yes & keep offline"), kCtrlF10),
            0);
  EXPECT_EQ(Area().listFlags, 0x49);
  EXPECT_EQ(Area().reserved4[0], 9);
  EXPECT_EQ(Path().minimumAge, 16);
}

// Another shell, or the host's own editor, may write the area between the form's read and its save.
// A value that both changed keeps theirs, and says so; the rest merges, and the form shows the area
// as it is on the disk, with nothing left to save.
TEST_F(FileAreaTest, ASaveKeepsAValueThatChangedMeanwhileAndMergesTheRest) {
  const uint8_t flags = Area().listFlags;
  const auto meanwhile = [this] {
    Change<FileAreaRecord>(kAreas, 1, [](auto& area) {
      area.areaName.Set("Other");
      area.listFlags |= 0x01;
    });
    Change<FilePathRecord>(kPaths, 1, [](auto& path) { path.minimumAge = 16; });
  };
  EXPECT_EQ(EditFileAreas(kEnter, "N\r", kDown, kDown, kClear, "20\r", meanwhile, kCtrlF10,
                          Shows(4, 19, "Other "), Shows(13, 66, "16 "), Shows(24, 1, kMeanwhile),
                          kEsc, kDown, OnArea(2)),
            0);
  EXPECT_EQ(Area().areaName.Text(), "Other");
  EXPECT_EQ(Area().uploadArea, 20);
  EXPECT_EQ(Area().listFlags, flags | 0x01);
  EXPECT_EQ(Path().minimumAge, 16);
}

// The offline files, the list control and the sort order are each a choice kept in two bits of one
// byte. Ours and another's change of one choice are not mixed bit by bit: theirs stays, and row 24
// says so. Choices that only one side changed merge. The area starts with sorting by name and
// offline files permitted: 08h + 02h.
TEST_F(FileAreaTest, AChoiceOfTwoBitsIsMergedWhole) {
  const std::string browseKeys = "Enter=Edit, Up/Down=Browse";
  const struct {
    int field, spaces;
    uint8_t theirs, expected;
    bool gaveWay;
  } cases[] = {
      {24, 1, 0x02, 0x02, true},   // date, against none
      {10, 2, 0x08, 0x08, true},   // kept offline, against none
      {13, 1, 0x1A, 0x1A, true},   // Ezymast, against online
      {24, 1, 0x09, 0x05, false},  // date, and theirs kept offline
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    Change<FileAreaRecord>(kAreas, 1, [](auto& area) { area.listFlags = 0x0A; });
    const auto meanwhile = [&] {
      Change<FileAreaRecord>(kAreas, 1, [&](auto& area) { area.listFlags = c.theirs; });
    };
    EXPECT_EQ(EditFileAreas(Field(c.field), Times(c.spaces, kSpace), kEnter, meanwhile, kEsc,
                            Asks(), kEnter, Shows(24, 1, c.gaveWay ? kMeanwhile : browseKeys)),
              0);
    EXPECT_EQ(Area().listFlags, c.expected);
  }
}

// A save asked for before a jump to another area says on row 24 that its area was changed
// meanwhile, until that other area is shown.
TEST_F(FileAreaTest, ASavesNoticeGoesWithItsArea) {
  const auto renamed = [this] {
    Change<FileAreaRecord>(kAreas, 1, [](auto& area) { area.areaName.Set("Other"); });
  };
  EXPECT_EQ(EditFileAreas(kEnter, "N\r", kEsc, "n\r", renamed, kAltF1, Asks(), kEnter,
                          Shows(24, 1, kMeanwhile), Shows(4, 19, "Other "), "2\r", OnArea(2),
                          Shows(24, 1, "Enter=Edit, Up/Down=Browse")),
            0);
  EXPECT_EQ(Area().areaName.Text(), "Other");
}

// Whatever took the area from its number meanwhile, or put another at it, the save writes nothing.
TEST_F(FileAreaTest, ASaveWritesNothingWhereTheAreaIsNoLonger) {
  const auto moveTo6 = [] {
    const Log log{LogPath(ReadConfig(kBoardProductDir))};
    MoveFileArea({{kBoardHostDir, kBoardProductDir, kBoardFileBase}, 2, 6}, log);
  };
  const auto putAnother = [this] {
    Change<FileAreaRecord>(kAreas, 2, [](auto& area) { area.areaName.Set("Another"); });
    Change<FilePathRecord>(kPaths, 2, [](auto& path) { path.downloadPath.Set("C:\\OTHER"); });
  };
  const auto cutShort = [this] { Write(kPaths, Read(kPaths).substr(0, 256 + 100)); };
  // Unused area 3, which another shell makes an area of, or into which it moves one, that has no
  // download path yet.
  const auto madeElsewhere = [this] {
    Change<FileAreaRecord>(kAreas, 3, [](auto& area) { area.areaName.Set("Made elsewhere"); });
  };
  const struct {
    int area;
    std::function<void()> meanwhile;
    std::string shown;
  } cases[] = {{2, moveTo6, "[Unused]"},
               {2, putAnother, "Another"},
               {2, cutShort, "Tools"},
               {3, madeElsewhere, "Made elsewhere"}};
  const Snapshot before = TakeSnapshot();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    RestoreSnapshot(before);
    Snapshot changed;
    const auto meanwhile = [&] {
      c.meanwhile();
      changed = SnapshotWithoutLog();
    };
    EXPECT_EQ(EditFileAreas(Goto(c.area), kEnter, "X\r", kDown, kDown, kDown, "pw\r", meanwhile,
                            kCtrlF10, Shows(4, 19, c.shown + ' '), Shows(24, 1, kMeanwhile)),
              0);
    EXPECT_TRUE(SnapshotWithoutLog() == changed);
  }
}

// Whatever stopped a save of the name and the password, the area has both old or both new once the
// editor has been opened again, and nothing is left over.
TEST_F(FileAreaTest, AStoppedOrFailedSaveLeavesBothRecordsOldOrBothNew) {
  const Snapshot before = SnapshotWithoutLog();
  Snapshot saved = before;
  saved["c/EZY/FILES.EZY"][1] = 'N';
  saved["c/EZY/FILEPATH.EZY"].replace(135, 9, "\x02pw" + Blanks(6));
  const std::vector<int> save{kEnter, 'N', kEnter, kDown,    kDown, kDown,
                              'p',    'w', kEnter, kCtrlF10, kEsc};
  ForEachFault(
      [&] { return TryFileAreas(save); },
      [&](const Outcome& outcome) {
        EXPECT_TRUE(outcome.killed || outcome.errorlevel == DosErrorCode(outcome.injected));
        const bool leftJournal = std::filesystem::exists(Native("ORVANTA/ORVSAVE.JNL"));
        if (!outcome.killed) {
          const auto holds = [this](const Snapshot& board) {
            return board.at("c/EZY/FILES.EZY") == Read(kAreas) &&
                   board.at("c/EZY/FILEPATH.EZY") == Read(kPaths);
          };
          EXPECT_TRUE(holds(before) || holds(saved)) << "a failure leaves no half save";
          // A save that the sysop saw fail is not made later.
          if (holds(before)) {
            EXPECT_FALSE(leftJournal);
          }
        }
        EXPECT_EQ(EditFileAreas(), 0);
        const Snapshot reopened = SnapshotWithoutLog();
        if (reopened == saved) {
          if (leftJournal) {
            EXPECT_EQ(ReadLines("ORVANTA.LOG").back(),
                      "* 09:05  ■ Finished interrupted save of area 1");
          }
          return;
        }
        EXPECT_TRUE(reopened == before);
        EXPECT_EQ(EditFileAreas(save), 0);
        EXPECT_TRUE(SnapshotWithoutLog() == saved);
      });
}

// Another shell's editor that opens while a save runs must find the save's journal held whenever
// it is on the disk, or it would take the save for a stopped one, or for one cut short, and finish
// or delete it under the save. Only the save's own delete of it, after it let go, is left out.
TEST_F(FileAreaTest, ASavesJournalIsHeldWheneverItIsThere) {
  const std::filesystem::path journal = Native("ORVANTA/ORVSAVE.JNL");
  int probes = 0, unheld = 0;
  bool probing = false;
  seam.beforeFileOperation = [&](FileOperation operation, std::string_view path) {
    const bool forgets = operation == FileOperation::Delete && path.ends_with("ORVSAVE.JNL");
    if (probing || forgets || !std::filesystem::exists(journal)) return DosError::None;
    probing = true;
    ++probes;
    const auto opened = OpenFile("C:\\ORVANTA\\ORVSAVE.JNL", Access::ReadWrite, Sharing::DenyWrite);
    unheld += opened.Error() != DosError::SharingConflict;
    probing = false;
    return DosError::None;
  };
  EXPECT_EQ(EditFileAreas(kEnter, "N\r", kCtrlF10, kEsc), 0);
  seam.beforeFileOperation = {};
  EXPECT_EQ(Area().areaName.Text(), "Names and Toys");
  EXPECT_GT(probes, 0);
  EXPECT_EQ(unheld, 0);
}

// The journal of a save of area 1 that was stopped after it: the next opening finishes the save
// when the journal is of this board and each record is as the save found it or as it wrote it, and
// otherwise leaves what another has written since. One cut short was stopped before anything else
// was written. While another shell holds it, its save is under way and is left to it.
TEST_F(FileAreaTest, AStoppedSaveIsFinishedOnlyOverWhatItFound) {
  const std::string areas = Read(kAreas), paths = Read(kPaths), journalPath = "ORVSAVE.JNL";
  const std::string oldArea = areas.substr(0, 128), oldPath = paths.substr(0, 256);
  std::string newArea = oldArea, newPath = oldPath, otherArea = oldArea;
  newArea[1] = 'N';
  newPath.replace(135, 9, "\x02pw" + Blanks(6));
  otherArea[1] = 'O';
  const std::string records = oldArea + oldPath + newArea + newPath;
  const auto board = [](std::string place) { return char(place.size()) + Pad(place, 255); };
  const std::string journal = std::string("\1\0\0\0", 4) + records + board("C:\\EZY\\");
  const std::string finished = "* 09:05  ■ Finished interrupted save of area ";
  const std::string dropped = "* 09:05  ■ Interrupted save of area ";
  const std::string notOurs = "* 09:05  ■ ORVSAVE.JNL does not match the board and was dropped";
  const struct {
    std::string journal, area, path, areaAfter, pathAfter, logged;
  } cases[] = {
      {journal, oldArea, oldPath, newArea, newPath, finished + "1"},
      {journal, oldArea, newPath, newArea, newPath, finished + "1"},
      {journal, newArea, newPath, newArea, newPath, finished + "1"},
      {journal, otherArea, oldPath, otherArea, oldPath, dropped + "1 dropped: changed meanwhile"},
      {journal.substr(0, 500), oldArea, oldPath, oldArea, oldPath, ""},
      {std::string("\x29\0\0\0", 4) + records + board("C:\\EZY\\"), oldArea, oldPath, oldArea,
       oldPath, dropped + "41 dropped: changed meanwhile"},
      // Another board's, whose area 1 held the same bytes, and one longer than any of ours.
      {std::string("\1\0\0\0", 4) + records + board("D:\\EZY\\"), oldArea, oldPath, oldArea,
       oldPath, notOurs},
      {journal + "x", oldArea, oldPath, oldArea, oldPath, notOurs},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.logged + " " + Decimal(c.journal.size()));
    Write(journalPath, c.journal);
    Write(kAreas, c.area + areas.substr(128));
    Write(kPaths, c.path + paths.substr(256));
    EXPECT_EQ(EditFileAreas(), 0);
    EXPECT_EQ(Read(kAreas), c.areaAfter + areas.substr(128));
    EXPECT_EQ(Read(kPaths), c.pathAfter + paths.substr(256));
    EXPECT_TRUE(IsMissing(journalPath));
    const Lines log = ReadLines("ORVANTA.LOG");
    EXPECT_EQ(log.back(), c.logged.empty() ? "-------- Thu 05 Mar 2026, Orvanta v1.00ß" : c.logged);
  }

  Write(journalPath, journal);
  Write(kAreas, areas);
  Write(kPaths, paths);
  auto otherShell = OpenFile(journalPath, Access::ReadWrite, Sharing::DenyWrite);
  ASSERT_TRUE(otherShell);
  EXPECT_EQ(EditFileAreas(), 0);
  EXPECT_EQ(Read(journalPath), journal);
  EXPECT_EQ(Read(kAreas), areas);
}

// Another shell, stopped while it saved a new name and password of area 1, held its journal when
// this editor opened. A global change or a move that comes after first finishes that save, which
// it would otherwise leave as a half edit that looks changed meanwhile.
TEST_F(FileAreaTest, AGlobalChangeOrAMoveFinishesAnotherShellsStoppedSaveFirst) {
  const auto rename = [](FileArea& area) {
    area.area.areaName.Set("Renamed");
    area.path.areaPassword.Set("pw");
  };
  const struct {
    std::vector<int> keys;
    int area;
    uint8_t minimumAge;
  } cases[] = {{{kAltF10, kDown, kDown, kDown, kEnter, kEnter, '1', '8', kEnter}, 1, 18},
               {{Alt('M'), kDown, kDown, kEnter}, 3, 0}};
  const Snapshot before = TakeSnapshot();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.area);
    RestoreSnapshot(before);
    ASSERT_EQ(StopSaveHalfDone(1, rename), 57);
    auto otherShell = OpenFile("ORVSAVE.JNL", Access::ReadWrite, Sharing::DenyWrite);
    ASSERT_TRUE(otherShell);
    EXPECT_EQ(EditFileAreas([&] { Ignore(otherShell->CloseFile()); }, c.keys), 0);
    EXPECT_EQ(Area(c.area).areaName.Text(), "Renamed");
    EXPECT_EQ(Path(c.area).areaPassword.Text(), "pw");
    EXPECT_EQ(Path(c.area).minimumAge, c.minimumAge);
    EXPECT_TRUE(IsMissing("ORVSAVE.JNL"));
    EXPECT_THAT(ReadLines("ORVANTA.LOG"),
                testing::Contains("* 09:05  ■ Finished interrupted save of area 1"));
  }
}

TEST_F(FileAreaTest, GlobalChangesReachOnlyTheirFieldInTheChosenGroups) {
  FillWithNoise(kPaths);
  const std::string areas = Read(kAreas);
  std::string paths = Read(kPaths);
  const auto groups = std::vector<int>{kEnter, kClear, 'a', 'c', kEnter};
  const auto expect = [&](int offset, auto change) {
    return std::function([&, offset, change] {
      for (int area : {1, 20}) change(&paths[(area - 1) * 256 + offset]);
      EXPECT_EQ(Read(kPaths), paths);
      EXPECT_EQ(terminal.Row(24), "2 Areas changed");
    });
  };
  EXPECT_EQ(EditFileAreas(
                kAltF10, groups, Times(3, kDown), groups, Shows(10, 29, "│ Minimum Age:"), "256\r",
                "-1\r", Bells(2), "18\r", expect(144, [](char* at) { *at = 18; }), kDown, kDown,
                groups, "y\r", groups, "f\r", expect(145, [](char* at) { *at |= 4; }), kDown,
                groups, "n\r", expect(145, [](char* at) { *at &= ~8; }), kEnd, groups, kF1, kUp,
                "opEn", Shows(10, 41, "**** "), kEnter,
                expect(135, [](char* at) { std::memcpy(at, "\4opEn    ", 9); }), kUp, groups,
                kEnter, expect(135, [](char* at) { std::memcpy(at, "\0        ", 9); }), kDown,
                kEnter, kEsc, "x\r", Shows(24, 1, "0 Areas changed"), groups, "x", kEsc),
            0);
  EXPECT_EQ(Read(kPaths), paths);
  EXPECT_EQ(Read(kAreas), areas);
}

// A value box starts at (73 - prompt - width) / 2, halves going to the even column, and is as
// wide as its prompt and entry with seven cells more.
TEST_F(FileAreaTest, EachGlobalChangeAsksInABoxOfItsOwnWidth) {
  const struct {
    int entry;
    std::string prompt;
    int left, right;
  } boxes[] = {{4, "Minimum Age:", 29, 51},
               {6, "(F)ree, (N)ot free:", 26, 53},
               {7, "Adopt files?:", 30, 51},
               {9, "Are you sure [Y/n]:", 26, 53},
               {10, "Password:", 28, 52}};
  for (const auto& box : boxes) {
    SCOPED_TRACE(box.prompt);
    EXPECT_EQ(EditFileAreas(kAltF10, Times(box.entry - 1, kDown), kEnter, kEnter,
                            Shows(9, box.left, "┌"), Shows(9, box.right, "┐"),
                            Shows(10, box.left, "│ " + box.prompt + " ", 0x4E), kEsc, kEsc, kEsc),
              0);
  }
  EXPECT_EQ(EditFileAreas(kAltF10, Shows(17, 31, "  ", 0x00),
                          Shows(18, 10, Pad("w files:", 23), 0x08), kEsc, kEsc),
            0);
}

TEST_F(FileAreaTest, AFailedSaveOrGlobalChangeIsReportedAndLeavesWholeRecords) {
  const std::string areas = Read(kAreas), paths = Read(kPaths);
  const auto run = [this] {
    return TryFileAreas(kEnter, "N\r", kCtrlF10, kEsc, kAltF10, Times(3, kDown), kEnter, kEnter,
                        "18\r");
  };
  ForEachFault(run, [&](const Outcome& outcome) {
    EXPECT_TRUE(outcome.killed || outcome.errorlevel == DosErrorCode(outcome.injected));
    EXPECT_EQ(Read(kAreas).replace(1, 1, "G"), areas);
    std::string now = Read(kPaths);
    for (int area : {1, 2, 20}) now[(area - 1) * 256 + 144] = 0;
    EXPECT_EQ(now, paths);
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(Path(20).minimumAge, 18);
  });
}

}  // namespace
