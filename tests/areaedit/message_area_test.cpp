/*
 * Drives the message area editor with scripted keys on a small generated board, then checks the
 * screen, the exit code and the bytes of the area file. Keys, text and checks share one argument
 * list and take effect in that order, so a check sees the screen as the keys before it left it. A
 * callback in the list can also rewrite the area file while a form is open, which is how a change
 * by another program is staged. Area and field numbers count from 1.
 */
#include "tests/areaedit/area_test.h"

namespace {

class MessageAreaTest : public AreaTest {
 protected:
  MessageAreaTest() {
    Board board;
    board.messageAreas = {
        {"General"}, {.name = "Chat", .type = kEchomail}, {}, {.name = "Mail", .type = kNetmail}};
    board.addresses = {{2, 65535, 1, 0}, {1, 2, 3, 4}, {}, {}, {3, 3, 3, 0}};
    // There are 130 links but a 16-byte export mask has only 128 bits, so links 129 and 130 can
    // serve as an uplink yet have no bit in the mask.
    for (uint16_t link = 1; link <= 130; ++link) board.echoLinks.push_back({9, 1, link, 0});
    BuildBoard(board);
  }

  MessageAreaRecord Area(int n = 1) { return ReadRecords<MessageAreaRecord>(kMessages).at(n - 1); }
  void ChangeArea(int n, const std::function<void(MessageAreaRecord&)>& change) {
    Change(kMessages, n, change);
  }

  // Opens the form and goes to a field; the address list in between is left with Esc.
  std::vector<int> Field(int number) {
    // The first key is Enter, which opens the form on field 1, and each Down goes one field on.
    // Field(17) is thus Enter, 14 times Down, Esc, Down. The number must be at least 1, since
    // keys[0] is written unconditionally.
    std::vector<int> keys = Times(number, kDown);
    keys[0] = kEnter;
    if (number > 15) keys[15] = kEsc;
    return keys;
  }

