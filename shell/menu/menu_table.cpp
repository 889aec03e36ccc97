/*
 * Ties the items of the menus to the functions that run them. An item holds a plain function
 * pointer that takes the ShellState, so whatever differs between items, such as a view mode or a
 * file, is fixed as a template argument or inside a lambda. Other code reaches the items through
 * kMenuTable, whose spans point at the arrays built here.
 */
#include "shell/menu/menu_table.h"

#include "areaedit/file_area_editor.h"
#include "areaedit/message_area_editor.h"
#include "lib/suite/shared_files.h"
#include "lib/ui/keyboard.h"
#include "shell/clean_areas/clean_area_editor.h"
#include "shell/config/config_editor.h"
#include "shell/file_viewer/file_viewer.h"
#include "shell/history/viewers.h"
#include "shell/menu/launch.h"
#include "shell/text_editor/control_file_editor.h"
#include "shell/widgets/chrome.h"

namespace shell {
namespace {

int ShowMenuNotice(std::string_view text) {
  return ShowNotice(text, 11, 25, "Press a key to continue");
}

void ShowUnavailable(ShellState&) { ShowMenuNotice(" FEATURE CURRENTLY UNAVAILABLE "); }

// One tune for the box and one for its prompt. Gives the key that closed the box.
int ShowMissingFile() {
  PlayTune(Tune::Refusal);
  PlayTune(Tune::Refusal);
  return ShowMenuNotice(" *** UNABLE TO LOCATE FILE *** ");
}

// The notice comes up before the mode is compared with NotifyList, so every mode but CleanAreas
// shows it. Only for NotifyList does a space go on to create the file, and the loop then opens the
// viewer again; any other key gives up.
template <ViewMode mode>
void View(ShellState& state) {
  while (FileViewer(state.hostDir, mode, state.productDir) == ViewResult::FileMissing) {
    if (mode == ViewMode::CleanAreas) return;
    if (ShowMissingFile() != kSpace || mode != ViewMode::NotifyList) return;
    Check(OpenOrCreateFile(JoinPath(state.productDir, kNotifyListFile)).Error(), {},
          state.productDir, kNotifyListFile);
  }
}

// Only the board's name is taken over from the saved file. The other settings stay as read at
// start-up, so Edit keeps to the earlier choice about saving without asking.
void EditConfiguration(ShellState& state) {
  ConfigEditor(state.productDir);
  state.shellConfig.bbsName = ReadConfig(state.productDir).bbsName;
}

template <ControlFile kind>
void Edit(ShellState& state) {
  ListFileEditor(kind, state.productDir, SavesWithoutAsking(state.shellConfig));
}

// For the screens that need no more than the two directories.
template <auto screen>
void Open(ShellState& state) {
  screen(state.hostDir, state.productDir);
}

// The editor also needs the number of message area slots, so Open does not fit it.
void EditMessageAreas(ShellState& state) {
  areaedit::MessageAreaEditor(state.hostDir, state.productDir,
                              state.hostConstants.messageAreaSlots);
}

// Its null run is what IsSeparator tests, so ask that before calling run.
constexpr MenuItem kSeparator;

constexpr MenuItem kEditItems[] = {
    {"Configuration", 515, EditConfiguration},
    {"File cleanup", 516, Open<CleanAreaEditor>},
    {"List file", 517, Edit<ControlFile::NotifyList>},
    {"News articles", 518, Edit<ControlFile::News>},
    {"User upgrades", 519, Edit<ControlFile::Lockouts>},
    kSeparator,
    {"File areas", 520, Open<areaedit::FileAreaEditor>},
    {"Message areas", 521, EditMessageAreas},
    kSeparator,
    {"Exit", 522, [](ShellState&) { LeaveMenu(); }},
};

constexpr MenuItem kViewItems[] = {
    {"Configuration", 523, View<ViewMode::Configuration>},
    {"File cleanup", 524, View<ViewMode::CleanAreas>},
    {"List file", 525, View<ViewMode::NotifyList>},
    {"News articles", 526, View<ViewMode::News>},
    {"User upgrades", 527, View<ViewMode::Lockouts>},
    kSeparator,
    {"MsgBase history", 528, Open<MessageHistoryViewer>},
    {"Caller history", 529, [](ShellState& state) { CallerHistoryViewer(state.productDir); }},
    {"User history", 530, [](ShellState& state) { UserHistoryViewer(state.productDir); }},
};

constexpr MenuItem kRunItems[] = {
    {"Clean up", 531, RunCleanUp},
    {"Filebase scan", 532, ShowUnavailable},
    {"Msg base scan", 533, ShowUnavailable},
    {"Call analysis", 534, ShowUnavailable},
    kSeparator,
    {"Orvanta", 535, RunGenerator},
    {"OrvMisc", 536, RunMiscFunction},
    {"OrvHist", 0, ShowUnavailable},
};

}  // namespace

// The spans own nothing; they stay good because the item arrays last as long as the program.
const std::array<Menu, 3> kMenuTable = {
    {{"Edit", 1, kEditItems}, {"View", 11, kViewItems}, {"Run", 21, kRunItems}}};

// Declared [[noreturn]], so EndShell must not come back.
void LeaveMenu() { EndShell("Congratulations on choosing Orvanta!"); }

}  // namespace shell
