/*
 * Draws the recent downloads as a coloured, boxed table in a bulletin file: a head, one row for
 * each transaction record, and a foot. No record is left out for its date. The head, row and foot
 * writers share one stream, in which a colour holds until the next is set, so each begins by
 * setting its own.
 */
#include "generator/todays_downloads.h"

#include "generator/run.h"
#include "lib/dos/records.h"
#include "lib/host/file_base.h"
#include "lib/text/bulletin.h"
#include "lib/text/record_text.h"
#include "lib/text/strings.h"
#include "lib/ui/console.h"
#include "platform/file_system.h"

namespace generator {
namespace {

constexpr std::string_view kTransactionFile = "Maint1.Bbs";
constexpr std::string_view kIndent = "        ";
const Ansi kFrame = Bright(Blue);

// The inside is 63 columns wide: 14 + 37 + 10 for the cells and two for the dividers. The title
// row fills it with a date of ten characters, 1 + 10 + 6 + 25 + 6 + 14 + 1, so a longer kTitle
// would push out the right border.
void WriteHead(Bulletin& screen, DateOrder order) {
  const std::string rule = Repeat('═', 63);
  screen << kFrame << kIndent << '╔' << rule << '╗' << endLine;
  screen << kIndent << "║ " << Bright(White) << LongDateText(Today(), order) << Blanks(6)
         << Bright(Green) << "Files Downloaded Recently" << Blanks(6) << Bright(Magenta) << kTitle
         << ' ' << kFrame << '║' << endLine;
  screen << kFrame << kIndent << '╚' << rule << '╝' << endLine;
  screen << kFrame << kIndent << "┌──────────────┬─────────────────────────────────────┬──────────┐"
         << endLine;
  screen << kIndent << "│ " << Bright(White) << "FileName     " << kFrame << '│' << Bright(White)
         << Pad(" Downloaded By", 37) << kFrame << "│ " << Bright(White) << "Cost FPs " << kFrame
         << '│' << endLine;
  screen << kIndent << "├──────────────┼─────────────────────────────────────┼──────────┤"
         << endLine;
}

void WriteRow(Bulletin& screen, const DownloadTransaction& download) {
  screen << kFrame << kIndent << "│ " << Bright(Green)
         << RecordText(Pad(download.fileName.View(), 13));
  screen << kFrame << "│ " << Bright(Cyan) << RecordText(Pad(download.userName.View(), 36));
  screen << kFrame << "│    ";
  // Both forms take six columns, which with the four blanks before them fill the cell of ten. A
  // cost of 25 gives "   25 ".
  if (download.cost == 0) {
    screen << Bright(Red) << " FREE ";
  } else {
    screen << Bright(Yellow) << FormatUsing(download.cost, "##### ");
  }
  screen << kFrame << '│' << endLine;
}

void WriteFoot(Bulletin& screen) {
  screen << kFrame << kIndent << "└──────────────┴─────────────────────────────────────┴──────────┘"
         << endLine;
  // The closing grey keeps the magenta from running on into whatever is shown after the bulletin.
  screen << Bright(Magenta) << Blanks(46) << "Created By " << kTitle << Dim(LightGrey) << endLine;
}

}  // namespace

bool TodaysDownloads(std::string_view hostDir, std::string_view screensDir, DateOrder order) {
  // Without the file no bulletin is begun, so one from an earlier run stays as it is.
  if (!FileExists(JoinPath(hostDir, kTransactionFile))) {
    PrintLine("! Could not locate downloads transaction file");
    return false;
  }
  // Opened before the bulletin is created, so a failure here does not leave a half-written one.
  const File file = OpenOrFail(hostDir, kTransactionFile, Access::Read);
  Bulletin screen = CreateBulletin(screensDir, "TodayDwn");
  WriteHead(screen, order);
  ForEachRecord<DownloadTransaction>(file,
                                     [&](const auto& download) { WriteRow(screen, download); });
  WriteFoot(screen);
  screen.Close();
  return true;
}

}  // namespace generator
