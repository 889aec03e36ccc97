/*
 * Runs a form against scripted keys and checks which of them reach the bytes of a record. A test
 * binds form.fields to the fixture's record and feeds the keys, then RunScript hands the form to
 * RunForm. The form reports through its two callbacks, which log help lines in helps and count
 * changes.
 */
#include "lib/host/file_base.h"
#include "lib/text/strings.h"
#include "shell/widgets/form_fields.h"
#include "tests/support/board_test.h"

namespace shell {
namespace {

class FormTest : public BoardTest {
 protected:
  void RunScript() {
    Run([&](const std::string&) { RunForm(form); }, "", Role::Interactive);
    EXPECT_TRUE(terminal.IsScriptDone());
  }

  FilePathRecord record;
  int changes = 0;
  std::vector<int> helps;
  Form form{.valueColour = LightGrey,
            .focusColour = White,
            .keys = {{kEnter, kAccept}, {kDown, kNext}, {kUp, kPrevious}, {kEsc, kLeave}},
            .showHelp = [this](const Help& help) { helps.push_back(help.line); },
            .noteChange = [this] { ++changes; }};
};

TEST_F(FormTest, WhatIsMerelyPassedKeepsItsBytes) {
  // These values break the rules of their own fields, by length, by isValid or by having no text
  // to show, and must survive being passed.
  record.downloadPath.Set("longer than its field");
  record.areaPassword.Set(" secret");
  record.cdromStack = 9;
  record.minimumAge = 7;
  const FilePathRecord before = record;
  form.endsAfterLastField = true;
  form.fields = {
      Text({1, 5}, {1}, record.downloadPath, {.width = 5, .isValid = IsBlank}),
      Text({2, 5}, {2}, record.areaPassword, {.width = 8, .casing = Casing::Secret}),
      Choice({3, 5}, {3}, record.cdromStack, {.texts = {"On ", "Off"}, .unknown = "?"}),
      Toggle({4, 5}, {4}, Bit(IsFreeArea, record)).OnlyIf([] { return false; }),
      Number({5, 5}, {5}, record.minimumAge, {.digits = 3, .max = 255, .refusal = 99}),
  };
  // Field 4 is skipped because its condition is false. 256 exceeds 255 and brings help 99, and 007
  // equals the stored 7, so it counts as no change.
  terminal.Feed(kEnter, kEnter, kEnter, kUp, kDown, "256", kEnter, Alt('C'), "007", kEnter);
  RunScript();
  EXPECT_THAT(helps, ElementsAre(1, 2, 3, 5, 3, 5, 99));
  EXPECT_EQ(BytesOf(std::as_const(record)), BytesOf(before));
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(terminal.Row(2), "    *******");
  EXPECT_EQ(terminal.Row(3), "    ?");
}

TEST_F(FormTest, FlagEditorTogglesFromTheLowestBitAndKeepsChangesAfterEsc) {
  form.fields = {Flags({8, 66}, {1}, record.pathSecurityFlags, 57)};
  const auto look = [&] {
    EXPECT_EQ(terminal.TextAt(9, 57, 21), "│ Flag A : X------- │");
    EXPECT_EQ(terminal.TextAt(12, 59, 17), "Flag D : -XXXXXX-");
    EXPECT_EQ(terminal.AttributeAt(12, 59), White);
  };
  terminal.Feed(kIns, "x", kUp, kRight, "        X ", look, kEsc, [&] {
    // The leftmost mark is bit 0, so X------- is 0x01 and -XXXXXX- is 0x7E.
    EXPECT_THAT(record.pathSecurityFlags, ElementsAre(0x01, 0, 0, 0x7E));
    EXPECT_EQ(terminal.Row(8), "");
  });
  terminal.Feed(kIns, Alt('S'), kEnter, kEsc);
  RunScript();
  EXPECT_EQ(TrimBlanks(terminal.Row(8)), "All ON");
  // One visit to the flag editor counts once, however many flags it toggled.
  EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace shell
