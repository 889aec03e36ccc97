#include "generator/walk_ahead.h"

#include <algorithm>
#include <system_error>

#include "generator/area_header.h"
#include "platform/seam.h"
#include "platform/threads.h"

namespace generator {
namespace {

// Enough to keep the run's own thread, which writes, from waiting for the walks. One alone would
// take as long as the run's own walk, so there are at least two, even on a machine of two threads.
constexpr int kMostWalkers = 4;
constexpr size_t kSlotsEachWalker = 2;

// A larger area is left to the run, so that the walks ahead hold little memory at any size: one of
// more records, or one whose entries come to more, as long descriptions may.
constexpr int64_t kLongestWalk = 2048 * int64_t{sizeof(FileListHeaderRecord)};
constexpr size_t kMostEntryBytes = 256 * 1024;

// Thrown by the sink when the walk would tell of something, or hold too much.
struct Unsettled {};

bool IsSameArea(const Area& one, const Area& other) {
  return one.number == other.number && BytesOf(one.record) == BytesOf(other.record) &&
         BytesOf(one.path) == BytesOf(other.path);
}

int WalkerCount(const Run& run) {
  if (run.debug.IsOn() || seam.WantsOneThread()) return 0;
  const int threads = UsableThreads();
  return threads > 1 ? std::min(threads, kMostWalkers) : 0;
}

}  // namespace

void KeptEntries::ListEntry(std::string_view entry, const Tally& one, bool isNew) {
  if (text_.size() + entry.size() > kMostEntryBytes) throw Unsettled{};
  text_ += entry;
  entries_.push_back({text_.size(), one, isNew});
}

void KeptEntries::Undescribed(const FileListHeaderRecord& file) {
  undescribed_.emplace_back(entries_.size(), file);
}

void KeptEntries::Remark() { throw Unsettled{}; }

void KeptEntries::GiveTo(EntrySink& sink) const {
  auto undescribed = undescribed_.begin();
  const auto giveUndescribed = [&](size_t before) {
    for (; undescribed != undescribed_.end() && undescribed->first == before; ++undescribed) {
      sink.Undescribed(undescribed->second);
    }
  };
  size_t start = 0;
  for (size_t n = 0; n < entries_.size(); ++n) {
    giveUndescribed(n);
    const Entry& entry = entries_[n];
    sink.ListEntry(std::string_view(text_).substr(start, entry.end - start), entry.one,
                   entry.isNew);
    start = entry.end;
  }
  giveUndescribed(entries_.size());
}

WalkAhead::WalkAhead(Run& run, DayNumber today, AreaChoice choice)
    : run_(run), choice_(std::move(choice)), areas_(run.areas), paths_(run.areaPaths) {
  const int count = WalkerCount(run);
  try {
    // Made here, so that a walker's thread has nothing left to fail at.
    passes_.reserve(count);
    walkers_.reserve(count);
    while (std::ssize(passes_) < count)
      passes_.push_back(std::make_unique<FileRecordPass>(run, today));
    for (const auto& pass : passes_) {
      walkers_.push_back(StartWorkerThread([this, &pass = *pass] { Walker(pass); }));
    }
  } catch (const std::system_error&) {
    // The system has no more threads to give: the run does with those it has, or with none.
  } catch (const std::bad_alloc&) {
    // Nor memory for them.
  }
}

WalkAhead::~WalkAhead() {
  {
    const std::scoped_lock hold(mutex_);
    stopping_ = true;
  }
  added_.notify_all();
  for (std::thread& walker : walkers_) walker.join();
}

std::optional<WalkedArea> WalkAhead::Take(const Area& area, bool inLists) {
  if (walkers_.empty()) return std::nullopt;
  Fill();
  std::unique_lock lock(mutex_);
  // The run passed over the areas before this one, or read them otherwise than we did.
  while (!slots_.empty() && slots_.front().area.number < area.number) PopFront(lock);
  std::optional<WalkedArea> walked;
  if (!slots_.empty() && slots_.front().area.number == area.number) {
    const Slot& slot = slots_.front();
    if (IsSameArea(slot.area, area) && slot.inLists == inLists) {
      walked_.wait(lock, [&slot] { return slot.done; });
      walked = std::move(slots_.front().walked);
    }
    PopFront(lock);
  }
  return walked;
}

// Reads ahead in the area files until each walker has work in hand. A record that cannot be read
// ends the reading ahead: the run will meet it itself.
void WalkAhead::Fill() {
  const size_t wanted = kSlotsEachWalker * walkers_.size();
  while (!endedAhead_ && next_ <= run_.areaCount) {
    {
      const std::scoped_lock hold(mutex_);
      if (slots_.size() >= wanted) return;
    }
    Area area{next_++};
    if (Failed(areas_.ReadAt(area.number, area.record)) ||
        Failed(paths_.ReadAt(area.number, area.path))) {
      endedAhead_ = true;
      return;
    }
    if (!choice_.isWanted(area)) continue;
    {
      const std::scoped_lock hold(mutex_);
      slots_.push_back({area, choice_.isInLists(area)});
    }
    added_.notify_one();
  }
}

// A slot under walk is waited for: the walker still holds it.
void WalkAhead::PopFront(std::unique_lock<std::mutex>& lock) {
  const Slot& front = slots_.front();
  if (claimed_ > popped_) walked_.wait(lock, [&front] { return front.done; });
  slots_.pop_front();
  claimed_ = std::max(claimed_, ++popped_);
}

void WalkAhead::Walker(FileRecordPass& pass) {
  std::unique_lock lock(mutex_);
  for (;;) {
    added_.wait(lock, [this] { return stopping_ || claimed_ - popped_ < std::ssize(slots_); });
    if (stopping_) return;
    Slot& slot = slots_[claimed_++ - popped_];
    lock.unlock();
    std::optional<WalkedArea> walked = Walk(pass, slot);
    lock.lock();
    slot.walked = std::move(walked);
    slot.done = true;
    walked_.notify_all();
  }
}

std::optional<WalkedArea> WalkAhead::Walk(FileRecordPass& pass, const Slot& slot) const {
  try {
    WalkedArea walked;
    const int number = slot.area.number;
    const auto headers = OpenFile(FileAreaHeaderName(run_.fileBasePath, number), Access::Read);
    if (!headers || headers->LengthAtOpen() > kLongestWalk) return std::nullopt;
    if (slot.inLists) {
      const auto descriptions =
          OpenFile(FileTextStoreName(run_.fileBasePath, number), Access::Read);
      if (!descriptions) return std::nullopt;
      walked.figures = pass.CountAndList(*headers, *descriptions, walked.kept);
    } else {
      walked.figures = pass.Count(*headers, walked.kept);
    }
    walked.headerDone = !WantsHeaderFile(run_, slot.area) ||
                        WriteAreaHeaderFileQuietly(run_, slot.area, walked.figures);
    return walked;
  } catch (...) {
    // Whatever it was, the run meets it again in the same place, and deals with it there.
    return std::nullopt;
  }
}

}  // namespace generator
