#include "misc/clean_up/report.h"

#include "lib/text/record_text.h"
#include "lib/text/strings.h"

namespace misc {
namespace {

constexpr std::string_view kSpacer = " \r\n";

// The age stands at column 60, and may take one of the two blanks after the date.
constexpr int kAgeLead = 58;

// A drive's kilobytes take the blanks beside their columns before they go up a unit.
void WriteDriveLine(TextWriter& report, const DriveFigures& drive) {
  constexpr int kLetterAt = 21, kLineWidth = 79;
  std::string line = Blanks(kLetterAt - 1) + drive.letter + ':';
  std::vector<FigureField> figures;
  if (drive.totalKilobytes > 0) {
    figures.push_back({39, Size(drive.totalKilobytes, SizeUnit::Kilobytes), "###,###"});
  } else {
    PutAt(line, 27, "1");  // the number of the note below
  }
  if (drive.freeKilobytes > 0) {
    figures.push_back({57, Size(drive.freeKilobytes, SizeUnit::Kilobytes), "###,###"});
  }
  line.resize(std::max<size_t>(line.size(), kLineWidth), ' ');
  PutFiguresAt(line, figures);
  report << AtColumn{kLetterAt} << TrimRight(Columns(line, kLetterAt));
  if (drive.freeKilobytes > 0) report << endLine;
}

void WriteUpToAge(TextWriter& report, const FileListHeaderRecord& file, Date date) {
  report << AtColumn{25} << RecordText(Pad(file.fileName.View(), 13))
         << FormatSizeUsing(file.fileSize, SizeUnit::Bytes, "##,###,###") << AtColumn{50}
         << ShortDateText(date, DateOrder::DayFirst, '/') << AtColumn{kAgeLead};
}

}  // namespace

void WriteReportHeading(TextWriter& report, CleanUpMode mode, const LanguageFile& language,
                        const std::vector<DriveFigures>& drives) {
  report << "FileBase Clean Up Commenced at " << TimeText(Now().time) << endLine << kSpacer;
  report << AtColumn{22} << '┌' << Repeat('─', 36) << '┐' << endLine;
  report << AtColumn{22}
         << (mode.testOnly ? "│ Clean up running in TEST mode Only │"
                           : "│  Clean up running in LIVE mode !!  │")
         << endLine;
  report << AtColumn{22} << '└' << Repeat('─', 36) << '┘' << endLine << kSpacer;

  constexpr int kFirstWarningLine = 538, kLastWarningLine = 554;
  report << AtColumn{32} << "*** WARNING ***" << endLine << kSpacer;
  for (int n = kFirstWarningLine; n <= kLastWarningLine; ++n) {
    report << language.WholeLine(n) << endLine;
  }
  report << kSpacer;

  for (const DriveFigures& drive : drives) WriteDriveLine(report, drive);
  report << kSpacer << kSpacer;
  report << "NOTES: 1 - Drive defined in Ezycom set up but does not exist on system" << endLine;
  report << "       2 - System returned invalid drive information" << endLine << kSpacer;
  report << "Area# Name              Filename           Size    Date     Age  Comment" << endLine;
  report << Repeat('─', 78) << endLine;
}

void WriteAreaHeading(TextWriter& report, int area, std::string_view name) {
  report << FormatUsing(area, "##### ") << RecordText(name) << endLine;
}

void BeginFileLine(TextWriter& report, const FileListHeaderRecord& file, Date date, int age) {
  WriteUpToAge(report, file, date);
  report << FormatFigure(Count(age), "  ####");
}

void WriteFailure(TextWriter& report, Disposal disposal, std::string_view path, CleanUpMode mode) {
  const std::string error = ", Error = " + PrintedNumber(DosErrorCode(disposal.error));
  switch (disposal.outcome) {
    case Disposal::CopyFailed:
      report << "  Copy fail" << endLine << "Could not copy file " << RecordText(path) << error
             << endLine;
      break;
    case Disposal::CopiedOnly:
      report << "  Delete fail" << endLine << RecordText(path)
             << "Copied to target directory but could not deleted original" << endLine;
      break;
    case Disposal::MarkFailed:
      report << "  Mark fail" << endLine << "Could not mark file " << RecordText(path)
             << (mode.deletes ? " deleted" : " offline") << error << endLine;
      break;
    default:
      report << "  Delete fail" << endLine << "Could not delete file " << RecordText(path) << error
             << endLine;
  }
}

void WriteInvalidDateLine(TextWriter& report, const FileListHeaderRecord& file, Date date) {
  WriteUpToAge(report, file, date);
  report << "  INVALID DATE" << endLine;
}

void WriteAreaTotals(TextWriter& report, Tally qualified, std::string_view downloadPath) {
  if (qualified.files == 0) {
    report << AtColumn{40} << "  ** No qualified files **" << endLine << kSpacer;
    return;
  }
  report << kSpacer << AtColumn{38} << Repeat('─', 26) << endLine << "Totals for this area ";
  if (Columns(downloadPath, 2, 1) == ":") report << "(Drive " << downloadPath.substr(0, 2) << "):";
  report << AtColumn{38}
         << FormatSizeUsing(qualified.kilobytes, SizeUnit::Kilobytes, "##,###,### KB, ")
         << FormatFigure(Count(qualified.files), "#,###") << " Files" << endLine;
  report << AtColumn{38} << Repeat('─', 26) << endLine << kSpacer;
}

void WriteRunTotals(TextWriter& report, CleanUpMode mode, const Tallies& run) {
  const auto& [processed, qualified] = run;
  const auto files = [](int64_t count) { return FormatFigure(Count(count), "###,###"); };
  const auto size = [](int64_t kilobytes) {
    return FormatSizeUsing(kilobytes, SizeUnit::Kilobytes, "##,###,###kb");
  };
  const double percent = processed.files == 0 ? 0 : 100.0 * qualified.files / processed.files;
  const std::pair<std::string_view, std::string> lines[] = {
      {"Total files processed", TrimLeft(files(processed.files))},
      {"Total size of processed files", TrimLeft(size(processed.kilobytes))},
      {"Total files qualified for clean up", files(qualified.files)},
      {"Total size of qualified redundant files", size(qualified.kilobytes)},
      {"% of total files that are redundant", TrimLeft(FormatRealUsing(percent, "###.##")) + '%'},
      {"Disk space in use for unprocessed files", size(processed.kilobytes - qualified.kilobytes)},
  };
  report << Repeat('─', 79) << endLine;
  for (const auto& [label, figure] : lines) report << Pad(label, 40) << ": " << figure << endLine;
  report << kSpacer << "The files listed " << (mode.testOnly ? "would have been " : "have been ")
         << (mode.deletes ? "DELETED" : "MOVED") << endLine;
}

}  // namespace misc
