#include "lib/text/numbers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "lib/text/strings.h"

namespace {

struct Mask {
  std::string_view before, after;
  int width = 0;
  int integerPlaces = 0;
  int decimals = 0;
  bool showsPlus = false, dollar = false, separators = false, point = false;
  char fill = ' ';
};

Mask ParseMask(std::string_view text) {
  size_t start = 0;
  while (start < text.size() && text[start] != '#' && text.substr(start, 2) != "$$" &&
         text.substr(start, 2) != "**") {
    ++start;
  }
  if (start > 0 && text[start - 1] == '.') --start;
  if (start > 0 && text[start - 1] == '+') --start;

  Mask mask{.before = text.substr(0, start)};
  std::string_view rest = text.substr(start);
  const auto take = [&rest](std::string_view lead) {
    if (!rest.starts_with(lead)) return false;
    rest.remove_prefix(lead.size());
    return true;
  };
  mask.showsPlus = take("+");
  if (take("$$")) {
    mask.dollar = true;
    mask.integerPlaces = 1;
  } else if (take("**")) {
    mask.fill = '*';
    mask.dollar = take("$");
    mask.integerPlaces = 2;
  }
  for (; !rest.empty(); rest.remove_prefix(1)) {
    if (rest[0] == '#') {
      ++(mask.point ? mask.decimals : mask.integerPlaces);
    } else if (rest[0] == ',') {
      mask.separators = true;
      ++mask.integerPlaces;
    } else if (rest[0] == '.' && !mask.point) {
      mask.point = true;
    } else {
      break;
    }
  }
  mask.after = rest;
  mask.width = text.size() - start - rest.size();
  return mask;
}

void AddOne(std::string& digits) {
  size_t at = digits.size();
  while (at > 0 && digits[at - 1] == '9') digits[--at] = '0';
  if (at == 0) {
    digits.insert(0, "1");
  } else {
    ++digits[at - 1];
  }
}

// `number` is plain decimal text, such as "-12.5". The field comes as wide as the number needs.
std::string Field(std::string_view number, const Mask& mask) {
  const bool negative = number.starts_with('-');
  number.remove_prefix(negative);
  const std::string_view whole = number.substr(0, number.find('.'));
  const std::string_view fraction = Columns(number, whole.size() + 2);

  std::string field(whole == "0" && mask.integerPlaces == 0 ? "" : whole);
  for (int i = 0; i < mask.decimals; ++i) field += i < std::ssize(fraction) ? fraction[i] : '0';
  if (mask.decimals < std::ssize(fraction) && fraction[mask.decimals] >= '5') AddOne(field);

  const int integerDigits = field.size() - mask.decimals;
  if (mask.point) field.insert(integerDigits, 1, '.');
  for (int at = integerDigits - 3; mask.separators && at > 0; at -= 3) field.insert(at, 1, ',');
  if (mask.dollar) field.insert(0, 1, '$');
  if (negative || mask.showsPlus) field.insert(0, 1, negative ? '-' : '+');
  return field;
}

bool Fits(std::string_view number, const Mask& mask) {
  return std::ssize(Field(number, mask)) <= mask.width;
}

std::string Format(std::string_view number, const Mask& mask, Overflow overflow) {
  std::string field = Field(number, mask);
  const int spare = mask.width - std::ssize(field);
  std::string_view before = mask.before;
  if (spare < 0 && overflow == Overflow::Mark) field.replace(0, 1 - spare, 1, '%');
  if (spare < 0 && overflow == Overflow::Widen) {
    // What comes before the mask is unknown, so one blank of its own text stays.
    const int spareBefore = std::min<int>(SpareBlanks(before), std::ssize(before) - 1);
    before.remove_suffix(std::min(-spare, std::max(spareBefore, 0)));
  }
  std::string text(before);
  text.append(std::max(spare, 0), mask.fill).append(field).append(mask.after);
  return text;
}

// Indexed by SizeUnit and then on up: bytes have no letter.
constexpr char kUnitLetters[] = {' ', 'k', 'M', 'G', 'T'};
constexpr int64_t kUnitStep = 1024;

// Where the letter of the size's unit stands after the field, perhaps after a blank.
std::optional<size_t> UnitLetterAt(std::string_view after, int unit) {
  const size_t at = after.starts_with(' ') ? 1 : 0;
  const auto upper = [](char c) { return std::toupper(static_cast<unsigned char>(c)); };
  if (unit == 0 || at >= after.size() || upper(after[at]) != upper(kUnitLetters[unit])) return {};
  return at;
}

int64_t TenTo(int power) {
  int64_t value = 1;
  while (power-- > 0) value *= 10;
  return value;
}

// `scaled` in units of the last of `decimals` places: 123, 1 gives "12.3".
std::string DecimalText(int64_t scaled, int decimals) {
  if (decimals == 0) return Decimal(scaled);
  const int64_t places = TenTo(decimals), magnitude = std::abs(scaled);
  return (scaled < 0 ? "-" : "") + Decimal(magnitude / places) + '.' +
         ZeroPadded(magnitude % places, decimals);
}

std::string SizeText(int64_t size, SizeUnit unit, const Mask& mask) {
  if (Fits(Decimal(size), mask)) return Format(Decimal(size), mask, Overflow::Mark);
  const int from = static_cast<int>(unit);
  const std::optional<size_t> letterAt = UnitLetterAt(mask.after, from);
  const int64_t scale = TenTo(mask.decimals);
  int64_t divisor = 1;
  for (int up = from + 1;; ++up) {
    divisor *= kUnitStep;
    Mask shown = mask;
    std::string after(mask.after);
    if (letterAt) {
      after[*letterAt] = kUnitLetters[up];
    } else {
      after.insert(0, 1, kUnitLetters[up]);
      --shown.width;
      --shown.integerPlaces;
    }
    shown.after = after;
    const std::string number = DecimalText(DivideRounded(size * scale, divisor), mask.decimals);
    if (Fits(number, shown) || up + 1 == std::ssize(kUnitLetters)) {
      return Format(number, shown, Overflow::Widen);
    }
  }
}

std::string PlainDecimal(double number) {
  char text[400];
  return {text, std::to_chars(text, std::end(text), number, std::chars_format::fixed).ptr};
}

}  // namespace

