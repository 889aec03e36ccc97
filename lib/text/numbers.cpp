#include "lib/text/numbers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "lib/text/strings.h"

namespace {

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
std::string Field(std::string_view number, const FigureMask& mask) {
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

// Room for a whole number's field with every mark a mask may give it, and a few decimals.
constexpr size_t kWholeFieldRoom = 48;
constexpr int kWholeFieldDecimals = 16;

// The field of a whole number, as Field makes it from its decimal text, but in `room` and without
// a string: most figures are whole and fit, and a run writes thousands of them. It is written from
// its end, the digits as they come off the number. None for a mask with more decimals than the
// room holds.
std::optional<std::string_view> WholeField(int64_t number, const FigureMask& mask,
                                           char (&room)[kWholeFieldRoom]) {
  if (mask.decimals > kWholeFieldDecimals) return std::nullopt;
  char* const end = std::end(room);
  char* at = std::fill_n(end - mask.decimals, mask.decimals, '0') - mask.decimals;
  if (mask.point) *--at = '.';
  uint64_t magnitude = number < 0 ? 0 - static_cast<uint64_t>(number) : number;
  if (magnitude != 0 || mask.integerPlaces != 0) {
    for (int inGroup = 0;; ++inGroup) {
      if (inGroup == 3) {
        if (mask.separators) *--at = ',';
        inGroup = 0;
      }
      *--at = static_cast<char>('0' + magnitude % 10);
      if ((magnitude /= 10) == 0) break;
    }
  }
  if (mask.dollar) *--at = '$';
  if (number < 0 || mask.showsPlus) *--at = number < 0 ? '-' : '+';
  return std::string_view(at, end - at);
}

// The mask's field as FormatUsing writes it, with "%" and the last digits for a number too wide.
std::string Marked(std::string_view number, const FigureMask& mask) {
  std::string field = Field(number, mask);
  const int spare = mask.width - std::ssize(field);
  if (spare < 0) field.replace(0, 1 - spare, 1, '%');
  std::string text(mask.before);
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

// One way of writing a figure. A size's letter either replaces the unit's letter after the field
// or is part of the text.
struct Form {
  std::string text;
  char letter = 0;
};

// Offers the ways a figure may be written, the one wanted most first, until `take` takes one: most
// figures that do not fit as they are fit in the next form.
template <class Take>
void OfferForms(const Figure& figure, const FigureMask& mask, std::string_view after, Take&& take) {
  if (take(Form{Field(Decimal(figure.value), mask)})) return;
  if (figure.kind == FigureKind::Count) {
    constexpr char kCountLetters[] = {'k', 'M', 'G'};
    constexpr int64_t kCountStep = 1000;
    FigureMask plain = mask;
    plain.separators = false;
    if (mask.separators && take(Form{Field(Decimal(figure.value), plain)})) return;
    FigureMask scaled = mask;
    scaled.decimals = 0;
    scaled.point = false;
    int64_t divisor = 1;
    for (const char letter : kCountLetters) {
      divisor *= kCountStep;
      const std::string number = Decimal(DivideRounded(figure.value, divisor));
      if (take(Form{Field(number, scaled) + letter})) return;
      scaled.separators = false;
      if (mask.separators && take(Form{Field(number, scaled) + letter})) return;
      scaled.separators = mask.separators;
    }
  } else if (figure.kind == FigureKind::Size) {
    const int from = static_cast<int>(figure.unit);
    const std::optional<size_t> letterAt = UnitLetterAt(after, from);
    const int64_t scale = TenTo(mask.decimals);
    FigureMask lettered = mask;
    --lettered.integerPlaces;
    int64_t divisor = 1;
    for (int up = from + 1; up < std::ssize(kUnitLetters); ++up) {
      divisor *= kUnitStep;
      const std::string number =
          DecimalText(DivideRounded(figure.value * scale, divisor), mask.decimals);
      if (take(letterAt ? Form{Field(number, mask), kUnitLetters[up]}
                        : Form{Field(number, lettered) + kUnitLetters[up]})) {
        return;
      }
    }
  }
}

// Blanks that a figure may take on one side of its field: a run of `blanks`, which either
// reaches an edge of the line or ends at text.
int Room(int blanks, bool reachesEdge, bool edgeKnown) {
  return reachesEdge && edgeKnown ? blanks : std::max(blanks - 1, 0);
}

struct Edges {
  bool start = true, end = true;
};

// Puts the figure over the field that begins at `at` (from 0) and is as wide as the mask's field.
Placed Fit(std::string& line, size_t at, const Figure& figure, const FigureMask& mask,
           Edges edges) {
  const size_t width = mask.width, fieldEnd = at + width;
  if (line.size() < fieldEnd) line.resize(fieldEnd, ' ');
  // Most figures fit, and need no other form.
  char fieldRoom[kWholeFieldRoom];
  if (const auto field = WholeField(figure.value, mask, fieldRoom);
      field && field->size() <= width) {
    std::fill_n(&line[at], width - field->size(), mask.fill);
    std::ranges::copy(*field, &line[fieldEnd - field->size()]);
    return {.first = static_cast<int>(at) + 1, .end = static_cast<int>(fieldEnd) + 1};
  }
  line.replace(at, width, width, ' ');

  size_t runStart = at, runEnd = fieldEnd;
  while (runStart > 0 && line[runStart - 1] == ' ') --runStart;
  while (runEnd < line.size() && line[runEnd] == ' ') ++runEnd;
  const int roomBefore = Room(at - runStart, runStart == 0, edges.start);
  const int roomAfter = Room(runEnd - fieldEnd, runEnd == line.size(), edges.end);

  const std::string_view rest = std::string_view(line).substr(fieldEnd);
  const int room = width + roomBefore + roomAfter;
  // The first form that fits, or else the first of the shortest.
  std::optional<Form> fitting, shortest;
  OfferForms(figure, mask, rest, [&](Form&& offered) {
    if (std::ssize(offered.text) <= room) {
      fitting = std::move(offered);
      return true;
    }
    if (!shortest || offered.text.size() < shortest->text.size()) shortest = std::move(offered);
    return false;
  });
  const Form* const form = fitting ? &*fitting : &*shortest;
  if (form->letter != 0) {
    line[fieldEnd + *UnitLetterAt(rest, static_cast<int>(figure.unit))] = form->letter;
  }

  const int length = form->text.size();
  Placed placed{.grown = std::max(length - room, 0)};
  if (length <= static_cast<int>(width)) {
    // The fill belongs to the field, as where the figure fits.
    line.replace(at, width, Repeat(mask.fill, width - length) + form->text);
    placed.first = at;
  } else if (length <= static_cast<int>(width) + roomBefore) {
    placed.first = fieldEnd - length;
    line.replace(placed.first, length, form->text);
  } else {
    placed.first = at - roomBefore;
    line.insert(fieldEnd + roomAfter, placed.grown, ' ');
    line.replace(placed.first, length, form->text);
  }
  placed.end = std::max<int>(placed.first + length, fieldEnd);
  ++placed.first;
  ++placed.end;
  return placed;
}

// A mask with its text around the field, as one line whose edges are unknown.
std::string FitInMask(const Figure& figure, const FigureMask& mask) {
  std::string line(mask.before);
  line.append(mask.width, ' ').append(mask.after);
  Fit(line, mask.before.size(), figure, mask, {.start = false, .end = false});
  return line;
}

std::string PlainDecimal(double number) {
  char text[400];
  return {text, std::to_chars(text, std::end(text), number, std::chars_format::fixed).ptr};
}

}  // namespace

std::string FormatUsing(int64_t number, const FigureMask& parsed, Overflow overflow) {
  char room[kWholeFieldRoom];
  if (const auto field = WholeField(number, parsed, room);
      field && std::ssize(*field) <= parsed.width) {
    std::string text;
    text.reserve(parsed.before.size() + parsed.width + parsed.after.size());
    text.append(parsed.before)
        .append(parsed.width - field->size(), parsed.fill)
        .append(*field)
        .append(parsed.after);
    return text;
  }
  if (overflow == Overflow::Widen) return FitInMask(Whole(number), parsed);
  return Marked(Decimal(number), parsed);
}

std::string FormatRealUsing(double number, std::string_view mask, Overflow overflow) {
  const FigureMask parsed(mask);
  const std::string field = Field(PlainDecimal(number), parsed);
  if (overflow == Overflow::Mark || std::ssize(field) <= parsed.width) {
    return Marked(PlainDecimal(number), parsed);
  }
  // A real keeps its decimals: written whole, in the blanks of its mask.
  std::string line(parsed.before);
  line.append(parsed.width, ' ').append(parsed.after);
  const size_t at = parsed.before.size();
  size_t from = at;
  while (from > 1 && line[from - 1] == ' ' && line[from - 2] == ' ') --from;
  const int excess = std::ssize(field) - parsed.width, taken = std::min<int>(excess, at - from);
  line.insert(at + parsed.width, excess - taken, ' ');
  line.replace(at - taken, field.size(), field);
  return line;
}

std::string FormatFigure(const Figure& figure, const FigureMask& mask) {
  return FitInMask(figure, mask);
}

std::string FormatSizeUsing(int64_t size, SizeUnit unit, const FigureMask& mask) {
  return FormatFigure(Size(size, unit), mask);
}

Placed PutFigureAt(std::string& line, int column, const Figure& figure, const FigureMask& mask) {
  return Fit(line, column - 1, figure, mask, {});
}

std::vector<Placed> PutFiguresAt(std::string& line, std::span<const FigureField> fields) {
  std::vector<Placed> placed(fields.size());
  PutFiguresAt(line, fields, placed);
  return placed;
}

void PutFiguresAt(std::string& line, std::span<const FigureField> fields,
                  std::span<Placed> placed) {
  // A mark that is not a blank keeps a field's place until its figure goes in.
  constexpr char kHeld = '#';
  for (const FigureField& field : fields) {
    const size_t at = field.column - 1, end = at + field.mask.text.size();
    if (line.size() < end) line.resize(end, ' ');
    std::fill(&line[at], &line[end], kHeld);
  }
  int grown = 0;
  for (size_t n = 0; n < fields.size(); ++n) {
    const FigureField& field = fields[n];
    placed[n] = PutFigureAt(line, field.column + grown, field.figure, field.mask);
    grown += placed[n].grown;
  }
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
