#include "platform/directory_index.h"

#include <dirent.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "platform/code_page.h"
#include "platform/native_path.h"
#include "platform/seam.h"

namespace {

// A folder is simply read again for its first few look-ups. One that is asked more often is
// watched, and its index is then kept up to date from the kernel's reports. Time stamps alone would
// not do: they cannot tell our own change from another program's in the same instant.
constexpr int kScansBeforeWatching = 8;

// So that a walk over a whole file base does not leave all its names in memory.
constexpr size_t kMostIndexes = 16;

// The entries of a folder that are one name but for case, in byte order. Most names have one
// spelling only, which is kept without a list of its own: a folder is indexed name by name.
class SpellingList {
 public:
  bool IsEmpty() const { return first_.empty(); }
  const std::string& First() const { return first_; }
  bool Holds(const std::string& name) const {
    return name == first_ || std::ranges::binary_search(more_, name);
  }

  std::vector<std::string> All() const {
    std::vector<std::string> all;
    all.reserve(1 + more_.size());
    all.push_back(first_);
    all.insert(all.end(), more_.begin(), more_.end());
    return all;
  }

  void Insert(const std::string& name) {
    if (IsEmpty()) {
      first_ = name;
    } else if (name < first_) {
      more_.insert(more_.begin(), std::exchange(first_, name));
    } else if (const auto place = std::ranges::lower_bound(more_, name);
               name != first_ && (place == more_.end() || *place != name)) {
      more_.insert(place, name);
    }
  }

  void Erase(const std::string& name) {
    if (name != first_) {
      std::erase(more_, name);
    } else if (more_.empty()) {
      first_.clear();
    } else {
      first_ = std::move(more_.front());
      more_.erase(more_.begin());
    }
  }

 private:
  std::string first_;  // empty in a list of none: no entry has an empty name
  std::vector<std::string> more_;
};

struct Index {
  std::string folder;  // as it was asked for when it came to be watched
  std::unordered_map<std::string, SpellingList> spellings;
  int scans = 0;
  int watch = -1;
  int64_t lastUse = 0;
  struct stat seen = {};
  bool changeReported = false;

  void Add(const std::string& name) { spellings[FoldedName(name)].Insert(name); }

  void Remove(const std::string& name) {
    const auto entry = spellings.find(FoldedName(name));
    if (entry == spellings.end()) return;
    entry->second.Erase(name);
    if (entry->second.IsEmpty()) spellings.erase(entry);
  }
};

// By device and inode, so that a folder reached under two names has one index.
std::map<std::pair<dev_t, ino_t>, Index> indexes;
std::unordered_map<int, Index*> watched;
std::unordered_set<std::string> watchedFolders;  // as they were asked for
int reports = -1;

void Unwatch(Index& index) {
  watchedFolders.erase(index.folder);
  index.folder.clear();
  index.watch = -1;
}

// The reports that the kernel kept are not all had, so no index can be trusted to be whole: each
// folder is read afresh when next asked after.
void LoseReports() {
  for (auto& [watch, index] : watched) Unwatch(*index);
  watched.clear();
}

void TakeReport(const inotify_event& event, const char* name) {
  if (event.mask & IN_Q_OVERFLOW) LoseReports();
  const auto entry = watched.find(event.wd);
  if (entry == watched.end()) return;
  Index& index = *entry->second;
  index.changeReported = true;
  if (event.mask & (IN_CREATE | IN_MOVED_TO)) index.Add(name);
  if (event.mask & (IN_DELETE | IN_MOVED_FROM)) index.Remove(name);
  if (event.mask & IN_IGNORED) {
    Unwatch(index);
    watched.erase(entry);
  }
}

void TakeReports() {
  // A read gives as many reports as fit, so one that left room for another emptied the queue.
  constexpr ssize_t kLargestReport = sizeof(inotify_event) + NAME_MAX + 1;
  char buffer[4096];
  ssize_t count = sizeof buffer;
  while (reports >= 0 && count > ssize_t{sizeof buffer} - kLargestReport &&
         (count = read(reports, buffer, sizeof buffer)) > 0) {
    inotify_event event;
    for (ssize_t at = 0; at < count; at += sizeof event + event.len) {
      std::memcpy(&event, buffer + at, sizeof event);
      TakeReport(event, buffer + at + sizeof event);
    }
  }
  if (count < 0 && errno != EAGAIN) LoseReports();
}

void Watch(const std::string& folder, Index& index) {
  if (reports < 0) reports = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  index.watch = inotify_add_watch(reports, folder.c_str(), IN_CREATE | IN_DELETE | IN_MOVE);
  if (index.watch < 0) return;
  watched[index.watch] = &index;
  index.folder = folder;
  watchedFolders.insert(folder);
}

Index& IndexOf(const struct stat& folder) {
  static int64_t uses = 0;
  Index& index = indexes[{folder.st_dev, folder.st_ino}];
  index.lastUse = ++uses;
  if (indexes.size() > kMostIndexes) {
    const auto stalest =
        std::ranges::min_element(indexes, {}, [](const auto& each) { return each.second.lastUse; });
    if (watched.erase(stalest->second.watch)) {
      inotify_rm_watch(reports, stalest->second.watch);
      Unwatch(stalest->second);
    }
    indexes.erase(stalest);
  }
  return index;
}

// None when the folder is not there; an error when we cannot tell.
Result<const Index*> CurrentIndex(const std::string& folder) {
  struct stat status;
  if (stat(folder.c_str(), &status) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return nullptr;
    return LastSystemError();
  }
  TakeReports();
  Index& index = IndexOf(status);
  // What another machine does to a network folder is not reported, but shows in the time stamp.
  const bool changedUnreported =
      !index.changeReported && (status.st_mtim.tv_sec != index.seen.st_mtim.tv_sec ||
                                status.st_mtim.tv_nsec != index.seen.st_mtim.tv_nsec);
  if (index.watch < 0 || changedUnreported) {
    // It is the first watch that is dear; further ones cost less than a scan.
    if (index.watch < 0 && (++index.scans > kScansBeforeWatching || !watched.empty())) {
      Watch(folder, index);
    }
    index.spellings.clear();
    const auto names = ListFolder(folder);
    if (!names) {
      // Half an index would answer "not there" for the names it missed: scan afresh next time.
      index.seen = {};
      index.changeReported = false;
      return names.Error();
    }
    // Room for them all at once, rather than growing by rehashing as they come.
    index.spellings.reserve(names->size());
    for (const std::string& name : *names) index.Add(name);
  }
  index.seen = status;
  index.changeReported = false;
  return &index;
}

}  // namespace

