/*
 * Runs the history generator on a made-up board and checks what it leaves in its three files, on
 * the screen and in the log. A run appends a 24-byte record per message slot to MSGBASE.HIS, a
 * 268-byte record to ORVANTA.HIS and last an 8-byte entry to MSGBASE.IDX, and it links the slots
 * of the day before to its own. Tests add up several days, damage the files between them and run
 * again. Records are numbered from 1, and a link of 0 means no later record.
 */
#include "history/history.h"

#include "lib/host/system.h"
#include "lib/suite/history_records.h"
#include "lib/text/strings.h"
#include "platform/file_system.h"
#include "tests/support/board_test.h"

namespace {

using namespace std::string_literals;

constexpr const char* kHistoryFiles[] = {"MSGBASE.HIS", "MSGBASE.IDX", "ORVANTA.HIS"};

using Numbers = std::vector<int>;

// The file as what it is, a row of 32-bit numbers, whatever our own records say of its layout.
Numbers NumbersOf(const std::string& bytes) {
  // Bytes beyond the last whole four are dropped, so 10 bytes give two numbers, and the copy is
  // held to the same length.
  Numbers numbers(bytes.size() / 4);
  bytes.copy(reinterpret_cast<char*>(numbers.data()), numbers.size() * 4);
  return numbers;
}

class HistoryRun : public BoardTest {
 protected:
  HistoryRun() { SetSlots(2); }

  static void SetSlots(size_t count) {
    BuildBoard({.messageAreas = std::vector<BoardMessageArea>(count, {"Chat", 3})});
  }

  // The month and year stay March 2026. A day is stored as one number of day, month and two-digit
  // year: 5 March is 5 * 10000 + 326 = 50326.
  int RunOn(int dayOfMarch) {
    seam.now->date.day = dayOfMarch;
    return Run(history::RunHistory);
  }

  // The links in file order. Element 0 belongs to record 1, so a link of 3 points to element 2.
  static Numbers Links() {
    Numbers links;
    for (auto& slot : ReadRecords<MsgBaseHistoryRecord>("MSGBASE.HIS")) {
      links.push_back(slot.nextRecord);
    }
    return links;
  }

  static Lines Files() {
    Lines contents;
    for (const char* name : kHistoryFiles) contents.push_back(Read(name));
    return contents;
  }

