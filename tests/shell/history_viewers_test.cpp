/*
 * Writes history files for a small board and steps through the caller, user and message viewers
 * with scripted keys. BuildHistory has to come before View, because the viewers work from the
 * files; ChangeSlot then damages single message records in between. View runs one viewer and
 * returns its errorlevel, so the same path serves the ordinary displays, the exports to .ASC files
 * and the runs that are meant to fail.
 */
#include "lib/text/strings.h"
#include "shell/history/viewers.h"
#include "tests/support/board_test.h"
#include "tools/board/history.h"

namespace {

class HistoryViewers : public BoardTest {
 protected:
  enum Viewer { Callers, Users, Messages };

  // The second area has no name. The message figures of a run are listed in the order of these
  // areas.
  HistoryViewers() { BuildBoard({.messageAreas = {{"Chat"}, {}, {"Late"}}}); }

  // The steps must end with the viewer's last key.
  template <class... Steps>
  int View(Viewer viewer, Steps... steps) {
    terminal.Feed(steps...);
    bool returned = false;
    const int errorlevel = Run(
        [&](auto&) {
          if (viewer == Callers) shell::CallerHistoryViewer(kBoardProductDir);
          if (viewer == Users) shell::UserHistoryViewer(kBoardProductDir);
          if (viewer == Messages) shell::MessageHistoryViewer(kBoardHostDir, kBoardProductDir);
          returned = true;
        },
        "", Role::Interactive);
    EXPECT_TRUE(terminal.IsScriptDone());
    // A viewer that hits a fatal error ends the run instead of returning, so a return and
    // errorlevel 0 must go together.
    EXPECT_EQ(returned, errorlevel == 0);
    return errorlevel;
  }

  std::function<void()> Shows(int row, int column, std::string text) {
    return [=, this] {
      EXPECT_EQ(terminal.TextAt(row, column, text.size()), text) << terminal.AllRows();
    };
  }

  // Column 19 is where the value begins, after the 16 characters of the heading that starts in
  // column 3.
  auto Selected(std::string text) { return Shows(3, 19, text); }

