#include "generator/list_entry.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstring>

#include "lib/text/numbers.h"
#include "lib/text/record_text.h"
#include "lib/text/text_writer.h"

namespace generator {
namespace {

constexpr size_t kDescriptionWidth = 41;

// Where the fields begin and end, counting from 0:
//   README.TXT       10k 05/03/95 [  12] The description,
//                                        which goes on here
constexpr size_t kSizeAt = 13, kSizeEnd = 19, kDateAt = 21, kDownloadsEnd = 35, kDescriptionAt = 37;
constexpr std::string_view kBlankFields = "                   k          [    ] ";
constexpr std::string_view kNextLine = "\r\n                                     ";
static_assert(kBlankFields.size() == kDescriptionAt && kNextLine.size() == 2 + kDescriptionAt);
static_assert(kBlankFields.find_first_not_of(' ') >= 16, "a name's sixteen places go first");

constexpr size_t kOfflineWidth = 16, kDateWidth = 8;

// A line of at most 41 characters, in blocks that may overlap, so as to read and write nothing
// past it.
void CopyLine(char* to, const char* from, size_t size) {
  constexpr size_t kBlock = 16, kHalf = kBlock / 2;
  static_assert(kDescriptionWidth <= 3 * kBlock);
  if (size >= kBlock) {
    std::memcpy(to, from, kBlock);
    if (size > 2 * kBlock) std::memcpy(to + kBlock, from + kBlock, kBlock);
    std::memcpy(to + size - kBlock, from + size - kBlock, kBlock);
  } else if (size >= kHalf) {
    std::memcpy(to, from, kHalf);
    std::memcpy(to + size - kHalf, from + size - kHalf, kHalf);
  } else {
    std::copy_n(from, size, to);
  }
}

bool HasText(std::string_view line) {
  return std::ranges::any_of(line, [](char c) { return c != ' '; });
}

char* PutText(char* at, std::string_view text) { return std::copy(text.begin(), text.end(), at); }

enum class Thousands { Unmarked, Marked };

// "00" to "99", for two digits at a time.
constexpr auto kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int n = 0; n < 100; ++n) {
    pairs[2 * n] = static_cast<char>('0' + n / 10);
    pairs[2 * n + 1] = static_cast<char>('0' + n % 10);
  }
  return pairs;
}();

void PutUnmarked(char* end, unsigned number) {
  for (; number >= 100; number /= 100) {
    end -= 2;
    std::memcpy(end, &kDigitPairs[2 * (number % 100)], 2);
  }
  if (number < 10) {
    *--end = static_cast<char>('0' + number);
  } else {
    end -= 2;
    std::memcpy(end, &kDigitPairs[2 * number], 2);
  }
}

// Backwards from `end`. A mask gives the same, but is too slow for two numbers in every entry. A
// marked number is below a million.
void PutDigits(char* end, unsigned number, Thousands thousands) {
  if (thousands == Thousands::Marked && number >= 1000) {
    const unsigned below = number % 1000;
    end -= 4;
    end[0] = ',';
    end[1] = static_cast<char>('0' + below / 100);
    std::memcpy(end + 2, &kDigitPairs[2 * (below % 100)], 2);
    number /= 1000;
  }
  PutUnmarked(end, number);
}

}  // namespace

EntryFormatter::EntryFormatter(const ConfigRecord& config)
    : missingDescText_(config.missingDescText.Text()),
      offlineText_(config.missingText.Whole().substr(0, kOfflineWidth)),
      wraps_(WrapsDescriptions(config)) {}

size_t EntryFormatter::Longest(std::string_view description) const {
  // Each line of the description holds at least one of its characters, and none holds another's.
  return kDescriptionAt + 1 + (kNextLine.size() + 1) * description.size() +
         std::max(missingDescText_.size(), kDescriptionWidth) + endLine.size();
}

char* EntryFormatter::Put(char* at, const FileListHeaderRecord& file, std::string_view date,
                          std::string_view description) {
  return PutText(PutDescription(PutFields(at, file, date), description), endLine);
}

char* EntryFormatter::PutFields(char* at, const FileListHeaderRecord& file,
                                std::string_view date) const {
  std::memcpy(at, kBlankFields.data(), kBlankFields.size());
  PutNameInSixteen(at, file.fileName);
  if (IsOffline(file)) {
    PutText(at + kSizeAt, offlineText_);
  } else {
    const int kb = file.fileSize / 1024;
    if (kb >= 0 && kb <= 99'999) {
      PutDigits(at + kSizeEnd, kb, Thousands::Marked);
    } else {
      // Takes the blanks after the name before it goes up a unit.
      std::string line(at, kDateAt);
      PutFigureAt(line, kSizeAt + 1, Size(kb, SizeUnit::Kilobytes), "##,###");
      PutText(at, line);
    }
    assert(date.size() == kDateWidth);
    std::memcpy(at + kDateAt, date.data(), kDateWidth);
  }
  // A count too wide for the brackets goes to thousands, so that the description keeps its column.
  if (file.downloads > 9999) {
    PutText(at + kDownloadsEnd - 4, FormatFigure(Count(file.downloads), "####"));
  } else {
    PutDigits(at + kDownloadsEnd, file.downloads, Thousands::Unmarked);
  }
  return at + kDescriptionAt;
}

// A line of blanks is left out, also when it is the only one.
char* EntryFormatter::PutDescription(char* at, std::string_view description) {
  const std::string_view line = description.substr(0, kDescriptionWidth);
  if (description.size() > kDescriptionWidth && wraps_) return PutWrapped(at, description);
  if (description.empty()) return HasText(missingDescText_) ? PutText(at, missingDescText_) : at;
  // One line, judged as it is put in place.
  char* const end = RecordText(line).CopyTo(at);
  return HasText({at, line.size()}) ? end : at;
}

// Lines of at most 41 characters, cut at blanks where it can be. A description with control
// codes is wrapped from a copy in which they are blanks, also where lines are cut.
char* EntryFormatter::PutWrapped(char* at, std::string_view description) {
  const size_t size = description.size();
  const char* text = description.data();
  if (const RecordText record(description); !record.IsPlain()) {
    if (shown_.size() < size) shown_.resize(size);
    record.CopyTo(shown_.data());
    text = shown_.data();
  }

  // Only a line that is put goes after a line end.
  char* const firstLine = at;
  const auto putLine = [&](size_t start, size_t end) {
    if (!HasText({text + start, end - start})) return;
    if (at != firstLine) at = std::copy_n(kNextLine.data(), kNextLine.size(), at);
    CopyLine(at, text + start, end - start);
    at += end - start;
  };
  size_t end = size;
  while (end > 0 && text[end - 1] == ' ') --end;
  for (size_t start = 0; start < end;) {
    const size_t limit = std::min(start + kDescriptionWidth, size);
    size_t cut = limit;
    if (limit < end) {
      // At a blank just past the line, or else at its last one. A line without any is cut at its
      // full width, and the next begins where it stopped, blank or not.
      size_t afterBlank = limit;
      while (afterBlank > start && text[afterBlank - 1] != ' ') --afterBlank;
      if (afterBlank == start) {
        putLine(start, limit);
        start = limit;
        continue;
      }
      if (text[limit] != ' ') cut = afterBlank - 1;
    } else if (limit > end && limit == size) {
      cut = limit - 1;  // the last line keeps all but one of the blanks that end the text
    }
    putLine(start, cut);
    for (start = cut; start < size && text[start] == ' ';) ++start;
  }
  return at;
}

}  // namespace generator