std::string FormatUsing(int64_t number, std::string_view mask, Overflow overflow) {
  return Format(Decimal(number), ParseMask(mask), overflow);
}

std::string FormatRealUsing(double number, std::string_view mask, Overflow overflow) {
  return Format(PlainDecimal(number), ParseMask(mask), overflow);
}

std::string FormatSizeUsing(int64_t size, SizeUnit unit, std::string_view mask) {
  return SizeText(size, unit, ParseMask(mask));
}

int SpareBlanks(std::string_view lead) {
  const size_t text = lead.find_last_not_of(' ');
  if (text == lead.npos) return lead.size();
  return std::max<int>(lead.size() - text - 2, 0);
}

LedFigure WholeAfter(std::string_view lead, int64_t number, std::string_view mask) {
  std::string figure = FormatUsing(number, mask, Overflow::Widen);
  const int excess = std::max<int>(figure.size() - mask.size(), 0);
  return {lead.substr(0, lead.size() - std::min(excess, SpareBlanks(lead))), std::move(figure)};
}

void PutSizeAt(std::string& line, int column, int64_t size, SizeUnit unit, std::string_view mask) {
  Mask field = ParseMask(mask);
  const std::string after(Columns(line, column + mask.size(), 2));
  field.after = after;
  PutAt(line, column, SizeText(size, unit, field));
}

int PutWholeAt(std::string& line, int column, int64_t number, std::string_view mask) {
  const std::string figure = FormatUsing(number, mask, Overflow::Widen);
  const int excess = std::max<int>(figure.size() - mask.size(), 0);
  const int taken = std::min(excess, SpareBlanks(Columns(line, 1, column - 1)));
  const size_t at = std::min<size_t>(column - 1, line.size());
  line.insert(at, excess - taken, ' ');
  PutAt(line, column - taken, figure);
  return excess - taken;
}

std::string ZeroPadded(int64_t number, int digits) {
  const std::string text = Decimal(number);
  return Repeat('0', digits - std::ssize(text)) + text;
}

std::string NumberText(int64_t number) { return (number < 0 ? "" : " ") + Decimal(number); }

std::string RealText(double number) {
  constexpr int kDigits = 7;
  char rounded[32];
  const char* end = std::to_chars(rounded, std::end(rounded), std::abs(number),
                                  std::chars_format::scientific, kDigits - 1)
                        .ptr;
  double magnitude = 0;
  std::from_chars(rounded, end, magnitude);
  const std::string text = PlainDecimal(magnitude);
  return (number < 0 ? "-" : " ") + text.substr(text.starts_with("0."));
}

double NumericValue(std::string_view text) {
  std::string number = TrimLeft(text);
  if (number.starts_with('+')) number.erase(0, 1);
  // Digits only: "INF" and "NAN" are words.
  number.resize(std::min(number.size(), number.find_first_not_of("-.0123456789")));
  double value = 0;
  std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::fixed);
  return value;
}

int64_t RoundHalfEven(double number) {
  // Far enough inside 64 bits for callers to add and subtract freely.
  constexpr double kLimit = 1e18;
  return std::llrint(std::clamp(number, -kLimit, kLimit));
}
