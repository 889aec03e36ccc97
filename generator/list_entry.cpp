#include "generator/list_entry.h"

#include "lib/text/numbers.h"
#include "lib/text/strings.h"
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

enum class Thousands { Unmarked, Marked };

// Backwards from `end`. A mask gives the same, but is too slow for two numbers in every entry.
void PutDigits(char* end, unsigned number, Thousands thousands) {
  for (int place = 0; place == 0 || number > 0; ++place, number /= 10) {
    if (place == 3 && thousands == Thousands::Marked) *--end = ',';
    *--end = '0' + number % 10;
  }
}

}  // namespace

void WrapDescription(std::string_view text, std::vector<std::string_view>& lines) {
  const size_t end = text.find_last_not_of(' ') + 1;
  for (size_t start = 0; start < end;) {
    const size_t limit = std::min(start + kDescriptionWidth, text.size());
    size_t cut = limit;
    if (limit < end) {
      // At a blank just past the line, or else at its last one. A line without any is cut at its
      // full width, and the next begins where it stopped, blank or not.
      const size_t lastBlank = text.substr(start, limit - start).rfind(' ');
      if (lastBlank == text.npos) {
        lines.push_back(text.substr(start, kDescriptionWidth));
        start += kDescriptionWidth;
        continue;
      }
      if (text[limit] != ' ') cut = start + lastBlank;
    } else if (limit > end && limit == text.size()) {
      cut = limit - 1;  // the last line keeps all but one of the blanks that end the text
    }
    lines.push_back(text.substr(start, cut - start));
    start = text.find_first_not_of(' ', cut);
  }
}

std::string_view EntryFormatter::Entry(const FileListHeaderRecord& file, Date date,
                                       std::string_view description) {
  PutFields(file, date);
  SplitDescription(description);
  bool first = true;
  for (std::string_view line : descLines_) {
    if (!HasText(line)) continue;
    if (!std::exchange(first, false)) entry_ += kNextLine;
    entry_ += line;
  }
  return entry_ += endLine;
}

void EntryFormatter::PutFields(const FileListHeaderRecord& file, Date date) {
  const auto put = [this](size_t at, std::string_view text) {
    text.copy(&entry_[at], text.size());
  };
  entry_ = kBlankFields;
  put(0, file.fileName.View());
  if (IsOffline(file)) {
    put(kSizeAt, config_.missingText.Whole().substr(0, kOfflineWidth));
  } else {
    const int kb = file.fileSize / 1024;
    if (kb >= 0 && kb <= 99'999) {
      PutDigits(&entry_[kSizeEnd], kb, Thousands::Marked);
    } else {
      put(kSizeAt, FormatUsing(kb, "##,###"));
    }
    PutShortDate(&entry_[kDateAt], date, DateOrderOf(config_), '/');
  }
  const bool widens = file.downloads > 9999;
  if (widens) entry_.insert(kDownloadsEnd, 1, ' ');
  PutDigits(&entry_[kDownloadsEnd + widens], file.downloads, Thousands::Unmarked);
}

void EntryFormatter::SplitDescription(std::string_view description) {
  descLines_.clear();
  if (description.empty()) {
    descLines_.push_back(missingDescText_);
  } else if (description.size() > kDescriptionWidth && WrapsDescriptions(config_)) {
    WrapDescription(description, descLines_);
  } else {
    descLines_.push_back(description.substr(0, kDescriptionWidth));
  }
}

}  // namespace generator
