/*
 * Shows a list page by page and moves a bar over it until Enter or Esc. PickFromList draws, waits
 * for a key and passes it to Move, which changes only pageTop and barLine; the next drawing works
 * out everything else from these.
 */
#include "shell/widgets/pick_list.h"

#include <algorithm>

#include "lib/text/strings.h"
#include "lib/ui/keyboard.h"

namespace shell {

int ListPosition::LinesOnPage() const {
  // Of 40 entries, a page of 15 from entry 31 has 10 lines; an empty list has none.
  return std::clamp<int64_t>(count - pageTop + 1, 0, pageSize);
}

void ListPosition::Move(int key) {
  // For 40 entries and pages of 15 this is 26; a list shorter than a page gives 1.
  const int64_t lastFullTop = std::max<int64_t>(1, count - pageSize + 1);
  const auto turnTo = [this](int64_t top) {
    pageTop = std::max<int64_t>(1, top);
    barLine = 1;
  };
  if (key == kDown && barLine < LinesOnPage()) {
    ++barLine;
  } else if (key == kUp && barLine > 1) {
    --barLine;
  } else if (key == kDown || key == kPgDn) {
    if (lastPage == LastPage::Full) {
      turnTo(std::min(pageTop + pageSize, lastFullTop));
    } else if (pageTop + pageSize <= count) {
      turnTo(pageTop + pageSize);
    } else if (lastPage == LastPage::Wraps) {
      turnTo(1);
    }
  } else if (key == kUp || key == kPgUp) {
    // Up from the top line also lands on the first line of the page before, not its last.
    turnTo(pageTop - pageSize);
  } else if (key == kHome && pageTop != 1) {
    turnTo(1);
  } else if (key == kEnd) {
    // The bar keeps its line, which this page has too.
    pageTop = lastFullTop;
  }
}

void DrawListPage(const ListPosition& position, const ListLook& look, const EntryText& textOf) {
  ClearBox(look.area, look.blank);
  for (int line = 1; line <= position.LinesOnPage(); ++line) {
    const std::string text = textOf(position.pageTop + line - 1).substr(0, look.barWidth);
    const bool isBar = line == position.barLine;
    PrintAt(isBar ? Pad(text, look.barWidth) : text, look.area.top + line - 1, look.column,
            isBar ? look.bar : look.entry);
  }
}

std::optional<int64_t> PickFromList(ListPosition position, const ListLook& look,
                                    const EntryText& textOf) {
  while (true) {
    DrawListPage(position, look, textOf);
    const int key = WaitKey();
    if (key == kEnter && position.count > 0) return position.Current();
    if (key == kEnter || key == kEsc) return std::nullopt;
    position.Move(key);
  }
}

}  // namespace shell
