// The lists that callers download: all files, new files, and up to six for groups of areas.
#pragma once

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
  // `one` is the entry's file, as the lists' figures count it.
  void WriteListEntry(std::string_view entry, const Tally& one, bool isNew);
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
