// The places of an eight-byte word of text, counted in the order in which its bytes are stored,
// whatever order the host keeps a word's bytes in. Entries are wrapped eight places at a time.
#pragma once

#include <bit>
#include <cstdint>

namespace generator {

template <std::endian kOrder = std::endian::native>
constexpr uint64_t PlaceBits(int place) {
  return uint64_t{0xff} << 8 * (kOrder == std::endian::little ? place : 7 - place);
}

// Of a word that is not 0. Where the host keeps the low byte first, 63 ^ its leading zeros is the
// number of its highest bit set, which is in the last place that is set.
template <std::endian kOrder = std::endian::native>
constexpr unsigned LastPlace(uint64_t word) {
  return kOrder == std::endian::little ? (63 ^ std::countl_zero(word)) / 8u
                                       : 7 - std::countr_zero(word) / 8u;
}

// Of a word that is not 0.
template <std::endian kOrder = std::endian::native>
constexpr unsigned FirstPlace(uint64_t word) {
  return (kOrder == std::endian::little ? std::countr_zero(word) : std::countl_zero(word)) / 8u;
}

}  // namespace generator
