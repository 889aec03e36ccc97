/*
 * Opens a history viewer's data and draws the parts that the viewers share: the frame, the
 * selection on row 3, the labels and the pop-up list. OpenHistoryView comes first, and what it
 * returns is passed to the drawing functions, which take their colours and language lines from it
 * and change nothing in it. A viewer draws the frame before anything inside it, since the window
 * would cover the rest.
 */
#include "shell/history/frame.h"

#include "lib/text/strings.h"
#include "lib/ui/console.h"
#include "shell/history/reading.h"

namespace shell {

// The braces fix the order of reading: configuration, language file, then runs.
HistoryView OpenHistoryView(std::string_view productDir, const HistoryCallSites& sites) {
  BlankScreen();
  return {std::string(productDir), ReadConfig(productDir, sites.openConfig, sites.readConfig),
          LanguageFile(productDir, sites.openLanguage),
          LoadRuns(productDir, sites.openRuns, sites.readRuns)};
}

void DrawHistoryFrame(const HistoryView& view, std::string_view selection) {
  const ConfigRecord& config = view.config;
  DrawWindow(kWindow, BoxStyle::Single, config.frameColour, config.frameColour);
  ShowMemoryFigures();
  PrintAt(selection, 3, 3, config.frameColour);
  PrintAt("Today is:", 3, 54, config.frameColour);
  PrintAt(WeekdayAndDate(Today()), 3, 64, config.textColour);
  DrawRule(view, 4);
  // Viewers leave out their own figures when there are no runs, so row 9 is free for this.
  if (view.runs.empty()) PrintAt("No history to display", 9, 32, config.textColour);
}

void ShowSelection(const HistoryView& view, std::string_view text) {
  // "Selected Month:" takes columns 3 to 17, which leaves one blank before this text. The old text
  // is not cleared, so successive ones need the same width, as "Mar 2026" and "Apr 2026" have.
  PrintAt(text, 3, 19, view.config.inputColour);
}

void DrawRule(const HistoryView& view, int row) {
  PrintAt("├" + Repeat('─', kWindow.Inside().Width()) + "┤", row, 1, view.config.frameColour);
}

void ShowLabels(const HistoryView& view, LineBlock block, Attribute attribute) {
  for (int line = block.firstLine; line <= block.lastLine; ++line) {
    PrintAt(view.language.LineOrEmpty(line), block.row++, block.column, attribute);
  }
}

std::optional<int64_t> PickFromHistoryList(const HistoryView& view, int64_t count,
                                           const EntryText& textOf) {
  constexpr Rect kBox{3, 44, 19, 77};
  const ConfigRecord& config = view.config;
  // Has to live until the choice is made, so it is a named object and not a temporary.
  const Popup popup(kBox, BoxStyle::Double, config.inputColour);
  ShowStatus(view.language.LineOrEmpty(201));
  return PickFromList({count, kBox.Inside().Height(), LastPage::Full},
                      {.area = kBox.Inside(),
                       .column = 46,
                       .barWidth = 30,
                       .blank = config.inputColour,
                       .entry = config.frameColour,
                       .bar = config.labelColour},
                      textOf);
}

void ShowHistoryHelp(const HistoryView& view, LineBlock text) {
  ShowHelpPage(view.productDir, text, view.config.inputColour, "Press a key to return to display");
}

void ShowBusyStatus(std::string_view text) {
  ShowStatus(text);
  // Without this the text might not appear until the next wait for a key, when the work is already
  // done.
  ShowScreen();
}

}  // namespace shell
