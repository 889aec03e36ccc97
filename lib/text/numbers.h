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
  Widen,  // written whole, in the spare blanks of the mask's text in front of the field first
};

// The mask is one field of "#", "," and ".", perhaps led by "+", "$$" or "**", with any literal
// text around it: "##,### files". Decimals are rounded half up.
std::string FormatUsing(int64_t number, std::string_view mask, Overflow overflow = Overflow::Mark);
std::string FormatRealUsing(double number, std::string_view mask,
                            Overflow overflow = Overflow::Mark);

// A fraction must not be cut off unnoticed.
std::string FormatUsing(std::floating_point auto, std::string_view, Overflow = {}) = delete;

// The unit a size is counted in. Its letter may follow the field: "##,###k", "#,###,### Kb".
enum class SizeUnit { Bytes, Kilobytes, Megabytes };

// A size shown in the mask's width. One that outgrows it is counted in the next unit up (k, M, G,
// T, rounded, halves to the even number) until it fits: where the unit's letter follows the field,
// the new letter takes its place ("##,###k" shows "   200M"); otherwise the letter takes the
// field's last place ("####" shows "252G"). A size that fits is shown as FormatUsing shows it.
std::string FormatSizeUsing(int64_t size, SizeUnit unit, std::string_view mask);

// How many of the blanks at the end of `lead` a figure too wide for its field may take: all of
// them at the start of a line, else all but one, so that the figure never runs into the text.
int SpareBlanks(std::string_view lead);

// A number written whole after `lead`, where a colour or the like comes between the two: the lead
// gives up the blanks that a number too wide for its mask takes.
struct LedFigure {
  std::string_view lead;
  std::string figure;
};
LedFigure WholeAfter(std::string_view lead, int64_t number, std::string_view mask);

// A figure put into a line at the column where its mask begins (from 1), by the rules above: a
// size with its letter as the line has it after the field, and any other number whole, in the
// spare blanks in front of its field and then by pushing the rest of the line on. Returns the
// characters by which the line grew.
void PutSizeAt(std::string& line, int column, int64_t size, SizeUnit unit, std::string_view mask);
int PutWholeAt(std::string& line, int column, int64_t number, std::string_view mask);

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
