// A record of the live board while it is being edited. Others may write it meanwhile: the BBS, the
// suite's other programs, a second shell or the host's own editor, which our locks do not bind.
#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <type_traits>

#include "lib/dos/checked_files.h"

namespace areaedit {

// The record that a save writes, made from the one it found on the disk.
template <Record T>
struct MergedRecord {
  T record;
  bool gaveWay = false;  // an edit of ours met another change of the same value, and was dropped
};

// A text or a number is taken whole: some bytes of ours and some of another's would be neither.
template <Record T>
T MergedValue(const T& found, const T& before, const T& after, bool& gaveWay) {
  const auto same = [](const T& a, const T& b) {
    return std::ranges::equal(BytesOf(a), BytesOf(b));
  };
  if (same(before, after) || same(found, after)) return found;
  if (!same(found, before)) {
    gaveWay = true;
    return found;
  }
  return after;
}

// Each bit of a flag byte is a value of its own, unless it belongs to a BitGroup. A bit has but one
// other value, so ours and another's change of it agree.
template <Record T>
T MergedField(const T& found, const T& before, const T& after, bool& gaveWay) {
  if constexpr (std::is_same_v<T, uint8_t>) {
    const uint8_t ours = before ^ after;
    return (found & ~ours) | (after & ours);
  } else {
    return MergedValue(found, before, after, gaveWay);
  }
}

// Bits of a flag byte that hold one value together, such as a choice among three: some bits of
// ours and some of another's would make a choice that neither made.
template <Record T>
struct BitGroup {
  uint8_t T::*byte;
  uint8_t mask;
};

// What differs between `before` and `after` goes onto `found`, so that what others have written
// since `before` was read stays, and none of their changes is written over. It goes byte by byte
// except in `fields`, the flag bytes, texts and 16-bit numbers that can be edited, and in `groups`.
template <Record T, class... Fields>
MergedRecord<T> Merged(const T& found, const T& before, const T& after,
                       std::span<const BitGroup<std::type_identity_t<T>>> groups,
                       Fields T::*... fields) {
  std::array<bool, sizeof(T)> inField{};
  const auto mark = [&](auto T::*field) {
    const size_t at =
        reinterpret_cast<const char*>(&(after.*field)) - reinterpret_cast<const char*>(&after);
    std::fill_n(inField.begin() + at, sizeof(after.*field), true);
  };
  (mark(fields), ...);
  MergedRecord<T> merged{found};
  for (size_t i = 0; i < sizeof(T); ++i) {
    if (inField[i]) continue;
    BytesOf(merged.record)[i] =
        MergedValue(BytesOf(found)[i], BytesOf(before)[i], BytesOf(after)[i], merged.gaveWay);
  }
  ((merged.record.*fields =
        MergedField(found.*fields, before.*fields, after.*fields, merged.gaveWay)),
   ...);
  for (const BitGroup<T>& group : groups) {
    const auto bits = [&group](const T& record) {
      return uint8_t(record.*group.byte & group.mask);
    };
    uint8_t& byte = merged.record.*group.byte;
    byte =
        (byte & ~group.mask) | MergedValue(bits(found), bits(before), bits(after), merged.gaveWay);
  }
  return merged;
}

// Whether a record still holds the area that it held when it was read. An area is known by its name
// and by a second text, such as its download path: one whose name is gone has been moved or
// deleted, an unused record that has a name now has been given another area, and one whose two
// texts both differ is another area, put at this number meanwhile.
template <class Name, class Other>
bool IsSameArea(const Name& nameBefore, const Name& nameFound, const Other& otherBefore,
                const Other& otherFound) {
  const bool nameGone = !nameBefore.IsEmpty() && nameFound.IsEmpty();
  const bool nameCame = nameBefore.IsEmpty() && !nameFound.IsEmpty();
  const bool bothDiffer =
      nameBefore.View() != nameFound.View() && otherBefore.View() != otherFound.View();
  return !nameGone && !nameCame && !bothDiffer;
}

}  // namespace areaedit
