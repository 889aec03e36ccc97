// orvmisc: a live clean-up against one a tenth its size, the user screens against cat, and the
// memory that trimming a large log takes.
#include <chrono>
#include <fstream>
#include <random>

#include "lib/text/dates.h"
#include "lib/text/numbers.h"
#include "tools/bench/bench.h"
#include "tools/board/board.h"

namespace {

double SecondsPerMovedFile(int count, int runs) {
  BoardFileArea area{.name = "Stale", .downloadPath = "C:\\STALE"};
  for (int n = 1; n <= count; ++n) area.files.push_back({'F' + Decimal(n) + ".ZIP"});
  const auto layOut = [&] {
    BuildBoard({.fileAreas = {area}});
    // Through the shell, since our own routines create names in upper case.
    RunCommand("cd .. && rm -rf STALE DELETED && mkdir STALE DELETED && for n in $(seq " +
               Decimal(count) + "); do echo $n >STALE/f$n.zip; done && sync -f .");
  };
  const double seconds = BestSeconds(
      runs, [] { RunCommand("orvmisc /FBCL >/dev/null"); }, layOut);
  RunCommand("rmdir ../STALE");  // fails unless every file was moved
  return seconds / count;
}

void LayOutUsers(int count) {
  std::minstd_rand random(1);
  const auto upTo = [&random](int limit) { return static_cast<int>(random() % limit); };
  Board board;
  for (int n = 1; n <= count; ++n) {
    board.users.push_back({.name = "User " + Decimal(n),
                           .born = {1940 + upTo(70), 1 + upTo(12), 1 + upTo(28)},
                           .kbUploaded = upTo(900'000),
                           .filePoints = upTo(30'000)});
  }
  BuildBoard(board);
}

// A log of about 100 MB: a run a day for 200 days, each of 500 KB. The trim keeps the last 100.
void LayOutLog() {
  using namespace std::chrono;
  const sys_days today = floor<days>(system_clock::now());
  const std::string line = "* 01:00  ■ " + std::string(60, 'x') + "\r\n";
  std::ofstream log("ORVANTA.LOG", std::ios::binary);
  for (int back = 199; back >= 0; --back) {
    const year_month_day date{today - days{back}};
    log << " \r\n-------- Mon " << ZeroPadded(unsigned{date.day()}, 2) << ' '
        << MonthName(unsigned{date.month()}) << ' ' << Decimal(int{date.year()}) << ", Orvanta\r\n";
    for (size_t size = 0; size < 500'000; size += line.size()) log << line;
  }
}

double TrimPeakMegabytes() {
  LayOutLog();
  return PeakMegabytes("orvmisc /TRIM 100");
}

}  // namespace

void Benchmark() {
  WriteBoardConfig(DefaultConfig(kBoardProductDir));
  const double few = SecondsPerMovedFile(2'000, 3);
  Report("Clean-up: a move among 20,000 against one among 2,000",
         SecondsPerMovedFile(20'000, 2) / few, 1.5, "x");

  LayOutUsers(50'000);
  const double reading = BestSeconds(9, [] {
    RunCommand("for n in 1 2 3; do cat ../EZY/USERS.BBS ../EZY/USERSEXT.BBS; done >/dev/null");
  });
  const double screens = BestSeconds(9, [] { RunCommand("orvmisc /STAT /POINT /AGE >/dev/null"); });
  Report("STAT, POINT and AGE over 50,000 users against cat", screens / reading, 10, "x");

  Report("TRIM of a 100 MB log: peak memory", TrimPeakMegabytes(), 16, "MB");
}
