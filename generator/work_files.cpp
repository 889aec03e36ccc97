/*
 * Writes two optional text files from what the run reports area by area: files without a
 * description, then the area's figures. The count for the current area links the two calls, so
 * EndArea must come before the next area's first file, or that area gets no heading.
 */
#include "generator/work_files.h"

#include "lib/text/numbers.h"
#include "lib/text/record_text.h"

namespace generator {

WorkFiles::WorkFiles(const ConfigRecord& config) {
  if (WritesAreaStats(config)) areaStats_.emplace(CreateTextFile("", "FileStat.Tmp"));
  if (WritesUndescribedList(config)) undescribed_.emplace(CreateTextFile("", "NoDesc.Lst"));
}

void WorkFiles::AddUndescribed(const Area& area, const FileListHeaderRecord& file) {
  if (!undescribed_) return;
  if (undescribedInArea_ == 0) {
    *undescribed_ << "Area : " << FormatUsing(area.number, "####", Overflow::Widen) << ", ["
                  << RecordText(area.Name()) << ']' << endLine;
  }
  ++undescribedInArea_;
  ++undescribedTotal_;
  *undescribed_ << " File = " << RecordText(file.fileName.View()) << ',' << AtColumn{25}
                << "Uploader = "
                << RecordText(file.uploader.IsEmpty() ? "SYSOP" : file.uploader.View()) << endLine;
}

void WorkFiles::EndArea(const Area& area, const Tally& figures) {
  // The count can only be above zero when undescribed_ is open, because AddUndescribed returns
  // before counting otherwise. Zeroing it here makes the next area print its own heading.
  if (std::exchange(undescribedInArea_, 0) > 0) *undescribed_ << ' ' << endLine;
  if (!areaStats_) return;
  *areaStats_ << PrintedNumber(area.number) << ',' << PrintedNumber(figures.files) << ','
              << PrintedNumber(figures.kb) << ',' << PrintedNumber(figures.downloads) << endLine;
}

void WorkFiles::Close() {
  if (areaStats_) areaStats_->Close();
  if (undescribed_) undescribed_->Close();
}

}  // namespace generator
