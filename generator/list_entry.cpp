#include "generator/list_entry.h"

#include <algorithm>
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

constexpr size_t kOfflineWidth = 16;

bool HasText(std::string_view line) { return line.find_first_not_of(' ') != line.npos; }

char* Put(char* at, std::string_view text) { return std::copy(text.begin(), text.end(), at); }

enum class Thousands { Unmarked, Marked };

// Backwards from `end`. A mask gives the same, but is too slow for two numbers in every entry.
void PutDigits(char* end, unsigned number, Thousands thousands) {
  for (int place = 0; place == 0 || number > 0; ++place, number /= 10) {
    if (place == 3 && thousands == Thousands::Marked) *--end = ',';
    *--end = static_cast<char>('0' + number % 10);
  }
}

// Gives `line` each line of the text, of at most 41 characters. Some may be blank.
template <class Line>
void WrapDescription(std::string_view text, Line line) {
  const size_t end = text.find_last_not_of(' ') + 1;
  for (size_t start = 0; start < end;) {
    const size_t limit = std::min(start + kDescriptionWidth, text.size());
    size_t cut = limit;
    if (limit < end) {
      // At a blank just past the line, or else at its last one. A line without any is cut at its
      // full width, and the next begins where it stopped, blank or not.
      const size_t lastBlank = text.substr(start, limit - start).rfind(' ');
      if (lastBlank == text.npos) {
        line(text.substr(start, kDescriptionWidth));
        start += kDescriptionWidth;
        continue;
      }
      if (text[limit] != ' ') cut = start + lastBlank;
    } else if (limit > end && limit == text.size()) {
      cut = limit - 1;  // the last line keeps all but one of the blanks that end the text
    }
    line(text.substr(start, cut - start));
    start = text.find_first_not_of(' ', cut);
  }
}

}  // namespace

std::string_view EntryFormatter::Entry(const FileListHeaderRecord& file, Date date,
                                       std::string_view description) {
  // Each line of the description holds at least one of its characters, and none holds another's.
  const size_t longest = kDescriptionAt + 1 + (kNextLine.size() + 1) * description.size() +
                         std::max(missingDescText_.size(), kDescriptionWidth) + endLine.size();
  if (entry_.size() < longest) entry_.resize(longest);
  char* const start = entry_.data();
  char* end = PutDescription(PutFields(start, file, date), description);
  end = Put(end, endLine);
  return {start, static_cast<size_t>(end - start)};
}

char* EntryFormatter::PutFields(char* at, const FileListHeaderRecord& file, Date date) {
  Put(at, kBlankFields);
  RecordText(file.fileName.View()).CopyTo(at);
  if (IsOffline(file)) {
    Put(at + kSizeAt, config_.missingText.Whole().substr(0, kOfflineWidth));
  } else {
    const int kb = file.fileSize / 1024;
    if (kb >= 0 && kb <= 99'999) {
      PutDigits(at + kSizeEnd, kb, Thousands::Marked);
    } else {
      // Takes the blanks after the name before it goes up a unit.
      std::string line(at, kDateAt);
      PutFigureAt(line, kSizeAt + 1, Size(kb, SizeUnit::Kilobytes), "##,###");
      Put(at, line);
    }
    PutShortDate(at + kDateAt, date, DateOrderOf(config_), '/');
  }
  // A count too wide for the brackets goes to thousands, so that the description keeps its column.
  if (file.downloads > 9999) {
    Put(at + kDownloadsEnd - 4, FormatFigure(Count(file.downloads), "####"));
  } else {
    PutDigits(at + kDownloadsEnd, file.downloads, Thousands::Unmarked);
  }
  return at + kDescriptionAt;
}

// A line of blanks is left out, also when it is the only one.
char* EntryFormatter::PutDescription(char* at, std::string_view description) {
  bool first = true;
  const auto putLine = [&](std::string_view line) {
    if (!HasText(line)) return;
    if (!std::exchange(first, false)) at = Put(at, kNextLine);
    at = Put(at, line);
  };
  if (description.empty()) {
    putLine(missingDescText_);
  } else if (description.size() > kDescriptionWidth && WrapsDescriptions(config_)) {
    WrapDescription(description, putLine);
  } else {
    putLine(description.substr(0, kDescriptionWidth));
  }
  return at;
}

}  // namespace generator
