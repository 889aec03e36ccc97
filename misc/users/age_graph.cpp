// AGE: a bar graph of the users' ages, in bands of five years.
#include "lib/host/users.h"
#include "lib/text/bulletin.h"
#include "misc/common.h"
#include "misc/functions.h"

namespace misc {
namespace {

// Band 1 is the ages 1 to 5. The last also takes all who are older.
constexpr int kYearsPerBand = 5, kFirstShownBand = 3, kLastBand = 14;

// Two cells to a percent, and the axis ends at 35 %: a longer bar would run off the screen.
constexpr int64_t kCellsPerPercent = 2, kAxisCells = 70;

struct AgeCounts {
  int64_t users = 0;
  std::array<int64_t, kLastBand + 1> inBand{};
};

AgeCounts CountAges(const File& file, DayNumber today) {
  AgeCounts counts;
  const auto count = [&](const UserExtRecord& user) {
    ++counts.users;
    const auto age = AgeOf(user, today);
    if (age) ++counts.inBand[std::min((*age + kYearsPerBand - 1) / kYearsPerBand, kLastBand)];
  };
  ForEachRecord<UserExtRecord>(file, count, CallSite{20});
  return counts;
}

Bulletin AgeGraph(const AgeCounts& counts) {
  const std::string rule = ' ' + Repeat('─', 78);
  Bulletin screen;
  screen << ' ' << endLine << AtColumn{35} << Dim(Cyan) << " Age Graph" << endLine;
  screen << Bright(Yellow) << rule << endLine << ' ' << endLine;
  for (int band = kFirstShownBand; band <= kLastBand; ++band) {
    const int oldest = band * kYearsPerBand;
    const int64_t percent =
        counts.users == 0 ? 0 : DivideRounded(100 * counts.inBand[band], counts.users);
    screen << Dim(Green) << Decimal(oldest - kYearsPerBand + 1) << " - " << Decimal(oldest)
           << Dim(Red) << " │" << Bright(Cyan)
           << Repeat('█', std::min(kCellsPerPercent * percent, kAxisCells)) << endLine;
  }
  screen << AtColumn{9} << Dim(Red)
         << "└┴─────────┴─────────┴─────────┴─────────┴─────────┴─────────┴─────────┘" << endLine;
  screen << AtColumn{10} << Bright(White)
         << "0         5        10        15        20        25        30        35" << endLine;
  screen << AtColumn{34} << Dim(LightGrey) << "Percentage of userbase" << endLine;
  screen << ' ' << endLine << Bright(Yellow) << rule << endLine;
  screen << AtColumn{48} << Bright(Black) << "Graph created by Orvanta v1.00ßA" << Dim(LightGrey)
         << endLine;
  return screen;
}

}  // namespace

void MakeAgeGraph(const Job& job) {
  const File file = OpenOrFail(job.hostDir, "USERSEXT.BBS", Access::Read, CallSite{7});
  PrintLine("■ Loading user base ...");
  const AgeCounts counts = CountAges(file, DateToDays(Today()));
  PrintLine("■ Generating graph ...");
  WriteBulletin(job.config.screensDir.Text(), "AGEGRAPH", AgeGraph(counts));
}

}  // namespace misc
