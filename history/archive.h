// The three history files, held for one run.
//
// A run writes its block, then the links to it, then its caller record, and its index record last.
// So a run counts once its caller record is there: all that it cannot do without is written, and
// only the index record can be missing, which is also what a deleted index looks like. Today is
// recorded when the caller history or the index ends with it: a run without slots leaves no block
// to tell, and the blocks may be gone. What a killed run left behind is dealt with by the next:
//   - A partial record at a file's end is overwritten, and so are today's block records when
//     neither the caller history nor the index has a run of today.
//   - Whole records of an earlier day always stay. Their figures are true, and nothing tells them
//     from old history whose index was lost. The links lead past a block that has no caller
//     record.
#pragma once

#include "lib/dos/transaction.h"
#include "lib/suite/history_files.h"
#include "platform/clock.h"

namespace history {

class Archive {
 public:
  // Creates the files that are missing, and keeps other writers out. Changes none.
  Archive(std::string_view productDir, Date today);

  // False when today has been recorded already: when the caller history or the index ends with it.
  bool RunOncePerDayCheck() const;

  // For a run of today that was stopped before its index record, or whose index has been deleted
  // since: writes the index record that it lacks. It is the same day, not another.
  void IndexTodaysRun();

  void Append(const std::vector<MsgBaseHistoryRecord>& block, const CallerHistoryRecord& run,
              Transaction& writes);

  void Close();

 private:
  struct HistoryFile {
    File file;
    int64_t kept;  // the records that stay; this run's follow them
  };

  template <Record T>
  static HistoryFile Open(std::string_view productDir, std::string_view name);

  template <Record T>
  bool EndsWithToday(const HistoryFile& history, CallSite site) const;

  template <Record T>
  static void AppendTo(HistoryFile& history, const std::vector<T>& records, CallSite site,
                       Transaction& writes);

  // The previous run's block, from record `first` on, with its links to this run's.
  struct LinkedBlock {
    int64_t first = 0;
    std::vector<MsgBaseHistoryRecord> records;
  };

  int64_t PreviousBlockStart() const;
  int32_t LastRunDate() const;
  LinkedBlock LinkMsgBaseHistory(int64_t slots) const;

  int32_t today_;
  HistoryFile blocks_, index_, runs_;
  bool recordedToday_;
};

}  // namespace history
