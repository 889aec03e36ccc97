#include "shell/text_editor/control_file_editor.h"

#include "lib/dos/checked_files.h"
#include "lib/suite/shared_files.h"
#include "lib/text/strings.h"
#include "lib/ui/console.h"
#include "lib/ui/keyboard.h"
#include "platform/file_system.h"
#include "platform/replacement.h"
#include "shell/text_editor/text_editor.h"
#include "shell/widgets/chrome.h"

namespace shell {
namespace {

constexpr int kSpareLines = 512;

std::string_view NameOf(ControlFile kind) {
  switch (kind) {
    case ControlFile::NotifyList: return kNotifyListFile;
    case ControlFile::News: return kNewsFile;
    case ControlFile::Lockouts: break;
  }
  return kLockoutFile;
}

// So that nobody learns of it only from the fatal report, with the text typed and lost.
void WarnIfUnwritable(std::string_view path) {
  if (Replacement::Begin(path)) return;
  PlayTune(Tune::Attention);
  PrintAt(" WARNING: this file cannot be saved ", kStatusRow, 45, Colours(White, Red));
}

// Gives whether anything was changed. The text comes back without empty lines at its end.
bool EditText(Lines& text) {
  text.resize(text.size() + kSpareLines);
  EditorParams params{.rows = 16, .cols = 74, .tabWidth = 8, .textAttr = LightCyan, .framed = true};
  Locate(4, 3);
  TextEditor(text, params).Run(EditorAction::EditUntilEsc);
  text.resize(params.lastUsedLine);
  return params.changed;
}

bool AskToSave() {
  const Popup box({10, 29, 12, 53}, BoxStyle::Single, Colours(Yellow, Red));
  char answer = 'Y';
  const int key =
      AskYesNo(answer, " Save your changes? ", 11, 30, Colours(White, Red), Colours(Yellow, Red));
  return key == 'Y' || key == kEnter;
}

}  // namespace

void ListFileEditor(ControlFile kind, std::string_view productDir, bool saveWithoutAsking) {
  const std::string_view name = NameOf(kind);
  const std::string path = JoinPath(productDir, name);
  // Whatever the file holds is written back in the end, so it is read whole or not edited.
  Lines text = IsMissing(path) ? Lines{} : OrFail(LoadTextFile(path), {}, productDir, name);
  ShowStatus("Edit details. Press ESC when finished     ");
  WarnIfUnwritable(path);
  if (!EditText(text) || !(saveWithoutAsking || AskToSave())) return;

  ShowStatus("Saving changes.." + Blanks(25));
  ShowScreen();
  Check(ReplaceFile(path, ArrayToBuffer(text)), {}, productDir, name);
}

}  // namespace shell
