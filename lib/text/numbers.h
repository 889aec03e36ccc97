// Numbers to text and back: masks, the default numeric form, rounding.
#pragma once

#include <concepts>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

// What becomes of a number that is too wide for its field.
enum class Overflow {
  Mark,   // "%" and the last digits
  Widen,  // written in full
};

// The mask is one field of "#", "," and ".", perhaps led by "+", "$$" or "**", with any literal
// text around it: "##,### files". Decimals are rounded half up.
std::string FormatUsing(int64_t number, std::string_view mask, Overflow overflow = Overflow::Mark);
std::string FormatRealUsing(double number, std::string_view mask,
                            Overflow overflow = Overflow::Mark);

// A fraction must not be cut off unnoticed.
std::string FormatUsing(std::floating_point auto, std::string_view, Overflow = {}) = delete;

// "12", "-12".
inline std::string Decimal(int64_t number) { return std::to_string(number); }

// "007".
std::string ZeroPadded(int64_t number, int digits);

// With the sign's place in front: " 12", "-12", " .5". A real has at most seven digits.
std::string NumberText(int64_t number);
std::string RealText(double number);

// The default numeric form of an item in a printed line: " 12 ".
inline std::string PrintedNumber(int64_t number) { return NumberText(number) + ' '; }

// The number at the start of the text, after any blanks; 0 when there is none.
double NumericValue(std::string_view text);

// Halves go to the even number.
int64_t RoundHalfEven(double number);
inline int64_t DivideRounded(int64_t dividend, int64_t divisor) {
  const int64_t quotient = dividend / divisor, twiceRest = std::abs(dividend % divisor) * 2;
  const bool away =
      twiceRest > std::abs(divisor) || (twiceRest == std::abs(divisor) && quotient % 2 != 0);
  return quotient + (away ? ((dividend < 0) == (divisor < 0) ? 1 : -1) : 0);
}

inline int64_t WholeValue(std::string_view text) { return RoundHalfEven(NumericValue(text)); }
