/*
 * Drives the field editor, the yes-or-no question, the painting calls and the colour chart against
 * a terminal held in memory, then compares what they return and what stands on its screen. Keys
 * are queued before the call that reads them, and each queue must finish with a key that ends that
 * call. Functions queued among the keys run when their turn comes, so they see the screen while
 * the call is still waiting. Rows and columns count from 1.
 */
#include <gmock/gmock.h>

#include "lib/ui/colour_chart.h"
#include "lib/ui/console.h"
#include "lib/ui/field_editor.h"
#include "lib/ui/keyboard.h"
#include "lib/ui/painting.h"
#include "tests/support/scripted_terminal.h"

namespace {

class Ui : public testing::Test {
 protected:
  // Members are built before the constructor's body runs, so the terminal already exists when the
  // console starts.
  Ui() { StartConsole(Role::Interactive); }

  ScriptedTerminal terminal;
};

TEST_F(Ui, TheFieldEditorEdits) {
  const struct {
    std::string start;
    // These are typed over the text unless kIns has turned inserting on. Moving past the end and
    // typing fills the gap with blanks: "A", three times right and 'b' give "A  b".
    std::vector<int> keys;
    std::string result;
    // A start text wider than this survives if only the cursor moves, but the first edit cuts it:
    // "too long to show" in 3 places becomes "woo" after 'w'. Inserting also pushes characters off
    // the end.
    int width = 10;
    // A character the filter refuses is dropped without a bell: 'a' then '1' under Digits leaves
    // "1".
    Filter filter = Filter::Any;
    // CapitalFirst acts on a letter typed into an empty field: 'x' gives "X" there, but typed over
    // the start of "abc" it gives "xbc".
    Casing casing = Casing::CapitalFirst;
    // Rings come from typing in a full field with the cursor past its last place, as 'd' and 'e'
    // do after "ABC" in 3 places.
    int bells = 0;
  } cases[] = {
      {"  Abc ", {}, "Abc"},
      {"", {'x', 'y'}, "Xy"},
      {"", {'x', 'y'}, "XY", 10, Filter::Any, Casing::Capitals},
      {"", {'x', 'y'}, "xy", 10, Filter::Any, Casing::Secret},
      {"", {'a', '1'}, "1", 10, Filter::Digits},
      {"", {'\'', '_', '1'}, "'1", 10, Filter::Name},
      {"ABC", {kEnd, 'd', kRight, 'e'}, "ABC", 3, Filter::Any, Casing::CapitalFirst, 2},
      {"ABC", {kIns, 'Z', kLeft, 'Y'}, "YZAB", 4},
      {"ABC", {kIns, 'Z'}, "ZBC", 3},
      {"A", {kRight, kRight, kRight, 'b'}, "A  b"},
      {"abc", {kRight, kBackspace, kDel}, "c"},
      {"ab cd ef", {kCtrlRight, kCtrlRight, kCtrlRight, kCtrlLeft, kCtrlEnd}, "ab"},
      {"abc", {kRight, Alt('C'), 'n'}, "N"},
      {"too long to show", {kRight, kEnd}, "too long to show", 3},
      {"too long to show", {'w'}, "woo", 3},
      {"abc", {kLeft, 'x'}, "xbc"},
      {"ab", {kRight, kRight, kRight, kRight, kRight, kBackspace, 'c'}, "abc", 3},
      {"abcd", {kRight, kDel}, "acd"},
      {"abcd", {kRight, kRight, kCtrlEnd, 'x'}, "abx"},
      {"abcd", {kRight, kIns, 'x', 'y'}, "axybcd"},
      {"abc", {kEnd, 'd'}, "abcd"},
      {"abc", {kIns, 'x'}, "xabc"},
      {"abc", {kEnd, kIns, 'd'}, "abcd"},
      {"abc", {kIns, kIns, 'x'}, "xbc"},
      {"ab", {kIns, 'x', kEnd, kLeft, 'y'}, "xay"},
      {"abc", {kEnd, kDel, kBackspace}, "ab"},
      {"abc", {kBackspace, 'x'}, "xbc"},
      {"abc", {kEnd, kRight, kBackspace, 'd'}, "abcd"},
      {"ab cd", {kCtrlRight, kCtrlRight, 'X'}, "ab Xd"},
      {"ab cd", {kEnd, kCtrlLeft, 'X'}, "ab Xd"},
      {"ab cd", {kEnd, kRight, kRight, kCtrlLeft, 'X'}, "ab Xd"},
      {"ab cd", {kCtrlLeft, kCtrlEnd, 'X'}, "X"},
      {"ab cd", {kRight, kCtrlLeft, 'X'}, "Xb cd"},
      {"a", {kRight, kRight, kRight, 'b'}, "a", 3, Filter::Any, Casing::CapitalFirst, 1},
      {"", {'a', '`', ' ', '1', '-', 'b'}, "A` b", 10, Filter::Letters},
      {"", {'-', 'a', '.', 0x82}, "-a.", 10, Filter::Name},
      {"", {'1', 'a', '2'}, "12", 10, Filter::Digits, Casing::Capitals},
      {"",
       {0x84, 'a'},
       "\x84"
       "a"},
      {"ab", {Ctrl('A'), kCtrlHome, kShiftF1, kAltF1, kCtrlF10, Alt('Z'), Alt('D'), 'c'}, "cb"},
  };
  for (const auto& c : cases) {
    for (int key : c.keys) terminal.Feed(key);
    terminal.Feed(kEnter);
    // The terminal serves every case, so the count must start afresh or earlier rings would be
    // added.
    terminal.bells = 0;
    std::string text = c.start;
    EXPECT_EQ(EditField(text, {2, 5, c.width, White, c.filter, c.casing}), kEnter);
    EXPECT_EQ(text, c.result);
    EXPECT_EQ(terminal.bells, c.bells) << c.result;
  }
}

TEST_F(Ui, TheFieldEditorEndsOnItsExitKeysOnly) {
  // Keys without a character come back as negative numbers. Shift-Tab and code 127 both give 127,
  // so a caller can't tell them apart.
  const int exits[][2] = {{kTab, 9},       {kEsc, 27},      {kShiftTab, 127}, {127, 127},
                          {kHome, -71},    {kF1, -59},      {kF10, -68},      {kUp, -72},
                          {kPgUp, -73},    {kDown, -80},    {kPgDn, -81},     {Alt('Q'), -16},
                          {Alt('P'), -25}, {Alt('A'), -30}, {Alt('R'), -19},  {Alt('S'), -31}};
  for (const auto& [key, exitKey] : exits) {
    std::string text = "Abc";
    terminal.Feed(
        kCtrlF10, Alt('Z'), [&] { EXPECT_EQ(terminal.Row(2), "   [***  ]"); }, key);
    EXPECT_EQ(EditField(text, {2, 5, 5, White, Filter::Any, Casing::Secret}), exitKey);
    // The brackets stand just outside the field, in columns 4 and 10, and are blanked when editing
    // ends; the stars of a secret text stay.
    EXPECT_EQ(terminal.Row(2), "    ***");
  }
}

TEST_F(Ui, TheFieldEditorShowsWhereItTypesAndHow) {
  const auto cursorIs = [&](int column, CursorShape shape) {
    // Column and shape are captured by value because the check runs later, inside EditField, when
    // the parameters of cursorIs are gone.
    return [=, this] { EXPECT_EQ(terminal.screen.cursor, (Cursor{2, column, shape})); };
  };
  std::string text = "ab";
  // Inserting shows as a block, and kEnd turns it off again. With "xab" in a field from column 5,
  // kEnd goes to 5 + 3 = 8; three steps right reach 11, one past the six places.
  terminal.Feed(cursorIs(5, CursorShape::Underline), kIns, cursorIs(5, CursorShape::Block), 'x',
                cursorIs(6, CursorShape::Block), kEnd, cursorIs(8, CursorShape::Underline), kRight,
                kRight, kRight, cursorIs(11, CursorShape::Underline), kEnter);
  EXPECT_EQ(EditField(text, {2, 5, 6, Cyan}), kEnter);
  EXPECT_EQ(terminal.screen.cursor.shape, CursorShape::Hidden);
}

TEST_F(Ui, AQuestionTakesOneKeyAndShowsTheAnswer) {
  const struct {
    int key, result;
    char answer;
  } cases[] = {
      {'y', 'Y', 'Y'}, {'N', 'N', 'N'}, {'x', 'X', 'Y'}, {kF1, -59, 'Y'}, {kEnter, 13, 'Y'}};
  // A shape other than the question's own underline, so that the last check in the loop proves it
  // is put back.
  SetCursorShape(CursorShape::Block);
  for (const auto& c : cases) {
    char answer = 'Y';
    terminal.Feed(
        [&] {
          EXPECT_EQ(terminal.TextAt(5, 10, 7), "Save? Y");
          EXPECT_EQ(terminal.AttributeAt(5, 16), Yellow);
          EXPECT_EQ(terminal.screen.cursor, (Cursor{5, 16, CursorShape::Underline}));
        },
        c.key);
    // The result is the key in upper case, whichever it was; the answer changes only for Y or N.
    // So 'x' returns 'X' and leaves 'Y' standing.
    EXPECT_EQ(AskYesNo(answer, "Save? ", 5, 10, White, Yellow), c.result);
    EXPECT_EQ(answer, c.answer);
    EXPECT_EQ(terminal.TextAt(5, 16, 1), std::string(1, c.answer));
    EXPECT_EQ(terminal.AttributeAt(5, 16), White);
    EXPECT_EQ(terminal.screen.cursor.shape, CursorShape::Block);
  }
}

TEST_F(Ui, PaintingWrapsClipsScrollsAndRestores) {
  // With 80 columns, A and B fill the end of row 24 and C wraps to row 25. On that last row F has
  // nowhere to go and is dropped without scrolling.
  PrintAt("ABC", 24, 79, Yellow);
  PrintAt("DEF", 25, 79, Yellow);
  PrintAt("x", 25, 1, kKeepColours);
  EXPECT_EQ(terminal.Row(25), "x" + std::string(77, ' ') + "DE");
  // The x replaced the C but kept its yellow.
  EXPECT_EQ(terminal.AttributeAt(25, 1), Yellow);

  const Screen before = terminal.screen;
  {
    // Reaches beyond the screen on purpose, so saving must clip it. The cells come back when the
    // scope closes, which the comparison after it relies on.
    const SavedRegion saved({1, 1, 30, 90});
    PrintAt("12", 3, 2, Red);
    DrawBox({1, 1, 4, 4}, BoxStyle::DoubleTop, White);
    // The two amounts are rows up and columns left; negative ones go the other way. The "12" moves
    // from row 3 to row 2 inside the frame, and the vacated row is blanked in its old colours.
    ScrollRegion({2, 2, 3, 3}, 1, 0);
    EXPECT_THAT(terminal.AllRows(), testing::StartsWith("╒══╕\n│12│\n│  │\n╘══╛\n"));
    EXPECT_EQ(terminal.AttributeAt(3, 2), Red);
    PrintAt("ABCD", 6, 1, Green);
    ScrollRegion({6, 1, 6, 4}, 0, 1);
    EXPECT_EQ(terminal.TextAt(6, 1, 5), "BCD  ");
    // What leaves the region is lost: "BCD " moved two to the right becomes "  BC".
    ScrollRegion({6, 1, 6, 4}, 0, -2);
    EXPECT_EQ(terminal.TextAt(6, 1, 5), "  BC ");
    EXPECT_EQ(terminal.AttributeAt(6, 1), Green);
    PrintAt("xyz", 8, 2, Red);
    // Only the frame is drawn: x inside it survives, y lies under the right edge and is
    // overwritten, and z is outside.
    DrawBox({7, 1, 9, 3}, BoxStyle{177}, White);
    EXPECT_EQ(terminal.TextAt(7, 1, 4) + terminal.TextAt(8, 1, 4) + terminal.TextAt(9, 1, 4),
              "▒▒▒ ▒x▒z▒▒▒ ");
    Locate(10, 3);
    const std::string texts[] = {"abcdef", "xy"};
    // Prints from the cursor down, three characters of each text starting at its second: "bcd",
    // then "y" padded with blanks.
    PrintWindowRows(texts, 2, 3, Cyan);
    ClearBox({10, 3, 10, 4}, kKeepColours);
    // Recolours without touching the text, so the y stays.
    PaintBox({11, 3, 11, 5}, Red);
    EXPECT_EQ(terminal.TextAt(10, 2, 5) + terminal.TextAt(11, 2, 5), "   d  y   ");
    EXPECT_EQ(terminal.AttributeAt(10, 3), Cyan);
    EXPECT_EQ(terminal.AttributeAt(11, 5), Red);
  }
  EXPECT_EQ(terminal.screen.cells, before.cells);
}

TEST_F(Ui, TheColourChartWrapsAtItsEdges) {
  Locate(3, 10);
  // Colours run down columns of sixteen, and a step off one edge also changes the line: left from
  // 3 goes to the last column one row higher, 112 + 2 = 114. A blink bit in the start colour is
  // dropped: 0x90 counts as 16, whose column ends at 31.
  const struct {
    Attribute from;
    int key;
    Attribute to;
  } cases[] = {{31, kPgUp, 16},  {16, kLeft, 0},  {0, kLeft, 127},  {3, kLeft, 114},
               {114, kRight, 3}, {127, kDown, 0}, {0x90, kPgDn, 31}};
  for (const auto& c : cases) {
    terminal.Feed(c.key, kEnter);
    EXPECT_EQ(PickColour(c.from, White), c.to) << c.from;
  }
  // Reads the chart left by the last case, which must therefore end on 31. Its frame starts at row
  // 3, so row 19 holds the sixteenth colour of each column.
  EXPECT_EQ(terminal.TextAt(19, 10, 13), "║ 15▒ 31\x11 47▒");
  // Each number is shown in its own colour, and the chosen one also blinks, with a marker after
  // it.
  const Attribute shown[][2] = {{13, 15}, {14, White}, {17, 31 | kBlink}, {18, 0x70}, {21, 47}};
  for (const auto& [column, attribute] : shown) {
    EXPECT_EQ(terminal.AttributeAt(19, column), attribute) << column;
  }
  // Esc gives no colour even though the choice had already moved.
  terminal.Feed(kDown, kEsc);
  EXPECT_EQ(PickColour(31, White), std::nullopt);
}

}  // namespace
