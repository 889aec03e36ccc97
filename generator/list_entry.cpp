#include "generator/list_entry.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>

#include "generator/word_places.h"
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

// The last eight bytes of a block as a word, with all bits set in each place that holds a blank.
uint64_t BlanksAtEnd(const TextBlock& block) {
  const TextBlock blanks = TextBlock(block == ' ');
  uint64_t halves[2];
  std::memcpy(halves, &blanks, sizeof halves);
  return halves[1];
}

// A blank in the text as it is copied: as it is shown, each control code is one too.
template <Copied kCopied>
bool IsBlank(char c) {
  return c == ' ' || (kCopied == Copied::AsShown && IsControlCode(c));
}

template <Copied kCopied>
bool HasText(std::string_view line) {
  return !std::ranges::all_of(line, IsBlank<kCopied>);
}

// The first place from `at` on that is not a blank, or `size`. Where a line is cut at more than one
// blank, they are mostly fewer than eight, and are looked at together.
template <Copied kCopied>
size_t AfterBlanks(const char* text, size_t at, size_t size) {
  constexpr size_t kEight = sizeof(uint64_t);
  if (kCopied == Copied::AsStored && size - at >= kEight) {
    uint64_t eight;
    std::memcpy(&eight, text + at, kEight);
    // The bytes that are not blanks are those that differ from them.
    if (const uint64_t others = eight ^ (~uint64_t{0} / 0xff * ' '); others != 0) {
      return at + FirstPlace(others);
    }
    at += kEight;
  }
  while (at < size && IsBlank<kCopied>(text[at])) ++at;
  return at;
}

char* PutText(char* at, std::string_view text) { return std::copy(text.begin(), text.end(), at); }

// A mask gives the figures below, but is too slow for two in every entry. So 0 to 999 is put from
// a table, in the last three of four places with blanks before its digits; where more digits go
// before them, each of those blanks becomes a zero by one bit, which leaves a digit as it is.
using FourPlaces = std::array<char, 4>;

constexpr auto kThreePlaces = [] {
  const auto digitOr = [](int n, int unit) {
    return n >= unit ? static_cast<char>('0' + n / unit % 10) : ' ';
  };
  std::array<FourPlaces, 1000> places{};
  for (int n = 0; n < 1000; ++n) places[n] = {' ', digitOr(n, 100), digitOr(n, 10), digitOr(n, 1)};
  places[0][3] = '0';
  return places;
}();

constexpr uint32_t kZerosForBlanks = std::bit_cast<uint32_t>(FourPlaces{0, 0x10, 0x10, 0x10});
static_assert((' ' | 0x10) == '0' && ('0' | 0x10) == '0' && ('9' | 0x10) == '9');

// The four places at `at`: a blank, then `below` (0 to 999), with zeros before it if `zeros`.
void PutThreePlaces(char* at, unsigned below, bool zeros) {
  uint32_t places;
  std::memcpy(&places, kThreePlaces[below].data(), sizeof places);
  places |= zeros ? kZerosForBlanks : 0;
  std::memcpy(at, &places, sizeof places);
}

// The thousands of a size below 100,000 in the four places before its last three: a blank, their
// digits and a separator, or four blanks where it has none.
constexpr auto kThousands = [] {
  std::array<FourPlaces, 100> places{};
  for (int n = 1; n < 100; ++n) places[n] = {' ', kThreePlaces[n][2], kThreePlaces[n][3], ','};
  places[0] = {' ', ' ', ' ', ' '};
  return places;
}();

// Rare, and kept out of the way of the others.
[[gnu::cold, gnu::noinline]] void PutWideSize(char* at, int kb) {
  // Takes the blanks after the name before it goes up a unit.
  std::string line(at, kDateAt);
  PutFigureAt(line, kSizeAt + 1, Size(kb, SizeUnit::Kilobytes), "##,###");
  PutText(at, line);
}

[[gnu::cold, gnu::noinline]] void PutWideCount(char* at, unsigned downloads) {
  PutText(at + kDownloadsEnd - 4, FormatFigure(Count(downloads), "####"));
}

