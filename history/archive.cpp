#include "history/archive.h"

#include "lib/text/dates.h"
#include "lib/ui/console.h"

namespace history {
namespace {

constexpr CallSite kReadLastSlot{153}, kReadLastIndex{340}, kReadLastRun{344}, kReadBlock{350};

// The host counts its slots in 16 bits.
constexpr int64_t kMostSlots = UINT16_MAX;

}  // namespace

template <Record T>
Archive::HistoryFile Archive::Open(std::string_view productDir, std::string_view name) {
  // Creating must never empty a file that another run has made in the meantime.
  const std::string path = JoinPath(productDir, name);
  const CallSite site{IsMissing(path) ? 136 : 144};
  File file = Labelled(OpenOrCreateFile(path, Sharing::DenyWrite), site,
                       {Quoted(productDir), std::string(name)});
  const int64_t count = WholeRecordCount<T>(file);
  return {std::move(file), count};
}

template <Record T>
bool Archive::EndsWithToday(const HistoryFile& history, CallSite site) const {
  return history.kept > 0 && ReadOrFail<T>(history.file, history.kept, site).date == today_;
}

template <Record T>
void Archive::AppendTo(HistoryFile& history, const std::vector<T>& records, CallSite site,
                       Transaction& writes) {
  writes.CutOff(history.file, history.kept * int64_t{sizeof(T)}, site);
  writes.WriteRecords(history.file, history.kept + 1, records, site);
}

Archive::Archive(std::string_view productDir, Date today)
    : today_(ShortDecimalDate(today)),
      blocks_(Open<MsgBaseHistoryRecord>(productDir, kMsgBaseHistoryFile)),
      index_(Open<MsgBaseIndexRecord>(productDir, kMsgBaseIndexFile)),
      runs_(Open<CallerHistoryRecord>(productDir, kCallerHistoryFile)),
      recordedToday_(EndsWithToday<CallerHistoryRecord>(runs_, kReadLastRun) ||
                     EndsWithToday<MsgBaseIndexRecord>(index_, kReadLastIndex)) {
  if (recordedToday_) return;
  // Then today's slots at the end are a killed run's, and this run writes them again.
  while (EndsWithToday<MsgBaseHistoryRecord>(blocks_, kReadLastSlot)) --blocks_.kept;
}

bool Archive::RunOncePerDayCheck() const { return !recordedToday_; }

void Archive::IndexTodaysRun() {
  if (EndsWithToday<MsgBaseIndexRecord>(index_, kReadLastIndex) ||
      !EndsWithToday<CallerHistoryRecord>(runs_, kReadLastRun)) {
    return;
  }
  const int64_t slots =
      ReadOrFail<CallerHistoryRecord>(runs_.file, runs_.kept, kReadLastRun).areaSlots;
  const int64_t first = blocks_.kept - slots + 1;
  if (slots < 0 || first < 1) return;
  // A run without slots has no block to find: its index record points past the last one.
  if (slots > 0) {
    const auto start = ReadOrFail<MsgBaseHistoryRecord>(blocks_.file, first, kReadBlock);
    if (start.areaNumber != 1 || start.date != today_) return;
  }
  Transaction writes;
  AppendTo(
      index_,
      std::vector{MsgBaseIndexRecord{.firstRecord = static_cast<int32_t>(first), .date = today_}},
      CallSite{331}, writes);
  writes.Commit();
}

void Archive::Append(const std::vector<MsgBaseHistoryRecord>& block, const CallerHistoryRecord& run,
                     Transaction& writes) {
  const MsgBaseIndexRecord entry{.firstRecord = static_cast<int32_t>(blocks_.kept + 1),
                                 .date = today_};
  // Everything is read before the first write, so that a file that cannot be read leaves nothing to
  // take back.
  const LinkedBlock linked =
      index_.kept > 0 && runs_.kept > 0 ? LinkMsgBaseHistory(block.size()) : LinkedBlock{};
  AppendTo(blocks_, block, CallSite{178}, writes);
  if (!linked.records.empty()) {
    writes.WriteRecords(blocks_.file, linked.first, linked.records, CallSite{355});
  }
  AppendTo(runs_, std::vector{run}, CallSite{314}, writes);
  AppendTo(index_, std::vector{entry}, CallSite{331}, writes);
}

void Archive::Close() {
  for (HistoryFile* history : {&blocks_, &index_, &runs_}) CloseOrFail(history->file);
}

// The block of the last index record, or 0 when it is not there.
int64_t Archive::PreviousBlockStart() const {
  const int64_t indexed =
      ReadOrFail<MsgBaseIndexRecord>(index_.file, index_.kept, kReadLastIndex).firstRecord;
  if (indexed < 1 || indexed > blocks_.kept) return 0;

  // A killed run's block is never linked onwards. So when the chain goes on for more than one
  // block, it is the index that is behind, as after a restore, and those days must not be passed
  // by. One block more is a run that lacks only its index record when the last caller record is
  // of its day; else it is a killed run's.
  ChainLink last{indexed, ReadOrFail<MsgBaseHistoryRecord>(blocks_.file, indexed, kReadBlock)};
  int laterBlocks = 0;
  for (; const auto next = NextInChain(blocks_.file, blocks_.kept, last, kReadBlock);
       ++laterBlocks) {
    last = *next;
  }
  return laterBlocks > 1 || last.record.date == LastRunDate() ? last.number : indexed;
}

int32_t Archive::LastRunDate() const {
  return ReadOrFail<CallerHistoryRecord>(runs_.file, runs_.kept, kReadLastRun).date;
}

Archive::LinkedBlock Archive::LinkMsgBaseHistory(int64_t slots) const {
  PrintMessageAt("■ Link Message base history ..", 4, 1, LightGrey);
  const int64_t first = PreviousBlockStart();
  if (first == 0) return {};

  // The last record of ORVANTA.HIS may be a killed run's, so its slot count says nothing of this
  // block. A record belongs to it when it holds the slot of its place; strays start again from 1.
  auto records = ReadRecordRange<MsgBaseHistoryRecord>(
      blocks_.file, first, std::min(blocks_.kept - first + 1, kMostSlots), kReadBlock);
  int64_t lastSlot = 0;
  for (int64_t slot = 1; slot <= std::ssize(records); ++slot) {
    MsgBaseHistoryRecord& record = records[slot - 1];
    if (record.areaNumber != slot) continue;
    record.nextRecord = slot <= slots ? blocks_.kept + slot : 0;
    lastSlot = slot;
  }
  records.resize(lastSlot);
  return {first, std::move(records)};
}

}  // namespace history
