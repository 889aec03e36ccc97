/*
 * Builds a fixed cast of areas, users and calls, and writes it out with a configuration and
 * control files to match. LayOutSampleBoard makes one Board and passes it to BuildBoard and to
 * SampleHistory, so the history leads up to the same counts that the board's files hold. Users and
 * calls are drawn from one seeded generator, which makes the order of the draws part of the
 * result. Dates are given as ages in days and turned into calendar dates by DaysAgo.
 */
#include "tools/board/sample.h"

#include <chrono>
#include <random>

#include "lib/suite/shared_files.h"
#include "lib/text/text_file.h"

namespace {

std::vector<BoardFileArea> SampleFileAreas() {
  const auto file = [](const char* name, int size, int age, int downloads, const char* description,
                       const char* uploader = "") {
    // The values follow the order of the members in BoardFile, so a member added or moved there
    // has to be matched here.
    return BoardFile{name, size, DaysAgo(age), downloads, description, uploader};
  };
  BoardFile offline = file("BIGFONTS.ZIP", 1204733, 700, 2, "Two hundred screen fonts");
  offline.fileFlags = IsOffline.mask;
  // The position in this list is the area's number. The {} entries are unused slots, here 5, 9 and
  // 10; moving one renumbers the areas behind it and changes their default download paths, such as
  // C:\FILES\6 for the sixth.
  return {
      {"Harbour Lights Notices",
       {file("RULES.TXT", 3412, 400, 212, "House rules. Read these before you upload"),
        file("NEWUSER.ZIP", 28810, 190, 97, "Everything a new caller needs to know"),
        file("MEETING.TXT", 870, 3, 14, "Barbecue at the point, first Sunday of next month")},
       kGlobalGroup},
      {"DOS Utilities",
       {file("DSKMAP21.ZIP", 88213, 12, 41,
             "Disk Map 2.1 draws every cluster of your hard disk and shows which files are worth "
             "defragmenting",
             "Alice Marlowe"),
        file("QEDITOR.ZIP", 143902, 260, 188, "A small, quick text editor", "Ben Okafor"),
        file("MEMPEEK.ARJ", 20377, 1500, 0, "Shows what is eating your 640K", "Alice Marlowe"),
        file("BATTOOLS.LZH", 51200, 28, 9, "", "Chen Wei"), offline}},
      {"Communications",
       {file("TERMLITE.ZIP", 402118, 95, 356, "Terminal program with Zmodem and a dialler"),
        file("INITSTR.TXT", 19650, 1300, 0, "Init strings for 300 modems", "Dana Whitlock"),
        file("OFFREAD3.ZIP", 233470, 6, 27,
             "Offline mail reader. Threads, taglines and a spelling checker", "Ben Okafor")}},
      {"Games",
       {file("CAVERN.ZIP", 689334, 45, 503, "Cavern Crawl, episode one. Needs VGA", "Eli Navarro"),
        file("STARHAUL.ZIP", 977120, 2, 18,
             "Star Hauler: trade ore between forty planets and keep ahead of the customs fleet",
             "Eli Navarro"),
        file("PATIENCE.ZIP", 64871, 2100, 0, "Twelve kinds of patience", "Alice Marlowe")},
       'G'},
      {},
      {"ANSI Art",
       {file("HARBOUR.ANS", 11834, 20, 66, "Our logon screen", "Farah Haddad"),
        file("ARTPACK4.ZIP", 310556, 130, 74, "The best of last winter", "Farah Haddad")},
       'G'},
      {.name = "Shareware CD-ROM",
       .files = {file("CDINDEX.ZIP", 120400, 500, 31, "Index of the disc in the drive")},
       .pathFlags = static_cast<uint8_t>(IsCdromArea.mask | IsFreeArea.mask)},
      {"Sysop Only", {file("BACKUP.BAT", 612, 80, 1, "Nightly backup")}, 'S', 30000},
      {},
      {},
  };
}

// The generator comes in by reference and moves on with each draw, so changing the number of draws
// here also changes the calls that SampleBoard draws afterwards.
std::vector<BoardUser> SampleUsers(std::minstd_rand& random) {
  const auto upTo = [&random](int limit) { return static_cast<int>(random() % limit); };
  std::vector<BoardUser> users;
  // SampleHistory takes this as the order of joining and drops one user from the end for every 14
  // days back, which makes 8 at 120 days. The list must stay longer than that if the oldest runs
  // are to have users on file.
  for (const char* name :
       {"Alice Marlowe", "Ben Okafor",   "Chen Wei",      "Dana Whitlock", "Eli Navarro",
        "Farah Haddad",  "Gus Lindgren", "Hana Sato",     "Ivan Petrov",   "Jo Brennan",
        "Kiri Tamati",   "Leo Fischer",  "Mona Castillo", "Ned Harker",    "Olga Novak",
        "Pat Quinlan",   "Raj Menon",    "Sue Aldridge",  "Tom Vasquez",   "Una Doyle"}) {
    // The age is 13 years plus 0 to 24 plus 0 to 34, so 13 to 71 years of 365 days, and up to 149
    // days more. Adding two draws makes middle ages more common than the extremes. About one user
    // in three gets level 20.
    users.push_back({.name = name,
                     .level = upTo(3) == 0 ? 20 : 10,
                     .born = DaysAgo(365 * (13 + upTo(25) + upTo(35)) + upTo(150)),
                     .calls = 1 + upTo(900),
                     .messages = upTo(400),
                     .kbUploaded = upTo(9000),
                     .kbDownloaded = upTo(60000),
                     .filePoints = upTo(2500)});
  }
  return users;
}

std::string NewsDate(int daysAgo) { return ShortDateText(DaysAgo(daysAgo), DateOrder::DayFirst); }

void WriteControlFile(std::string_view name, const Lines& lines) {
  WriteBoardFile(kBoardProductDir + '\\' + std::string(name), ArrayToBuffer(lines));
}

}  // namespace