  static void Resize(const char* name, size_t length) { Write(name, Fit(Read(name), length)); }
};

// Ages are rounded to whole years: 17.4 falls in the bracket from 11 to 17, and 17.6 in the next,
// where a birth date 30 years ahead counts as 30. The nine-year-old and the empty date are in no
// bracket, though both are among the 9 users on file.
TEST_F(HistoryRun, RecordsTheDay) {
  BuildBoard({.messageAreas = {{"Active", 10, 500},
                               {"Empty", 0, -1},
                               {"", 0, 20},
                               {"No header file", std::nullopt, 30},
                               {"Beyond MESSAGES.EZY", 2, 40}},
              .users = {{.born = {2015, 3, 5}},   // 11
                        {.born = {2008, 10, 5}},  // 17.4
                        {.born = {2008, 8, 5}},   // 17.6
                        {.born = {2056, 3, 5}},   // 30 years ahead
                        {.born = {1981, 3, 5}},   // 45
                        {.born = {1966, 3, 5}},   // 60
                        {.born = {1900, 1, 1}},   // 126
                        {.born = {2017, 7, 4}},   // 9
                        {.born = {0, 0, 0}}},
              .callsYesterday = {{1, 2400, 1410, 1355},
                                 {1, 38400, 2350, 10},
                                 {9, 57600, 5, 2355},
                                 {12, 2400, 900, 1001},
                                 {0, 0},
                                 {10, 2401}}});
  // Leaves four whole area records and part of a fifth. That slot still gets the 2 messages of its
  // header file, but a capacity of 0, and it counts as undefined.
  Resize("C:\\EZY\\MESSAGES.EZY", 4 * 272 + 200);
  Resize("C:\\EZY\\CONFIG.EZY", 574);
  ASSERT_EQ(RunOn(5), 0);

  // One row per slot, with the messages first, the capacity third, then day, slot and link. The
  // logged capacity of 549 is 500 - 1 + 20 + 30 + 0, so a limit of -1 is summed as it stands.
  EXPECT_THAT(NumbersOf(Read("MSGBASE.HIS")), ElementsAre(10, 10, 500, 50326, 1, 0,  //
                                                          0, 0, -1, 50326, 2, 0,     //
                                                          0, 0, 20, 50326, 3, 0,     //
                                                          0, 0, 30, 50326, 4, 0,     //
                                                          2, 2, 0, 50326, 5, 0));
  EXPECT_THAT(NumbersOf(Read("MSGBASE.IDX")), ElementsAre(1, 50326));
  Numbers run(67);
  // Offsets are in bytes, and what is not listed must be 0. The two calls at 2400 took 15 and 61
  // minutes: 2 at offset 32, 76 at 96. Node 1 has 15 + 20 = 35 minutes at 160, where the 20 run
  // across midnight from 23:50 to 00:10. Node 9 is counted by node but its 57600 by no speed; node
  // 12 is counted by speed but not by node.
  for (auto [offset, value] : std::map<int, int>{{0, 50326},
                                                 {4, 90507},
                                                 {12, 5},
                                                 {16, 12},
                                                 {24, 2},
                                                 {32, 2},
                                                 {92, 1},
                                                 {96, 76},
                                                 {156, 20},
                                                 {160, 35},
                                                 {192, 10},
                                                 {196, 2},
                                                 {228, 1},
                                                 {232, 9},
                                                 {248, 2},
                                                 {252, 2},
                                                 {256, 1},
                                                 {260, 1},
                                                 {264, 1}}) {
    run[offset / 4] = value;
  }
  EXPECT_EQ(NumbersOf(Read("ORVANTA.HIS")), run);

  EXPECT_THAT(
      ReadLines("ORVANTA.LOG"),
      ElementsAre(
          " ", "-------- Thu 05 Mar 2026, OrvHist: Orvanta's History generator v1.00ßA",
          "* 09:05  Start message base processing",
          "* 09:05  Message base is at : C:\\EZY\\MSGBASE\\",
          "* 09:05  Message base history is at : C:\\ORVANTA\\MSGBASE.HIS",
          "* 09:05  ± Total areas processed     : 5", "* 09:05  ± Total EMPTY message areas : 1",
          "* 09:05  ± Total undefined areas     : 2", "* 09:05  ± Message base capacity     : 549",
          "* 09:05  ± Total messages processed  : 12", "* 09:05  ± Total users on file       : 9",
          "* 09:05  Message Base History generated successfully"));
  EXPECT_EQ(terminal.output,
            "■ Processing message base area\n■ Scanning user file..\n07-04-2017     16866 \n"
            "■ Writing caller history..\n");
  EXPECT_EQ(terminal.Row(5), "07-04-2017     16866");
}

// The host counts a last record cut short; it has nothing to read.
TEST_F(HistoryRun, ReadsEachFileUpToItsEnd) {
  BuildBoard({.messageAreas = {{"Chat", 2}},
              .users = {{.born = {1970, 7, 4}}, {.born = {1970, 7, 4}}},  // 56
              .callsYesterday = {{1, 2400, 1410, 1355}}});
  // Two whole headers and 100 bytes of a third make 3 messages, as the count is the file's length
  // in headers, rounded up.
  Resize(MessageHeaderFileName(kBoardMessageBase, 1).c_str(), 2 * 186 + 100);
  // By the same rule 3 users are on file, but ages come from the two whole records, so the
  // brackets add up to 2.
  Resize("C:\\EZY\\USERSEXT.BBS", 2 * 320 + 200);
  Resize("C:\\EZY\\YESTER.BBS", 128 + 100);
  ASSERT_EQ(RunOn(5), 0);
  EXPECT_THAT(NumbersOf(Read("MSGBASE.HIS")), ElementsAre(3, 0, 200, 50326, 1, 0));
  const CallerHistoryRecord run = ReadRecords<CallerHistoryRecord>("ORVANTA.HIS").at(0);
  EXPECT_EQ(run.usersOnFile, 3);
  EXPECT_THAT(AgeBrackets(run), ElementsAre(0, 0, 0, 2, 0));
  EXPECT_EQ(run.nodeCalls[0], 1);
  EXPECT_EQ(run.nodeMinutes[0], 15);
}

TEST_F(HistoryRun, RunsOnceADayAndDoesWithoutUsersAndCallers) {
  Ignore(DeleteFile("C:\\EZY\\USERSEXT.BBS"));
  Ignore(DeleteFile("C:\\EZY\\YESTER.BBS"));
  // An earlier day gives the second run something to link; a first run does not print the link
  // line.
  RunOn(4);
  ASSERT_EQ(RunOn(5), 0);
  EXPECT_EQ(terminal.Row(1), "■ Processing message base area    2      3 messages       6 Total");
  EXPECT_EQ(terminal.Row(3), "");
  EXPECT_EQ(terminal.Row(4), "■ Link Message base history ..");
  EXPECT_THAT(Read("ORVANTA.LOG"), HasSubstr("± Unable to locate USERSEXT.BBS"));

  const Lines recorded = Files();
  EXPECT_EQ(RunOn(5), 0);
  EXPECT_EQ(terminal.output, "■ History processing already run today!\n");
  EXPECT_EQ(Files(), recorded);

  // The index is the last that a run writes: a run that has its caller record lacks nothing else,
  // and gets its index record back. Whichever file is gone, the others still know the day.
  const struct {
    // Deleted slot or run records are not made again. The index comes back with the last day
    // alone: first record 3, since day 4 took 1 and 2, and 0xC496 = 50326. The s suffix keeps the
    // zero bytes inside the literal.
    const char* deleted;
    Lines files;
  } cases[] = {{"MSGBASE.HIS", {"", recorded[1], recorded[2]}},
               {"MSGBASE.IDX", {recorded[0], "\3\0\0\0\x96\xC4\0\0"s, recorded[2]}},
               {"ORVANTA.HIS", {recorded[0], recorded[1], ""}}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.deleted);
    for (int n = 0; const char* name : kHistoryFiles) Write(name, recorded[n++]);
    Ignore(DeleteFile(test.deleted));
    EXPECT_EQ(RunOn(5), 0);
    EXPECT_EQ(terminal.output, "■ History processing already run today!\n");
    EXPECT_EQ(Files(), test.files);
  }
}

