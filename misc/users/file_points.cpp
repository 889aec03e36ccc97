// POINT: the top users by filepoints.
#include "lib/host/users.h"
#include "lib/text/bulletin.h"
#include "lib/text/record_text.h"
#include "misc/common.h"
#include "misc/functions.h"
#include "misc/users/ranking.h"
#include "platform/file_system.h"

namespace misc {
namespace {

constexpr int kScreenWidth = 79;

Bulletin PointScreen(const std::vector<RankedUser>& top, const ConfigRecord& config, DateTime now) {
  const std::string board = config.bbsName.Text(), rule = Repeat('─', 79);
  // Half of what 62 columns leave beside the board's name goes on each side: a name of 20
  // characters gets 21 blanks before and after it.
  const std::string margin = Blanks(DivideRounded(62 - std::ssize(board), 2));
  Bulletin screen;
  screen << Bright(Yellow) << TimeText(now.time) << margin << board << margin
         << ShortDateText(now.date, DateOrderOf(config)) << endLine;
  screen << ' ' << Bright(Magenta) << endLine;
  screen << "User Name                                        FilePoints      Uploads(Kb)"
         << endLine;
  screen << Bright(Blue) << rule << endLine;
  for (const RankedUser& user : top) {
    const std::string name = RecordText(user.name).Text();
    // The .ANS file has its uploads three columns further left, after its colours.
    std::string ansi = name, plain = name;
    // Gives where the filepoints end, for the colour after them.
    const auto putFigures = [&user](std::string& row, int uploadsAt) {
      // The row is brought to a fixed width before the figures are put at their columns, and
      // trimmed afterwards so that no line ends in blanks.
      row.resize(kScreenWidth, ' ');
      const FigureField fields[] = {
          {50, Count(user.figures.filePoints), "#####"},
          {uploadsAt, Size(user.figures.kbUploaded, SizeUnit::Kilobytes), "#####"}};
      // Index 0 is the filepoints field, so that field must stay first in the array.
      const int filePointsEnd = PutFiguresAt(row, fields)[0].end;
      row = TrimRight(row);
      return filePointsEnd;
    };
    const int filePointsEnd = putFigures(ansi, 65);
    putFigures(plain, 68);
    // The .ANS row is cut in three to colour each part: with a name of 10 characters and
    // filepoints ending at 55, the pieces are the name, 44 columns from column 11, and the rest
    // from column 55.
    screen.ansi << Bright(Green) << name << Bright(Red)
                << Columns(ansi, name.size() + 1, filePointsEnd - name.size() - 1) << Bright(Cyan)
                << Columns(ansi, filePointsEnd) << endLine;
    screen.plain << plain << endLine;
  }
  screen << Bright(Blue) << rule << endLine;
  screen << AtColumns{55, 50} << Bright(White) << "Created by Orvanta V1.00ß"
         << Ansi{"\x1b[1;0;37m"} << endLine;
  return screen;
}

void RankByFilePoints(const Job& job, const UserFiles& files) {
  const auto users = LoadUserFigures(files);
  // This counts the records of USERS.BBS; users may hold fewer, as LoadUserFigures stops at the
  // end of the shorter file.
  job.log.WriteLogLine("■ POINT: Loaded user base: " +
                           RealText(ExactRecordCount<UserRecord>(files.users)) + " users read",
                       Echo::Yes);
  job.log.WriteLogLine("■ POINT: Sorting Ezycom userbase filepoint data", Echo::Yes);
  const auto top = TopUsers(files, users, &UserFigures::filePoints);
  job.log.WriteLogLine("■ POINT: Writing output files..", Echo::Yes);
  WriteBulletin(job.config.screensDir.Text(), "FPOINTS", PointScreen(top, job.config, Now()));
}

}  // namespace

void MakeFilePointScreens(const Job& job) {
  job.log.WriteLogLine("■ POINT: Start creation of filepoints screens");
  job.log.WriteLogLine("■ POINT: Reading Ezycom user base..", Echo::Yes);
  const std::string users = JoinPath(job.hostDir, "USERS.BBS");
  const std::string extensions = JoinPath(job.hostDir, "USERSEXT.BBS");
  // Both files are needed, the names coming from one and the figures from the other. Without them
  // no screens are written, but the closing log line still is.
  if (FileExists(users) && FileExists(extensions)) {
    RankByFilePoints(job, {OpenOrEnd(users), OpenOrEnd(extensions)});
  } else {
    PrintLine("One or more Ezycom user files missing. Unable to create screens");
  }
  job.log.WriteLogLine("■ POINT: End creation of filepoints screens");
}

}  // namespace misc
