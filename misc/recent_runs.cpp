#include "misc/recent_runs.h"

#include <utility>

#include "lib/text/dates.h"
#include "lib/text/numbers.h"
#include "lib/text/strings.h"

namespace misc {
namespace {

// A run heading's date ends in this column, so this much of a line tells whether it starts a run
// that is kept. The rest of a line, however long, is passed on without being held.
constexpr size_t kHeadingColumns = 24;

DayNumber HeadingDay(std::string_view heading) {
  constexpr std::string_view kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";
  const size_t position = kMonths.find(Columns(heading, 17, 3)) + 1;  // not found: January
  return DateToDays(ZeroPadded(position / 3 + 1, 2)
                        .append(Columns(heading, 14, 2))
                        .append(Columns(heading, 21, 4)));
}

}  // namespace

void RecentRuns::Take(std::string_view bytes) {
  for (char c : bytes) TakeByte(c);
}

void RecentRuns::End() {
  if (inLine_) EndLine();
}

// Zero bytes, and an end-of-file character before them, are held until text follows them.
void RecentRuns::TakeByte(char c) {
  if (c == '\0') {
    ++heldZeros_;
    return;
  }
  ReleaseHeld();
  if (c == kEndOfFile) {
    heldEndOfFile_ = true;
  } else {
    TakeText(c);
  }
}

void RecentRuns::ReleaseHeld() {
  if (std::exchange(heldEndOfFile_, false)) TakeText(kEndOfFile);
  for (; heldZeros_ > 0; --heldZeros_) TakeText('\0');
}

void RecentRuns::TakeText(char c) {
  if (std::exchange(afterReturn_, c == '\r') && c == '\n') return;
  if (c == '\r' || c == '\n') return EndLine();
  inLine_ = true;
  if (decided_) {
    if (accepted_) kept_ += c;
  } else {
    start_ += c;
    if (start_.size() == kHeadingColumns) Decide();
  }
}

void RecentRuns::Decide() {
  decided_ = true;
  if (!accepted_) accepted_ = start_.starts_with("-----") && HeadingDay(start_) >= firstDay_;
  if (!accepted_) return;
  linesKept_ += !start_.starts_with(' ');
  kept_ += start_;
}

void RecentRuns::EndLine() {
  if (!decided_) Decide();
  ++linesRead_;
  if (accepted_) kept_ += "\r\n";
  start_.clear();
  decided_ = inLine_ = false;
}

}  // namespace misc
