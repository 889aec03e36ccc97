// The kinds of field that records are made of. None is aligned, so a struct of them is its layout.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

// A little-endian integer.
template <class T>
class Le {
 public:
  constexpr Le(T value = 0) {
    // Where the host keeps its integers as the file does, the bytes are the value: one store.
    if constexpr (std::endian::native == std::endian::little) {
      bytes_ = std::bit_cast<decltype(bytes_)>(value);
    } else {
      for (size_t i = 0; i < sizeof(T); ++i) bytes_[i] = static_cast<uint64_t>(value) >> 8 * i;
    }
  }

  // Records are read field by field for every file of a board, so on such a host this is one load.
  constexpr operator T() const {
    if constexpr (std::endian::native == std::endian::little) {
      return std::bit_cast<T>(bytes_);
    } else {
      std::make_unsigned_t<T> value = 0;
      for (size_t i = 0; i < sizeof(T); ++i) value |= static_cast<uint64_t>(bytes_[i]) << 8 * i;
      return static_cast<T>(value);
    }
  }

  constexpr Le& operator+=(int64_t amount) { return *this = static_cast<T>(T{*this} + amount); }

 private:
  std::array<uint8_t, sizeof(T)> bytes_;
};

// Text padded with blanks, as the suite's own files hold it.
template <size_t N>
class PaddedText {
 public:
  static constexpr int kWidth = N;

  // All N characters.
  std::string_view Whole() const { return {characters_.data(), N}; }

  // Without trailing blanks.
  std::string Text() const {
    return std::string(Whole().substr(0, Whole().find_last_not_of(' ') + 1));
  }

  void Set(std::string_view text) {
    characters_.fill(' ');
    text.copy(characters_.data(), N);
  }

 private:
  std::array<char, N> characters_{};
};

// The host's text: a length byte and room for N characters.
template <size_t N>
class HostString {
 public:
  static constexpr int kWidth = N;

  std::string_view View() const { return characters_.Whole().substr(0, length_); }
  std::string Text() const { return std::string(View()); }
  bool IsEmpty() const { return length_ == 0; }

  // All N characters, whatever the length byte says.
  std::string_view Whole() const { return characters_.Whole(); }

  void Set(std::string_view text) {
    length_ = std::min(text.size(), N);
    characters_.Set(text);
  }

 private:
  uint8_t length_ = 0;
  PaddedText<N> characters_;
};

// Bytes that we do not use, and write back as they were.
template <size_t N>
using Reserved = std::array<uint8_t, N>;

// One switch in a flag byte of a record: `if (IsOffline(file))`, `IsOffline.Set(file, true)`.
template <class Record>
struct Flag {
  uint8_t Record::*byte;
  uint8_t mask;

  constexpr bool operator()(const Record& record) const { return record.*byte & mask; }

  constexpr void Set(Record& record, bool on) const {
    record.*byte = on ? record.*byte | mask : record.*byte & ~mask;
  }
};

// Bit 0 is the most significant bit of the first byte. A bit beyond the end is clear, and stays so.
inline bool GetBit(std::span<const uint8_t> bits, int64_t n) {
  return n >= 0 && n / 8 < std::ssize(bits) && bits[n / 8] & 0x80 >> n % 8;
}

inline void SetBit(std::span<uint8_t> bits, int64_t n, bool on) {
  if (n >= 0 && n / 8 < std::ssize(bits) && GetBit(bits, n) != on) bits[n / 8] ^= 0x80 >> n % 8;
}
