// The walk over the files of one area. It holds one file at a time, however many there are.
#pragma once

#include <memory>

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

  // Of the last record read, in this area or before.
  int32_t LastDescOffset() const { return lastDescOffset_; }

 private:
  struct FileDate {
    std::string_view shown;  // eight characters
    DayNumber day;
    bool isRecent;  // enough for a new file
  };

  // A board has a few thousand dates among its files, so each is made text only once, and so is
  // whether it is recent.
  struct KnownDate {
    char shown[8];
    DayNumber day;
    bool isRecent;
  };
  static constexpr size_t kPackedDates = size_t{1} << 16;
  static constexpr int kLongestDescription = 2048;

  template <class Visit>
  AreaTotals CountEach(const File& headers, Visit visit);
  bool IsCounted() const { return !IsOffline(*file_) || listsOffline_; }
  bool IsRecent(DayNumber day) const { return day > 0 && today_ - day <= newDays_; }
  // For a file downloaded more often than any before it in its area.
  [[gnu::noinline]] void TrackMostDownloaded(AreaTotals& figures);
  bool ReadDescription(ReadBuffer& store, const File& descriptions) {
    const int offset = file_->descOffset, length = file_->descLength;
    // Most are read already, and not so long that they are cut: they take no more than this.
    if (length > 0 && length <= kLongestDescription) [[likely]] {
      if (const char* held = store.Held(offset, length)) [[likely]] {
        descText_ = {held, size_t(length - 1)};
        return true;
      }
    }
    return ReadDescriptionElsewhere(store, descriptions, offset, length);
  }
  // One that is not read yet, cut, or at fault.
  [[gnu::noinline]] bool ReadDescriptionElsewhere(ReadBuffer& store, const File& descriptions,
                                                  int offset, int length);
  // A counted file whose description could not be had, which the lists leave out.
  [[gnu::noinline]] void NoteUnlisted();
  // A file without a description is named in the work file of those.
  void NoteUndescribed(const Area& area) {
    if (descText_.empty()) workFiles_.AddUndescribed(area, *file_);
  }
  // Puts the file in the lists that take it. Made part of the walk's loop, as the call and what it
  // must save and load again cost about a tenth of a file's listing.
  [[gnu::always_inline]] inline void List(bool isCounted);
  FileDate FormatFileDate(PackedDate packed);
  // The first time a date is met.
  [[gnu::noinline]] FileDate FormatNewDate(PackedDate packed);
  [[gnu::noinline]] FileDate UnreadableDate(Date date, DayNumber day);

  Run& run_;
  FileLists& lists_;
  WorkFiles& workFiles_;
  RunTotals& totals_;
  const DayNumber today_ = DateToDays(Today());
  // Asked for every file, and the same for the whole run.
  const bool listsOffline_ = ListsOfflineFiles(run_.config);
  const int newDays_ = run_.config.newDays;
  EntryFormatter formatter_{run_.config};

  ReadBuffer records_, store_;                  // made once for all the areas
  const FileListHeaderRecord* file_ = nullptr;  // the one being walked, in the records' buffer
  int32_t lastDescOffset_ = 0;
  // Of the area's last walk: its counted files in whole kilobytes each, as the lists add them up,
  // and those of them that are not listed.
  int64_t countedWholeKb_ = 0;
  Tally unlisted_;
  std::string_view descText_;  // in the store's buffer, as it is stored
  // Only the pages of the dates that are met are ever touched.
  std::unique_ptr<KnownDate[]> knownDates_ =
      std::make_unique_for_overwrite<KnownDate[]>(kPackedDates);
  // A byte for each, not a bit: asked for every file, it is then one load.
  std::unique_ptr<bool[]> isKnownDate_ = std::make_unique<bool[]>(kPackedDates);
  std::string unreadableShown_;
};

}  // namespace generator
