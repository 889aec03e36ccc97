#include <gmock/gmock.h>

#include "lib/ui/colour_chart.h"
#include "lib/ui/console.h"
#include "lib/ui/field_editor.h"
#include "lib/ui/painting.h"
#include "tests/support/scripted_terminal.h"

namespace {

class Ui : public testing::Test {
 protected:
  Ui() { StartConsole(Role::Interactive); }

  ScriptedTerminal terminal;
};

TEST_F(Ui, TheFieldEditorEdits) {
  const struct {
    std::string start;
    std::vector<int> keys;
    std::string result;
    int width = 10;
    Filter filter = Filter::Any;
    Casing casing = Casing::CapitalFirst;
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
  };
  for (const auto& c : cases) {
    for (int key : c.keys) terminal.Feed(key);
    terminal.Feed(kEnter);
    terminal.bells = 0;
    std::string text = c.start;
    EXPECT_EQ(EditField(text, {2, 5, c.width, White, c.filter, c.casing}), kEnter);
    EXPECT_EQ(text, c.result);
    EXPECT_EQ(terminal.bells, c.bells) << c.result;
  }
}

TEST_F(Ui, TheFieldEditorEndsOnItsExitKeysOnly) {
  const int exits[][2] = {{kTab, 9},   {kEsc, 27}, {kShiftTab, 127}, {kHome, -71},
                          {kF10, -68}, {kUp, -72}, {Alt('R'), -19},  {Alt('S'), -31}};
  for (const auto& [key, exitKey] : exits) {
    std::string text = "Abc";
    terminal.Feed(
        kCtrlF10, Alt('Z'), [&] { EXPECT_EQ(terminal.Row(2), "   [***  ]"); }, key);
    EXPECT_EQ(EditField(text, {2, 5, 5, White, Filter::Any, Casing::Secret}), exitKey);
    EXPECT_EQ(terminal.Row(2), "    ***");
  }
}

TEST_F(Ui, PaintingWrapsClipsScrollsAndRestores) {
  PrintAt("ABC", 24, 79, Yellow);
  PrintAt("DEF", 25, 79, Yellow);
  PrintAt("x", 25, 1, kKeepColours);
  EXPECT_EQ(terminal.Row(25), "x" + std::string(77, ' ') + "DE");
  EXPECT_EQ(terminal.AttributeAt(25, 1), Yellow);

  const Screen before = terminal.screen;
  {
    const SavedRegion saved({1, 1, 30, 90});
    PrintAt("12", 3, 2, Red);
    DrawBox({1, 1, 4, 4}, BoxStyle::DoubleTop, White);
    ScrollRegion({2, 2, 3, 3}, 1, 0);
    EXPECT_THAT(terminal.AllRows(), testing::StartsWith("╒══╕\n│12│\n│  │\n╘══╛\n"));
    EXPECT_EQ(terminal.AttributeAt(3, 2), Red);
  }
  EXPECT_EQ(terminal.screen.cells, before.cells);
}

TEST_F(Ui, TheColourChartWrapsAtItsEdges) {
  Locate(3, 10);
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
  EXPECT_EQ(terminal.TextAt(19, 10, 13), "║ 15▒ 31\x11 47▒");
  terminal.Feed(kDown, kEsc);
  EXPECT_EQ(PickColour(31, White), std::nullopt);
}

}  // namespace
