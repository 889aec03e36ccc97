#include "generator/record_pass.h"

#include "generator/progress.h"
#include "lib/dos/records.h"
#include "lib/text/record_text.h"
#include "lib/text/strings.h"

namespace generator {

namespace {

// The running sum rounded to whole kilobytes, as DivideRounded(kb * 1024 + size, 1024) rounds it,
// halves to the even number. Both are positive, so shifts and masks do for the division.
// `bytes` is the file's size, at least 1024.
int64_t AddKilobytes(int64_t kb, uint64_t bytes) {
  const uint64_t whole = uint64_t(kb) + (bytes >> 10), rest = bytes & 1023;
  return int64_t(whole + (rest > 512 || (rest == 512 && whole % 2 != 0)));
}

}  // namespace

void FileRecordPass::List(bool isCounted) {
  ++totals_.listRecords;
  const FileDate date = FormatFileDate(file_->fileDate);
  if (date.day == kInvalidDay) ++totals_.invalidDates;
  if (!isCounted) return;
  const bool isNew = date.isRecent && !IsOffline(*file_);
  lists_.WriteListEntry(
      formatter_.Longest(descText_),
      [&](char* at) { return formatter_.Put(at, *file_, date.shown, descText_); }, *file_, isNew);
}

template <class Visit>
AreaTotals FileRecordPass::CountEach(const File& headers, Visit visit) {
  AreaTotals figures;
  uint64_t wholeKb = 0;
  records_.Read(headers);
  // The length was just had from the open.
  const int64_t count = headers.LengthAtOpen() / int64_t{sizeof(FileListHeaderRecord)};
  for (int64_t n = 1; n <= count;) {
    const auto block = records_.WholeRecords<FileListHeaderRecord>(n, count - n + 1);
    if (!block) [[unlikely]] {
      EndOrCheck(block.Error(), headers, {});  // the end, or a failure that ends the run
      break;
    }
    n += std::ssize(*block);
    lastDescOffset_ = block->back().descOffset;
    // Most records are in the buffer already: a block of them takes one check, and none its own.
    for (const FileListHeaderRecord& file : *block) {
      file_ = &file;
      if (IsDeleted(file) || IsLeftOut(file)) continue;
      const bool isCounted = IsCounted();
      if (isCounted) {
        const int downloads = file.downloads;  // once: a store to the figures might change bytes
        const uint64_t bytes = std::max<int32_t>(file.fileSize, 1024);
        ++figures.files;
        figures.downloads += downloads;
        // It is the running sum that is rounded, so a half goes up or down by what came before it.
        figures.kb = AddKilobytes(figures.kb, bytes);
        wholeKb += bytes >> 10;
        if (downloads > figures.mostCount) [[unlikely]]
          TrackMostDownloaded(figures);
      }
      visit(isCounted);
    }
  }
  countedWholeKb_ = int64_t(wholeKb);
  return figures;
}

AreaTotals FileRecordPass::Count(const File& headers) {
  return CountEach(headers, [](bool) {});
}

AreaTotals FileRecordPass::CountAndList(const Area& area, const File& headers,
                                        const File& descriptions) {
  store_.Read(descriptions);
  lists_.BeginEntries();
  unlisted_ = {};
  // The walk is made in two forms, so that the debug log's line for each file costs nothing when
  // the log is off.
  AreaTotals figures;
  if (run_.debug.IsOn()) [[unlikely]] {
    figures = CountEach(headers, [&](bool isCounted) {
      if (!ReadDescription(store_, descriptions)) return NoteUnlisted();
      NoteUndescribed(area);
      run_.debug.WriteDebugLine("- @0829: Description contains ", descText_.size(), " characters");
      List(isCounted);
    });
  } else {
    figures = CountEach(headers, [&](bool isCounted) {
      if (!ReadDescription(store_, descriptions)) return NoteUnlisted();
      NoteUndescribed(area);
      List(isCounted);
    });
  }
  // Every file that is counted is listed, unless its description could not be had.
  lists_.EndEntries({figures.files - unlisted_.files, countedWholeKb_ - unlisted_.kb,
                     figures.downloads - unlisted_.downloads});
  return figures;
}

void FileRecordPass::TrackMostDownloaded(AreaTotals& figures) {
  figures.mostCount = file_->downloads;
  figures.mostName = Pad(file_->fileName.View(), 12);
  figures.mostSize = file_->fileSize;
  figures.mostDate = FormatFileDate(file_->thirdDate).shown;
}

void FileRecordPass::NoteUnlisted() {
  if (IsCounted()) unlisted_ += {1, KilobytesOf(*file_), file_->downloads};
}

bool FileRecordPass::ReadDescriptionElsewhere(ReadBuffer& store, const File& descriptions,
                                              int offset, int length) {
  const std::string& storePath = descriptions.Path();
  if (offset < 0) {
    run_.debug.WriteDebugLine("@0793: Could not resolve to ", offset, kNotRetrieved);
    Warn(run_.log, "■ WARNING: Could not Resolve to description in " + storePath);
    return false;
  }
  const auto bytes = store.Bytes(offset, std::clamp(length, 0, kLongestDescription));
  // A record that points past the end of its store, or at nothing, is at fault itself; a store that
  // cannot be read is not, and ends the run.
  if (length > 0 && bytes.Error() != DosError::InputPastEnd) Check(bytes.Error(), descriptions);
  if (!bytes) {
    run_.debug.WriteDebugLine("@0800: Bad pointer record ", offset, kNotRetrieved);
    Warn(run_.log, "■ WARNING: Bad pointer " + storePath);
    return false;
  }
  // Its line ends become blanks as it is wrapped, as does every other control code in it.
  descText_ = bytes->substr(0, length - 1);
  return true;
}

FileRecordPass::FileDate FileRecordPass::FormatFileDate(PackedDate packed) {
  if (!isKnownDate_[packed]) [[unlikely]]
    return FormatNewDate(packed);
  const KnownDate& known = knownDates_[packed];
  return {{known.shown, sizeof known.shown}, known.day, known.isRecent};
}

FileRecordPass::FileDate FileRecordPass::FormatNewDate(PackedDate packed) {
  KnownDate& known = knownDates_[packed];
  const Date date = UnpackDate(packed).value_or(Date{});
  const DayNumber day = DateToDays(date);
  // One that cannot be read is told of each time it is met.
  if (day == kInvalidDay) return UnreadableDate(date, day);
  PutShortDate(known.shown, date, run_.Order(), '/');
  known.day = day;
  known.isRecent = IsRecent(day);
  isKnownDate_[packed] = true;
  return {{known.shown, sizeof known.shown}, known.day, known.isRecent};
}

// A date that cannot be read is logged, and shown as today.
FileRecordPass::FileDate FileRecordPass::UnreadableDate(Date date, DayNumber day) {
  std::string text =
      "■ Unable to interpret date: " + Pad(RecordText(file_->fileName.View()).Text(), 13);
  for (int figure : {DecimalDate(date), day}) text += FormatUsing(figure, "########");
  text += FormatSizeUsing(file_->fileSize, SizeUnit::Bytes, "########");
  run_.log.WriteLogLine(text);
  run_.debug.WriteDebugLine(text);
  unreadableShown_ = ShortDateText(Today(), run_.Order(), '/');
  return {unreadableShown_, day, IsRecent(day)};
}

}  // namespace generator