Date DaysAgo(int count) {
  using namespace std::chrono;
  const Date today = Today();
  // The subtraction is done on a count of days, so it can cross months and leap years: 3 March
  // 1995 less 5 days is 26 February.
  const year_month_day then = sys_days(year(today.year) / today.month / today.day) - days(count);
  return {static_cast<int>(then.year()), static_cast<int>(unsigned{then.month()}),
          static_cast<int>(unsigned{then.day()})};
}

Board SampleBoard() {
  // The fixed seed repeats the same draws on each run, while the dates still move with the clock.
  std::minstd_rand random(1);
  Board board{
      .fileAreas = SampleFileAreas(),
      .messageAreas = {{"Local Chatter", 184},
                       {"Ask the Sysop", 37},
                       {"Netmail", 12, 100, kNetmail, 'N'},
                       {"Programming Echo", 412, 500, kEchomail, 'E'},
                       {},
                       {"For Sale", 0}},
      .users = SampleUsers(random),
      .downloadsToday = {{"STARHAUL.ZIP", "Hana Sato", 25},
                         {"RULES.TXT", "Una Doyle"},
                         {"TERMLITE.ZIP", "Raj Menon", 10}},
      .addresses = {{3, 640, 217, 0}, {21, 1, 105, 0}},
      .echoLinks = {{3, 640, 200, 0}, {3, 640, 217, 4}, {21, 1, 100, 0}},
      .withDownloads = true,
  };
  // A speed that is listed twice is drawn twice as often. SampleHistory divides the speeds by
  // kSpeedStep to get an array index, so a new one must fit there too.
  constexpr int kSpeeds[] = {2400, 9600, 14400, 14400, 28800, 28800, 33600};
  // One call for each hour from 6 to 22, on nodes 1 to 3 in turn. A call lasts 5 to 54 minutes, so
  // it ends within its hour and stays a valid hhmm: a draw of 20 at 6 gives 600 to 625.
  // SampleHistory takes a remainder by the number of calls, so there must be at least one.
  for (int hour = 6; hour < 23; ++hour) {
    board.callsYesterday.push_back({1 + hour % 3, kSpeeds[random() % std::size(kSpeeds)],
                                    hour * 100, hour * 100 + 5 + static_cast<int>(random() % 50)});
  }
  return board;
}

void LayOutSampleBoard() {
  const Board board = SampleBoard();
  BuildBoard(board);
  BuildHistory(SampleHistory(board));

  ConfigRecord config = DefaultConfig(kBoardProductDir);
  config.bbsName.Set("Harbour Lights BBS");
  config.sysopName.Set("Morgan Reed");
  config.screensDir.Set("C:\\EZY\\SCREENS");
  // Letter G selects the group that the games and ANSI art areas are in.
  config.groupLists[0].name.Set("GAMES.LST");
  config.groupLists[0].letters.Set("G");
  for (Switch on : {WrapsDescriptions, WritesDiskSpace, ListsOfflineFiles, ListsCdromAreas}) {
    on.Set(config, true);
  }
  WriteBoardConfig(config);
  // No file is written into these two directories here, so WriteBoardFile would not have made
  // them.
  MakeDirectories(config.screensDir.Text());
  MakeDirectories(config.cleanMoveDir.Text());

  WriteControlFile("ORVANTA.HDR", {"Start here", "Tools for a tidy hard disk", "Get connected",
                                   "All work and no play..."});
  WriteControlFile(kNewsFile, {"14;9;7", '/' + NewsDate(1) + "/Third line is open",
                               "Node 3 now answers around the clock, at up to 33600 bps.",
                               '/' + NewsDate(4) + "/Star Hauler contest",
                               "The richest captain at the end of the month wins 500 filepoints.",
                               '/' + NewsDate(30) + "/Down for a new disk",
                               "We are off the air on Saturday morning."});
  // Both nodes are also among the board's echoLinks.
  WriteControlFile(kNotifyListFile, {"; The day of the month, then one node to a line", "01",
                                     "3:640/200", "21:1/100"});
  // This name is in SampleUsers too, so the entry matches a user on file.
  WriteControlFile(kLockoutFile, {"Ned Harker"});
}
