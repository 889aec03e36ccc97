/*
 * Runs the screen and key loop that area editors are built on, and leaves reading, writing and
 * drawing an area to virtual methods. Browse turns keys into moves, searches, edits and commands;
 * moves go through GoTo, which reads the records again and so discards edits that were not saved.
 * That is why the ways to another area ask about saving first where the rules call for it. The
 * methods share currentArea, areaCount, areaChanged and a pending notice about a save that partly
 * gave way.
 */
#include "areaedit/browser.h"

#include "areaedit/prompt.h"
#include "lib/text/strings.h"
#include "lib/ui/keyboard.h"
#include "shell/widgets/pick_list.h"

namespace areaedit {
namespace {

constexpr int kFirstMenuLine = 98, kLastMenuLine = 107, kMenuWidth = 20;
constexpr int kPickListKeys = 200, kBrowseKeys = 226, kChangedMeanwhile = 511;

ConfigRecord ReadEditorConfig(std::string_view productDir) {
  const File file = OpenOrFail(productDir, "Orvanta.Cfg", Access::Read, CallSite{78});
  return ReadOrFail<ConfigRecord>(file, 1, CallSite{13});
}

}  // namespace

AreaBrowser::AreaBrowser(const EditorRules& rules, std::string_view hostDir,
                         std::string_view productDir)
    : rules(rules),
      hostDir(hostDir),
      productDir(productDir),
      config(ReadEditorConfig(productDir)),
      language(productDir, CallSite{78}, "Orvanta.Lng"),
      statusLines(productDir, CallSite{78}) {}

// Call it once for each object, since it appends to menuTexts. The first calls to the virtual
// methods come from here and not from the constructor, when the derived object is complete.
void AreaBrowser::Browse() {
  for (int line = kFirstMenuLine; line <= kLastMenuLine; ++line) {
    menuTexts.push_back(Fit(language.Line(line, CallSite{13}), kMenuWidth));
  }
  DrawEditorScreen();
  GoTo(1);
  // Comes after the drawing, which writes the browse keys on the same status line.
  if (!openingNotice.empty()) shell::ShowStatus(openingNotice);
  while (true) {
    const int key = WaitKey();
    notice_ = 0;
    // F1 then goes on through the switch and reaches RunCommand as well, like other keys without a
    // case.
    if (key == kF1) ShowHelp();
    ShowStatusLine(kBrowseKeys);
    switch (key) {
      case kEsc: return;
      case kEnter:
        EditArea();
        AskSaveChanges();
        ShowArea();
        if (!ShowNotice()) ShowStatusLine(kBrowseKeys);
        break;
      case kUp:
      case kPgUp: GoTo(currentArea > 1 ? currentArea - 1 : areaCount); break;
      case kDown:
      case kPgDn: GoTo(currentArea < areaCount ? currentArea + 1 : 1); break;
      case kHome: GoTo(1); break;
      case kEnd: GoTo(areaCount); break;
      case kAltF1: GotoArea(); break;
      case kAltF2: FindText(); break;
      case kF3:
        // Starts one past the current area, or F3 would find the same area again and again.
        if (!findText_.empty()) FindFrom(currentArea + 1);
        break;
      case Alt('P'): PickArea(); break;
      default: RunCommand(key);
    }
  }
}

void AreaBrowser::GoTo(int64_t area) {
  // A save's notice speaks of the area that it saved, as the screen shows it.
  if (notice_ && area != currentArea) {
    notice_ = 0;
    ShowStatusLine(kBrowseKeys);
  }
  // Must be set before the read, which takes its area number from here.
  currentArea = area;
  ReadAreaRecords();
  ShowArea();
}

// Paints the frame and labels but no values, so callers follow it with GoTo.
void AreaBrowser::DrawEditorScreen() {
  constexpr std::string_view kHelpHint = "F1=Help";
  constexpr Attribute kWindowColours = Colours(White, Blue);
  shell::BlankScreen(rules.background);
  PrintAt(Pad(rules.title, kScreenColumns - kHelpHint.size()).append(kHelpHint), 1, 1, Yellow);
  shell::DrawWindow(shell::kWindow, BoxStyle::Single, kWindowColours, kWindowColours);
  shell::ShowLines(language, rules.labels, config.frameColour, CallSite{99});
  shell::ShowLines(language, rules.noteLabels, config.textColour, CallSite{99});
  shell::ShowMemoryFigures();
  ShowStatusLine(kBrowseKeys);
}

void AreaBrowser::ShowStatusLine(int line) const {
  shell::ShowStatus(statusLines.Line(line, rules.statusRead));
}

bool AreaBrowser::ShowNotice() {
  if (!notice_) return false;
  ShowStatusLine(std::exchange(notice_, 0));
  return true;
}

void AreaBrowser::ShowValue(std::string_view text, int row, int column, int width) const {
  PrintAt(Fit(text, width), row, column, config.textColour);
}

void AreaBrowser::ShowHelp() const {
  shell::ShowHelpPage(productDir, rules.help, config.inputColour,
                      "Press a key to return to editor");
}

// The area is shown as it is now, and nothing of what gave way is left to save.
void AreaBrowser::SaveArea() {
  const Saved saved = WriteAreaRecords();
  // Covers both a merge with another program's changes and a save that gave way; only the second
  // leaves a notice.
  if (saved != Saved::kAsShown) ShowArea();
  if (saved == Saved::kNotAll) {
    notice_ = kChangedMeanwhile;
    ShowStatusLine(kChangedMeanwhile);
  }
  areaChanged = false;
}

bool AreaBrowser::AskSaveChanges() {
  if (!areaChanged) return true;
  // This default makes the setting that skips the question act like "Y" and Enter.
  Answer answer{"Y", kEnter};
  if (!SavesWithoutAsking(config)) {
    answer = Ask({{11, 29, 13, 54}, BoxStyle::Double, kAlertColours, " Save changes (Y/n):"},
                 {12, 51, 1, kAlertColours, Filter::Letters, Casing::Capitals}, "Y",
                 EndsOn::NoExtendedKey);
  }
  // Anything but "N" counts as yes, a blank included. Esc saves only under escSaves, and the
  // result is false even then, so a caller can save and still stay where it is.
  if (answer.text != "N" && (answer.key != kEsc || rules.escSaves)) SaveArea();
  return answer.key != kEsc;
}

void AreaBrowser::GotoArea() {
  if (!AskSaveChanges()) return;
  const Answer answer = Ask({{11, 29, 13, 52}, BoxStyle::Double, kAlertColours, " Area Number:"},
                            {12, 45, 5, kAlertColours, Filter::Digits}, "", EndsOn::NoExtendedKey);
  const int64_t area = WholeValue(answer.text);
  if (answer.key != kEsc && area >= 1 && area <= areaCount) GoTo(area);
}

void AreaBrowser::FindText() {
  if (rules.asksBeforeFind) AskSaveChanges();
  shell::ShowMemoryFigures();
  const Answer answer = Ask({{11, 26, 13, 55}, BoxStyle::Double, kDialogColours, " Text to find:"},
                            {12, 43, 10, Colours(Yellow, LightGrey), Filter::Any, Casing::Capitals},
                            "", EndsOn::EnterOrEsc);
  // FindFrom compares with names in capitals, which is why the prompt capitalizes what is typed.
  if (answer.key == kEnter || rules.escKeepsFindText) findText_ = answer.text;
  if (answer.key == kEnter) FindFrom(currentArea);
}

void AreaBrowser::FindFrom(int64_t start) {
  const File areas = OpenAndCount();
  shell::ShowStatus("Looking for '" + findText_ + "'");
  const auto holdsText = [this](auto& name) { return Contains(UpperCase(name), findText_); };
  // Searches to the last area without wrapping. After F3 on the last area, start is areaCount + 1,
  // the loop does not run, and the search reports no match.
  for (int64_t area = start; area <= areaCount; ++area) {
    const auto names = ReadNames(areas, area, CallSite{270});
    if (names && !names->name.empty() && (holdsText(names->name) || holdsText(names->otherName))) {
      DrawEditorScreen();
      return GoTo(area);
    }
  }
  GoTo(currentArea);
  shell::ShowStatus("No match found for " + findText_);
  PlayTune(Tune::Refusal);
}

std::optional<int64_t> AreaBrowser::ChooseArea() {
  constexpr Rect kBox{3, 38, 19, 77};
  constexpr int kAreasAboveBar = 5;
  const shell::Popup popup(kBox, BoxStyle::Double, config.inputColour);
  PrintAt(rules.pickTitle, kBox.top, rules.pickTitleColumn, config.inputColour);
  const File areas = OpenAndCount();
  shell::ListPosition position{areaCount, kBox.Inside().Height(), shell::LastPage::Wraps};
  if (currentArea > kAreasAboveBar && currentArea <= areaCount) {
    position.pageTop = currentArea - kAreasAboveBar;
    position.barLine = kAreasAboveBar + 1;
  }
  ShowStatusLine(rules.pickStatus);
  PrintAt(statusLines.Line(kPickListKeys, rules.statusRead), shell::kStatusRow, 1, White);
  const auto chosen = shell::PickFromList(
      position,
      {kBox.Inside(), 40, 36, config.inputColour, config.*rules.pickEntry, config.*rules.pickBar},
      [&](int64_t area) {
        std::string entry = FormatUsing(area, "##### ");
        if (const auto names = ReadNames(areas, area, CallSite{270})) {
          entry += names->name.empty() ? kUnused : names->name;
        }
        return entry;
      });
  ShowStatusLine(kBrowseKeys);
  return chosen;
}

bool AreaBrowser::PickArea() {
  const auto chosen = ChooseArea();
  if (chosen) DrawEditorScreen();
  // After Esc, this reads the current area again only if the rules drop edits; otherwise the edits
  // stay in memory. The result tells only whether an area was chosen.
  if (chosen || rules.escInListDropsEdits) GoTo(chosen.value_or(currentArea));
  return chosen.has_value();
}

}  // namespace areaedit
