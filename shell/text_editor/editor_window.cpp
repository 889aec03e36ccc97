/*
 * Turns the document and its EditorParams into a picture on the screen. PlaceWindow settles the
 * window's place and size first, and everything drawn later is reckoned from those values.
 * DrawEditor then paints in layers, frame, text, marked block and cursor, and expects a document
 * whose view has already been scrolled to the cursor.
 */
#include "shell/text_editor/editor_window.h"

#include <algorithm>

#include "lib/text/numbers.h"
#include "lib/text/strings.h"
#include "lib/ui/console.h"
#include "lib/ui/keyboard.h"
#include "lib/ui/painting.h"

namespace shell::editing {
namespace {

// The least that leaves each scroll bar a track of one cell: 3 rows less two arrows, and 11
// columns less the read-out and two arrows.
constexpr int kFewestRows = 3, kFewestColumns = 11;
// Four places for the line, one for the colon and three for the column.
constexpr int kReadOutWidth = 8;

constexpr char kMarker = 8, kLeftMarginSign = 16, kRightMarginSign = 17;
constexpr char kUpArrow = 24, kDownArrow = 25, kRightArrow = 26, kLeftArrow = 27;

constexpr Attribute kBarColours = Colours(Black, LightGrey);

// The background is in bits 4 to 6 of the attribute, and % 8 drops the bit above them. A block on
// cyan would not show in the usual colours.
Attribute BlockColours(const EditorParams& params) {
  const bool textIsOnCyan = params.textAttr / 16 % 8 == Cyan;
  return textIsOnCyan ? Colours(White, Blue) : Colours(Black, Cyan);
}

Rect TextArea(const EditorParams& params) {
  return {params.topRow, params.leftCol, params.topRow + params.rows - 1,
          params.leftCol + params.cols - 1};
}

// The margin signs go before the digits. Tens show one digit only, so column 120 has a 2 and
// column 100 a 0. Without a margin the second test never holds, as columns start at 1.
char RulerSign(int col, int margin) {
  if (margin && col == 1) return kLeftMarginSign;
  if (col == margin) return kRightMarginSign;
  if (col % 10 == 0) return '0' + col / 10 % 10;
  return col % 5 == 0 ? '┼' : '┬';
}

std::string Ruler(const EditorParams& params) {
  std::string ruler;
  for (int i = 0; i < params.cols; ++i) ruler += RulerSign(params.firstCol + i, params.margin);
  return ruler;
}

// The marker's place counts from 0, and stops at the end of the track.
std::string ScrollBar(int length, char back, char forward, int64_t place) {
  std::string track = Repeat('░', length - 2);
  track[std::min(place, std::ssize(track) - 1)] = kMarker;
  return back + track + forward;
}

std::string VerticalBar(const EditorParams& params) {
  const int64_t steps = params.rows - 3, used = params.lastUsedLine;
  return ScrollBar(params.rows, kUpArrow, kDownArrow,
                   used < params.rows ? 0 : params.cursorLine * steps / used);
}

// With 74 columns and no margin the track has 64 cells, so column 128 puts the marker at 64 * 128
// / 256 = 32.
std::string HorizontalBar(const EditorParams& params) {
  const int length = params.cols - kReadOutWidth;
  const int widest = params.margin ? params.margin : kLastColumn;
  return ScrollBar(length, kLeftArrow, kRightArrow, (length - 2) * params.cursorCol / (widest + 1));
}

// The box goes first, since the ruler, the bars and the read-out are printed over its border.
void DrawFrame(const EditorParams& params) {
  const auto [top, left, bottom, right] = TextArea(params);
  DrawBox({top - 1, left - 1, bottom + 1, right + 1}, BoxStyle::Double, Green);
  PrintAt(Ruler(params), top - 1, left, kBarColours);

  int row = top;
  for (char sign : VerticalBar(params)) PrintAt({&sign, 1}, row++, right + 1, kBarColours);

  PrintAt(FormatUsing(params.cursorLine, "####"), bottom + 1, left, Colours(White, Green));
  PrintAt(":", bottom + 1, left + 4, Colours(Black, Green));
  PrintAt(FormatUsing(params.cursorCol, "###"), bottom + 1, left + 5, Colours(White, Green));
  PrintAt(HorizontalBar(params), bottom + 1, left + kReadOutWidth, kBarColours);
}

void DrawText(const Document& document) {
  const EditorParams& params = document.params;
  // Needs firstLine to be at least 1 and within the text.
  const auto lines = std::span(document.Text()).subspan(params.firstLine - 1);
  ClearBox(TextArea(params), params.textAttr);
  Locate(params.topRow, params.leftCol);
  PrintWindowRows(lines.first(std::min<size_t>(lines.size(), params.rows)), params.firstCol,
                  params.cols, params.textAttr);
}

void PaintBlock(const EditorParams& params, const Block& block) {
  const Rect area = TextArea(params);
  const int lastCol = params.firstCol + params.cols - 1;
  for (int row = area.top; row <= area.bottom; ++row) {
    // Every line counts as reaching the window's edge, so that an empty one shows as marked too.
    const auto [first, count] = block.ColumnsOf(params.firstLine + row - area.top, lastCol);
    // Falls left of the window when the block begins in columns scrolled out of view: with
    // firstCol 11 and the window at 4, column 5 gives -2, which is then limited to 4.
    const int left = area.left + first - params.firstCol;
    PaintBox({row, std::max(left, area.left), row, std::min(left + count - 1, area.right)},
             BlockColours(params));
  }
}

}  // namespace

// Reads the screen's cursor, so it must run before drawing moves it. A frame takes one cell on
// each side: from row 4, column 3 the text begins at row 5, column 4. The smallest size is applied
// last and wins over the room left.
void PlaceWindow(EditorParams& params) {
  const int frame = params.framed ? 1 : 0;
  params.topRow = CursorPosition().row + frame;
  params.leftCol = CursorPosition().column + frame;
  const int rowsLeft = kScreenRows - frame - params.topRow + 1;
  const int columnsLeft = kScreenColumns - frame - params.leftCol + 1;
  params.rows = std::max(std::min(params.rows, rowsLeft), kFewestRows);
  params.cols = std::max(std::min(params.cols, columnsLeft), kFewestColumns);
}

void DrawEditor(const Document& document, const std::optional<Block>& marked) {
  const EditorParams& params = document.params;
  if (params.framed) DrawFrame(params);
  DrawText(document);
  // Only after the text, whose own colours would otherwise replace the block's.
  if (marked) PaintBlock(params, *marked);
  Locate(params.topRow + params.cursorLine - params.firstLine,
         params.leftCol + params.cursorCol - params.firstCol);
  SetCursorShape(document.Inserts() ? CursorShape::Block : CursorShape::Underline);
}

// Takes a row of the screen, not a line of the text. The colours stay until the window is next
// drawn.
void FlashRow(const EditorParams& params, int screenRow) {
  PaintBox({screenRow, params.leftCol, screenRow, TextArea(params).right}, BlockColours(params));
  DelayTicks(1);
}

}  // namespace shell::editing
