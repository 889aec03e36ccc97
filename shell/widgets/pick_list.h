// A list that is shown a page at a time, with a bar on one entry. Entries count from 1.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "lib/ui/painting.h"

namespace shell {

// What PgDn does near the end of the list.
enum class LastPage {
  Stays,  // the last page may be short, and PgDn on it does nothing
  Wraps,  // the last page may be short, and PgDn on it shows the first
  Full,   // the last page ends with the last entry
};

// Where the page and its bar are.
struct ListPosition {
  int64_t count;
  int pageSize;
  LastPage lastPage;
  int64_t pageTop = 1;
  int barLine = 1;

  int LinesOnPage() const;
  int64_t Current() const { return pageTop + barLine - 1; }

  // Acts on Up, Down, PgUp, PgDn, Home and End; other keys change nothing.
  void Move(int key);
};

struct ListLook {
  Rect area;  // blanked before each page; its top row holds the first entry
  int column, barWidth;
  Attribute blank, entry, bar;
};

using EntryText = std::function<std::string(int64_t entry)>;

void DrawListPage(const ListPosition& position, const ListLook& look, const EntryText& textOf);

// Gives the entry that Enter was pressed on; nothing after Esc, or when the list is empty.
std::optional<int64_t> PickFromList(ListPosition position, const ListLook& look,
                                    const EntryText& textOf);

}  // namespace shell
