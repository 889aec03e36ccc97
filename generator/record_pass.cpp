#include "generator/record_pass.h"

#include "generator/progress.h"
#include "lib/dos/records.h"
#include "lib/text/record_text.h"
#include "lib/text/strings.h"

namespace generator {

template <class Visit>
AreaTotals FileRecordPass::CountEach(const File& headers, Visit visit) {
  AreaTotals figures;
  records_.Read(headers);
  // The length was just had from the open.
  const int64_t count = headers.LengthAtOpen() / int64_t{sizeof file_};
  for (int64_t n = 1; n <= count; ++n) {
    if (ReadOrEnd(records_, headers, n, file_) == ReadResult::PastEnd) break;
    if (IsDeleted(file_) || IsLeftOut(file_)) continue;
    if (IsCounted()) {
      ++figures.files;
      figures.downloads += file_.downloads;
      // It is the running sum that is rounded, so a half goes up or down by what came before it.
      figures.kb = DivideRounded(figures.kb * 1024 + std::max<int32_t>(file_.fileSize, 1024), 1024);
      TrackMostDownloaded(figures);
    }
    visit(figures);
  }
  return figures;
}

AreaTotals FileRecordPass::Count(const File& headers, EntrySink& sink) {
  sink_ = &sink;
  return CountEach(headers, [](AreaTotals&) {});
}

AreaTotals FileRecordPass::CountAndList(const File& headers, const File& descriptions,
                                        EntrySink& sink) {
  sink_ = &sink;
  store_.Read(descriptions);
  return CountEach(headers, [&](AreaTotals& figures) {
    if (ReadDescription(descriptions)) List(figures);
  });
}

void FileRecordPass::TrackMostDownloaded(AreaTotals& figures) {
  if (file_.downloads <= figures.mostCount) return;
  figures.mostCount = file_.downloads;
  figures.mostName = Pad(file_.fileName.View(), 12);
  figures.mostSize = file_.fileSize;
  figures.mostDate = ShortDateText(FormatFileDate(file_.thirdDate).shown, run_.Order(), '/');
}

bool FileRecordPass::ReadDescription(const File& descriptions) {
  const std::string& storePath = descriptions.Path();
  constexpr int kLongestDescription = 2048;
  const int offset = file_.descOffset, length = file_.descLength;
  if (offset < 0) {
    sink_->Remark();
    run_.debug.WriteDebugLine("@0793: Could not resolve to ", offset, kNotRetrieved);
    Warn(run_.log, "■ WARNING: Could not Resolve to description in " + storePath);
    return false;
  }
  const auto bytes = store_.Bytes(offset, std::clamp(length, 0, kLongestDescription));
  // A record that points past the end of its store, or at nothing, is at fault itself; a store that
  // cannot be read is not, and ends the run.
  if (length > 0 && bytes.Error() != DosError::InputPastEnd) Check(bytes.Error(), descriptions);
  if (!bytes) {
    sink_->Remark();
    run_.debug.WriteDebugLine("@0800: Bad pointer record ", offset, kNotRetrieved);
    Warn(run_.log, "■ WARNING: Bad pointer " + storePath);
    return false;
  }
  descText_ = bytes->substr(0, length - 1);
  // Its line ends become blanks before it is wrapped, as does every other control code in it.
  if (const RecordText text(descText_); !text.IsPlain()) {
    unbroken_.resize(descText_.size());
    text.CopyTo(unbroken_.data());
    descText_ = unbroken_;
  }
  return true;
}

void FileRecordPass::List(AreaTotals& figures) {
  if (descText_.empty()) sink_->Undescribed(file_);
  run_.debug.WriteDebugLine("- @0829: Description contains ", descText_.size(), " characters");
  ++figures.listRecords;
  const FileDate date = FormatFileDate(file_.fileDate);
  if (date.day == kInvalidDay) ++figures.invalidDates;
  if (!IsCounted()) return;
  const bool isNew = !IsOffline(file_) && date.day > 0 && today_ - date.day <= run_.config.newDays;
  sink_->ListEntry(formatter_.Entry(file_, date.shown, descText_),
                   Tally{1, KilobytesOf(file_), file_.downloads}, isNew);
}

FileRecordPass::FileDate FileRecordPass::FormatFileDate(PackedDate packed) {
  const Date date = UnpackDate(packed).value_or(Date{});
  const DayNumber day = DateToDays(date);
  if (day != kInvalidDay) [[likely]]
    return {date, day};
  return UnreadableDate(date, day);
}

// A date that cannot be read is logged, and shown as today.
FileRecordPass::FileDate FileRecordPass::UnreadableDate(Date date, DayNumber day) {
  sink_->Remark();
  std::string text =
      "■ Unable to interpret date: " + Pad(RecordText(file_.fileName.View()).Text(), 13);
  for (int figure : {DecimalDate(date), day}) text += FormatUsing(figure, "########");
  text += FormatSizeUsing(file_.fileSize, SizeUnit::Bytes, "########");
  run_.log.WriteLogLine(text);
  run_.debug.WriteDebugLine(text);
  return {Today(), day};
}

}  // namespace generator
