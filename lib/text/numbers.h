// Numbers to text and back: masks, the default numeric form, rounding.
#pragma once

#include <concepts>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What becomes of a number that is too wide for its field.
enum class Overflow {
  Mark,   // "%" and the last digits
  Widen,  // fitted as a whole figure, as FormatFigure does (below)
};

// A mask is one field of "#", "," and ".", perhaps led by "+", "$$" or "**", with any literal
// text around it: "##,### files". It refers to the text it is made from.
//
// Taking a mask apart costs more than putting a figure into it, and a mask that is written at one
// place is the same for every figure, so such a mask is best made once, as a constant:
// `constexpr FigureMask kFiles("##,### files")`.
struct FigureMask {
  constexpr FigureMask(const char* text) : FigureMask(std::string_view(text)) {}
  constexpr FigureMask(const std::string& text) : FigureMask(std::string_view(text)) {}
  constexpr FigureMask(std::string_view text);

  std::string_view text, before, after;
  int width = 0;  // of the field
  int integerPlaces = 0;
  int decimals = 0;
  bool showsPlus = false, dollar = false, separators = false, point = false;
  char fill = ' ';
};

constexpr FigureMask::FigureMask(std::string_view mask) : text(mask) {
  size_t start = 0;
  while (start < mask.size() && mask[start] != '#' && mask.substr(start, 2) != "$$" &&
         mask.substr(start, 2) != "**") {
    ++start;
  }
  if (start > 0 && mask[start - 1] == '.') --start;
  if (start > 0 && mask[start - 1] == '+') --start;

  before = mask.substr(0, start);
  std::string_view rest = mask.substr(start);
  const auto take = [&rest](std::string_view lead) {
    if (!rest.starts_with(lead)) return false;
    rest.remove_prefix(lead.size());
    return true;
  };
  showsPlus = take("+");
  if (take("$$")) {
    dollar = true;
    integerPlaces = 1;
  } else if (take("**")) {
    fill = '*';
    dollar = take("$");
    integerPlaces = 2;
  }
  for (; !rest.empty(); rest.remove_prefix(1)) {
    if (rest[0] == '#') {
      ++(point ? decimals : integerPlaces);
    } else if (rest[0] == ',') {
      separators = true;
      ++integerPlaces;
    } else if (rest[0] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  after = rest;
  width = mask.size() - start - rest.size();
}

// Decimals are rounded half up.
std::string FormatUsing(int64_t number, const FigureMask& mask, Overflow overflow = Overflow::Mark);
std::string FormatRealUsing(double number, std::string_view mask,
                            Overflow overflow = Overflow::Mark);

// A fraction must not be cut off unnoticed.
std::string FormatUsing(std::floating_point auto, const FigureMask&, Overflow = {}) = delete;

// The unit a size is counted in. Its letter may follow the field: "##,###k", "#,###,### Kb".
enum class SizeUnit { Bytes, Kilobytes, Megabytes };

// A figure too wide for its field first takes the blanks beside the field, in front and then
// after, but keeps one blank between itself and any text on either side. Where even that is too
// narrow, what it becomes depends on what it is:
// - a whole figure, such as an area's number, stays whole, and the line grows by what is left;
// - a count drops its group separators, and then goes to thousands, millions or billions (k, M, G,
//   rounded, halves to the even number) with as many digits as the room holds: "786,420k", "786M";
// - a size goes up a unit (k, M, G, T, rounded the same way): where its unit's letter follows the
//   field, the new letter takes that letter's place ("##,###k" shows "   200M"); otherwise the
//   letter is written after the number.
// Only where no form fits does the line grow, by as little as the shortest form needs. A figure
// that fits its field is written exactly as FormatUsing writes it.
enum class FigureKind { Whole, Count, Size };
struct Figure {
  FigureKind kind = FigureKind::Whole;
  int64_t value = 0;
  SizeUnit unit = SizeUnit::Bytes;
};
inline Figure Whole(int64_t value) { return {FigureKind::Whole, value}; }
inline Figure Count(int64_t value) { return {FigureKind::Count, value}; }
inline Figure Size(int64_t value, SizeUnit unit) { return {FigureKind::Size, value, unit}; }

// A figure in a mask with its own text around the field: "Files: ##,###  ". What comes before and
// after the mask is unknown, so the mask keeps a blank of its own at either end.
std::string FormatFigure(const Figure& figure, const FigureMask& mask);
std::string FormatSizeUsing(int64_t size, SizeUnit unit, const FigureMask& mask);

// Where a figure went in a line: its first column and the column after it (from 1), and the
// characters by which the line grew.
struct Placed {
  int first = 0, end = 0;
  int grown = 0;
};

// A figure put into a line over its field, which begins at `column` (from 1) and is as wide as
// `mask`. The start and the end of the line are known, so a figure may take every blank up to
// either. A size's letter is the one that the line has after the field. Figures whose fields have
// only blanks between them go in together, through PutFiguresAt.
Placed PutFigureAt(std::string& line, int column, const Figure& figure, const FigureMask& mask);

// Several figures in one line, at ascending columns. Each is fitted while the fields of those still
// to come hold their places, so that no figure takes another's room; a later one's column moves on
// by what the ones before it grew.
struct FigureField {
  int column;
  Figure figure;
  FigureMask mask;
};
std::vector<Placed> PutFiguresAt(std::string& line, std::span<const FigureField> fields);
// The same into `placed`, which has room for one of each field.
void PutFiguresAt(std::string& line, std::span<const FigureField> fields, std::span<Placed> placed);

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