// A run without slots leaves no block to tell its day by.
TEST_F(HistoryRun, RecordsADayWithoutSlotsOnce) {
  // Day 4 takes records 1 and 2. Day 5 adds none, so its index entry names record 3, the next free
  // number, and the links of day 4 stay 0.
  RunOn(4);
  SetSlots(0);
  ASSERT_EQ(RunOn(5), 0);
  const Lines recorded = Files();
  for (int again = 2; again <= 3; ++again) {
    SCOPED_TRACE(again);
    EXPECT_EQ(RunOn(5), 0);
    EXPECT_EQ(terminal.output, "■ History processing already run today!\n");
    EXPECT_EQ(Files(), recorded);
  }
  EXPECT_EQ(Read("ORVANTA.HIS").size(), 2 * 268);
  EXPECT_THAT(NumbersOf(Read("MSGBASE.IDX")), ElementsAre(1, 40326, 3, 50326));
  EXPECT_THAT(Links(), ElementsAre(0, 0));

  // Stopped before its index record, it gets that back, pointing past the last block.
  Resize("MSGBASE.IDX", 8);
  EXPECT_EQ(RunOn(5), 0);
  EXPECT_EQ(terminal.output, "■ History processing already run today!\n");
  EXPECT_EQ(Files(), recorded);
}

TEST_F(HistoryRun, FindsTheHeaderFilesBelowTheNodesMessageBasePath) {
  // An empty path becomes a lone backslash. No header files are found there, which gives 0
  // messages and no error.
  const struct {
    const char* path;
    std::string logged;
    int messages;
  } cases[] = {{"C:\\EZY\\MSGBASE", "C:\\EZY\\MSGBASE\\", 3}, {"", "\\", 0}};
  for (int day = 1; const auto& test : cases) {
    SCOPED_TRACE(test.path);
    HostConfigRecord config;
    config.messageBasePath.Set(test.path);
    WriteBoardRecords(kBoardHostDir + "\\CONFIG.1", std::vector{config});
    ASSERT_EQ(RunOn(day++), 0);
    EXPECT_THAT(Read("ORVANTA.LOG"), HasSubstr("Message base is at : " + test.logged + "\r\n"));
    EXPECT_EQ(ReadRecords<MsgBaseHistoryRecord>("MSGBASE.HIS").back().messageCount, test.messages);
  }
}

