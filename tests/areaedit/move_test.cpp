#include <thread>

#include "lib/area_move/journal.h"
#include "tests/areaedit/area_test.h"

namespace {

const std::string kCounts = kBoardFileBase + "FLCOUNT.BBS", kJournal = "C:\\ORVANTA\\ORVMOVE.JNL";
constexpr std::string_view kNotMatching =
    "ORVMOVE.JNL does not match the board and was left as it is";
std::string Header(int area) { return FileAreaHeaderName(kBoardFileBase, area); }
std::string Store(int area) { return FileTextStoreName(kBoardFileBase, area); }
std::string HeaderText(int area) { return AreaHeaderFileName(kBoardFileBase, area); }

// Area 99 of 150 is random but for what a move looks at, and is kept out of the clean-up.
class MoveTest : public AreaTest {
 protected:
  MoveTest() {
    Board board;
    board.fileAreas.resize(150);
    board.fileAreas[0] = {"First", {{"ONE.ZIP"}}};
    board.fileAreas[98] = {"Games", {{"A.ZIP"}, {"B.ZIP"}, {"C.ZIP"}}};
    BuildBoard(board);
    for (auto& path : {kAreas, kPaths, Header(99), Store(99)}) FillWithNoise(path);
    for (int n : {2, 150}) Change<FileAreaRecord>(kAreas, n, [](auto& a) { a.areaName.Set(""); });
    Change<FileAreaRecord>(kAreas, 99, [](auto& area) {
      area.areaName.Set("Games");
      area.uploadArea = 99;
      area.areaLink = 7;
    });
    Change<FilePathRecord>(kPaths, 99, [](auto& path) { path.areaLink = 99; });
    Write(HeaderText(99), "Welcome");
    Configure([](auto& config) { SetCleanArea(config, 99, false); });
    areas = Read(kAreas), paths = Read(kPaths), headers = Read(Header(99)), store = Read(Store(99));
  }

  // The list opens with the bar on its sixth line; End keeps that line, on area 141.
  std::vector<int> MoveTo150() {
    std::vector<int> keys = Goto(99);
    keys.insert(keys.end(), {Alt('M'), kEnd});
    keys.insert(keys.end(), 9, kDown);
    keys.push_back(kEnter);
    return keys;
  }

  std::string AreaAt(int n) const {
    return areas.substr(98 * 128, 128).replace(39, 2, {char(n), 0});
  }
  std::string PathAt(int n) const {
    return paths.substr(98 * 256, 256).replace(133, 2, {char(n), 0});
  }
  std::string HeadersAt(int n) const {
    std::string bytes = headers;
    for (size_t at = 20; n != 99 && at < bytes.size(); at += 128)
      bytes.replace(at, 2, {char(n), 0});
    return bytes;
  }

  // The board after the move of area 99 to 150, as worked out from the board before it.
  Snapshot MovedTo150Board(Snapshot board) const {
    const std::string blankPath = '\0' + Blanks(60);
    board["c/EZY/FILES.EZY"]
        .replace(149 * 128, 128, AreaAt(150))
        .replace(98 * 128, 31, '\0' + Blanks(30))[98 * 128 + 34] = '*';
    board["c/EZY/FILEPATH.EZY"]
        .replace(149 * 256, 256, PathAt(150))
        .replace(98 * 256, 122, blankPath + blankPath);
    std::string& counts = board["c/EZY/FILEBASE/FLCOUNT.BBS"];
    counts.resize(std::max<size_t>(counts.size(), 150 * 2));
    counts.replace(149 * 2, 2, counts.substr(98 * 2, 2)).replace(98 * 2, 2, 2, '\0');
    // Area 150 is kept out of the clean-up now, and 99 is ticked again, as every area is at first.
    board["c/ORVANTA/ORVANTA.CFG"][1364 + 18] = '\xFB';
    board["c/ORVANTA/ORVANTA.CFG"][1364 + 12] = '\xFF';
    for (std::string name : {"FLH00099.BBS", "FLT00099.BBS", "FL00099.ASC"}) {
      board.erase("c/EZY/FILEBASE/AREA1/" + name);
    }
    board.insert({{"c/EZY/FILEBASE/AREA2/", ""},
                  {"c/EZY/FILEBASE/AREA2/FLH00150.BBS", HeadersAt(150)},
                  {"c/EZY/FILEBASE/AREA2/FLT00150.BBS", store},
                  {"c/EZY/FILEBASE/AREA2/FL00150.ASC", "Welcome"}});
    return board;
  }

