// STAT: the top users by one of five figures.
#include <chrono>

#include "lib/host/users.h"
#include "lib/text/bulletin.h"
#include "lib/text/record_text.h"
#include "misc/common.h"
#include "misc/functions.h"
#include "misc/users/ranking.h"

namespace misc {
namespace {

// A column of the screen, which is also a sort key. The columns of the .ANS file count its colour.
struct Column {
  // A member pointer, so that TopUsers can sort by the same figure that UserRow prints in this
  // column.
  Figure figure;
  FigureKind kind;
  AtColumns at;
  std::string_view mask;
  // The title appears in the progress line, the help text in ShowHelp's list.
  std::string_view title, help;
};

// Keys 1 to 5.
constexpr Column kColumns[] = {
    {&UserFigures::kbUploaded,
     FigureKind::Size,
     {44, 38},
     "######",
     "Total KB Uploaded",
     "KBytes uploaded"},
    {&UserFigures::kbDownloaded,
     FigureKind::Size,
     {52, 46},
     "#######",
     "Total KB downloaded",
     "KBytes downloaded"},
    {&UserFigures::calls,
     FigureKind::Count,
     {63, 57},
     "#####",
     "Number of calls",
     "number of calls"},
    {&UserFigures::messagesPosted,
     FigureKind::Count,
     {72, 66},
     "#####",
     "Messages posted",
     "number of messages posted"},
    {&UserFigures::filePoints,
     FigureKind::Count,
     {80, 74},
     "######",
     "FilePoints accumulated",
     "accumulated filepoints"},
};

// A user's row as one of the files shows it, less the colour in front.
std::string UserRow(const RankedUser& user, int colourWidth, int AtColumns::*file) {
  // The file argument picks which of the two column sets applies. The .ANS columns include the
  // colour sequence, which is not part of row, so its length is subtracted; the plain file passes
  // 0.
  std::vector<FigureField> fields;
  for (const Column& column : kColumns) {
    fields.push_back({column.at.*file - colourWidth,
                      {column.kind, user.figures.*column.figure, SizeUnit::Kilobytes},
                      column.mask});
  }
  std::string row = ' ' + RecordText(user.name).Text();
  PutFiguresAt(row, fields);
  return row;
}

// Ends the program through EndWith, so MakeUserStatScreens opens no files after it.
[[noreturn]] void ShowHelp() {
  PrintLine("ORVMISC user statistics screens");
  PrintLine();
  PrintLine("To specify the sort sequence place a number from 1 - 5 after /STAT");
  PrintLine("Eg ORVMISC /STAT 5.");
  PrintLine();
  for (int key = 1; const Column& column : kColumns) {
    PrintLine(FormatUsing(key++, "       # - Sort by ").append(column.help));
  }
  PrintLine();
  EndWith("Output is always written to ORVSTAT.ANS/ORVSTAT.ASC");
}

// A '3' gives index 2, the number of calls. A character outside 1 to 5 falls back to kilobytes
// uploaded, as does the T of a bare /STAT.
const Column& SortKey(char digit) {
  return kColumns[digit >= '1' && digit <= '5' ? digit - '1' : 0];
}

Bulletin StatScreen(const std::vector<RankedUser>& top, const ConfigRecord& config, DateTime now) {
  const std::string board = config.bbsName.Text(), rule = ' ' + Repeat('─', 78);
  Bulletin screen;
  // A board name of 20 characters gets 26 - 7 = 19 blanks in front, as the time already takes up
  // part of the left side.
  screen << Bright(White) << ' ' << TimeText(now.time)
         << Blanks(DivideRounded(72 - std::ssize(board), 2) - 7) << board << AtColumns{78, 72}
         << ShortDateText(now.date, DateOrderOf(config)) << endLine;
  screen << Bright(Red) << rule << endLine << Bright(Yellow)
         << " User Name                           KB-Upl   KbDown    Calls  MsgPost  FPoints"
         << endLine;
  for (const RankedUser& user : top) {
    // Places count up from the lowest figure, so neighbours differ by one and the colours
    // alternate. The leader's place is the number of users ranked: with 100 it is green, with 101
    // cyan.
    const Ansi colour = Bright(user.place % 2 == 0 ? Green : Cyan);
    screen.ansi << colour << UserRow(user, colour.sequence.size(), &AtColumns::ansi) << endLine;
    screen.plain << UserRow(user, 0, &AtColumns::plain) << endLine;
  }
  screen << Bright(Red) << rule << endLine;
  screen << Bright(White) << "OrvStat - Created by Orvanta V1.00ß" << endLine;
  // Only the .ANS file needs its colour set back at the end.
  screen.ansi << Dim(LightGrey) << endLine;
  return screen;
}

File OpenUserFile(const std::string& hostDir, const std::string& name, CallSite site) {
  return Labelled(OpenFile(JoinPath(hostDir, name), Access::Read), site, {Quoted(hostDir), name});
}

}  // namespace

void MakeUserStatScreens(const Job& job) {
  using namespace std::chrono;
  job.log.WriteLogLine("■ STAT: Start creation of statistics screens");
  ClearScreen();
  // The last character of the last word decides, so 5 and /STAT5 choose the same key. There must
  // be at least one word.
  const char lastCharacter = job.commandLine.words.back();
  // Tested before SortKey, which would take the question mark for key 1.
  if (lastCharacter == '?') ShowHelp();
  const Column& key = SortKey(lastCharacter);

  const UserFiles files{OpenUserFile(job.hostDir, "USERS.BBS", CallSite{15}),
                        OpenUserFile(job.hostDir, "USERSEXT.BBS", CallSite{20})};
  PrintLine("■ Loading user base data..");
  const auto users = LoadUserFigures(files);

  PrintLine("■ Sorting user data..");
  // The time covers the reading of the leaders' names as well as the sort, since TopUsers does
  // both.
  const auto start = steady_clock::now();
  PrintLine("■ Sorting by " + Quoted(key.title));
  const auto top = TopUsers(files, users, key.figure);
  // Dividing by 1s drops the fraction, so 1.9 seconds show as 1.
  PrintLine("■ " + TrimLeft(RealText(ExactRecordCount<UserRecord>(files.users))) +
            " Users, Sortime " + Decimal((steady_clock::now() - start) / 1s) + " seconds");

  PrintLine("■ Writing sorted data..");
  WriteBulletin(job.config.screensDir.Text(), "OrvStat", StatScreen(top, job.config, Now()));
  PrintLine("■ Statistics written successfully to ORVSTAT.xxx");
  job.log.WriteLogLine("■ STAT: Completed creation of statistics screens");
}

}  // namespace misc
