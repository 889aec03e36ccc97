// The walk over the files of one area. It holds one file at a time, however many there are.
#pragma once

#include "generator/file_lists.h"
#include "generator/list_entry.h"
#include "lib/dos/read_buffer.h"

namespace generator {

// How the debug log ends a line about a description that could not be had.
constexpr std::string_view kNotRetrieved = " Record not retreived";

// Where the walk puts the entries it makes: into the lists, or aside for the run to write later.
class EntrySink {
 public:
  // `one` is the entry's file, as the lists' figures count it.
  virtual void ListEntry(std::string_view entry, const Tally& one, bool isNew) = 0;
  virtual void Undescribed(const FileListHeaderRecord& file) = 0;
  // Comes before the walk logs or warns about a file.
  virtual void Remark() {}

 protected:
  ~EntrySink() = default;
};

class FileRecordPass {
 public:
  // `today` decides which files are new.
  FileRecordPass(Run& run, DayNumber today) : run_(run), today_(today) {}

  // The sink hears of every remark; only CountAndList gives it entries.
  AreaTotals Count(const File& headers, EntrySink& sink);
  AreaTotals CountAndList(const File& headers, const File& descriptions, EntrySink& sink);

  int32_t LastDescOffset() const { return file_.descOffset; }

 private:
  struct FileDate {
    Date shown;
    DayNumber day;
  };

  template <class Visit>
  AreaTotals CountEach(const File& headers, Visit visit);
  bool IsCounted() const { return !IsOffline(file_) || ListsOfflineFiles(run_.config); }
  void TrackMostDownloaded(AreaTotals& figures);
  bool ReadDescription(const File& descriptions);
  void List(AreaTotals& figures);
  FileDate FormatFileDate(PackedDate packed);
  [[gnu::noinline]] FileDate UnreadableDate(Date date, DayNumber day);

  Run& run_;
  EntrySink* sink_ = nullptr;  // of the walk under way
  const DayNumber today_;
  EntryFormatter formatter_{run_.config};

  ReadBuffer records_, store_;  // made once for all the areas
  FileListHeaderRecord file_;
  std::string_view descText_;  // in the store's buffer, or in unbroken_ if it had line ends
  std::string unbroken_;
};

}  // namespace generator
