// What the screens of the three history viewers have in common.
#pragma once

#include "lib/suite/config.h"
#include "shell/history/calendar.h"
#include "shell/widgets/chrome.h"
#include "shell/widgets/pick_list.h"

namespace shell {

// By the step of opening a viewer.
struct HistoryCallSites {
  CallSite openConfig, readConfig, openLanguage, openRuns, readRuns;
};

// What an open viewer holds.
struct HistoryView {
  std::string productDir;
  ConfigRecord config;
  LanguageFile language;
  Runs runs;
};

// Blanks the screen.
HistoryView OpenHistoryView(std::string_view productDir, const HistoryCallSites& sites);

// The empty window, its row 3 with `selection` as the label of what is shown, the rule below that,
// and the message when there is no history.
void DrawHistoryFrame(const HistoryView& view, std::string_view selection);

// Behind that label.
void ShowSelection(const HistoryView& view, std::string_view text);

void DrawRule(const HistoryView& view, int row);

// A language line that is missing leaves its row as it is.
void ShowLabels(const HistoryView& view, LineBlock block, Attribute attribute);

// Shows the list in a pop-up, and leaves the status line to the caller.
std::optional<int64_t> PickFromHistoryList(const HistoryView& view, int64_t count,
                                           const EntryText& textOf);

void ShowHistoryHelp(const HistoryView& view, LineBlock text);

// A status that the sysop sees while we work, before any key is awaited.
void ShowBusyStatus(std::string_view text);

}  // namespace shell
