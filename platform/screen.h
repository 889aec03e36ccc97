// The PC's text screen, as it is held in memory. Rows and columns count from 1.
#pragma once

#include <array>
#include <cstdint>
#include <string>

constexpr int kScreenRows = 25, kScreenColumns = 80;

// clang-format off
enum Colour {
  Black, Blue, Green, Cyan, Red, Magenta, Brown, LightGrey,
  DarkGrey, LightBlue, LightGreen, LightCyan, LightRed, LightMagenta, Yellow, White,
};
// clang-format on

// Background times 16 plus foreground; only the low byte counts. A Colour alone is on black.
using Attribute = int;
constexpr Attribute kBlink = 0x80;

constexpr Attribute Colours(Colour foreground, Colour background) {
  return background * 16 + foreground;
}

// The digit by which an ANSI sequence names a PC colour, brightness aside.
constexpr char AnsiDigit(int colour) { return "04261537"[colour & 7]; }

struct Cell {
  char character = ' ';
  uint8_t attribute = LightGrey;

  bool operator==(const Cell&) const = default;
};

enum class CursorShape { Hidden, Underline, Block };

struct Cursor {
  int row = 1;
  int column = 1;
  CursorShape shape = CursorShape::Hidden;

  bool operator==(const Cursor&) const = default;
};

struct Screen {
  std::array<Cell, kScreenRows * kScreenColumns> cells;
  Cursor cursor;

  Cell& At(int row, int column) { return cells[(row - 1) * kScreenColumns + column - 1]; }
  const Cell& At(int row, int column) const {
    return cells[(row - 1) * kScreenColumns + column - 1];
  }

  // Without trailing blanks.
  std::string RowText(int row) const {
    std::string text;
    for (int column = 1; column <= kScreenColumns; ++column) text += At(row, column).character;
    return text.erase(text.find_last_not_of(' ') + 1);
  }
};
