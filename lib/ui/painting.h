// Painting on the screen of cells. Nothing here moves the cursor, and whatever lies off the screen
// is passed over.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screen.h"

// As an attribute: write the characters and leave the colours.
constexpr Attribute kKeepColours = 255;

// All four edges belong to it.
struct Rect {
  int top, left, bottom, right;

  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
  Rect Inside() const { return {top + 1, left + 1, bottom - 1, right - 1}; }
};

constexpr Rect kWholeScreen{1, 1, kScreenRows, kScreenColumns};

// Any other value draws the whole frame in the character of that code.
enum class BoxStyle { Single = 1, Double = 2, DoubleTop = 3, DoubleSides = 4 };

// A text that passes the last column goes on in the next row.
void PrintAt(std::string_view text, int row, int column, Attribute attribute);
void PrintAtCursor(std::string_view text, Attribute attribute);

// From the cursor downwards, a row for each text: `width` characters from `firstColumn` on.
void PrintWindowRows(std::span<const std::string> texts, int firstColumn, int width,
                     Attribute attribute);

void DrawBox(Rect box, BoxStyle style, Attribute attribute);
void ClearBox(Rect box, Attribute attribute);
void PaintBox(Rect box, Attribute attribute);

using Region = std::vector<Cell>;
Region SaveRegion(Rect box);
void RestoreRegion(Rect box, const Region& cells);

// Moves the characters of the box up by `rows` and left by `columns`, either of which may be
// negative. The cells that come free get blanks and keep their colours.
void ScrollRegion(Rect box, int rows, int columns);

// Puts back the cells it covers when it goes out of scope.
class SavedRegion {
 public:
  explicit SavedRegion(Rect box) : box_(box), cells_(SaveRegion(box)) {}
  SavedRegion(const SavedRegion&) = delete;
  ~SavedRegion() { Restore(); }

  // Early, and then not again.
  void Restore() {
    if (!cells_.empty()) RestoreRegion(box_, cells_);
    Discard();
  }

  // For when the screen has been painted anew meanwhile.
  void Discard() { cells_.clear(); }

 private:
  Rect box_;
  Region cells_;
};
