// A month of days: the users on file, in all and by age.
#include "lib/text/strings.h"
#include "lib/ui/keyboard.h"
#include "shell/history/exports.h"
#include "shell/history/month_screen.h"
#include "shell/history/reading.h"
#include "shell/history/viewers.h"

namespace shell {
namespace {

void ShowDay(const CallerHistoryRecord& run, int row, int column, Attribute attribute) {
  // Prints nothing for a day without a run, and relies on the month screen to have cleared the old
  // figure.
  if (run.usersOnFile > 0) PrintAt(FormatUsing(run.usersOnFile, "#####"), row, column, attribute);
  // The age brackets start 7 columns on and are 5 apart: at 13, 18, 23 in the left half, and from
  // 53 in the right.
  column += 7;
  for (int32_t users : AgeBrackets(run)) {
    // The six blanks reach one column into the next bracket, so the brackets must be printed from
    // left to right.
    PrintAt(users > 0 ? FormatUsing(users, "####") : Blanks(6), row, column, attribute);
    column += 5;
  }
}

// Must outlive the screen, which holds it by reference.
constexpr MonthLayout kLayout{.title = "Orvanta User History Analysis, v1.00ßA",
                              .headings = {247, 248, 5, 6},
                              .help = {234, 246, 3, 3},
                              .leftColumn = 6,
                              .showDay = ShowDay};

}  // namespace

void UserHistoryViewer(std::string_view productDir) {
  const HistoryView view = OpenHistoryView(productDir, kMonthScreenSites);
  MonthScreen screen(view, kLayout);
  screen.Draw();
  for (int key; (key = WaitKey()) != kEsc;) {
    if (key == Alt('E')) {
      ShowBusyStatus("Writing comma delimited export file.");
      // Reads the file again instead of using `view.runs`, so the export has any runs added since
      // the viewer was opened, though the screen does not.
      ExportUserHistory(LoadRuns(productDir, CallSite{233}, kMonthScreenSites.readRuns));
      ShowStatus(kMonthScreenStatus);
    } else {
      screen.HandleKey(key);
    }
  }
}

}  // namespace shell