  bool IsNamed(int n) { return !ReadRecords<FileAreaRecord>(kAreas)[n - 1].areaName.IsEmpty(); }

  // The journal of the move of area 99 to 150 as it is before the move changes anything.
  MoveJournalRecord PlannedJournal() const {
    MoveJournalRecord journal{};
    journal.source = 99;
    journal.target = 150;
    journal.sourceCount = ReadRecords<FileCount>(kCounts).at(98);
    journal.hasCount = 1;
    journal.hadFile = {1, 1, 1};
    journal.area = ReadRecords<FileAreaRecord>(kAreas).at(98);
    journal.path = ReadRecords<FilePathRecord>(kPaths).at(98);
    journal.hostDir.Set("C:\\EZY\\");
    journal.targetArea = ReadRecords<FileAreaRecord>(kAreas).at(149);
    journal.targetPath = ReadRecords<FilePathRecord>(kPaths).at(149);
    return journal;
  }

  // A move that got as far as giving area 150 its records and erasing area 99, and stopped at
  // deleting one of area 99's files.
  void StopAtDeleting(const std::string& path) {
    FailOn(FileOperation::Delete, path, DosError::DeviceIoError);
    EXPECT_EQ(EditFileAreas(MoveTo150()), 57);
    seam.beforeFileOperation = {};
  }

