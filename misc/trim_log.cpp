// TRIM: shortens the log to the runs of the last days.
#include <algorithm>

#include "misc/common.h"
#include "misc/functions.h"
#include "platform/file_system.h"
#include "platform/replacement.h"

namespace misc {
namespace {

DayNumber HeadingDay(std::string_view heading) {
  constexpr std::string_view kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";
  const size_t position = kMonths.find(Columns(heading, 17, 3)) + 1;  // not found: January
  return DateToDays(ZeroPadded(position / 3 + 1, 2)
                        .append(Columns(heading, 14, 2))
                        .append(Columns(heading, 21, 4)));
}

struct Trimmed {
  int64_t read, kept;
};

// Nothing may be logged in here: log writers wait for the replacement, and that includes us.
Trimmed DropRunsBefore(int64_t firstDay, const std::string& path) {
  // Begun before the reading, so that no other program's line falls between the two.
  auto replacement = Replacement::Begin(path, "Orvanta.$$$");
  CheckPath(replacement.Error(), path);
  Lines lines = LoadLinesOrFail(path);
  const int64_t read = lines.size();

  const auto beginsRecentRun = [firstDay](const std::string& line) {
    return line.starts_with("-----") && HeadingDay(line) >= firstDay;
  };
  lines.erase(lines.begin(), std::ranges::find_if(lines, beginsRecentRun));
  CheckPath(replacement->Content().WriteString(ArrayToBuffer(lines)), path);
  CheckPath(replacement->Commit(), path);

  const auto counts = [](const std::string& line) { return !line.starts_with(' '); };
  return {read, std::ranges::count_if(lines, counts)};
}

}  // namespace

void TrimLog(const Job& job) {
  if (IsMissing(job.log.path)) EndWith("■ Cannot find log file to trim!");
  job.log.WriteLogLine("■ TRIM: Start trimming Orvanta Log file");
  const int64_t days = WholeValue(Columns(job.commandLine.words, 6));
  PrintLine("Trimming ORVANTA.LOG to" + PrintedNumber(days) + "days or less..");

  const Trimmed lines = DropRunsBefore(DateToDays(Today()) - days, job.log.path);
  constexpr int kClosingLines = 2;
  job.log.WriteLogLine(
      "■ TRIM: " + TrimLeft(FormatUsing(lines.read, "##### lines read, ", Overflow::Widen)) +
      TrimLeft(FormatUsing(lines.kept + kClosingLines, "###### lines written", Overflow::Widen)));
  job.log.WriteLogLine("■ TRIM: Log file successfully trimmed");
}

}  // namespace misc
