// The walk over the files of one area. It holds one file at a time, however many there are.
#pragma once

#include "generator/file_lists.h"
#include "generator/list_entry.h"
#include "generator/work_files.h"
#include "lib/dos/read_buffer.h"

namespace generator {

// How the debug log ends a line about a description that could not be had.
constexpr std::string_view kNotRetrieved = " Record not retreived";

class FileRecordPass {
 public:
  FileRecordPass(Run& run, FileLists& lists, WorkFiles& workFiles, RunTotals& totals)
      : run_(run), lists_(lists), workFiles_(workFiles), totals_(totals) {}

  AreaTotals Count(const File& headers);
  AreaTotals CountAndList(const Area& area, const File& headers, const File& descriptions);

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
  bool ReadDescription(ReadBuffer& store, const File& descriptions);
  void List(const Area& area);
  FileDate FormatFileDate(PackedDate packed);
  [[gnu::noinline]] FileDate UnreadableDate(Date date, DayNumber day);

  Run& run_;
  FileLists& lists_;
  WorkFiles& workFiles_;
  RunTotals& totals_;
  const DayNumber today_ = DateToDays(Today());
  EntryFormatter formatter_{run_.config};

  ReadBuffer records_, store_;  // made once for all the areas
  FileListHeaderRecord file_;
  std::string_view descText_;  // in the store's buffer, or in unbroken_ if it had line ends
  std::string unbroken_;
};

}  // namespace generator
