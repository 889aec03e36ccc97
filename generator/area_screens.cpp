/*
 * Writes two bulletins, each in a coloured and a plain form, with one row for every area handed
 * in. The constructor creates those switched on and writes their heads, AddRows serves those that
 * exist, and Finish writes the feet and closes them, so no row may follow it. A row is built as
 * text with blank fields, the figures are set into it, and colours are laid over it by column. A
 * figure too wide for its field pushes the rest of the row to the right, and the colour columns
 * move along.
 */
#include "generator/area_screens.h"

#include "lib/text/record_text.h"
#include "lib/text/strings.h"

namespace generator {
namespace {

const Ansi kFrame = Bright(Blue), kValue = Bright(White), kTotal = Bright(Cyan);

// A row of a table, with room for a figure that takes more than its field.
constexpr size_t kScreenRowRoom = 100;

// Onto the end of `row`, as it may be shown, with blanks after it up to the width.
void PutRecordText(std::string& row, std::string_view text, size_t width = 0) {
  const size_t at = row.size();
  // The larger of the two, so a text longer than the width is kept whole and the row grows.
  row.resize(at + std::max(text.size(), width), ' ');
  RecordText(text).CopyTo(&row[at]);
}

// The same onto the end of a file.
void PutRecordText(TextWriter& file, std::string_view text, size_t width) {
  char* const at = file.Room(std::max(text.size(), width));
  char* const end = RecordText(text).CopyTo(at);
  // A text of 12 in a width of 40 gets 28 blanks. The minimum keeps the unsigned subtraction from
  // wrapping round when the text is longer than the width.
  file.KeepUpTo(std::fill_n(end, width - std::min(width, text.size()), ' '));
}

void WriteTitleBox(Bulletin& screen, std::string_view indent, std::string_view title,
                   DateOrder order) {
  const std::string rule = Repeat('═', 76);
  // The title is centred on 79 columns. One of 25 characters has a start of 27, with 14 blanks
  // before it and 11 after. Blanks and title come to 50 whatever the rounding, which keeps the
  // right edge in place; at 47 characters no blanks are left after the title.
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

// Made in `row`, whose room is kept from one to the next.
void WriteOverviewRow(Bulletin& screen, std::string& row, const Area& area, const Tally& figures) {
  row.clear();
  row.reserve(kScreenRowRoom);
  row.append(" │  ").append(3, ' ').append("  │ ");
  PutRecordText(row, area.Name(), 30);
  row.append(" │ ").append(6, ' ').append("  │  ").append(6, ' ').append(" │  ").append(11, ' ');
  row.append("  │");
  static constexpr FigureMask kNumber("###"), kCount("##,###"), kSize("#,###,###.#");
  // Columns count from 1 and must agree with the blanks laid out above: number in 5 to 7, name in
  // 12 to 41, then 45 to 50, 56 to 61 and 66 to 76. They are given as if no figure had outgrown
  // its field; placed tells where each one came to stand.
  const FigureField fields[] = {{5, Whole(area.number), kNumber},
                                {45, Count(figures.files), kCount},
                                {56, Count(figures.downloads), kCount},
                                {66, Size(figures.kb, SizeUnit::Kilobytes), kSize}};
  Placed placed[std::size(fields)];
  PutFiguresAt(row, fields, placed);
  const Placed &number = placed[0], &files = placed[1], &downloads = placed[2], &kb = placed[3];
  // The columns given as plain numbers below need the growth of the figures to their left. If the
  // area number takes one column more, the name's colour starts at 13 instead of 12.
  const int nameShift = number.grown, sizeShift = nameShift + files.grown + downloads.grown;
  // No colour is set before the number: the first bar relies on the frame colour in which the head
  // and each row end.
  WriteColoured(screen, row,
                {{number.first, kValue},
                 {number.end, kFrame},
                 {12 + nameShift, kValue},
                 {42 + nameShift, kFrame},
                 {files.first, kValue},
                 {files.end, kFrame},
                 {downloads.first, kValue},
                 {downloads.end, kFrame},
                 {64 + sizeShift, kValue},
                 {kb.first, kValue},
                 {kb.end, kFrame}});
  screen << endLine;
}

void WriteOverviewFoot(Bulletin& screen, const Run& run, const Tally& totals) {
  screen << kFrame << ' ' << run.LoadLanguageLine(447) << endLine;
  std::string row = Blanks(32) + "Totals:   │" + Blanks(7) + "  │ " + Blanks(7) + " │ " + "  " +
                    Blanks(10) + "  │";
  // The starts differ from those in the rows because the fields have other widths, but the right
  // edges are the same, columns 50, 61 and 76, so the digits stand under each other.
  const FigureField fields[] = {{44, Count(totals.files), "###,###"},
                                {55, Count(totals.downloads), "###,###"},
                                {67, Size(totals.kb, SizeUnit::Kilobytes), "########.#"}};
  const std::vector<Placed> placed = PutFiguresAt(row, fields);
  const Placed &files = placed[0], &downloads = placed[1], &kb = placed[2];
  const int downloadsShift = files.grown, sizeShift = downloadsShift + downloads.grown;
  // The larger value keeps the frame colour from starting within a figure, and the smaller lets
  // the total colour start no later than the figure itself.
  WriteColoured(screen, row,
                {{1, kTotal},
                 {43, kFrame},
                 {files.first, kTotal},
                 {53 + downloadsShift, kFrame},
                 {54 + downloadsShift, kTotal},
                 {std::max(62 + sizeShift, downloads.end), kFrame},
                 {std::min(65 + sizeShift, kb.first), kTotal},
                 {std::max(77 + sizeShift + kb.grown, kb.end), kFrame}});
  screen << endLine;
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

void WriteMostDownloadedRow(Bulletin& screen, std::string& row, const Area& area,
                            const AreaTotals& figures) {
  // An area whose file names are all empty has an empty name here, and its row is that much
  // shorter.
  row.clear();
  row.reserve(kScreenRowRoom);
  row.append("│ ");
  PutRecordText(row, figures.mostName);
  // The column of the bar after the name, on which all columns to its right depend. A name of 12
  // characters fills 3 to 14, so the bar is at 15, the count's field starts at 18 and the size's
  // at 27.
  const int nameEnd = row.size() + 1;
  row.append("│  ").append(6, ' ').append(" │ ").append(9, ' ');
  static constexpr FigureMask kCount("##,###"), kSize("#,###,###");
  const FigureField fields[] = {{nameEnd + 3, Count(figures.mostCount), kCount},
                                {nameEnd + 12, Size(figures.mostSize, SizeUnit::Bytes), kSize}};
  Placed placed[std::size(fields)];
  PutFiguresAt(row, fields, placed);
  WriteColoured(screen, row,
                {{3, kValue},
                 {nameEnd, kFrame},
                 {placed[0].first, kValue},
                 {placed[0].end, kFrame},
                 {placed[1].first, kValue}});
  screen << kFrame;
  // The plain file has its third bar one column further left; its head in the language file agrees.
  screen.ansi << " │" << kValue << ' ';
  // Here a blank, a bar, a blank and 39 columns of name make 42; in the plain file a bar, a blank
  // and 40 make 42 too, so both forms close at the same column.
  PutRecordText(screen.ansi, area.Name(), 39);
  screen.ansi << kFrame;
  screen.plain << "│ ";
  PutRecordText(screen.plain, area.Name(), 40);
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
  // Both rows are made in the same string, so each function clears it before use.
  if (mostDownloaded_) WriteMostDownloadedRow(*mostDownloaded_, row_, area, figures);
  if (overview_) WriteOverviewRow(*overview_, row_, area, figures);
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