  std::string areas, paths, headers, store;
};

TEST_F(MoveTest, TakesEverythingAlongAndTouchesNothingElse) {
  const Snapshot expected = MovedTo150Board(SnapshotWithoutLog());
  EXPECT_EQ(EditFileAreas(MoveTo150(), OnArea(150), Shows(7, 19, "150 : Games "),
                          Shows(19, 19, "3 "), Shows(21, 19, "No ")),
            0);
  EXPECT_TRUE(SnapshotWithoutLog() == expected);
  EXPECT_THAT(
      ReadLines("ORVANTA.LOG"),
      ElementsAre(" ", "-------- Thu 05 Mar 2026, Orvanta v1.00ß",
                  "* 09:05  ■ Moving area 99 to 150", "* 09:05  ■ Area 150 updated successfully",
                  "* 09:05  ■ Area 99 erased successfully",
                  "* 09:05  ■ Changed files in area 150successfully",
                  "* 09:05  ■ Successfully moved area 99 to 150"));
}

TEST_F(MoveTest, RefusesATargetInUseAndDoesNothingOntoItself) {
  Write(Header(150), Read(Header(1)));
  const Snapshot before = SnapshotWithoutLog();
  const auto refused =
      Shows(10, 12, " Area is already allocated. Please select an unused area ", 0x4F);
  EXPECT_EQ(EditFileAreas(MoveTo150(), refused, Bells(1), kSpace, kHome, kEnter, refused, Bells(1),
                          kSpace, kEsc, OnArea(1)),
            0);
  EXPECT_EQ(EditFileAreas(Goto(99), Alt('M'), kEnter, Bells(0), OnArea(99)), 0);
  EXPECT_TRUE(SnapshotWithoutLog() == before);
}

TEST_F(MoveTest, LeftoversDoNotJoinAnAreaThatLacksFiles) {
  Write(Header(150), "");
  Write(Store(150), "stale");
  Write(HeaderText(150), "stale");
  Change<FileCount>(kCounts, 150, [](auto& count) { count = 9; });
  Change<FileCount>(kCounts, 99, [](auto& count) { count = 0; });
  for (auto& path : {Header(99), Store(99), HeaderText(99)}) Ignore(DeleteFile(path));
  EXPECT_EQ(EditFileAreas(MoveTo150(), Shows(4, 19, "Games"), Shows(19, 19, "0 ")), 0);
  EXPECT_TRUE(std::filesystem::is_empty(Native("EZY/FILEBASE/AREA2")));
}

// Whatever stopped a move, the board is as before it or as after it once the editor has been opened
// again: the area under one number, with its files, count and clean-up mark, and nothing left over.
TEST_F(MoveTest, AStoppedOrFailedMoveIsFinishedOrUndoneWhenTheEditorOpens) {
  Write(kCounts, Read(kCounts).substr(0, 200));  // which the move lengthens for area 150
  const Snapshot before = SnapshotWithoutLog(), moved = MovedTo150Board(before);
  ForEachFault(
      [&] { return TryFileAreas(MoveTo150()); },
      [&](const Outcome& outcome) {
        EXPECT_TRUE(outcome.killed || outcome.errorlevel == DosErrorCode(outcome.injected));
        if (outcome.where.starts_with("changing") && outcome.where.ends_with("ORVANTA.CFG")) {
          EXPECT_THAT(terminal.output, Not(HasSubstr("0100:0000")));
        }
        if (!outcome.killed && !IsNamed(150)) {
          EXPECT_TRUE(SnapshotWithoutLog() == before) << "a failure is taken back at once";
        }
        const bool leftJournal = std::filesystem::exists(Native("ORVANTA/ORVMOVE.JNL"));
        EXPECT_EQ(EditFileAreas(), 0);
        const Snapshot reopened = SnapshotWithoutLog();
        const Lines log = ReadLines("ORVANTA.LOG");
        const std::string done = "* 09:05  ■ Successfully moved area 99 to 150";
        if (reopened == moved) {
          EXPECT_THAT(log, testing::Contains(done));
          if (leftJournal) {
            EXPECT_THAT(
                log, testing::Contains("* 09:05  ■ Resuming interrupted move of area 99 to 150"));
            EXPECT_EQ(log.back(), done);
          }
          return;
        }
        EXPECT_TRUE(reopened == before);
        EXPECT_THAT(log, Not(testing::Contains(HasSubstr("Resuming"))));
        EXPECT_EQ(EditFileAreas(MoveTo150()), 0);
        EXPECT_TRUE(SnapshotWithoutLog() == moved);
      });
}

// Here the source's header file is gone but its descriptions are not: finishing from there may be
// stopped too, and the opening after that finishes it.
TEST_F(MoveTest, FinishingAStoppedMoveCanItselfBeStopped) {
  const Snapshot moved = MovedTo150Board(SnapshotWithoutLog());
  FailOn(FileOperation::Delete, Store(99), DosError::AccessDenied);
  EXPECT_EQ(EditFileAreas(MoveTo150()), 75);
  seam.beforeFileOperation = {};
  ForEachFault(
      [&] { return EditFileAreas(); },
      [&](const Outcome& outcome) {
        EXPECT_TRUE(outcome.killed || outcome.errorlevel == DosErrorCode(outcome.injected));
        EXPECT_EQ(EditFileAreas(), 0);
        EXPECT_TRUE(SnapshotWithoutLog() == moved);
      });
  EXPECT_TRUE(SnapshotWithoutLog() == moved);
}

// Once area 150 has its record, the board may use it before the editor is opened again, as the
// clean-up flagging a file. Finishing the move then only erases area 99.
TEST_F(MoveTest, FinishingAMoveKeepsWhatTheBoardDidToTheTargetMeanwhile) {
  FailOn(FileOperation::Delete, Header(99), DosError::DeviceIoError);
  EXPECT_EQ(EditFileAreas(MoveTo150()), 57);
  seam.beforeFileOperation = {};
  Change<FileListHeaderRecord>(Header(150), 2, [](auto& file) { IsOffline.Set(file, true); });
  Change<FileCount>(kCounts, 150, [](auto& count) { count = 2; });
  headers = Read(Header(150));
  EXPECT_EQ(EditFileAreas(), 0);
  EXPECT_EQ(Read(Header(150)), headers);
  EXPECT_EQ(ReadRecords<FileCount>(kCounts).at(149), 2);
  EXPECT_FALSE(IsNamed(99));
  for (auto& path : {Header(99), Store(99), HeaderText(99)}) EXPECT_TRUE(IsMissing(path)) << path;
  EXPECT_EQ(ReadLines("ORVANTA.LOG").back(), "* 09:05  ■ Successfully moved area 99 to 150");
}

// While another shell's move runs it holds its journal: an editor opened meanwhile waits for it,
// and never shows the areas half moved.
TEST_F(MoveTest, AMoveOfAnotherShellIsWaitedFor) {
  const Snapshot moved = MovedTo150Board(SnapshotWithoutLog());
  StopAtDeleting(Header(99));
  auto otherShell = OpenFile(kJournal, Access::ReadWrite, Sharing::DenyWrite);
  ASSERT_TRUE(otherShell);
  constexpr auto kHeld = std::chrono::milliseconds(300);
  std::thread letGo([&] {
    std::this_thread::sleep_for(kHeld);
    Ignore(otherShell->CloseFile());
  });
  // What row 24 says while the editor waits, looked at from the waiting thread itself.
  std::string rowWhileWaiting;
  seam.beforeFileOperation = [&](FileOperation operation, std::string_view path) {
    if (operation == FileOperation::Open && path.ends_with("ORVMOVE.JNL")) {
      rowWhileWaiting = TrimRight(terminal.Row(24));
    }
    return DosError::None;
  };
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(EditFileAreas(Goto(150), Shows(4, 19, "Games")), 0);
  seam.beforeFileOperation = {};
  EXPECT_GE(std::chrono::steady_clock::now() - start, kHeld);
  letGo.join();
  EXPECT_EQ(rowWhileWaiting, "Finishing a stopped file area move. DO NOT INTERRUPT");
  EXPECT_TRUE(SnapshotWithoutLog() == moved);
}

// Two shells open the editor at once on a stopped move: the first finishes it while the second
// waits for the journal, which is gone when the wait ends. The second opens on the finished board.
TEST_F(MoveTest, AJournalThatGoesWhileWaitedForIsNoMove) {
  FailOn(FileOperation::Delete, "ORVMOVE.JNL", DosError::DeviceIoError);
  const Snapshot moved = MovedTo150Board(SnapshotWithoutLog());
  EXPECT_EQ(EditFileAreas(MoveTo150()), 57);
  ASSERT_TRUE(std::filesystem::exists(Native("ORVANTA/ORVMOVE.JNL")));
  seam.beforeFileOperation = [this](FileOperation operation, std::string_view path) {
    if (operation != FileOperation::Open || !path.ends_with("ORVMOVE.JNL")) return DosError::None;
    std::filesystem::remove(Native("ORVANTA/ORVMOVE.JNL"));
    return DosError::SharingConflict;
  };
  EXPECT_EQ(EditFileAreas(OnArea(1)), 0);
  seam.beforeFileOperation = {};
  EXPECT_TRUE(SnapshotWithoutLog() == moved);
  EXPECT_THAT(ReadLines("ORVANTA.LOG"), Not(testing::Contains(HasSubstr("Resuming"))));
}

// Another shell may open the journal between this one's letting go of it and deleting it. That one
// finds the move done and deletes the journal; this one ends its move as usual.
TEST_F(MoveTest, AJournalTakenJustBeforeItsDeleteIsLeftToTheOtherShell) {
  const Snapshot moved = MovedTo150Board(SnapshotWithoutLog());
  FailOn(FileOperation::Delete, "ORVMOVE.JNL", DosError::SharingConflict);
  EXPECT_EQ(EditFileAreas(MoveTo150(), OnArea(150)), 0);
  seam.beforeFileOperation = {};
  EXPECT_EQ(EditFileAreas(), 0);
  EXPECT_TRUE(SnapshotWithoutLog() == moved);
  EXPECT_EQ(ReadLines("ORVANTA.LOG").back(), "* 09:05  ■ Successfully moved area 99 to 150");
}

// A journal of this board is finished from wherever it stopped, also one of the earlier layout
// without the board in it, and one cut short after that part.
TEST_F(MoveTest, AJournalOfThisBoardIsFinished) {
  const Snapshot fresh = TakeSnapshot(), moved = MovedTo150Board(SnapshotWithoutLog());
  const MoveJournalRecord journal = PlannedJournal();
  for (size_t length : {sizeof(MoveJournalRecord), sizeof(MoveJournalStart), size_t{700}}) {
    SCOPED_TRACE(length);
    RestoreSnapshot(fresh);
    Write(kJournal, BytesOf(journal).substr(0, length));
    EXPECT_EQ(EditFileAreas(OnArea(1)), 0);
    EXPECT_TRUE(SnapshotWithoutLog() == moved);
    EXPECT_EQ(ReadLines("ORVANTA.LOG").back(), "* 09:05  ■ Successfully moved area 99 to 150");
  }
}

// A move stopped before area 150 had its records leaves area 99 in use under its old number, and
// the board counts an upload there meanwhile: the count that goes along is the board's, not the
// one the journal began with.
TEST_F(MoveTest, AStoppedMoveCarriesTheCountAsTheBoardKeptIt) {
  Write(kJournal, BytesOf(PlannedJournal()));
  Change<FileCount>(kCounts, 99, [](auto& count) { count = 4; });
  EXPECT_EQ(EditFileAreas(Goto(150), Shows(4, 19, "Games"), Shows(19, 19, "4 ")), 0);
  EXPECT_EQ(ReadRecords<FileCount>(kCounts).at(149), 4);
  EXPECT_EQ(ReadRecords<FileCount>(kCounts).at(98), 0);
}

// A journal that does not match the board changes nothing: not the areas, not their files, not the
// journal. The editor says so and opens as usual, and while the journal lies there no other move
// begins.
TEST_F(MoveTest, AJournalThatDoesNotMatchTheBoardIsLeftAsItIs) {
  const MoveJournalRecord planned = PlannedJournal();
  const auto journal = [&](const std::function<void(MoveJournalRecord&)>& change) {
    MoveJournalRecord changed = planned;
    if (change) change(changed);
    Write(kJournal, BytesOf(std::as_const(changed)));
  };
  const auto name = [this](int area, const char* text) {
    Change<FileAreaRecord>(kAreas, area, [=](auto& record) { record.areaName.Set(text); });
  };
  const struct {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"the target defined by hand",
       [&] {
         journal({});
         name(150, "Charlie");
         Write(Header(150), Read(Header(1)));
       }},
      {"an unused target that lists the files of an area once there",
       [&] {
         journal({});
         Write(Header(150), Read(Header(1)));
       }},
      {"the target given a setting by hand, still without a name",
       [&] {
         journal({});
         Change<FileAreaRecord>(kAreas, 150, [](auto& area) { area.viewSecurity = 5; });
       }},
      {"the source replaced",
       [&] {
         journal({});
         name(99, "Echo");
       }},
      {"a journal that comes back after its move",
       [&] {
         EXPECT_EQ(EditFileAreas(MoveTo150()), 0);
         name(99, "Echo");
         Write(Header(99), Read(Header(1)));
         journal({});
       }},
      {"a journal from another board",
       [&] { journal([](auto& j) { j.hostDir.Set("D:\\EZY\\"); }); }},
      {"the source deleted by hand",
       [&] {
         journal({});
         Change<FileAreaRecord>(kAreas, 99, [](auto& area) { area = {}; });
         Change<FilePathRecord>(kPaths, 99, [](auto& path) { path = {}; });
         for (auto& path : {Header(99), Store(99), HeaderText(99)}) Ignore(DeleteFile(path));
       }},
      {"a file that the source had gone before the move went on",
       [&] {
         journal({});
         Ignore(DeleteFile(Store(99)));
       }},
      {"the target changed after the stop, when a source file was already deleted",
       [&] {
         StopAtDeleting(Store(99));
         name(150, "Games II");
       }},
      {"the target deleted by hand after it had the area",
       [&] {
         const std::string target = Read(kAreas).substr(149 * 128, 128);
         StopAtDeleting(Header(99));
         Write(kAreas, Read(kAreas).replace(149 * 128, 128, target));
       }},
      {"source equal to target", [&] { journal([](auto& j) { j.target = 99; }); }},
      {"a source beyond the last area", [&] { journal([](auto& j) { j.source = 70000; }); }},
      {"a target beyond the last area", [&] { journal([](auto& j) { j.target = 70000; }); }},
      {"area 0 as the source", [&] { journal([](auto& j) { j.source = 0; }); }},
      {"area 0 as the target", [&] { journal([](auto& j) { j.target = 0; }); }},
      {"a mark that is neither yes nor no", [&] { journal([](auto& j) { j.hadFile[1] = 2; }); }},
      {"more than any move writes", [&] { Write(kJournal, std::string(BytesOf(planned)) + "\n"); }},
      {"random bytes",
       [&] {
         std::string bytes(sizeof(MoveJournalRecord), '\0');
         for (char& byte : bytes) byte = noise();
         Write(kJournal, bytes);
       }},
  };
  const Snapshot fresh = TakeSnapshot();
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    RestoreSnapshot(fresh);
    each.make();
    const Snapshot before = SnapshotWithoutLog();
    EXPECT_EQ(EditFileAreas(Shows(24, 1, std::string(kNotMatching)), kDown, OnArea(2)), 0);
    EXPECT_TRUE(SnapshotWithoutLog() == before);
    EXPECT_EQ(ReadLines("ORVANTA.LOG").back(), "* 09:05  ■ " + std::string(kNotMatching));
    EXPECT_EQ(EditFileAreas(Goto(1), Alt('M'), kHome, kDown, kEnter), 58);
    EXPECT_TRUE(SnapshotWithoutLog() == before);
  }
}

