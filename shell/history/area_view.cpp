/*
 * Shows one message area's history for a month, day by day, and lets the sysop move to other
 * months or areas. ViewAreaHistory owns the current area and month and calls ShowAreaMonth after
 * each change; when that finds nothing to show, the loop ends and the caller is sent back to the
 * summary. PickHistoryArea supplies the area, both for the caller and for Alt-P.
 */
#include "shell/history/area_view.h"

#include "lib/host/message_base.h"
#include "lib/text/strings.h"
#include "lib/ui/keyboard.h"
#include "shell/history/month_screen.h"
#include "shell/history/reading.h"

namespace shell {
namespace {

constexpr LineBlock kNotes{418, 421, 18, 3};
constexpr int kFirstDayRow = 7;

// Four blocks that together cover days 1 to 31 once each. Day 20 falls in the third, at column 41
// on row 7 + 20 - 16 = 11.
constexpr struct {
  int firstDay, lastDay;
  int dayColumn, figureColumn;
} kDayGroups[] = {{1, 7, 3, 8}, {8, 15, 23, 26}, {16, 23, 41, 46}, {24, 31, 60, 65}};

void ShowHeading(const ConfigRecord& config, const HistoryArea& area, CalendarMonth month) {
  PrintAt(Pad("Area: ", 50), 3, 3, config.frameColour);
  PrintAt(area.name, 3, 9, config.inputColour);
  PrintAt("for", 3, 39, config.frameColour);
  PrintAt(MonthText(month), 3, 43, config.textColour);
}

void ShowDays(const ConfigRecord& config, const AreaDays& days) {
  for (const auto& group : kDayGroups) {
    for (int day = group.firstDay; day <= group.lastDay; ++day) {
      const int row = kFirstDayRow + day - group.firstDay;
      PrintAt(FormatUsing(day, "##"), row, group.dayColumn, config.labelColour);
      // The day's number stays on the screen without figures, so a gap in the records can be seen.
      if (!days.contains(day)) continue;
      const auto show = [&](int32_t figure, int offset) {
        // Zero and negative figures are left blank.
        if (figure <= 0) return;
        PrintAt(FormatUsing(figure, "#####"), row, group.figureColumn + offset, config.textColour);
      };
      show(days.at(day).messageCount, 0);
      show(days.at(day).capacity, 8);
    }
  }
}

// False, once the sysop has been told, when there is nothing to show.
bool ShowAreaMonth(const HistoryView& view, const HistoryArea& area, CalendarMonth month) {
  const ConfigRecord& config = view.config;
  ShowHeading(config, area, month);
  ShowBusyStatus("Loading history for " + area.name);
  // Cleared before reading, so that the previous month's figures are gone even when this one has
  // none.
  ClearBox({5, 3, 22, 79}, config.frameColour);

  const auto found = ReadAreaDays(view.productDir, area.number, month);
  // The result holds either a reason or the days, so the days may be taken only after this test.
  if (const auto* reason = std::get_if<NoAreaDays>(&found)) {
    ShowErrorStatus(view.language.LineOrEmpty(*reason == NoAreaDays::MonthNotFound ? 199 : 205));
    return false;
  }
  PrintAt(view.language.LineOrEmpty(202) + ' ', 5, 8, config.labelColour);
  PrintAt(view.language.LineOrEmpty(203), 6, 8, config.labelColour);
  ShowDays(config, std::get<AreaDays>(found));
  DrawRule(view, 16);
  ShowLabels(view, kNotes, config.textColour);
  ShowStatus("Left/Right=Select month, Up/Down=Select Year, F10=Revert to summary, Esc=Exit");
  return true;
}

}  // namespace

std::optional<HistoryArea> PickHistoryArea(const HistoryView& view, std::string_view hostDir) {
  const File areas = OpenOrFail(hostDir, "MESSAGES.EZY", Access::Read, CallSite{266});
  const auto nameOf = [&areas](int64_t number) {
    return ReadOrFail<MessageAreaRecord>(areas, number, CallSite{276}).areaName.Text();
  };
  // The list gets its names one at a time through nameOf, so the file must stay open until the
  // choice is made.
  const auto number =
      PickFromHistoryList(view, WholeRecordCount<MessageAreaRecord>(areas), [&](int64_t number) {
        const std::string name = nameOf(number);
        return name.empty() ? "[Unused]" : name;
      });
  // Set before the choice is looked at, so that the status line is right after giving up too.
  ShowStatus(kMonthScreenStatus);
  if (!number) return std::nullopt;
  // Only the list marks an area without a name; its history is headed by the name it has.
  return HistoryArea{*number, nameOf(*number)};
}

AfterAreaView ViewAreaHistory(const HistoryView& view, std::string_view hostDir, HistoryArea area,
                              CalendarMonth month) {
  // The area and month are this function's own copies, so stepping through them leaves the
  // caller's selection as it was.
  for (bool shown = ShowAreaMonth(view, area, month); shown;) {
    const int key = WaitKey();
    if (key == kEsc) return AfterAreaView::Leave;
    if (key == kF10) break;
    if (key == kF1) ShowHistoryHelp(view, kMessageHistoryHelp);
    // Giving up the list keeps the area that was shown.
    if (key == Alt('P')) area = PickHistoryArea(view, hostDir).value_or(area);
    // After Alt-P the month is drawn again even if the area is the same, because the list has been
    // over it.
    if (key == Alt('P') || StepMonth(month, key, view.runs)) {
      shown = ShowAreaMonth(view, area, month);
    }
  }
  return AfterAreaView::Summary;
}

}  // namespace shell
