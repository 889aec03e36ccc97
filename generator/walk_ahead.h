// The areas just ahead of the run, walked on other threads while the run writes what it has.
//
// A walk ahead keeps what it would have given the lists, in order, and writes the area's header
// file. One that meets anything the run would tell of, in a log or on the screen, or an error, is
// dropped, and the run walks that area itself when it comes to it; a header file that it could not
// write, the run writes again. So the run writes the same, in the same order, whether any area was
// walked ahead or none. Only a run that fails or is stopped may have written the header files of a
// few areas past the one where it stopped, each for that area as it stood.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "generator/record_pass.h"
#include "lib/dos/read_buffer.h"

namespace generator {

// What a walk gave its sink, to be given again to the run's own.
class KeptEntries final : public EntrySink {
 public:
  void ListEntry(std::string_view entry, const Tally& one, bool isNew) override;
  void Undescribed(const FileListHeaderRecord& file) override;
  // Drops the walk.
  void Remark() override;

  void GiveTo(EntrySink& sink) const;

 private:
  struct Entry {
    size_t end;  // in text_
    Tally one;
    bool isNew;
  };

  std::string text_;
  std::vector<Entry> entries_;
  std::vector<std::pair<size_t, FileListHeaderRecord>> undescribed_;  // before which entry
};

struct WalkedArea {
  AreaTotals figures;
  KeptEntries kept;
  bool headerDone = false;  // written, or not wanted
};

// Which areas the run takes, and which of those it lists, as it will decide when it gets there.
struct AreaChoice {
  std::function<bool(const Area&)> isWanted, isInLists;
};

class WalkAhead {
 public:
  // Walks nothing where the machine has no thread to spare, a debug log tells every step in
  // order, or a test counts the file operations.
  WalkAhead(Run& run, DayNumber today, AreaChoice choice);
  ~WalkAhead();

  WalkAhead(const WalkAhead&) = delete;
  WalkAhead& operator=(const WalkAhead&) = delete;

  // The walk of the area that the run has come to, if one was made of it as it now stands.
  std::optional<WalkedArea> Take(const Area& area, bool inLists);

 private:
  struct Slot {
    Area area;
    bool inLists;
    bool done = false;
    std::optional<WalkedArea> walked;
  };

  void Fill();
  void PopFront(std::unique_lock<std::mutex>& lock);
  void Walker(FileRecordPass& pass);
  std::optional<WalkedArea> Walk(FileRecordPass& pass, const Slot& slot) const;

  Run& run_;
  const AreaChoice choice_;

  // Only the run's own thread reads ahead in the area files.
  ReadBuffer areas_, paths_;
  int next_ = 1;
  bool endedAhead_ = false;

  std::mutex mutex_;
  std::condition_variable added_, walked_;
  std::deque<Slot> slots_;            // in area order; a walker keeps its slot while it walks
  int64_t popped_ = 0, claimed_ = 0;  // counted over the whole run
  bool stopping_ = false;
  std::vector<std::unique_ptr<FileRecordPass>> passes_;  // one for each walker
  std::vector<std::thread> walkers_;
};

}  // namespace generator
