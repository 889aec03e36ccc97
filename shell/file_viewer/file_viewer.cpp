/*
 * Shows one of five texts in a framed window and scrolls it until Esc. FileViewer opens the
 * window, Show picks the source by mode, the View functions gather the lines, and Browse runs the
 * key loop. Files are checked for existence before they are opened, so that a missing one leads to
 * a message or to FileMissing and not to the fatal report of the OrFail calls.
 */
#include "shell/file_viewer/file_viewer.h"

#include "lib/area_move/move.h"
#include "lib/dos/records.h"
#include "lib/host/file_base.h"
#include "lib/suite/shared_files.h"
#include "lib/text/strings.h"
#include "lib/ui/keyboard.h"
#include "platform/file_system.h"
#include "shell/file_viewer/config_lines.h"
#include "shell/widgets/chrome.h"

namespace shell {
namespace {

constexpr Rect kFrame{4, 6, 22, 74};

// `lastTop` is as far as Down scrolls.
void Browse(const Lines& viewLines, int64_t lastTop) {
  const Rect area = kFrame.Inside();
  const int64_t count = viewLines.size();
  // The number of the line on the top row, counted from 1, hence the - 1 where lines are fetched.
  int64_t viewTop = 1;
  while (true) {
    ClearBox(area, Black);
    for (int i = 0; i < area.Height() && viewTop + i <= count; ++i) {
      PrintAt(Columns(viewLines[viewTop + i - 1], 1, area.Width()), area.top + i, area.left,
              LightGrey);
    }
    switch (WaitKey()) {
      case kHome: viewTop = 1; break;
      // Fills the window with the end of the text: 20 lines in 17 rows give a top of 4. Down may
      // go on from there as far as lastTop, leaving blank rows below.
      case kEnd: viewTop = count - area.Height() + 1; break;
      case kUp: --viewTop; break;
      case kDown: viewTop = std::min(viewTop + 1, lastTop); break;
      case kEsc: return;
    }
    // Catches Up on the first line, End on a text shorter than the window (5 - 17 + 1 = -11) and a
    // lastTop of 0 for an empty text.
    viewTop = std::max<int64_t>(viewTop, 1);
  }
}

// Reports its own trouble on the status line, so the viewer's result is Done even when the
// configuration is missing.
void ViewConfiguration(std::string_view productDir) {
  if (!FileExists(JoinPath(productDir, kConfigFile))) {
    return ShowErrorStatus("ERROR: Orvanta.Cfg not found in " + std::string(productDir));
  }
  const File file = OpenOrFail(productDir, kConfigFile, Access::Read, CallSite{29});
  // Checked before reading, so that a file of any other length is never taken for a record.
  if (LengthOrFail(file) != sizeof(ConfigRecord)) {
    return ShowErrorStatus("ERROR: Invalid Orvanta.Cfg file! Please recreate it");
  }
  const Lines lines = ConfigLines(ReadOrFail<ConfigRecord>(file, 1, CallSite{43}));
  Browse(lines, lines.size() - 1);
}

Lines CleanAreaLines(std::string_view hostDir, std::string_view productDir) {
  const File configFile = OpenOrFail(productDir, kConfigFile, Access::Read, CallSite{135});
  const File areas = OpenOrFail(hostDir, "FILES.EZY", Access::Read, CallSite{140});
  const auto config = ReadOrFail<ConfigRecord>(configFile, 1, CallSite{145});
  Lines lines;
  for (int area = 1; area <= kCleanAreaLimit; ++area) {
    FileAreaRecord record;
    // The mark is tested first, so records are read only for marked areas. A marked area beyond
    // the end of the file is left out without a message.
    if (!IsCleanArea(config, area) ||
        ReadOrEnd(areas, area, record, CallSite{140}) == ReadResult::PastEnd) {
      continue;
    }
    lines.push_back(FormatUsing(area, " ####  ") + Pad(record.areaName.View(), 30));
  }
  return lines;
}

ViewResult ViewCleanAreas(std::string_view hostDir, std::string_view productDir) {
  if (!FileExists(JoinPath(productDir, kConfigFile)) ||
      !FileExists(JoinPath(hostDir, "FILES.EZY"))) {
    return ViewResult::FileMissing;
  }
  // Has to come before CleanAreaLines reads the files, or the list could show a move that was
  // stopped halfway.
  FinishStoppedMoveBeforeListing(hostDir, productDir, CallSite{135}, CallSite{145});
  const Lines lines = CleanAreaLines(hostDir, productDir);
  Browse(lines, lines.size());
  return ViewResult::Done;
}

// A file named after the news screens if there is one; else the one that the shell edits.
std::string NewsFileName(std::string_view productDir) {
  // The configuration is optional here. A set name of "INFO" is tried as INFO.TXT, and if that
  // does not exist the standard file is used.
  if (FileExists(JoinPath(productDir, kConfigFile))) {
    const std::string name =
        ReadConfig(productDir, CallSite{95}, CallSite{99}).newsName.Text() + ".TXT";
    if (FileExists(JoinPath(productDir, name))) return name;
  }
  return std::string(kNewsFile);
}

ViewResult ViewTextFile(std::string_view productDir, std::string_view name) {
  const std::string path = JoinPath(productDir, name);
  if (!FileExists(path)) return ViewResult::FileMissing;
  const Lines lines = OrFail(LoadTextFile(path), {}, productDir, name);
  // Only the lockout list says that it is empty; any other empty text opens as a blank window that
  // waits for Esc.
  if (lines.empty() && name == kLockoutFile) {
    PrintAt("Nothing to display. Press a key", 12, 24, White);
    WaitKey();
  } else {
    Browse(lines, lines.size());
  }
  return ViewResult::Done;
}

// Sets the title into the top border so that it ends just left of the corner: "News File" takes
// columns 65 to 73.
void ShowTitle(std::string_view title) {
  PrintAt(title, kFrame.top, kFrame.right - title.size(), Colours(White, Blue));
}

ViewResult Show(std::string_view hostDir, ViewMode mode, std::string_view productDir) {
  switch (mode) {
    case ViewMode::Configuration:
      ShowTitle(kConfigFile);
      ViewConfiguration(productDir);
      break;
    case ViewMode::CleanAreas:
      ShowTitle("Cleaned Areas");
      return ViewCleanAreas(hostDir, productDir);
    case ViewMode::NotifyList:
      ShowTitle(kNotifyListFile);
      return ViewTextFile(productDir, kNotifyListFile);
    case ViewMode::News:
      ShowTitle("News File");
      return ViewTextFile(productDir, NewsFileName(productDir));
    case ViewMode::Lockouts:
      ShowTitle("Excluded Users");
      return ViewTextFile(productDir, kLockoutFile);
  }
  // Reached from the configuration branch, which has no result of its own.
  return ViewResult::Done;
}

}  // namespace

ViewResult FileViewer(std::string_view hostDir, ViewMode mode, std::string_view productDir) {
  ShadowedWindow window(kFrame);
  ShowMemoryFigures();
  ShowStatus("Use UP/DOWN keys to scroll through file, HOME to go to top, ESC to quit");
  const ViewResult result = Show(hostDir, mode, productDir);
  // The result is kept in a variable because the window must be told before it goes out of scope,
  // where it would otherwise be closed.
  if (result == ViewResult::FileMissing) window.Discard();
  return result;
}

}  // namespace shell
