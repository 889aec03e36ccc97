/*
 * Writes characters and colours straight into the screen's cells. Text goes through PrintAt, which
 * treats the screen as one long run of cells; boxes go through ForEachCell, which clips them and
 * visits them row by row. Both get the cells from Canvas(), so the first painting also switches
 * the console over to them.
 */
#include "lib/ui/painting.h"

#include <algorithm>

#include "lib/text/strings.h"
#include "lib/ui/console.h"

namespace {

void Put(Cell& cell, char character, Attribute attribute) {
  cell.character = character;
  if ((attribute & 0xFF) != kKeepColours) cell.attribute = attribute;
}

Rect OnScreen(Rect box) {
  return {std::max(box.top, 1), std::max(box.left, 1), std::min(box.bottom, kScreenRows),
          std::min(box.right, kScreenColumns)};
}

template <class Visit>
void ForEachCell(Rect box, Visit visit) {
  Screen& screen = Canvas();
  box = OnScreen(box);
  for (int row = box.top; row <= box.bottom; ++row) {
    for (int column = box.left; column <= box.right; ++column) {
      visit(screen.At(row, column), row, column);
    }
  }
}

// Three rows of three: the corners, the edges between them, and a middle that is not drawn.
std::string FrameCharacters(BoxStyle style) {
  switch (style) {
    case BoxStyle::Single: return "┌─┐│ │└─┘";
    case BoxStyle::Double: return "╔═╗║ ║╚═╝";
    case BoxStyle::DoubleTop: return "╒═╕│ │╘═╛";
    case BoxStyle::DoubleSides: return "╓─╖║ ║╙─╜";
  }
  return std::string(9, static_cast<char>(style));
}

}  // namespace

void PrintAt(std::string_view text, int row, int column, Attribute attribute) {
  Screen& screen = Canvas();
  int64_t at = (row - 1) * kScreenColumns + column - 1;
  for (char c : text) {
    // Characters before the first cell are skipped but still counted: ABCDE at row 1, column -2
    // shows DE from column 1.
    if (at >= 0 && at < std::ssize(screen.cells)) Put(screen.cells[at], c, attribute);
    ++at;
  }
}

void PrintAtCursor(std::string_view text, Attribute attribute) {
  PrintAt(text, CursorPosition().row, CursorPosition().column, attribute);
}

void PrintWindowRows(std::span<const std::string> texts, int firstColumn, int width,
                     Attribute attribute) {
  Cursor place = CursorPosition();
  for (const std::string& text : texts) {
    PrintAt(Fit(Columns(text, firstColumn), width), place.row++, place.column, attribute);
  }
}

void DrawBox(Rect box, BoxStyle style, Attribute attribute) {
  const std::string frame = FrameCharacters(style);
  ForEachCell(box, [&](Cell& cell, int row, int column) {
    // Compared with the box as given, not as clipped, so a side that lies off the screen is left
    // out instead of being drawn at the margin. The lower right corner is frame[3 * 2 + 2], the
    // ninth character.
    const int down = row == box.top ? 0 : row == box.bottom ? 2 : 1;
    const int across = column == box.left ? 0 : column == box.right ? 2 : 1;
    if (down != 1 || across != 1) Put(cell, frame[3 * down + across], attribute);
  });
}

void ClearBox(Rect box, Attribute attribute) {
  ForEachCell(box, [&](Cell& cell, int, int) { Put(cell, ' ', attribute); });
}

void PaintBox(Rect box, Attribute attribute) {
  ForEachCell(box, [&](Cell& cell, int, int) { Put(cell, cell.character, attribute); });
}

Region SaveRegion(Rect box) {
  Region cells;
  ForEachCell(box, [&](Cell& cell, int, int) { cells.push_back(cell); });
  return cells;
}

// Needs the box that SaveRegion was given, as the cells come back in the order of that visit; at()
// throws if they run out.
void RestoreRegion(Rect box, const Region& cells) {
  size_t next = 0;
  ForEachCell(box, [&](Cell& cell, int, int) { cell = cells.at(next++); });
}

void ScrollRegion(Rect box, int rows, int columns) {
  // Read from a copy, or cells already overwritten would be moved again. Scrolling rows 5 to 10 up
  // by 1, row 5 takes row 6, while row 10 finds row 11 outside the box and is blanked.
  const Screen before = Canvas();
  box = OnScreen(box);
  ForEachCell(box, [&](Cell& cell, int row, int column) {
    row += rows;
    column += columns;
    const bool inBox =
        row >= box.top && row <= box.bottom && column >= box.left && column <= box.right;
    cell = inBox ? before.At(row, column) : Cell{' ', cell.attribute};
  });
}
