// What the two area editors share: a screen that shows one area at a time, the commands that lead
// to another area, and the question whether to save.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lib/suite/config.h"
#include "shell/widgets/chrome.h"

namespace areaedit {

constexpr int kLeftColumn = 19, kRightColumn = 66;
constexpr std::string_view kUnused = "[Unused]";

using ColourSetting = Le<int16_t> ConfigRecord::*;

// The points in which the two editors differ.
struct EditorRules {
  std::string_view title;
  Attribute background;
  shell::LineBlock labels, noteLabels;  // the notes are painted in the colour of the values
  shell::LineBlock help;
  CallSite statusRead;

  std::string_view pickTitle;
  int pickTitleColumn;
  int pickStatus;  // the language line on row 24, over which the list's keys are written
  ColourSetting pickEntry, pickBar;

  bool escSaves;             // Esc at the save question counts as the answer that is shown
  bool asksBeforeFind;       // that question
  bool escKeepsFindText;     // for F3
  bool escInListDropsEdits;  // those that the sysop has declined to save
  bool tabLeavesGroups;      // the box of the global change, as Enter does
};

class AreaBrowser {
 public:
  virtual ~AreaBrowser() = default;

  // Until Esc.
  void Browse();

  // False when the question was left with Esc.
  bool AskSaveChanges();
  void SaveArea();

  // The pick list alone, and the pick list that makes its choice the current area.
  std::optional<int64_t> ChooseArea();
  bool PickArea();

  void ShowHelp() const;
  void ShowStatusLine(int line) const;
  // Once, after a save that left a notice. False when there is none.
  bool ShowNotice();

  // Cut or padded to its cell.
  void ShowValue(std::string_view text, int row, int column, int width) const;

  const EditorRules& rules;
  const std::string hostDir, productDir;
  ConfigRecord config;
  const LanguageFile language;
  const LanguageFile statusLines;  // the same file; reports spell its name otherwise
  std::vector<std::string> menuTexts;
  int64_t currentArea = 1;
  int64_t areaCount = 0;
  bool areaChanged = false;

 protected:
  // On the status line until the first key, in place of the keys.
  std::string openingNotice;

  // By which an area is listed and found.
  struct AreaNames {
    std::string name, otherName;
  };

  AreaBrowser(const EditorRules& rules, std::string_view hostDir, std::string_view productDir);

  // Reads the area, which drops unsaved edits, and shows it.
  void GoTo(int64_t area);
  void DrawEditorScreen();

  // Opens the file of definitions for reading, and brings areaCount up to date.
  virtual File OpenAndCount() = 0;
  // Nothing past the end of the file.
  virtual std::optional<AreaNames> ReadNames(const File& areas, int64_t area,
                                             CallSite site) const = 0;
  virtual void ReadAreaRecords() = 0;
  virtual void ShowArea() = 0;
  // What a save left in memory, which is the area as it is now, beside what the screen shows.
  enum class Saved {
    kAsShown,
    kWithOthersChanges,  // all of ours, and what others changed meanwhile
    kNotAll,             // others changed the area meanwhile, and some or all of ours gave way
  };
  // Reads the area again just before it writes.
  virtual Saved WriteAreaRecords() = 0;
  virtual void EditArea() = 0;

  // Any key that the browser does not know.
  virtual void RunCommand(int key) = 0;

 private:
  void GotoArea();
  void FindText();
  void FindFrom(int64_t start);

  std::string findText_;
  int notice_ = 0;  // a language line that stands on row 24 until the next key or field
};

}  // namespace areaedit
