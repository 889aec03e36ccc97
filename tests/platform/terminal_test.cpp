/*
 * Checks the parts of the terminal layer that turn bytes into keys, codes into glyphs and screen
 * changes into escape sequences. The functions get their whole input as arguments, including
 * whether more bytes may come, so no terminal and no real waiting are needed. DecodeKey splits off
 * one key at a time, LateRestLength handles what arrives after an ESC was already taken alone, and
 * EscWait says how long to wait before that is decided.
 */
#include <gmock/gmock.h>

#include "platform/ansi_painter.h"
#include "platform/code_page.h"
#include "platform/key_decoder.h"
#include "platform/key_reader.h"

namespace {

TEST(KeyDecoder, KnowsEachTerminalsKeysAlsoWhenTheyArriveInPieces) {
  const struct {
    // Different terminals send different bytes for one key, and all of them must give the same
    // code. Extended keys are the PC scan codes made negative, so Up is -72 and F1 is -59.
    std::vector<std::string> sequences;
    // Without a value, the sequence is still used up whole but gives no key, so that reports from
    // the terminal or unknown characters are not taken for typing.
    std::optional<Key> key;
  } cases[] = {
      {{"\x1b[A", "\x1bOA"}, Key{-72}},
      {{"\x1bOP", "\x1b[11~", "\x1b[[A"}, Key{-59}},
      {{"\x1b[15~", "\x1b[[E"}, Key{-63}},
      {{"\x1b[21~"}, Key{-68}},
      {{"\x1b[H", "\x1bOH", "\x1b[1~", "\x1b[7~"}, Key{-71}},
      {{"\x1b[F", "\x1b[4~", "\x1b[8~"}, Key{-79}},
      {{"\x1b[Z", "\x1b\t"}, Key{-15, true}},
      {{"\x1b[1;3P", "\x1b\x1b[11~", "\x1b[1;2P", "\x1b[23~", "\x1b[25~"}, Key{-104}},
      {{"\x1b[21;3~", "\x1b[21;2~", "\x1b[34~"}, Key{-113}},
      {{"\x1b[21;5~", "\x1b[21^"}, Key{-103}},
      {{"\x1b[1;2D", "\x1b[d"}, Key{-75, true}},
      {{"\x1b[1;5C", "\x1bOc"}, Key{-116}},
      {{"\x1b[1;6D"}, Key{-115, true}},
      {{"\x1b[6;5~", "\x1b[6^"}, Key{-118}},
      {{"\x1b[2;2~", "\x1b[2$", "\x16"}, Key{-82, true}},
      {{"\x1br", "\x1bR"}, Key{-19}},
      {{"\x1bz"}, Key{-44}},
      {{"\x7f", "\b"}, Key{8}},
      {{"\r", "\n"}, Key{13}},
      {{"\xC3\xBC"}, Key{0x81}},
      {{"\x1b[200~", "\x1b[?1;2c", "\x1b[12;40R", "\x1b[I", "\xE2\x82\xAC", "\xE2\x86\x90", "\xFF"},
       std::nullopt},
  };
  for (const auto& c : cases) {
    for (const std::string& bytes : c.sequences) {
      SCOPED_TRACE(testing::PrintToString(bytes));
      // Every true beginning must give length 0, which means wait, or a key that arrives in pieces
      // would be split into wrong ones.
      for (size_t length = 1; length < bytes.size(); ++length) {
        EXPECT_EQ(DecodeKey(bytes.substr(0, length), MoreBytes::MayCome).length, 0u);
      }
      // The extra "x" is the next key typed and must be left alone, so the length has to match the
      // sequence exactly.
      const DecodedKey decoded = DecodeKey(bytes + "x", MoreBytes::MayCome);
      EXPECT_EQ(decoded.length, bytes.size());
      EXPECT_EQ(decoded.key, c.key);
    }
  }
  // When nothing more will come, a lone ESC is the key itself. Of two, only the first is used, and
  // a sequence cut off in the middle is dropped with all its 4 bytes.
  EXPECT_EQ(DecodeKey("\x1b", MoreBytes::WillNotCome).key, Key{27});
  EXPECT_EQ(DecodeKey("\x1b\x1b", MoreBytes::WillNotCome).length, 1u);
  EXPECT_EQ(DecodeKey("\x1b[1;", MoreBytes::WillNotCome).length, 4u);
}

// rxvt and PuTTY send Alt as a second ESC in front, so the rest of a late key may begin with one.
TEST(KeyDecoder, TheLateRestOfAKeyWhoseEscActedAloneIsDroppedWholeAndTypingStays) {
  const struct {
    const char* bytes;
    MoreBytes more;
    // No value means that more bytes are needed to decide, and 0 means that the bytes are ordinary
    // typing. In "[Bx" only the first 2 belong to the late key, and "x" stays.
    std::optional<size_t> dropped;
  } cases[] = {
      {"[B", MoreBytes::MayCome, 2},
      {"[Bx", MoreBytes::MayCome, 2},
      {"\x1b[D", MoreBytes::MayCome, 3},
      {"\x1bOA", MoreBytes::MayCome, 3},
      {"\x1b[11~x", MoreBytes::MayCome, 5},
      {"\x1b", MoreBytes::MayCome, std::nullopt},
      {"\x1b[1", MoreBytes::MayCome, std::nullopt},
      {"\x1b", MoreBytes::WillNotCome, 0},
      {"\x1bx", MoreBytes::MayCome, 0},
      {"x", MoreBytes::MayCome, 0},
      {"O", MoreBytes::WillNotCome, 0},
      {"\r", MoreBytes::MayCome, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LateRestLength(c.bytes, c.more), c.dropped) << testing::PrintToString(c.bytes);
  }
}

TEST(KeyReader, WaitsForTheRestOfAKeyAsLongAsEscDelaySaysWithinReason) {
  // Whole numbers from 0 to 10000 are taken as they are. Anything else falls back to 100 and is
  // neither clamped nor read in part, so "25ms" does not become 25.
  const struct {
    const char* escDelay;
    int milliseconds;
  } cases[] = {
      {nullptr, 100}, {"", 100},   {"250", 250},  {"0", 0},     {"10000", 10000},
      {"10001", 100}, {"-5", 100}, {"25ms", 100}, {" 25", 100}, {"99999999999999999999", 100},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EscWait(c.escDelay).count(), c.milliseconds) << (c.escDelay ? c.escDelay : "unset");
  }
}