TEST_F(HistoryRun, LinksEachSlotToTheSameSlot) {
  // The days own records 1-2, 3-5, 6, none, 7-8 and 9-10. Records 4 and 5 are slots that day 3
  // lacks, so their links stay 0. Record 6 stays 0 too: the next day has no slots, and day 5 does
  // not reach back past it.
  for (int day = 1; int slots : {2, 3, 1, 0, 2, 2}) {
    SetSlots(slots);
    ASSERT_EQ(RunOn(day++), 0);
  }
  EXPECT_THAT(Links(), ElementsAre(3, 4, /**/ 6, 0, 0, /**/ 0, /**/ 9, 10, /**/ 0, 0));
  EXPECT_THAT(NumbersOf(Read("MSGBASE.IDX")),
              ElementsAre(1, 10326, 3, 20326, 6, 30326, 7, 40326, 7, 50326, 9, 60326));
}

// Three days of two slots make 6 * 24 = 144, 3 * 8 = 24 and 3 * 268 = 804 bytes; the cases depart
// from these lengths.
TEST_F(HistoryRun, KeepsEarlierDaysWhateverBecameOfTheFiles) {
  for (int day : {1, 2, 3}) RunOn(day);
  const Snapshot threeDays = TakeSnapshot();
  const struct {
    const char* what;
    // A day without its run record does not count when other runs are on file: day 3's records 5
    // and 6 stay in the file, but the links of day 2 are turned from them to 7 and 8. If the index
    // or the run file is gone altogether, day 3 keeps links of 0 and the new day stands unlinked.
    size_t blockBytes, indexBytes, runBytes;
    Numbers links;
  } cases[] = {
      {"partial records", 144 + 23, 24 + 7, 804 + 267, {3, 4, 5, 6, 7, 8, 0, 0}},
      {"index lost", 144, 0, 804, {3, 4, 5, 6, 0, 0, 0, 0}},
      {"index two days behind", 144, 8, 804, {3, 4, 5, 6, 7, 8, 0, 0}},
      {"third run killed before its index", 144, 16, 804, {3, 4, 5, 6, 7, 8, 0, 0}},
      {"third run killed before its caller record", 144, 16, 536, {3, 4, 7, 8, 0, 0, 0, 0}},
      {"third run killed in its block", 120 + 5, 16, 536, {3, 4, 6, 7, 0, 0, 0}},
      {"last block cut short", 120, 24, 804, {3, 4, 5, 6, 6, 0, 0}},
      {"blocks lost", 0, 24, 804, {0, 0}},
      {"runs lost", 144, 24, 0, {3, 4, 5, 6, 0, 0, 0, 0}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    RestoreSnapshot(threeDays);
    Resize("MSGBASE.HIS", test.blockBytes);
    Resize("MSGBASE.IDX", test.indexBytes);
    Resize("ORVANTA.HIS", test.runBytes);
    // Integer division drops a cut record: 804 + 267 = 1071 bytes give 3 * 268 = 804. The new
    // record must follow directly behind the whole ones.
    const std::string runs = Read("ORVANTA.HIS").substr(0, test.runBytes / 268 * 268);
    ASSERT_EQ(RunOn(4), 0);
    EXPECT_EQ(Links(), test.links);
    EXPECT_THAT(Read("ORVANTA.HIS"), testing::StartsWith(runs));
    EXPECT_EQ(Read("ORVANTA.HIS").size(), runs.size() + 268);
    EXPECT_EQ(Read("MSGBASE.IDX").size(), test.indexBytes / 8 * 8 + 8);
  }
}

TEST_F(HistoryRun, SurvivesAFailureOrAKillAtEveryStep) {
  RunOn(3);
  const Snapshot firstDay = TakeSnapshot();
  RunOn(4);
  const Lines wanted = Files();

  // Start from what a killed run with more slots left, so that the recovery is hit too.
  RestoreSnapshot(firstDay);
  // This leaves three slot records of day 4 without a whole run record. The rerun with two slots
  // must take them out again, or MSGBASE.HIS would be longer than wanted.
  SetSlots(3);
  RunOn(4);
  Resize("ORVANTA.HIS", 268 + 100);
  Resize("MSGBASE.IDX", 8 + 3);
  SetSlots(2);
  Write("ORVANTA.LOG", "");
  const Lines before = Files();

  ForEachFault([&] { return RunOn(4); },
               [&](const Outcome& outcome) {
                 // A failure that the run could do without leaves it whole; any other is reported
                 // and leaves nothing.
                 if (!outcome.killed && outcome.errorlevel == 0) {
                   EXPECT_EQ(Files(), wanted);
                 } else if (!outcome.killed) {
                   EXPECT_EQ(outcome.errorlevel, DosErrorCode(outcome.injected));
                   EXPECT_EQ(Files(), before);
                   EXPECT_THAT(Read("ORVANTA.LOG"), Not(HasSubstr("successfully")));
                 }
                 const Snapshot left = TakeSnapshot();
                 EXPECT_EQ(RunOn(4), 0);
                 EXPECT_EQ(Files(), wanted);

                 // Or nobody notices, and the next run is tomorrow's.
                 RestoreSnapshot(left);
                 // Two whole run records mean that day 4 was done, so day 5 links from records 3
                 // and 4; otherwise it links from 1 and 2.
                 const bool wasRecorded = Read("ORVANTA.HIS").size() == 2 * 268;
                 EXPECT_EQ(RunOn(5), 0);
                 const Numbers links = Links();
                 // Day 5 owns the last two records. With 7 in the file, first is 6, and the two
                 // links must be 6 and 7.
                 const int first = links.size() - 1, previous = wasRecorded ? 2 : 0;
                 EXPECT_EQ(links[previous], first);
                 EXPECT_EQ(links[previous + 1], first + 1);
                 EXPECT_EQ(ReadRecords<MsgBaseIndexRecord>("MSGBASE.IDX").back().firstRecord,
                           first);
               });
}

// Refused where nothing has the name, a create says that the directory takes no more.
TEST_F(HistoryRun, ARefusedFirstHistoryFileIsAFullDirectory) {
  BuildBoard({.messageAreas = {{"Chat", 3}}, .users = {{}}, .callsYesterday = {{}}});
  FailOn(FileOperation::Create, "MSGBASE.HIS", DosError::AccessDenied);
  EXPECT_EQ(RunOn(4), 67);
  EXPECT_THAT(terminal.output, HasSubstr("0100:0136"));
}

TEST_F(HistoryRun, ReportsWhatItCannotReadAndRecordsNothing) {
  BuildBoard({.messageAreas = {{"Chat", 3}}, .users = {{}}, .callsYesterday = {{}}});
  RunOn(4);
  const Lines before = Files();
  using enum FileOperation;
  const struct {
    FileOperation operation;
    // The site is printed behind "0100:" and tells apart failures that share errorlevel 75.
    const char *file, *site;
  } cases[] = {
      {Open, "ORVANTA.CFG", "0056"},  {Read, "CONSTANT.EZY", "0122"},
      {Open, "MESSAGES.EZY", "0132"}, {Open, "MSGBASE.IDX", "0144"},
      {Read, "MSGBASE.HIS", "0153"},  {Read, "MESSAGES.EZY", "0163"},
      {Open, "MH00001.BBS", "0169"},  {Read, "MH00001.BBS", "0173"},
      {Open, "USERSEXT.BBS", "0272"}, {Read, "USERSEXT.BBS", "0278"},
      {Read, "YESTER.BBS", "0328"},   {Write, "ORVANTA.HIS", "0314"},
      {Write, "MSGBASE.IDX", "0331"},
  };
  for (const auto& test : cases) {
    FailOn(test.operation, test.file, DosError::AccessDenied);
    EXPECT_EQ(RunOn(5), 75) << test.site;
    EXPECT_THAT(terminal.output, HasSubstr(std::string("0100:") + test.site));
    seam.beforeFileOperation = {};
    EXPECT_EQ(Files(), before) << test.site;
  }

  // A missing configuration file ends the run with a message and errorlevel 0. CONSTANT.EZY is
  // still gone in the second round, so that round also shows that the node's file is looked for
  // first.
  for (auto [file, shownAs] :
       {std::pair{"CONSTANT.EZY", "CONSTANT.EZY"}, {"CONFIG.EZY", "CONFIG.<node>"}}) {
    Ignore(DeleteFile(kBoardHostDir + '\\' + file));
    EXPECT_EQ(RunOn(5), 0);
    EXPECT_EQ(terminal.output,
              "Unable to locate Ezycom configuration file " + std::string(shownAs) + '\n');
    EXPECT_EQ(Files(), before);
  }
}

}  // namespace
