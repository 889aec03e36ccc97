#include "shell/clean_areas/clean_area_editor.h"

#include "lib/area_move/move.h"
#include "lib/dos/records.h"
#include "lib/host/file_base.h"
#include "lib/suite/config.h"
#include "lib/ui/keyboard.h"
#include "platform/file_system.h"
#include "shell/widgets/chrome.h"
#include "shell/widgets/pick_list.h"

namespace shell {
namespace {

constexpr Rect kFrame{4, 23, 22, 58};
constexpr int kMarkColumn = 25;
const ListLook kLook{kFrame.Inside(), 26, 31, Black, LightGrey, Colours(Black, LightGrey)};

constexpr std::string_view kKeys =
    "SPACE/ENTER to toggle, [√=Clean area], ALT-R reset, F10 to Save, ESC to exit";

// The areas and their ticks. Others cannot write the configuration while it is held, since the
// whole record goes back.
class Selection {
 public:
  Selection(std::string_view hostDir, std::string_view productDir)
      : areas_(OpenOrFail(hostDir, "FILES.EZY", Access::Read, CallSite{16})),
        paths_(OpenOrFail(hostDir, "FILEPATH.EZY", Access::Read, CallSite{16})),
        configFile_(OpenOrFail(productDir, kConfigFile, Access::ReadWrite, CallSite{34},
                               Sharing::DenyWrite)),
        config_(ReadOrFail<ConfigRecord>(configFile_, 1, CallSite{38})) {
    paths_.label.name = "FilePath.Ezy";
  }

  // Rounded, as the host counts them: a last record that is more than half there is an unused area.
  int64_t AreaCount() const { return RecordCount<FileAreaRecord>(areas_); }
  bool IsSelected(int64_t area) const { return IsCleanArea(config_, area); }
  bool IsModified() const { return modified_; }

  // Empty for an area that is unused, or cut short at the end of the file.
  std::string Name(int64_t area) const {
    FileAreaRecord record;
    return ReadOrEnd(areas_, area, record, CallSite{114}) == ReadResult::Read
               ? record.areaName.Text()
               : "";
  }

  void Toggle(int64_t area) {
    if (Name(area).empty()) return ShowStatus("Undefined area - Cannot be selected");
    if (IsCdromArea(ReadOrFail<FilePathRecord>(paths_, area, CallSite{114}))) {
      return ShowStatus("CDROM area - Cannot be selected");
    }
    if (area > kCleanAreaLimit) return;
    SetCleanArea(config_, area, !IsSelected(area));
    modified_ = true;
  }

  void Reset() {
    config_.cleanAreas.fill(0);
    Save();
  }

  void Save() {
    ShowStatus("Saving ...");
    WriteOrFail(configFile_, 1, config_, CallSite{244});
    Check(configFile_.Sync(), configFile_, CallSite{244});
    modified_ = false;
  }

 private:
  File areas_, paths_, configFile_;
  ConfigRecord config_;
  bool modified_ = false;
};

// The corner of the main screen's panel shows through the shadow.
void DrawPanelInShadow() {
  int row = 18;
  for (const char* cells : {"─┐", " │", " │", "─┘", "  "}) {
    PrintAt(cells, row++, kFrame.right + 1, DarkGrey);
  }
}

void DrawPage(const Selection& selection, const ListPosition& position) {
  DrawListPage(position, kLook, [&](int64_t area) {
    const std::string name = selection.Name(area);
    return name.empty() ? "[Unused]" : name;
  });
  for (int line = 0; line < position.LinesOnPage(); ++line) {
    PrintAt(selection.IsSelected(position.pageTop + line) ? "√" : " ", kLook.area.top + line,
            kMarkColumn, Yellow);
  }
}

bool WantsToSave() {
  constexpr Attribute kBox = Colours(Black, LightGrey);
  const Popup box({10, 31, 12, 50}, BoxStyle::Single, kBox);
  PrintAt("Save changes (Y/n)", 11, 32, kBox);
  const int key = WaitKey();
  return key != 'N' && key != 'n';
}

}  // namespace

void CleanAreaEditor(std::string_view hostDir, std::string_view productDir) {
  if (hostDir.empty()) EndShell("■ Unexpected error: Ezycom path missing");
  ShowStatus("Reading Files.Ezy. Please wait..");
  for (const char* name : {"FILES.EZY", "FILEPATH.EZY"}) {
    if (!FileExists(JoinPath(hostDir, name))) {
      EndShell("■ Unable to find Files.Ezy and/or FilePath.Ezy");
    }
  }
  // Else an area half moved shows under both numbers, and a tick given to its old number is lost.
  FinishStoppedMoveBeforeListing(hostDir, productDir, CallSite{34}, CallSite{38});
  Selection selection(hostDir, productDir);
  ListPosition position{selection.AreaCount(), kLook.area.Height(), LastPage::Stays};
  if (position.count == 0) return ShowErrorStatus("There are no file areas. Press a key");

  const ShadowedWindow window(kFrame);
  DrawPanelInShadow();
  ShowStatus(kKeys);
  while (true) {
    DrawPage(selection, position);
    const int key = WaitKey();
    if (key == kEsc) break;
    if (key == kEnter || key == kSpace) selection.Toggle(position.Current());
    if (key == kF10) selection.Save();
    if (key == Alt('R')) selection.Reset();
    position.Move(key);
    if (IsExtendedKey(key)) ShowStatus(kKeys);
  }
  if (selection.IsModified() && WantsToSave()) selection.Save();
}

}  // namespace shell
