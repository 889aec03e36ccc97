/*
 * Works out the escape sequences that bring a terminal from one screen to the next. PaintSequences
 * goes through the cells row by row, moves the cursor only where a run of changed cells breaks
 * off, and sends a colour only when it differs from the last one sent. The cursor is hidden during
 * the drawing, and CursorSequences brings it back if it is wanted and within the terminal.
 */
#include "platform/ansi_painter.h"

#include <algorithm>

#include "platform/code_page.h"

namespace {

std::string MoveTo(int row, int column) {
  return "\x1b[" + std::to_string(row) + ';' + std::to_string(column) + 'H';
}

std::string CursorSequences(const Cursor& cursor, TerminalSize size) {
  if (cursor.shape == CursorShape::Hidden || cursor.row > size.rows ||
      cursor.column > size.columns) {
    return "";
  }
  return MoveTo(cursor.row, cursor.column) +
         (cursor.shape == CursorShape::Block ? "\x1b[2 q" : "\x1b[4 q") + "\x1b[?25h";
}

}  // namespace

std::string ColourSequence(Attribute attribute) {
  std::string sequence = attribute & kBlink ? "\x1b[0;5;" : "\x1b[0;";
  // Bright colours use 90 to 97, the others 30 to 37: yellow on red becomes 0;93;41.
  sequence += {attribute & DarkGrey ? '9' : '3', AnsiDigit(attribute)};
  sequence += {';', '4', AnsiDigit(attribute >> 4), 'm'};
  return sequence;
}

std::string PaintSequences(const Screen* shown, const Screen& wanted, TerminalSize size) {
  std::string cells = shown ? "" : "\x1b[0m\x1b[2J";
  int attribute = -1;
  for (int row = 1; row <= std::min(size.rows, kScreenRows); ++row) {
    int nextColumn = 0;
    for (int column = 1; column <= std::min(size.columns, kScreenColumns); ++column) {
      const Cell& cell = wanted.At(row, column);
      if (shown && shown->At(row, column) == cell) continue;
      if (column != nextColumn) cells += MoveTo(row, column);
      if (cell.attribute != attribute) cells += ColourSequence(attribute = cell.attribute);
      AppendUtf8(cells, cell.character);
      nextColumn = column + 1;
    }
  }
  // Without a shown screen, cells holds at least the clearing sequence, so shown is not null when
  // it is read here.
  if (cells.empty() && shown->cursor == wanted.cursor) return "";
  return "\x1b[?25l" + cells + CursorSequences(wanted.cursor, size);
}
