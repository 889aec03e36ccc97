#include "generator/area_screens.h"

#include "lib/text/record_text.h"
#include "lib/text/strings.h"

namespace generator {
namespace {

const Ansi kFrame = Bright(Blue), kValue = Bright(White), kTotal = Bright(Cyan);

void WriteTitleBox(Bulletin& screen, std::string_view indent, std::string_view title,
                   DateOrder order) {
  const std::string rule = Repeat('═', 76);
  const int64_t length = title.size(), start = DivideRounded(79 - length, 2);
  screen << Bright(Yellow) << indent << '╔' << rule << '╗' << endLine;
  screen << indent << "║ " << Bright(White) << LongDateText(Today(), order) << Blanks(start - 13)
         << Bright(Green) << title << Blanks(63 - length - start) << Bright(Red) << kTitle << ' '
         << Bright(Yellow) << '║' << endLine;
  screen << Bright(Yellow) << indent << '╚' << rule << '╝' << endLine;
}

// Only the plain file takes the head of its table from the language file.
void WritePlainHead(Bulletin& screen, const Run& run, int firstLine) {
  for (int n = firstLine; n < firstLine + 3; ++n)
    screen.plain << run.WholeLanguageLine(n) << endLine;
}

void WriteOverviewHead(Bulletin& screen, const Run& run) {
  WriteTitleBox(screen, " ", "File Area OverView report", run.Order());
  screen.ansi << kFrame
              << " ┌───────┬────────────────────────────────┬─────────┬─────────┬───────────────┐"
              << endLine << " │ ";
  for (const char* label : {"Area# ", " Area name                      ", " # files ", " # DLds  ",
                            " Area Size(Kb) "}) {
    screen.ansi << kValue << label << kFrame << '│';
  }
  screen.ansi << endLine
              << " ├───────┼────────────────────────────────┼─────────┼─────────┼───────────────┤"
              << endLine;
  WritePlainHead(screen, run, 560);
}

void WriteOverviewRow(Bulletin& screen, const Area& area, const Tally& figures) {
  const LedFigure number = WholeAfter(" │  ", area.number, "###");
  const LedFigure files = WholeAfter(" │ ", figures.files, "##,###");
  const LedFigure downloads = WholeAfter("  │  ", figures.downloads, "##,###");
  screen << number.lead << kValue << number.figure << kFrame << "  │ ";
  screen << kValue << RecordText(Pad(area.Name(), 30)) << kFrame << files.lead;
  screen << kValue << files.figure << kFrame << downloads.lead;
  screen << kValue << downloads.figure << kFrame << " │";
  screen << kValue << "  " << kValue
         << FormatSizeUsing(figures.kb, SizeUnit::Kilobytes, "#,###,###.#") << kFrame << "  │";
  screen << endLine;
}

void WriteOverviewFoot(Bulletin& screen, const Run& run, const Tally& totals) {
  screen << kFrame << ' ' << run.LoadLanguageLine(447) << endLine;
  screen << kTotal << Blanks(32) << "Totals:   " << kFrame << '│';
  screen << kTotal << FormatUsing(totals.files, "###,###", Overflow::Widen) << "  " << kFrame
         << '│';
  screen << kTotal << ' ' << FormatUsing(totals.downloads, "###,###", Overflow::Widen) << kFrame
         << " │ ";
  screen << kTotal << "  " << FormatSizeUsing(totals.kb, SizeUnit::Kilobytes, "########.#")
         << kFrame << "  │" << endLine;
  screen << kFrame << ' ' << run.LoadLanguageLine(448) << endLine;
}

void WriteMostDownloadedHead(Bulletin& screen, const Run& run) {
  WriteTitleBox(screen, "", "Most downloaded files report", run.Order());
  screen.ansi << kFrame
              << "┌─────────────┬─────────┬───────────┬────────────────────────────────────────┐"
              << endLine << "│ ";
  for (const char* label : {"FileName    ", " DLoads  ", " Size      "}) {
    screen.ansi << kValue << label << kFrame << '│';
  }
  screen.ansi << kValue << Pad(" Area Name", 39) << kFrame << " │" << endLine
              << "├─────────────┼─────────┼───────────┼────────────────────────────────────────┤"
              << endLine;
  WritePlainHead(screen, run, 556);
}

void WriteMostDownloadedRow(Bulletin& screen, const Area& area, const AreaTotals& figures) {
  const LedFigure count = WholeAfter("│  ", figures.mostCount, "##,###");
  screen << "│ " << kValue << RecordText(figures.mostName) << kFrame << count.lead;
  screen << kValue << count.figure << kFrame << " │ ";
  screen << kValue << FormatSizeUsing(figures.mostSize, SizeUnit::Bytes, "#,###,###") << kFrame;
  // The plain file has its third bar one column further left; its head in the language file agrees.
  screen.ansi << " │" << kValue << ' ' << RecordText(Pad(area.Name(), 39)) << kFrame;
  screen.plain << "│ " << RecordText(Pad(area.Name(), 40));
  screen << '│' << endLine;
}

}  // namespace

AreaScreens::AreaScreens(Run& run) : run_(run) {
  if (run.WantsScreen(WritesOverview)) {
    run.log.WriteLogLine("■ Area overview screens being generated");
    overview_.emplace(CreateBulletin(run.screensDir, "OrvOver"));
    run.debug.WriteDebugLine("■ Area overview ANS/ASC files opened successfully");
    WriteOverviewHead(*overview_, run);
  }
  if (run.WantsScreen(WritesMostDownloaded)) {
    run.log.WriteLogLine("■ Most popular file per area screens will be generated");
    mostDownloaded_.emplace(
        CreateBulletin(run.screensDir, "MostPdl", CallSite{432}, CallSite{437}));
    run.DebugLanguageLine(454);
    WriteMostDownloadedHead(*mostDownloaded_, run);
  }
}

void AreaScreens::AddRows(const Area& area, const AreaTotals& figures) {
  if (mostDownloaded_) WriteMostDownloadedRow(*mostDownloaded_, area, figures);
  if (overview_) WriteOverviewRow(*overview_, area, figures);
}

void AreaScreens::Finish(const Tally& totals) {
  if (mostDownloaded_) {
    *mostDownloaded_ << kFrame << run_.LoadLanguageLine(449) << Dim(LightGrey) << endLine;
    mostDownloaded_->Close();
    run_.DebugLanguageLine(458);
  }
  if (overview_) {
    WriteOverviewFoot(*overview_, run_, totals);
    overview_->Close();
    run_.DebugLanguageLine(459);
  }
}

}  // namespace generator