  // By its line on row 24.
  auto InField(int line) {
    return std::function([=, this] {
      EXPECT_EQ(terminal.Row(24), TrimRight(Read("ORVANTA.LNG").substr((line - 1) * 81, 79)));
    });
  }
};

TEST_F(MessageAreaTest, ShowsAddressesAndClearsThemForTheNextArea) {
  ChangeArea(1, [](auto& area) {
    area.upperText.Set(Repeat('U', 75));
    area.readFlags.fill(0xFF);
    area.areaFlags = 0x02;
    // 0x13 has bits 0, 1 and 4, for the first, second and fifth address. Two fit on the row and
    // the third becomes the dots.
    area.seenByMask[0] = 0x13;
    // Bit 7 of byte 15 is entry 15 * 8 + 7 = 127 counted from 0, which is link 9:1/128, the last
    // one the mask can hold.
    area.exportMask[15] = 0x80;
    area.uplinkIndex = 130;
    area.maxMessages = -2;
  });
  ChangeArea(4, [](auto& area) {
    area.readFlags[0] = 1;
    area.areaFlags = 0x06;
    area.privacyMode = area.akaIndex = 33;
  });
  // Up from area 1 wraps round to area 4. The expected texts after it are padded with blanks, so
  // anything left over from the longer values of area 1 fails the test.
  EXPECT_EQ(EditMessageAreas(
                Shows(5, 48, "U "), Shows(6, 19, "[Unused]"), Shows(9, 19, "-2 "),
                Shows(11, 19, "All ON"), Shows(11, 66, "Yes"), Shows(16, 19, "Use Alias "),
                Shows(17, 66, "9:1/130 "), Shows(18, 19, "2:65535/1 1:2/3.4 ... ", kText),
                Shows(19, 19, "9:1/128  "), Shows(20, 19, "2:65535/1 "), Shows(22, 19, "65535"),
                Shows(18, 17, ":", kFrame), kUp, Shows(5, 19, Pad("[Unused]", 30)),
                Shows(7, 19, "Netmail"), Shows(11, 19, Blanks(12)), Shows(16, 19, Blanks(20)),
                Shows(17, 19, Blanks(14)), Shows(17, 66, "No Uplink"), Shows(18, 19, Blanks(35)),
                Shows(20, 19, "0:0/0.0  "), Shows(18, 17, ":", kText)),
            0);
}

TEST_F(MessageAreaTest, PaintsTheBlanksThatFollowAValueInItsColour) {
  ChangeArea(1, [](auto& area) {
    area.readSecurity = 10;
    area.writeSecurity = 65000;
    area.thirdSecurity = 0;
  });
  // The first and the last column of a value with its blanks, and the colour of the cell after:
  // a label's, or the window's.
  constexpr Attribute kWindow = 0x1F;
  const struct {
    int row, first, last;
    Attribute after;
  } cases[] = {{4, 66, 69, kWindow},
               {6, 19, 38, kFrame},
               {10, 19, 24, kFrame},
               {12, 19, 27, kFrame},
               {14, 19, 23, kFrame}};
  // Capturing by reference is fine here, as the check runs before EditMessageAreas returns.
  EXPECT_EQ(EditMessageAreas(std::function([&, this] {
              for (auto [row, first, last, after] : cases) {
                SCOPED_TRACE(row);
                for (int column = first; column <= last; ++column) {
                  EXPECT_EQ(terminal.AttributeAt(row, column), kText) << column;
                }
                EXPECT_EQ(terminal.AttributeAt(row, last + 1), after);
              }
            })),
            0);
}

TEST_F(MessageAreaTest, FindsByEitherTextAndChangesNothingGlobally) {
  for (int n : {3, 4}) ChangeArea(n, [](auto& area) { area.upperText.Set("TAG"); });
  // Taken after the tags are set, so that they belong to the state that must survive.
  const Snapshot before = TakeSnapshot();
  EXPECT_EQ(
      EditMessageAreas(kAltF2, "tag", kEsc, OnArea(1), kF3, OnArea(4), Alt('P'),
                       Shows(4, 40, "    1 General", kFrame), Shows(6, 40, "    3 [Unused]", kText),
                       kEnter, OnArea(1), kAltF10, kEnd, kEnter, Shows(5, 42, "ABCDEF"), kEnter,
                       kEnter, kTab, Shows(5, 42, Blanks(6)), kEsc, kEsc),
      0);
  EXPECT_TRUE(TakeSnapshot() == before);
}

TEST_F(MessageAreaTest, EachFieldChangesItsOwnBytesAndNoOthers) {
  // With random bytes around the fields, a write that strays into a neighbour shows up. The fields
  // that Space steps through get known values below, because their result depends on where they
  // start.
  FillWithNoise(kMessages);
  ChangeArea(2, [](auto& area) {
    area.areaType = kAllmail;
    area.privacyMode = 2;
    area.areaFlags = 0x08;
    area.areaFlags2 = 0x18;
  });
  std::string bytes = Read(kMessages);
  // Opens the flags of a field, turns them all off, leaves them and goes on to the next field.
  const auto allOff = std::vector{kIns, Alt('U'), kEsc, kEnter};
  EXPECT_EQ(
      EditMessageAreas(kDown, kEnter, kClear, "New name\r", kClear, "tag\r", kClear, "short\r",
                       " \r", kClear, "255\r", kClear, "32767\r", kClear, "40000\r", allOff, kClear,
                       "2\r", allOff, kClear, "65000\r", allOff, "   \r", " \r", kLeft, kEnter,
                       kClear, "Long text\r", kClear, "q\r", kClear, "r\r", kClear, "7\r", kClear,
                       "258\r", " \r \r \r \r", kClear, "9\r", " \r \r \r \r \r \r",
                       Shows(12, 31, "Save changes"), kEnter, Bells(0)),
      0);

  // Area 2 starts at byte 272, one record into the file, and at counts from there. Replacing as
  // many bytes as text has keeps the file's length.
  const auto put = [&](int at, std::string text) { bytes.replace(272 + at, text.size(), text); };
  const std::string off(4, '\0');
  // Each text is a length byte and a padded field, so these three take 31 + 76 + 13 = 120 bytes
  // and end where the next line begins. The tag was typed in lower case and is stored in capitals.
  put(0, "\x08" + Pad("New name", 30) + "\x03" + Pad("TAG", 75) + "\x05" + Pad("SHORT", 12));
  // The flags go from 0x08 to 0xF9, with bit 3 kept, and from 0x18 to 0xFF, with bits 3 and 4
  // kept.
  put(120, {0, 0, '\xF9', '\xFF'});
  // Numbers are stored low byte first: 32767 is FF 7F, 258 is 02 01 and 40000 is 40 9C.
  put(125, "\xFF\x07\xFF\x7F\x02\x01\x40\x9C" + off);
  // The braces make a string of the two bytes 2 and 0; parentheses would make two zero bytes.
  put(141, std::string{2, 0} + off);
  put(151, "\xE8\xFD" + off);
  put(161, "\x09\x09" + Pad("Long text", 50) + "\x11");
  // The letter typed second is stored first.
  put(218, "RQ");
  EXPECT_EQ(Read(kMessages), bytes);
}

TEST_F(MessageAreaTest, AcceptingEveryFieldAsItIsChangesNothing) {
  // The form would not produce these values itself, such as a tag in lower case. Going through the
  // fields must not tidy them up.
  ChangeArea(4, [](auto& area) {
    area.upperText.Set(Repeat('u', 75));
    area.privacyMode = 9;
    area.areaFlags = 0x07;
  });
  const std::string before = Read(kMessages);
  // Neither the address list nor the last field is offered for netmail.
  EXPECT_EQ(EditMessageAreas(kEnd, Times(29, kEnter), InField(443), kCtrlF10, kEnter, InField(226),
                             kDown, OnArea(1)),
            0);
  EXPECT_EQ(Read(kMessages), before);
}

TEST_F(MessageAreaTest, KeysLeadToTheirFields) {
  // from is a field number, while toLine is the line of ORVANTA.LNG that row 24 must show
  // afterwards.
  const struct {
    int from, key, toLine;
  } cases[] = {{1, kUp, 443},      {4, kRight, 432}, {7, kRight, 424}, {10, kLeft, 437},
               {14, kRight, 442},  {16, kUp, 446},   {18, kEnd, 431},  {22, kLeft, 424},
               {29, kUp, 441},     {31, kLeft, 443}, {10, kF8, 445},   {1, kF10, 508},
               {2, kF10, 228},     {9, kHome, 227},  {11, kHome, 427}, {13, kEnd, 443},
               {3, kShiftTab, 228}};
  for (auto [from, key, toLine] : cases) {
    SCOPED_TRACE(from);
    EXPECT_EQ(EditMessageAreas(Field(from), key, InField(toLine)), 0);
  }
  // Netmail has no address list, so Up from the long text leads back to it.
  EXPECT_EQ(EditMessageAreas(kEnd, kEnter, Times(14, kDown), InField(429), kUp, InField(429), kUp,
                             InField(429), kHome, InField(227)),
            0);
}

TEST_F(MessageAreaTest, RefusesBadEntries) {
  // The numbers are each one above the highest accepted value; field 17 may not be empty.
  const std::pair<int, const char*> cases[] = {{5, "256"}, {6, "32768"}, {17, ""}, {20, "65001"}};
  for (auto [field, entry] : cases) {
    // A single Esc leads out of the form without a question about saving, so the refused entry did
    // not count as a change.
    EXPECT_EQ(
        EditMessageAreas(Field(field), kClear, entry, kEnter, Bells(1), kEsc, kDown, OnArea(2)), 0);
  }
  EXPECT_EQ(EditMessageAreas(Field(9), "65001\r", Bells(1), InField(314), Shows(12, 18, "[65001]")),
            0);
}

TEST_F(MessageAreaTest, TogglesSeenByAndExportEntriesThatExist) {
  // These bits stand for links that the keys never visit, and must come through the save.
  ChangeArea(2, [](auto& area) { area.exportMask[6] = 0x55; });
  EXPECT_EQ(EditMessageAreas(kDown, kEnter, kF8, kDown, kSpace, Shows(5, 6, "■ 1:2/3.4", kLabel),
                             kDown, kSpace, kF8, Shows(18, 19, "1:2/3.4  "), kF10, kDown, kDown,
                             kLeft, kEnter, Shows(8, 52, "■ 9:1/35"), kHome, kUp, kRight, kSpace,
                             kEsc, Shows(19, 19, "9:1/16 9:1/35 ..."), kEsc, kEnter),
            0);
  // Only bit 1 is set, for 1:2/3.4. The Space on the empty third address set nothing.
  EXPECT_THAT(Area(2).seenByMask, ElementsAre(2, 0, 0, 0));
  // Link 16 is bit 7 of byte 1 and link 35 is bit 2 of byte 4, as 4 * 8 + 2 = 34 counted from 0.
  EXPECT_EQ(Area(2).exportMask, (std::array<uint8_t, 16>{0, 0x80, 0, 0, 0x04, 0, 0x55}));

  EXPECT_EQ(EditMessageAreas(kEnd, kEnter, kF8, kF10, InField(227)), 0);
  // With these two files gone, F10 stays on the field and Space after F8 has nothing to tick.
  for (auto name : {"ECHOMGR.EZY", "CONSTANT.EZY"})
    Ignore(DeleteFile(JoinPath(kBoardHostDir, name)));
  EXPECT_EQ(EditMessageAreas(kEnter, kF10, InField(227), kF8, kSpace, kEsc, kEsc, kDown, OnArea(2)),
            0);
}

// As in the file area editor: a value that another changed since the form read it keeps theirs and
// the rest merges; a record whose area is gone gets nothing. Either way row 24 says so.
TEST_F(MessageAreaTest, ASaveWritesOverNoChangeThatItDidNotSee) {
  const std::string notice = "This area was changed elsewhere meanwhile. It is shown as it is now";
  const auto renamed = [this] {
    ChangeArea(1, [](auto& area) {
      area.areaName.Set("Other");
      area.readSecurity = 77;
    });
  };
  // Both sides changed the name, so theirs stays; the tag and the level were each changed by one
  // side only, so both survive.
  EXPECT_EQ(EditMessageAreas(kEnter, "J\r", kClear, "tag\r", renamed, kCtrlF10,
                             Shows(4, 19, "Other "), Shows(24, 1, notice), kEsc, kDown, OnArea(2)),
            0);
  EXPECT_EQ(Area().areaName.Text(), "Other");
  EXPECT_EQ(Area().upperText.Text(), "TAG");
  EXPECT_EQ(Area().readSecurity, 77);

  std::string changed;
  const auto deleted = [&] {
    ChangeArea(2, [](auto& area) { area.areaName.Set(""); });
    // Read right after the deletion, so the comparison below fails if the save writes even one
    // byte.
    changed = Read(kMessages);
  };
  EXPECT_EQ(EditMessageAreas(kDown, kEnter, "J\r", kClear, "tag\r", deleted, kCtrlF10,
                             Shows(4, 19, "[Unused] "), Shows(24, 1, notice)),
            0);
  EXPECT_EQ(Read(kMessages), changed);

  // The name mode is one choice in three bits: asking for an alias (04h) against using one (02h)
  // keeps theirs, rather than a mode with two bits that neither chose.
  const auto usesAlias = [this] { ChangeArea(3, [](auto& area) { area.areaFlags = 0x02; }); };
  ChangeArea(3, [](auto& area) { area.areaFlags = 0; });
  EXPECT_EQ(EditMessageAreas(Goto(3), Field(13), kSpace, kEnter, usesAlias, kEsc, kEnter,
                             Shows(24, 1, notice)),
            0);
  EXPECT_EQ(Area(3).areaFlags, 0x02);

  // Another's change that merges without a clash is shown as soon as the save took it in.
  const auto levelRaised = [this] { ChangeArea(3, [](auto& area) { area.readSecurity = 77; }); };
  EXPECT_EQ(EditMessageAreas(Goto(3), Field(21), kSpace, kEnter, levelRaised, kCtrlF10,
                             Shows(10, 19, "77 "), Shows(9, 66, "Yes")),
            0);
  EXPECT_EQ(Area(3).readSecurity, 77);
}

TEST_F(MessageAreaTest, OnlyNoDeclinesASaveAndAFailedOneIsReported) {
  const std::string before = Read(kMessages);
  EXPECT_EQ(EditMessageAreas(Field(21), kSpace, kDown, kEsc, Shows(12, 31, "Save changes"), "n\r"),
            0);
  EXPECT_EQ(Read(kMessages), before);
  ForEachFault(
      [this] { return TryMessageAreas(kEnter, "J\r", kEsc, kEsc); },
      [&](const Outcome& outcome) {
        EXPECT_TRUE(outcome.killed || outcome.errorlevel == DosErrorCode(outcome.injected));
        // Byte 0 is the length of the name and byte 1 its first letter. Putting the G back in the
        // copy just read allows for a save that did or did not get through, but for no other
        // difference.
        EXPECT_EQ(Read(kMessages).replace(1, 1, "G"), before);
        // The second Esc answers the question about saving, and that saves: only N declines.
        EXPECT_EQ(EditMessageAreas(kEnter, "J\r", kEsc, kEsc), 0);
        EXPECT_EQ(Read(kMessages), std::string(before).replace(1, 1, "J"));
      });
  EXPECT_EQ(Area().areaName.Text(), "Jeneral");
}

}  // namespace