std::string FoldedName(const std::string& nativeName) {
  // Most names are plain ASCII, the same in UTF-8 and in the code page, and are looked up by the
  // hundred in each folder.
  if (std::ranges::none_of(nativeName, [](char c) { return c & 0x80; })) {
    return FileNameCase(nativeName);
  }
  // A name that is not UTF-8 was most likely written by an emulator, in the code page itself.
  return FileNameCase(FromUtf8Exactly(nativeName).value_or(nativeName));
}

namespace {

// None when the folder itself is not there.
Result<std::optional<std::vector<std::string>>> SpellingsIfFolder(const std::string& folder,
                                                                  const std::string& nativeName) {
  const auto index = CurrentIndex(folder);
  if (!index) return index.Error();
  if (!*index) return std::optional<std::vector<std::string>>();
  const auto entry = (*index)->spellings.find(FoldedName(nativeName));
  return std::optional((entry == (*index)->spellings.end()) ? std::vector<std::string>()
                                                            : entry->second.All());
}

bool IsNotThere(int error) { return error == ENOENT || error == ENOTDIR; }

}  // namespace

std::vector<std::string> Spellings(const std::string& folder, const std::string& nativeName) {
  const auto names = SpellingsIfFolder(folder, nativeName);
  return names && *names ? **names : std::vector<std::string>();
}

Result<std::optional<std::string>> FindEntry(const std::string& folder,
                                             const std::string& nativeName) {
  struct stat status;
  if (lstat((folder + '/' + nativeName).c_str(), &status) == 0) return std::optional(nativeName);
  if (!IsNotThere(errno)) return LastSystemError();
  const OtherSpelling other = LookUpOtherSpelling(folder, nativeName);
  if (Failed(other.error)) return other.error;
  return other.entry;
}

OtherSpelling LookUpOtherSpelling(const std::string& folder, const std::string& nativeName) {
  // The usual spelling needs no scan, and is found also in a folder that we may not list.
  struct stat status;
  const std::string capitals = ToUtf8(FoldedName(nativeName));
  if (capitals != nativeName) {
    if (lstat((folder + '/' + capitals).c_str(), &status) == 0)
      return {.folderIsThere = true, .entry = capitals};
    if (!IsNotThere(errno)) return {.error = LastSystemError()};
  }
  const auto names = SpellingsIfFolder(folder, nativeName);
  if (!names) return {.error = names.Error()};
  if (!*names) return {};
  return {.folderIsThere = true,
          .entry = (*names)->empty() ? std::nullopt : std::optional((*names)->front())};
}

std::optional<Result<std::optional<std::string>>> FindInWatchedFolder(
    const std::string& folder, const std::string& nativeName) {
  if (!watchedFolders.contains(folder)) return std::nullopt;
  const auto index = CurrentIndex(folder);
  using Entry = Result<std::optional<std::string>>;
  if (!index) return Entry(index.Error());
  if (!*index) return std::nullopt;
  const auto entry = (*index)->spellings.find(FoldedName(nativeName));
  if (entry == (*index)->spellings.end()) return Entry(std::optional<std::string>());
  const SpellingList& names = entry->second;
  return Entry(names.Holds(nativeName) ? nativeName : names.First());
}

Result<std::vector<std::string>> ListFolder(const std::string& folder) {
  // The DOS name is worked out only for a test that is watching, as scans come by the thousand.
  if (seam.beforeFileOperation) {
    if (DosError error = seam.Fault(FileOperation::DirRead, ToDosPath(folder)); Failed(error)) {
      return error;
    }
  }
  std::vector<std::string> names;
  DIR* directory = opendir(folder.c_str());
  if (!directory) return LastSystemError();
  for (;;) {
    errno = 0;
    const dirent* entry = readdir(directory);
    if (!entry) break;
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  const DosError error = errno == 0 ? DosError::None : LastSystemError();
  closedir(directory);
  if (Failed(error)) return error;
  return names;
}

void LetWatchesGo() {
  for (auto& [watch, index] : watched) {
    inotify_rm_watch(reports, watch);
    Unwatch(*index);
  }
  watched.clear();
  // A folder is watched again only once it is asked after as often as at first.
  for (auto& [folder, index] : indexes) index.scans = 0;
}

void ForgetFolders() {
  watched.clear();
  watchedFolders.clear();
  indexes.clear();
  if (reports >= 0) close(reports);
  reports = -1;
}
