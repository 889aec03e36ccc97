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

Bulletin PointScreen(const std::vector<RankedUser>& top, const ConfigRecord& config, DateTime now) {
  const std::string board = config.bbsName.Text(), rule = Repeat('─', 79);
  const std::string margin = Blanks(DivideRounded(62 - std::ssize(board), 2));
  Bulletin screen;
  screen << Bright(Yellow) << TimeText(now.time) << margin << board << margin
         << ShortDateText(now.date, DateOrderOf(config)) << endLine;
  screen << ' ' << Bright(Magenta) << endLine;
  screen << "User Name                                        FilePoints      Uploads(Kb)"
         << endLine;
  screen << Bright(Blue) << rule << endLine;
  for (const RankedUser& user : top) {
    // Both figures are written whole where they are too wide: 100 MB of uploads has six digits.
    screen << Bright(Green) << RecordText(user.name) << Bright(Red) << AtColumns{64, 50}
           << FormatUsing(user.figures.filePoints, "#####", Overflow::Widen) << Bright(Cyan)
           << AtColumns{86, 68} << FormatUsing(user.figures.kbUploaded, "#####", Overflow::Widen)
           << endLine;
  }
  screen << Bright(Blue) << rule << endLine;
  screen << AtColumns{55, 50} << Bright(White) << "Created by Orvanta V1.00ß"
         << Ansi{"\x1b[1;0;37m"} << endLine;
  return screen;
}

void RankByFilePoints(const Job& job, const UserFiles& files) {
  const auto users = LoadUserFigures(files);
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
  if (FileExists(users) && FileExists(extensions)) {
    RankByFilePoints(job, {OpenOrEnd(users), OpenOrEnd(extensions)});
  } else {
    PrintLine("One or more Ezycom user files missing. Unable to create screens");
  }
  job.log.WriteLogLine("■ POINT: End creation of filepoints screens");
}

}  // namespace misc
