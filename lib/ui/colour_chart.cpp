/*
 * Shows the 128 colour attributes as a chart of 16 rows and 8 columns and lets the user pick one
 * by keyboard. PickColour draws the chart, waits for a key and passes it to Moved, which gives the
 * next attribute to mark, until Enter returns the marked one or Esc returns nothing.
 */
#include "lib/ui/colour_chart.h"

#include "lib/text/numbers.h"
#include "lib/ui/console.h"
#include "lib/ui/keyboard.h"
#include "lib/ui/painting.h"

namespace {

constexpr int kAttributes = 128, kForegrounds = 16, kLast = kAttributes - 1;
constexpr char kPointer = 0x11;  // ◄

void DrawChart(Cursor corner, Attribute marked, Attribute frame) {
  DrawBox({corner.row, corner.column, corner.row + 17, corner.column + 33}, BoxStyle::Double,
          frame);
  for (Attribute shown = 0; shown < kAttributes; ++shown) {
    const int row = corner.row + 1 + shown % kForegrounds;
    // Each chart column is four cells wide, three for the number and one for the pointer or
    // filler: 37 goes to row 5 of column 2, both from 0.
    const int column = corner.column + 1 + shown / kForegrounds * 4;
    const bool isMarked = shown == marked;
    PrintAt(FormatUsing(shown, "###"), row, column, isMarked ? shown | kBlink : shown);
    PrintAt(std::string{isMarked ? kPointer : '▒'}, row, column + 3,
            isMarked ? Colours(Black, LightGrey) : frame);
  }
}

// Left and Right run through the chart row by row, Up and Down column by column.
Attribute Moved(Attribute from, int key) {
  switch (key) {
    case kLeft:
      if (from == 0) return kLast;
      // From the first column it wraps to the last, one row up: 5 gives 5 - 16 + 127 = 116. Right
      // turns 116 back into 5.
      return from < kForegrounds ? from - kForegrounds + kLast : from - kForegrounds;
    case kRight:
      if (from == kLast) return 0;
      return from + kForegrounds > kLast ? from + kForegrounds - kLast : from + kForegrounds;
    // Adding 127 steps back by one without going below 0.
    case kUp: return (from + kLast) % kAttributes;
    case kDown: return (from + 1) % kAttributes;
    case kHome: return 0;
    case kEnd: return kLast;
    case kPgUp: return from - from % kForegrounds;
    case kPgDn: return from - from % kForegrounds + kForegrounds - 1;
    default: return from;
  }
}

}  // namespace

std::optional<Attribute> PickColour(Attribute current, Attribute frame) {
  const Cursor corner = CursorPosition();
  // The mask keeps the mark within 0 to 127, the range that the chart and Moved work in.
  for (Attribute marked = current & kLast;;) {
    DrawChart(corner, marked, frame);
    const int key = WaitKey();
    if (key == kEnter) return marked;
    if (key == kEsc) return std::nullopt;
    marked = Moved(marked, key);
  }
}
