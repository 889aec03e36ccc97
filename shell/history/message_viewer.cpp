// A month of days: the totals of the message base, and the way into one area's history.
#include "lib/text/strings.h"
#include "lib/ui/keyboard.h"
#include "shell/history/area_view.h"
#include "shell/history/exports.h"
#include "shell/history/month_screen.h"
#include "shell/history/viewers.h"

namespace shell {
namespace {

// `row` and `column` are where the day's line begins, and the offsets are counted from there, so
// the same code serves both halves of the screen.
void ShowDay(const CallerHistoryRecord& run, int row, int column, Attribute attribute) {
  const auto show = [=](int64_t figure, int offset) {
    PrintAt(figure > 0 ? FormatUsing(figure, "######") : Blanks(6), row, column + offset,
            attribute);
  };
  show(run.totalMessages, 0);
  // A day without a run is all zeros; the test avoids a division by zero, and the 0 prints as
  // blanks. With 1000 messages in 8 areas it shows 125.
  show(run.activeAreas == 0 ? 0 : DivideRounded(run.totalMessages, run.activeAreas), 9);
  show(run.activeAreas, 17);
  show(run.areaSlots, 26);
}

// MonthScreen keeps only a reference to this, so it must outlive the screen.
constexpr MonthLayout kLayout{.title = "Orvanta Message History Analysis, v1.00ß9",
                              .headings = {197, 198, 5, 8},
                              .help = kMessageHistoryHelp,
                              .leftColumn = 7,
                              .showDay = ShowDay};

}  // namespace

// Handles the export and the choice of an area itself and passes other keys to the month screen.
// `view` has to stay in place throughout, as `summary` refers to it.
void MessageHistoryViewer(std::string_view hostDir, std::string_view productDir) {
  const HistoryView view = OpenHistoryView(productDir, kMonthScreenSites);
  MonthScreen summary(view, kLayout);
  summary.Draw();
  for (int key; (key = WaitKey()) != kEsc;) {
    if (key == Alt('E')) {
      ShowBusyStatus("Writing comma delimited export file. Will take some time..");
      ExportMessageHistory(productDir);
      ShowStatus(kMonthScreenStatus);
    } else if (key != Alt('P')) {
      summary.HandleKey(key);
    } else if (const auto area = PickHistoryArea(view, hostDir)) {
      // Leave ends this viewer too, not just the area view. Otherwise Draw restores the summary,
      // but at the current month, even if another was on show before.
      if (ViewAreaHistory(view, hostDir, *area, summary.Month()) == AfterAreaView::Leave) return;
      summary.Draw();
    }
  }
}

}  // namespace shell