// Files far larger than the copy's block: every header record is renumbered, the descriptions
// arrive byte for byte, and a failure in the middle of a copy, or after it, puts back all that the
// target held, also a store left there that is larger than a block.
TEST_F(MoveTest, FilesOfSeveralBlocksMoveWholeOrNotAtAll) {
  constexpr size_t kBlock = 256 * 1024;
  const auto noisy = [this](size_t size) {
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = noise();
    return bytes;
  };
  headers = noisy(2 * kBlock + 5 * 128), store = noisy(2 * kBlock + 1000);
  const std::string stale = noisy(kBlock + 7);
  Write(Header(99), headers);
  Write(Store(99), store);
  Write(Store(150), stale);
  const Snapshot before = SnapshotWithoutLog();
  Snapshot moved = MovedTo150Board(before);
  moved["c/EZY/FILEBASE/AREA2/FLT00150.BBS"] = store;

  // The block number counts the operations on that file; the second of each is inside a copy.
  const struct {
    const char* what;
    FileOperation operation;
    std::string path;
    int nth;
  } cases[] = {
      {"reading the source's second block", FileOperation::Read, Store(99), 2},
      {"writing the target's second block", FileOperation::Write, Store(150), 2},
      {"writing the headers' last block", FileOperation::Write, Header(150), 3},
      {"writing the areas once all is copied", FileOperation::Write, "FILES.EZY", 1},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    RestoreSnapshot(before);
    seam.beforeFileOperation = [&each, count = 0](FileOperation operation,
                                                  std::string_view path) mutable {
      const bool hit = operation == each.operation && path.ends_with(each.path);
      return hit && ++count == each.nth ? DosError::DeviceIoError : DosError::None;
    };
    EXPECT_EQ(EditFileAreas(MoveTo150()), 57);
    seam.beforeFileOperation = {};
    EXPECT_TRUE(SnapshotWithoutLog() == before);
    EXPECT_EQ(ReadLines("ORVANTA.LOG").back(), "* 09:05  ■ Move of area 99 to 150 undone");
  }
  RestoreSnapshot(before);
  EXPECT_EQ(EditFileAreas(MoveTo150()), 0);
  EXPECT_TRUE(SnapshotWithoutLog() == moved);
}

TEST_F(MoveTest, AFileThatStaysUnwritableLeavesEvenTheLeftoversAsTheyWere) {
  Write(Store(150), "stale");
  const Snapshot before = SnapshotWithoutLog();
  FailOn(FileOperation::Write, "FILES.EZY", DosError::DiskFull);
  EXPECT_EQ(EditFileAreas(MoveTo150()), 61);
  EXPECT_THAT(terminal.output, HasSubstr("0132"));
  EXPECT_TRUE(SnapshotWithoutLog() == before);
  EXPECT_EQ(ReadLines("ORVANTA.LOG").back(), "* 09:05  ■ Move of area 99 to 150 undone");
}

}  // namespace
