// PURGE: drops the expired items from the news file.
#include <algorithm>

#include "misc/common.h"
#include "misc/news/source.h"
#include "platform/replacement.h"

namespace misc {
namespace {

bool IsNumber(const std::string& text, size_t digits, size_t orDigits) {
  return (text.size() == digits || text.size() == orDigits) && std::ranges::all_of(text, IsDigit);
}

// "21-12-95", "1-5-2026", "21.12.95" or "211295". A guess at anything else could cost an item.
DayNumber ItemDay(const std::string& date) {
  auto parts = Split(date, "-.");
  if (IsNumber(date, 6, 8)) parts = {date.substr(0, 2), date.substr(2, 2), date.substr(4)};
  if (parts.size() != 3) return kInvalidDay;
  const std::string &day = parts[0], &month = parts[1], &year = parts[2];
  if (!IsNumber(day, 1, 2) || !IsNumber(month, 1, 2) || !IsNumber(year, 2, 4)) return kInvalidDay;
  return DateToDays(Date{year.size() == 2 ? FullYear(std::stoi(year)) : std::stoi(year),
                         std::stoi(month), std::stoi(day)});
}

NewsFigures DropExpiredItems(const std::string& path, int keepDays) {
  // Begun before the reading, so that nobody's change falls between the two. That it could not be
  // begun only matters if there is something to drop.
  auto replacement = Replacement::Begin(path, "News.$$$");
  Lines lines = LoadLinesOrFail(path);
  NewsFigures figures{.read = std::ssize(lines)};
  const DayNumber today = DateToDays(Today());
  PrintLine(PrintedNumber(today));

  // The colour line is not counted as written, but an empty line that closes the last item is.
  lines.emplace_back();
  Lines kept{lines[0]};
  bool keeping = true;
  for (const std::string& line : std::span(lines).subspan(1)) {
    if (IsItemHeader(line)) {
      const auto header = ParseItemHeader(line);
      if (!header) {
        ComplainAboutNews("■ ERROR: No date specified!");
        return figures;
      }
      const DayNumber day = header->IsAlwaysNew() ? today : ItemDay(header->date);
      PrintLine(PrintedNumber(today) + PrintedNumber(day) + header->date);
      keeping = header->IsAlwaysNew() || day == kInvalidDay || today - day <= keepDays;
    }
    if (!keeping) continue;
    kept.push_back(line);
    ++figures.written;
  }
  if (figures.written == figures.read) return figures;

  CheckPath(replacement.Error(), replacement.FailedPath());
  CheckPath(replacement->Content().WriteString(ArrayToBuffer(kept)), path);
  CheckPath(replacement->Commit(), path);
  return figures;
}

}  // namespace

void PurgeNews(const Job& job) {
  WorkOnNews(job, "purge", "purging", [&job](const std::string& path) {
    return DropExpiredItems(path, job.config.newsKeepDays);
  });
}

}  // namespace misc
