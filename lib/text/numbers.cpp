#include "lib/text/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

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

// `number` is plain decimal text, such as "-12.5".
std::string Format(std::string_view number, const Mask& mask, Overflow overflow) {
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

  const int spare = mask.width - std::ssize(field);
  if (spare < 0 && overflow == Overflow::Mark) field.replace(0, 1 - spare, 1, '%');
  std::string text(mask.before);
  text.append(std::max(spare, 0), mask.fill).append(field).append(mask.after);
  return text;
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
