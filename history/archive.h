// The three history files, held for one run.
//
// A run counts once its index record is there, so that is written last. What a killed run left
// behind is dealt with by the next:
//   - A partial record at a file's end is overwritten, and so are today's records when the index
//     has no run of today.
//   - Whole records of an earlier day always stay. Their figures are true, and nothing tells them
//     from old history whose index was lost. The links lead past them.
#pragma once

#include "lib/dos/transaction.h"
#include "lib/suite/history_files.h"
#include "platform/clock.h"

namespace history {

class Archive {
 public:
  // Creates the files that are missing, and keeps other writers out. Changes none.
  Archive(std::string_view productDir, Date today);

  // False when today has been recorded already.
  bool RunOncePerDayCheck() const;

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
  LinkedBlock LinkMsgBaseHistory(int64_t slots) const;

  int32_t today_;
  HistoryFile blocks_, index_, runs_;
};

}  // namespace history
