// The lists that callers download: all files, new files, and up to six for groups of areas.
#pragma once

#include <algorithm>
#include <ranges>
#include <span>
#include <vector>

#include "generator/area.h"
#include "generator/run.h"

namespace generator {

class FileLists {
 public:
  // Creates the lists, unless they are switched off.
  explicit FileLists(Run& run);

  bool ArePrepared() const { return prepared_; }

  // These three write to each list that admits the area.
  void BeginArea(const Area& area);
  // Between BeginArea and EndArea, around the area's entries: which lists take them is worked out
  // once for the area. `listed` is what all the area's entries add up to; only the new ones are
  // added up as they come.
  void BeginEntries() {
    takesAny_.clear();
    takesNew_.clear();
    for (FileList& list : lists_) {
      if (!list.admitsArea) continue;
      takesNew_.push_back(&list);
      if (list.kind != Kind::NewFiles) takesAny_.push_back(&list);
    }
    listedNew_ = {};
  }
  void EndEntries(const Tally& listed) {
    for (FileList* list : takesNew_)
      list->inArea += list->kind == Kind::NewFiles ? listedNew_ : listed;
  }
  // `put` puts the entry where it is told, in at most `most` bytes, and gives where it ends. It
  // goes straight into the first list that takes it, and is copied from there into the others.
  // Made part of its caller's loop, which calls it for every file: without it the walk's listing
  // takes about a fifth more instructions.
  template <class Put>
  [[gnu::always_inline]] void WriteListEntry(size_t most, Put put, const FileListHeaderRecord& file,
                                             bool isNew) {
    const std::vector<FileList*>& takers = isNew ? takesNew_ : takesAny_;
    if (takers.empty()) return;
    if (isNew) listedNew_ += {1, KilobytesOf(file), file.downloads};
    TextWriter& first = takers.front()->text;
    char* const start = first.Room(most);
    char* const end = put(start);
    for (FileList* list : std::span(takers).subspan(1)) list->text << std::string_view(start, end);
    // Only now, as it may move what is in the first list's buffer.
    first.KeepUpTo(end);
  }
  void EndArea(const AreaTotals& figures);

  // Closes the lists too.
  void ListFooterPass(const RunTotals& totals);

 private:
  enum class Kind { AllFiles, NewFiles, Group };

  struct FileList {
    Kind kind;
    std::string title;
    std::string name;
    std::string groupLetters;
    TextWriter text;
    bool admitsArea = false;
    Tally inArea, inAll;  // of the entries written
    int64_t areasWithEntries = 0, areasShown = 0;
  };

  // The warning names the list in its own words.
  void Prepare(Kind kind, const std::string& title, std::string_view inWarning,
               const PaddedText<12>& name, const PaddedText<26>& letters);
  bool IsTaken(const std::string& name) const;
  TextWriter CreateList(const std::string& path);
  // `failedPath` is the file that the report names when `list` failed.
  template <class Target>
  TextWriter BeginList(Result<Target> list, const std::string& path, bool existed,
                       const std::string& failedPath);

  Run& run_;
  bool prepared_ = false;
  std::vector<FileList> lists_;
  // Of the area being listed: the lists that take an entry that is not new, and those that take a
  // new one, in the lists' order; and what the new entries add up to.
  std::vector<FileList*> takesAny_, takesNew_;
  Tally listedNew_;
};

}  // namespace generator
