// The lists that callers download: all files, new files, and up to six for groups of areas.
#pragma once

#include <algorithm>
#include <ranges>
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
  // `put` puts the entry where it is told, in at most `most` bytes, and gives where it ends. It
  // goes straight into the first list that takes it, and is copied from there into the others.
  template <class Put>
  void WriteListEntry(size_t most, Put put, const FileListHeaderRecord& file, bool isNew) {
    const auto takes = [isNew](const FileList& list) {
      return list.admitsArea && (list.kind != Kind::NewFiles || isNew);
    };
    const auto first = std::ranges::find_if(lists_, takes);
    if (first == lists_.end()) return;
    const Tally one{1, KilobytesOf(file), file.downloads};
    first->inArea += one;
    char* const start = first->text.Room(most);
    char* const end = put(start);
    for (FileList& list : std::ranges::subrange(first + 1, lists_.end())) {
      if (!takes(list)) continue;
      list.inArea += one;
      list.text << std::string_view(start, end);
    }
    // Only now, as it may move what is in the first list's buffer.
    first->text.KeepUpTo(end);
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
};

}  // namespace generator
