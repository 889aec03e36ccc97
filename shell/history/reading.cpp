/*
 * Reads the runs and one area's month from the history files. LoadRuns takes its file whole.
 * ReadAreaDays goes in three steps to avoid that: the index gives the record where the month
 * begins, a scan from there finds the area's first slot, and the chain of links leads from that
 * slot to the area's later ones. Records are numbered from 1.
 */
#include "shell/history/reading.h"

#include "lib/dos/read_buffer.h"

namespace shell {
namespace {

// An impossible date counts as not after, so a record with one does not end a scan.
bool IsAfter(CalendarMonth month, const MsgBaseHistoryRecord& record) {
  const auto date = RecordedDate(record.date);
  return date && MonthOf(*date) > month;
}

// Where the block of the month's first run begins.
std::optional<int64_t> FindMonth(std::string_view productDir, CalendarMonth month) {
  const auto index = OpenHistoryFile(productDir, kMsgBaseIndexFile, CallSite{296});
  if (!index) return std::nullopt;
  const int64_t count = WholeRecordCount<MsgBaseIndexRecord>(*index);
  for (const auto& entry : ReadRecordRange<MsgBaseIndexRecord>(*index, 1, count, {})) {
    // An entry that points to no record is passed over, and a later one of the same month may
    // still serve.
    if (DayIn(month, entry.date) && entry.firstRecord > 0) return entry.firstRecord;
  }
  return std::nullopt;
}

// A slot that was added during the month is in a later block than the first.
std::optional<ChainLink> FindArea(const File& file, int64_t count, int64_t first, int64_t area,
                                  CalendarMonth month) {
  ReadBuffer buffer(file);
  // The link carries both the number and the record read there, so the one returned is ready for
  // following the chain. The scan ends at the first record of a later month, which keeps it short
  // for an area that is not there.
  for (ChainLink link{first}; link.number <= count; ++link.number) {
    Check(buffer.ReadAt(link.number, link.record), file);
    if (IsAfter(month, link.record)) break;
    if (link.record.areaNumber == area) return link;
  }
  return std::nullopt;
}

}  // namespace

std::optional<File> OpenHistoryFile(std::string_view productDir, std::string_view name,
                                    CallSite site) {
  auto file =
      OpenUnlessMissing(JoinPath(productDir, name), site, {Quoted(productDir), std::string(name)});
  if (file) file->label.directory = productDir;
  return file;
}

Runs LoadRuns(std::string_view productDir, CallSite open, CallSite read) {
  const auto file = OpenHistoryFile(productDir, kCallerHistoryFile, open);
  // The viewers take no runs to mean no history, and say so on the screen.
  if (!file) return {};
  return ReadRecordRange<CallerHistoryRecord>(*file, 1,
                                              WholeRecordCount<CallerHistoryRecord>(*file), read);
}

std::variant<AreaDays, NoAreaDays> ReadAreaDays(std::string_view productDir, int64_t area,
                                                CalendarMonth month) {
  // MonthNotFound means that the index has no usable entry for the month; AreaNotFound, that the
  // month is indexed but the area has no slot in it or the history file is missing.
  const auto first = FindMonth(productDir, month);
  if (!first) return NoAreaDays::MonthNotFound;

  const auto file = OpenHistoryFile(productDir, kMsgBaseHistoryFile, CallSite{323});
  if (!file) return NoAreaDays::AreaNotFound;
  const int64_t count = WholeRecordCount<MsgBaseHistoryRecord>(*file);
  auto link = FindArea(*file, count, *first, area, month);
  if (!link) return NoAreaDays::AreaNotFound;

  AreaDays days;
  while (link && !IsAfter(month, link->record)) {
    // A slot dated outside the month is left out, but its link is still followed. If a day comes
    // up twice the later slot replaces the earlier, the reverse of RunsOfMonth.
    if (const auto day = DayIn(month, link->record.date)) days[*day] = link->record;
    link = NextInChain(*file, count, *link, CallSite{363});
  }
  return days;
}

}  // namespace shell
