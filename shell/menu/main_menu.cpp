/*
 * Runs the shell's menu: waits for a key, moves the cursor or starts the highlighted item, and
 * begins again. MenuCursor holds the open menu and item, and every move redraws what it affects,
 * so the screen matches the two indexes. Whatever may have taken over the screen is followed by
 * Repaint.
 */
#include "shell/menu/main_menu.h"

#include "lib/ui/keyboard.h"
#include "shell/menu/launch.h"
#include "shell/menu/main_screen.h"
#include "shell/widgets/chrome.h"

namespace shell {
namespace {

// Adding `count` keeps a step back from going negative: from 0 of 5, -1 gives 4.
int Wrapped(int index, int count) { return (index + count) % count; }

// Which menu is open and which of its items is highlighted, with the screen kept in step.
class MenuCursor {
 public:
  explicit MenuCursor(const ShellState& state) : state_(state) {}

  const MenuItem& Item() const { return OpenMenu().items[currentItem_]; }

  void Repaint() {
    DrawMainScreen(state_.shellConfig.bbsName.Text());
    // A step of 0 keeps the menu and item, so the sysop returns to the place he left.
    ChangeMenu(0);
  }

  void ChangeMenu(int step) {
    currentMenu_ = Wrapped(currentMenu_ + step, kMenuTable.size());
    // The range has to be tested first, because Item() indexes with the old item in the new menu,
    // which may be shorter.
    if (currentItem_ >= std::ssize(OpenMenu().items) || Item().IsSeparator()) currentItem_ = 0;
    DrawMenuColumn(OpenMenu());
    Highlight();
  }

  void ChangeItem(int step) {
    DrawMenuBar(OpenMenu(), currentItem_, false);
    // Skips separators in either direction. It ends only because a menu has at least one item that
    // is not a separator.
    do {
      currentItem_ = Wrapped(currentItem_ + step, OpenMenu().items.size());
    } while (Item().IsSeparator());
    Highlight();
  }

 private:
  const Menu& OpenMenu() const { return kMenuTable[currentMenu_]; }

  void Highlight() {
    DrawMenuBar(OpenMenu(), currentItem_, true);
    // An item without a status line keeps the text of the one before.
    if (Item().statusLine) status_ = state_.language.Line(Item().statusLine, CallSite{691});
    ShowStatus(status_);
  }

  const ShellState& state_;
  int currentMenu_ = 0, currentItem_ = 0;
  std::string status_;
};

}  // namespace

void MainMenu(ShellState& state) {
  MenuCursor cursor(state);
  cursor.Repaint();
  while (true) {
    switch (WaitKey()) {
      case kLeft: cursor.ChangeMenu(-1); break;
      case kRight: cursor.ChangeMenu(+1); break;
      case kUp: cursor.ChangeItem(-1); break;
      case kDown: cursor.ChangeItem(+1); break;
      case kF1: ShowMenuHelp(state.productDir); break;
      case kEnter:
        // An item that loads a program in the shell's place comes back only if that fails.
        cursor.Item().run(state);
        cursor.Repaint();
        break;
      case Alt('Z'):
        RunCommandProcessor();
        cursor.Repaint();
        break;
      case kEsc: LeaveMenu();
    }
  }
}

}  // namespace shell
