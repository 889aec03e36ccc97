#include "generator/word_places.h"

#include <gtest/gtest.h>

#include <cstring>

namespace generator {
namespace {

// Each word is written out by hand for both byte orders: a place's byte is the word's lowest where
// the low byte is stored first, and its highest where the high byte is.
TEST(WordPlaces, AreCountedInTheOrderOfTheStoredBytesInEitherByteOrder) {
  const struct {
    uint64_t little, big;
    unsigned first, last;
  } cases[] = {
      {0x0000'0000'ff00'ff00, 0x00ff'00ff'0000'0000, 1, 3},
      {0x0000'0000'0000'00ff, 0xff00'0000'0000'0000, 0, 0},
      {0xff00'0000'0000'0000, 0x0000'0000'0000'00ff, 7, 7},
      // Only some bits of a place may be set.
      {0x0080'0000'0001'0000, 0x0000'0100'0000'8000, 2, 6},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FirstPlace<std::endian::little>(c.little), c.first) << c.first << c.last;
    EXPECT_EQ(LastPlace<std::endian::little>(c.little), c.last) << c.first << c.last;
    EXPECT_EQ(FirstPlace<std::endian::big>(c.big), c.first) << c.first << c.last;
    EXPECT_EQ(LastPlace<std::endian::big>(c.big), c.last) << c.first << c.last;
  }
  EXPECT_EQ(PlaceBits<std::endian::little>(1), 0x0000'0000'0000'ff00u);
  EXPECT_EQ(PlaceBits<std::endian::big>(1), 0x00ff'0000'0000'0000u);

  // And on this host, as a word is loaded from the bytes of a text.
  const unsigned char bytes[8] = {0, 0, 'a', 0, 0, 'b', 0, 0};
  uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  EXPECT_EQ(FirstPlace(word), 2u);
  EXPECT_EQ(LastPlace(word), 5u);
  EXPECT_NE(word & PlaceBits(5), 0u);
  EXPECT_EQ(word & PlaceBits(4), 0u);
}

}  // namespace
}  // namespace generator
