#include "misc/recent_runs.h"

#include <gmock/gmock.h>

#include "lib/text/dates.h"

namespace {

using namespace std::string_literals;

const std::string kOld = "-------- Sun 26 Dec 1999, Orvanta";
const std::string kRecent = "-------- Mon 27 Dec 1999, Orvanta";

struct Kept {
  std::string text;
  int64_t read, counted;
  bool operator==(const Kept&) const = default;
};

Kept KeepRecent(std::string_view log, size_t piece) {
  misc::RecentRuns runs(DateToDays({1999, 12, 27}));
  std::string text;
  for (size_t at = 0; at < log.size(); at += piece) {
    runs.Take(log.substr(at, piece));
    text += runs.Kept();
    runs.Kept().clear();
  }
  runs.End();
  return {text + runs.Kept(), runs.LinesRead(), runs.LinesKept()};
}

TEST(RecentRunsTest, KeepsFromTheFirstRecentHeadingWhateverThePieces) {
  const std::string longLine(100'000, 'y');
  const struct {
    std::string log;
    Kept kept;
  } cases[] = {
      {"x\r\n" + kOld + "\r\n* a\r\n \r\n" + kRecent + "\r\n* b\r\n",
       {kRecent + "\r\n* b\r\n", 6, 2}},
      // CR LF, CR or LF end a line; CR CR LF is a line and an empty one; the last needs no end.
      {kRecent + "\ra\nb\r\r\nc", {kRecent + "\r\na\r\nb\r\n\r\nc\r\n", 5, 5}},
      // Zero bytes and an end-of-file character are text unless they close the log.
      {kRecent + "\r\n\0x\x1a\0\0"s, {kRecent + "\r\n\0x\r\n"s, 2, 2}},
      {kRecent + "\r\n\x1a\x1a", {kRecent + "\r\n\x1a\r\n", 2, 2}},
      {"\0\0\0"s, {"", 0, 0}},
      {"a\x1a\0b"s, {"", 1, 0}},
      // After the first recent heading an older one is kept too.
      {kRecent + "\n" + kOld + "\n", {kRecent + "\r\n" + kOld + "\r\n", 2, 2}},
      // A heading too short to hold a date starts no run.
      {"-----\r\n" + kRecent, {kRecent + "\r\n", 2, 1}},
      {"-------- Mon 27 Dec\r\n", {"", 1, 0}},
      // Lines that begin with a blank are kept but not counted.
      {kRecent + "\r\n \r\n  x\r\n", {kRecent + "\r\n \r\n  x\r\n", 3, 1}},
      {kOld + "\r\n" + longLine + "\r\n" + kRecent + "\r\n" + longLine,
       {kRecent + "\r\n" + longLine + "\r\n", 4, 2}},
  };
  for (const auto& c : cases) {
    for (size_t piece : {size_t{1}, size_t{7}, size_t{64 * 1024}}) {
      EXPECT_EQ(KeepRecent(c.log, piece), c.kept) << testing::PrintToString(c.log.substr(0, 60));
    }
  }
}

}  // namespace