TEST(CodePage, EveryCodeHasAGlyphOfItsOwn) {
  for (int code = 1; code < 256; ++code) {
    const std::string text(1, code), glyph = ToUtf8(text);
    // Control codes need a visible glyph as well, or they would act on the terminal. The cast
    // matters because a plain char may be signed and make bytes from 0x80 negative.
    EXPECT_GE(static_cast<unsigned char>(glyph[0]), ' ');
    EXPECT_NE(glyph, "\x7f");
    // Coming back to the same code also proves that no two codes share a glyph.
    EXPECT_EQ(FromUtf8(glyph), text);
  }
  EXPECT_EQ(ToUtf8("\xC9\xE1"), "\xE2\x95\x94\xC3\x9F");
  // Plain runs between the others stay as they are.
  EXPECT_EQ(ToUtf8("A\x01 b\xFE!"), "A\xE2\x98\xBA b\xE2\x96\xA0!");
  // A character without a code becomes one "?" however many bytes it has, and a broken sequence
  // does not swallow the letter after it.
  EXPECT_EQ(FromUtf8("a\xE2\x82\xAC\xC3z"), "a??z");
}

TEST(AnsiPainter, SendsOnlyChangedCellsThatFit) {
  const Screen before;
  Screen after;
  EXPECT_EQ(PaintSequences(&before, after, {}), "");
  after.At(2, 5) = {'A', 0x1E};
  after.At(2, 6) = {'B', 0x1E};
  after.At(25, 1) = {'C', 0x47};
  // Attribute 0x1E is yellow (E, sent as 93) on blue (1, sent as 44). B follows A directly in the
  // same colours, so it needs no position or colour of its own, and row 25 is left out on a
  // terminal of 24 rows.
  EXPECT_EQ(PaintSequences(&before, after, {24, 80}), "\x1b[?25l\x1b[2;5H\x1b[0;93;44mAB");
}

}  // namespace