  static void ChangeSlot(int n, const std::function<void(MsgBaseHistoryRecord&)>& change) {
    // Slots are counted from 1, and the whole file is written back after the change.
    auto slots = ReadRecords<MsgBaseHistoryRecord>("MSGBASE.HIS");
    change(slots[n - 1]);
    WriteBoardRecords("MSGBASE.HIS", slots);
  }
};

TEST_F(HistoryViewers, CallersStepByDayAndYearAndPickFromTheList) {
  std::vector<BoardRun> runs = {{{1995, 3, 5}}, {{2025, 2, 20}}, {{2025, 3, 9}},
                                {{2026, 3, 3}}, {{2026, 3, 4}},  {{2026, 3, 5}}};
  // The pick list shows the sum over the nodes, 30 + 7 = 37 calls, while the ninth count also
  // appears by itself on the main screen.
  runs[0].figures.nodeCalls = {30, 0, 0, 0, 0, 0, 0, 0, 7};
  CallerHistoryRecord& last = runs.back().figures;
  last.nodeCalls[8] = 4;
  last.nodeMinutes[0] = 61;
  last.speedMinutes[0] = 12;
  last.speedCalls[15] = 3;
  BuildHistory(runs);
  std::string beforeHelp;
  // Covers rows 2 to 23 and so leaves out the status line in row 24.
  const auto aboveStatus = [this] {
    std::string rows;
    for (int row = 2; row <= 23; ++row) rows += terminal.Row(row);
    return rows;
  };

  // kRight on the last run stays put. A year back from 04-Mar-2026 there is no run on that day, so
  // kUp lands on 09-Mar-2025, and kDown from there ends on the last run. In the list kEsc keeps
  // the date and kEnter takes the marked one.
  View(
      Callers, Shows(3, 3, "Selected Date:  Thu 05-Mar-2026"),
      Shows(3, 54, "Today is: Thu 05-Mar-2026"), Shows(6, 73, "    4"), Shows(7, 9, "   61"),
      Shows(8, 1, "├" + Repeat('─', 78) + "┤"), Shows(13, 7, "2400" + Blanks(20) + "12"),
      Shows(20, 46, "38400         3"),                                      //
      kRight, Selected("Thu 05-Mar-2026"),                                   //
      kLeft, Selected("Wed 04-Mar-2026"), Shows(6, 73, "     "),             //
      kUp, Selected("Sun 09-Mar-2025"), kDown, Selected("Thu 05-Mar-2026"),  //
      Alt('P'), Shows(4, 46, "   1 05-Mar-95    37 calls"), kDown, kEsc,     //
      Selected("Thu 05-Mar-2026"), Shows(24, 1, "Left/Right=Day"),           //
      Alt('P'), kEnter, kLeft, Selected("Sun 05-Mar-1995"), Shows(6, 73, "    7"),
      [&] { beforeHelp = aboveStatus(); }, kF1, Shows(4, 3, "Caller history"), kEsc,
      [&] { EXPECT_EQ(aboveStatus(), beforeHelp); },  //
      kEnd, Selected("Thu 05-Mar-2026"), kEsc);

  runs.pop_back();
  BuildHistory(runs);
  View(Callers, Alt('P'), Shows(3, 54, "Today is:"), kEsc);
}

TEST_F(HistoryViewers, CallersPickFromPagesOfFifteen) {
  std::vector<BoardRun> runs;
  for (int day = 1; day <= 40; ++day) {
    // Day 32 becomes 1 February, and day 40 is 9 February.
    runs.push_back({day <= 31 ? Date{2026, 1, day} : Date{2026, 2, day - 31}});
  }
  BuildHistory(runs);
  const auto top = [this](std::string entry) { return Shows(4, 46, entry); };
  // The last page is kept full: with 40 entries it starts at 40 - 15 + 1 = 26, and kPgUp goes from
  // there to 11. kEnd leaves the bar on its line, so after three kDown it marks entry 26 + 3 = 29,
  // which is 29 January.
  View(Callers, Alt('P'), top("   1 01-Jan-26     0 calls"),           //
       kPgDn, top("  16 16-Jan-26"), kPgDn, top("  26 26-Jan-26"),     //
       Shows(18, 46, "  40 09-Feb-26"), kPgDn, top("  26 26-Jan-26"),  //
       kPgUp, top("  11 11-Jan-26"), kHome, top("   1 01-Jan-26"),     //
       kDown, kDown, kDown, kEnd, top("  26 26-Jan-26"), kEnter, Selected("Thu 29-Jan-2026"), kEsc);
}

TEST_F(HistoryViewers, UsersShowTheSelectedMonthOnly) {
  // February has no 30th, so 666 must not appear, and of the two runs on 15 March the first, with
  // 80, is the one shown.
  BuildHistory({{{2025, 3, 1}, {}, {.usersOnFile = 70}},
                {{2026, 2, 30}, {}, {.usersOnFile = 666}},
                {{2026, 3, 15}, {}, {.usersOnFile = 80, .age18to35 = 2, .age61to199 = 5}},
                {{2026, 3, 15}, {}, {.usersOnFile = 81}},
                {{2026, 3, 31}, {}, {.usersOnFile = 90, .age11to17 = 1}}});
  // The months on offer run from January of the first year to December of the last. So kDown is
  // refused at Mar 2026, a third kLeft from Mar 2025 stays at January, and kRight stays at Dec
  // 2026.
  View(Users, Selected("Mar 2026"), Shows(7, 3, " 1      "),
       Shows(21, 3, "15    80          2              5"), Shows(22, 43, "31    90     1 "),
       Shows(24, 1, "Press ESC to exit"), kDown, Selected("Mar 2026"),             //
       kLeft, Selected("Feb 2026"), Shows(21, 3, "15" + Blanks(38) + "30      "),  //
       kRight, kUp, kUp, Selected("Mar 2025"), Shows(7, 3, " 1    70"),            //
       kLeft, kLeft, kLeft, Selected("Jan 2025"),                                  //
       kDown, kLeft, Selected("Dec 2025"), kDown, kRight, Selected("Dec 2026"),    //
       kEnd, Selected("Mar 2026"), kEsc);
}

TEST_F(HistoryViewers, MessagesLeadFromTheSummaryToOneArea) {
  BuildHistory({{{2026, 2, 8}, {{0}, {0}}},
                {{2026, 2, 28}, {{11}, {21}}},
                {{2026, 3, 1}, {{12}, {23}}},
                {{2026, 3, 16}, {{13}, {24}, {5, 99}}}});
  // The summary adds up the areas of a day: 12 + 23 = 35 on 1 March, an average of 17.5 shown as
  // 18, and 13 + 24 + 5 = 42 on 16 March, an average of 14. On 8 February both areas have 0
  // messages, so just the last column is filled.
  View(Messages, Shows(7, 7, "    35       18       2        2"),
       Shows(7, 46, "    42       14       3        3"),          //
       Alt('P'), Shows(5, 46, "[Unused]"), kDown, kDown, kEnter,  //
       Shows(3, 3, Pad("Area: Late", 36) + "for Mar 2026"), Shows(7, 41, "16       5      99"),
       kLeft, Shows(24, 1, "This area has no history"), 'x', Selected("Mar 2026"),  //
       kLeft, Shows(14, 7, Blanks(31) + "2"), Alt('P'), kEnter,                     //
       Shows(7, 3, " 1" + Blanks(18) + " 8" + Blanks(11) + "200 "),
       Shows(11, 60, "28      11     200"), kRight, Shows(7, 3, " 1      12"), Alt('P'), kEsc,
       Shows(3, 3, "Area: Chat"),                                                   //
       kRight, Shows(24, 1, "No history was recorded"), 'x', Selected("Mar 2026"),  //
       Alt('P'), kEnter, kF10, Shows(3, 3, "Selected Month:"), Shows(16, 1, "│"),   //
       Alt('P'), kEnter, kEsc);
  // One bell for each of the two notices, that the area has no history and that none was recorded.
  EXPECT_EQ(terminal.bells, 2);

  // The list's mark for an area without a name is no name of its own.
  View(Messages, Alt('P'), kDown, kEnter, Shows(3, 3, Pad("Area:", 36) + "for Mar 2026"),
       Shows(7, 8, "   23"), kEsc);
}

TEST_F(HistoryViewers, ADamagedChainEndsWhereItGoesWrong) {
  const std::vector<BoardRun> runs = {
      {{2026, 3, 1}, {{11}, {21}}}, {{2026, 3, 2}, {{12}, {22}}}, {{2026, 3, 3}, {{13}, {23}}}};
  // Slots alternate between the two areas, so slot 3 is the first area's second day. The links
  // tried lead backwards, to itself, to the other area's record, past the sixth and last slot, and
  // below zero. In each case the 12 of that day still shows and the third day stays blank.
  for (int next : {1, 3, 6, 7, -1}) {
    BuildHistory(runs);
    ChangeSlot(3, [next](auto& slot) { slot.nextRecord = next; });
    View(Messages, Alt('P'), kEnter, Shows(8, 8, "   12"), Shows(9, 8, "     "), kEsc);
  }
  BuildHistory(runs);
  // A bad date costs just its own slot: the link is still followed, and the 13 of the third day
  // appears.
  ChangeSlot(3, [](auto& slot) { slot.date = 329926; });
  View(Messages, Alt('P'), kEnter, Shows(8, 8, "     "), Shows(9, 8, "   13"), kEsc);
}

TEST_F(HistoryViewers, ExportsLoseNoDigits) {
  BoardRun run{{2025, 3, 5}, {{1234567, -1}}, {.usersOnFile = 9, .age11to17 = 1, .age61to199 = 5}};
  run.figures.nodeCalls[8] = 4;
  run.figures.nodeMinutes[0] = 123456;
  run.figures.speedCalls[0] = 2;
  run.figures.speedMinutes[15] = 3;
  BuildHistory({run});
  // Six digits, one more than the column of five, as are several figures above; a wide number must
  // push the line out and not be cut.
  ChangeSlot(1, [](auto& slot) { slot.nextRecord = 100000; });
  for (Viewer viewer : {Callers, Users, Messages}) View(viewer, Alt('E'), kEsc);

  const auto zeros = [](int count) {
    std::string text;
    while (count--) text += ",    0";
    return text;
  };
  // After the date come nine node calls, nine node minutes, sixteen speed calls and sixteen speed
  // minutes. The 30 zeros are the last 15 speed calls and the first 15 speed minutes.
  EXPECT_EQ(Read("CALLERS.ASC"),
            " 50325" + zeros(8) + ",    4,123456" + zeros(8) + ",    2" + zeros(30) + ",    3\r\n");
  EXPECT_EQ(Read("USERHIST.ASC"), " 50325,    1,    0,    0,    0,    5,    9\r\n");
  EXPECT_EQ(Read("MSGBASE.ASC"), "    1,100000,   -1,1234567, 50325\r\n");

  FailOn(FileOperation::Write, ".ASC", DosError::DiskFull);
  // No kEsc follows, since the failed write ends the viewer and a further key would stay unread.
  for (Viewer viewer : {Callers, Users, Messages}) EXPECT_EQ(View(viewer, Alt('E')), 61);
}

TEST_F(HistoryViewers, MissingFilesAreEmptyButUnreadableOnesAreReported) {
  for (Viewer viewer : {Callers, Users, Messages}) {
    // With no history the movement keys must do nothing, and an export comes out as an empty file.
    View(viewer, kLeft, kRight, kUp, kDown, kEnd, Alt('E'), Shows(9, 32, "No history to display"),
         Selected("   "), kEsc);
  }
  for (const char* name : {"CALLERS.ASC", "USERHIST.ASC", "MSGBASE.ASC"}) EXPECT_EQ(Read(name), "");
  View(Messages, Alt('P'), kEnter, Shows(24, 1, "No history was recorded"), 'x', kEsc);

  // Each help page reads its lines afresh, and needs all of them.
  Write("ORVANTA.LNG", Read("ORVANTA.LNG").substr(0, 177 * 81));
  for (Viewer viewer : {Callers, Users, Messages}) {
    // The help page fails while it is being opened, so no key is needed to close it.
    EXPECT_EQ(View(viewer, kF1), 62);
    EXPECT_THAT(terminal.output, HasSubstr("0100:0015"));
    EXPECT_THAT(terminal.output, HasSubstr("Orvanta.Lng"));
  }

  // A status or heading line that the file lacks is left empty, but one that cannot be read is
  // not taken for it.
  FailOn(FileOperation::Read, "ORVANTA.LNG", DosError::DeviceIoError);
  // Fails before the first key is read, hence the empty script.
  for (Viewer viewer : {Callers, Users, Messages}) EXPECT_EQ(View(viewer), 57);

  BuildHistory({{{2026, 3, 1}}});
  // A file that exists but cannot be opened must not pass for a missing one, which would show as
  // an empty history.
  FailOn(FileOperation::Open, "ORVANTA.HIS", DosError::AccessDenied);
  EXPECT_EQ(View(Callers), 75);
  EXPECT_THAT(terminal.output, HasSubstr("0100:0025"));
}

}  // namespace
