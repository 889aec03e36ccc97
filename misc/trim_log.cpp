// TRIM: shortens the log to the runs of the last days.
#include <memory>

#include "misc/common.h"
#include "misc/functions.h"
#include "misc/recent_runs.h"
#include "platform/file_system.h"
#include "platform/replacement.h"

namespace misc {
namespace {

struct Trimmed {
  int64_t read, kept;
};

// Nothing may be logged in here: log writers wait for the replacement, and that includes us.
Trimmed DropRunsBefore(int64_t firstDay, const std::string& path) {
  // Begun before the reading, so that no other program's line falls between the two.
  auto replacement = Replacement::Begin(path, "Orvanta.$$$");
  CheckPath(replacement.Error(), replacement.FailedPath());
  const File log = Labelled(OpenFile(path, Access::Read), {}, LabelOf(path));

  RecentRuns runs(firstDay);
  const auto writeKept = [&] {
    CheckPath(replacement->Content().WriteString(runs.Kept()), path);
    runs.Kept().clear();
  };
  constexpr size_t kPiece = 64 * 1024;
  const auto buffer = std::make_unique_for_overwrite<char[]>(kPiece);
  for (int64_t offset = 0;; offset += kPiece) {
    const auto count = log.ReadUpTo(offset, {buffer.get(), kPiece});
    Check(count.Error(), log);
    runs.Take({buffer.get(), *count});
    if (runs.Kept().size() >= kPiece) writeKept();
    if (*count < kPiece) break;  // only the end gives less
  }
  runs.End();
  writeKept();
  CheckPath(replacement->Commit(), path);
  return {runs.LinesRead(), runs.LinesKept()};
}

}  // namespace

void TrimLog(const Job& job) {
  if (!FileExists(job.log.path)) EndWith("■ Cannot find log file to trim!");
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