// Where the lines that were put end, and whether the text they came from held no control code.
struct LinesPut {
  char* end;
  bool plain;
};

// Lines of at most 41 characters, cut at blanks where it can be, put from `at` on. Each line is
// copied into place before it is known where it is cut and whether it is put at all: what is past
// its end is written over by what comes next, or left past the entry's end.
//
// It is made part of Put, as are PutDescription and PutWrapped below, which the compiler would not
// do of itself: a run of 500,000 entries took 15 million instructions fewer so.
template <Copied kCopied>
[[gnu::always_inline]] inline LinesPut PutLinesOf(char* at, std::string_view description) {
  const char* const text = description.data();
  const size_t size = description.size();
  size_t end = size;
  while (end > 0 && IsBlank<kCopied>(text[end - 1])) --end;
  ControlCodeWatch watch;
  // Only a line that is put goes after a line end, and a line of blanks is not put: a line is
  // mostly known to hold text by its first character, as only one that begins with a blank may have
  // none. The line end is put before each line is copied, and the first line put is copied over it.
  size_t lineEnd = 0;
  const auto putLine = [&](size_t start, size_t cut) {
    if (!IsBlank<kCopied>(text[start]) || HasText<kCopied>({text + start, cut - start})) {
      at += lineEnd + (cut - start);
      lineEnd = kNextLine.size();
    }
  };
  size_t start = 0;
  // Every line but the last is followed by the place where it may be cut, so it is copied in three
  // blocks, the last of which holds its last sixteen places and the one past it.
  constexpr size_t kBlock = ControlCodeWatch::kBlock, kLastBlockAt = kDescriptionWidth + 1 - kBlock;
  static_assert(kLastBlockAt <= 2 * kBlock);
  while (start + kDescriptionWidth < end) {
    std::memcpy(at, kNextLine.data(), kNextLine.size());
    char* const lineAt = at + lineEnd;
    const char* const line = text + start;
    watch.CopyBlock<kCopied>(lineAt, line);
    watch.CopyBlock<kCopied>(lineAt + kBlock, line + kBlock);
    const uint64_t lastEight =
        BlanksAtEnd(watch.CopyBlock<kCopied>(lineAt + kLastBlockAt, line + kLastBlockAt));
    // At a blank just past the line, or else at its last one. A line without any is cut at its
    // full width, and the next begins where it stopped, blank or not.
    const size_t limit = start + kDescriptionWidth, lastEightAt = limit - 7;
    const uint64_t inLine = lastEight & ~PlaceBits(7);
    size_t lastBlank = lastEightAt;
    if (inLine != 0) {
      lastBlank = lastEightAt + LastPlace(inLine);
    } else {
      // A word that takes the line's last eight places: its blank is looked for one by one.
      while (lastBlank > start && !IsBlank<kCopied>(text[lastBlank - 1])) --lastBlank;
      if (lastBlank == start) {
        putLine(start, limit);
        start = limit;
        continue;
      }
      --lastBlank;
    }
    const size_t cut = (lastEight & PlaceBits(7)) != 0 ? limit : lastBlank;
    putLine(start, cut);
    // What follows the blank at the cut is mostly the next word.
    start = !IsBlank<kCopied>(text[cut + 1]) ? cut + 1 : AfterBlanks<kCopied>(text, cut + 1, size);
  }
  if (start < end) {
    std::memcpy(at, kNextLine.data(), kNextLine.size());
    watch.Copy<kCopied>(at + lineEnd, text + start,
                        std::min(size - start, ControlCodeWatch::kMostCopied));
    const size_t limit = std::min(start + kDescriptionWidth, size);
    // The last line keeps all but one of the blanks that end the text.
    putLine(start, limit > end && limit == size ? limit - 1 : limit);
  }
  return {at, !watch.SawAny()};
}

// Rare but where a board's descriptions hold line ends, and kept out of the way of the others.
[[gnu::noinline]] LinesPut PutShownLines(char* at, std::string_view description) {
  return PutLinesOf<Copied::AsShown>(at, description);
}

}  // namespace

EntryFormatter::EntryFormatter(const ConfigRecord& config)
    : missingDescText_(config.missingDescText.Text()),
      offlineText_(config.missingText.Whole().substr(0, kOfflineWidth)),
      wraps_(WrapsDescriptions(config)),
      longestBesides_(
          kDescriptionAt +
          std::max(missingDescText_.size(), kNextLine.size() + ControlCodeWatch::kMostCopied) +
          endLine.size()) {
  // Each line of the description holds at least one of its characters, and none holds another's;
  // each is copied after a line end, in blocks that may reach past where it ends.
  static_assert(kMostForEach == kNextLine.size() + 1);
}

// Its parts, and the wrapping of the lines, are made part of it: each is called from here, once an
// entry, and a call of each, with the registers it saves, costs as much as some of them do.
char* EntryFormatter::Put(char* at, const FileListHeaderRecord& file, std::string_view date,
                          std::string_view description) {
  return PutText(PutDescription(PutFields(at, file, date), description), endLine);
}

inline char* EntryFormatter::PutFields(char* at, const FileListHeaderRecord& file,
                                       std::string_view date) const {
  std::memcpy(at, kBlankFields.data(), kBlankFields.size());
  PutNameInSixteen(at, file.fileName);
  if (IsOffline(file)) {
    PutText(at + kSizeAt, offlineText_);
  } else {
    const int kb = file.fileSize / 1024;
    if (kb >= 0 && kb <= 99'999) [[likely]] {
      // Its thousands go over the blank before its last three places.
      const auto whole = static_cast<unsigned>(kb);
      const unsigned thousands = whole / 1000;
      PutThreePlaces(at + kSizeEnd - 4, whole % 1000, thousands != 0);
      std::memcpy(at + kSizeEnd - 7, kThousands[thousands].data(), sizeof(FourPlaces));
    } else {
      PutWideSize(at, kb);
    }
    assert(date.size() == kDateWidth);
    std::memcpy(at + kDateAt, date.data(), kDateWidth);
  }
  // A count too wide for the brackets goes to thousands, so that the description keeps its column.
  const unsigned downloads = file.downloads;
  if (downloads <= 9999) [[likely]] {
    const unsigned thousands = downloads / 1000;
    PutThreePlaces(at + kDownloadsEnd - 4, downloads % 1000, thousands != 0);
    at[kDownloadsEnd - 4] = " 123456789"[thousands];
  } else {
    PutWideCount(at, downloads);
  }
  return at + kDescriptionAt;
}

// A line of blanks is left out, also when it is the only one.
[[gnu::always_inline]] inline char* EntryFormatter::PutDescription(char* at,
                                                                   std::string_view description) {
  if (description.size() > kDescriptionWidth && wraps_) return PutWrapped(at, description);
  if (description.empty())
    return HasText<Copied::AsStored>(missingDescText_) ? PutText(at, missingDescText_) : at;
  const std::string_view line = description.substr(0, kDescriptionWidth);
  // One line, judged as it is put in place.
  char* const end = RecordText(line).CopyTo(at);
  return HasText<Copied::AsStored>({at, line.size()}) ? end : at;
}

// The lines are first made from the description as it is stored, judged as they are copied, and
// only if it held a control code made again as it is shown, with a blank for each, also where lines
// are cut. A board's descriptions are mostly alike, so after one that held any the next is made
// as it is shown at once, as its lines would mostly be made in vain.
[[gnu::always_inline]] inline char* EntryFormatter::PutWrapped(char* at,
                                                               std::string_view description) {
  if (!heldControlCodes_) [[likely]] {
    const LinesPut lines = PutLinesOf<Copied::AsStored>(at, description);
    if (lines.plain) [[likely]]
      return lines.end;
  }
  const LinesPut lines = PutShownLines(at, description);
  heldControlCodes_ = !lines.plain;
  return lines.end;
}

}  // namespace generator
