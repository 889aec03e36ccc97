/*
 * Saves the bytes that each write replaces, so that the destructor can put them back in reverse
 * order. A change is listed before its write is tried, so one that fails halfway is taken back as
 * well.
 */
#include "history/undoable_writes.h"

#include "lib/dos/checked_files.h"

namespace history {

UndoableWrites::~UndoableWrites() {
  for (; !changes_.empty(); changes_.pop_back()) {
    const auto& [file, offset, rest, oldBytes] = changes_.back();
    // Records that cannot be taken back may rely on those written before, which must then stay too.
    if (rest == Rest::Goes && Failed(file->Truncate(offset))) return;
    Ignore(file->WriteBlockAt(offset, oldBytes));
    Ignore(file->Sync());
  }
}

void UndoableWrites::WriteBytes(File& file, int64_t offset, std::string_view bytes, Rest rest,
                                CallSite site) {
  const int64_t behind = std::max<int64_t>(0, LengthOrFail(file) - offset);
  // Where the rest goes, the whole tail is saved: writing at offset 60 of a 100-byte file keeps 40
  // bytes, however few are written.
  std::string oldBytes(rest == Rest::Goes ? behind : std::ssize(bytes), '\0');
  if (!oldBytes.empty()) Check(file.ReadBlockAt(offset, oldBytes), file, site);

  if (rest == Rest::Goes && behind > 0) Check(file.Truncate(offset), file, site);
  changes_.push_back({&file, offset, rest, std::move(oldBytes)});
  Check(file.WriteBlockAt(offset, bytes), file, site);
  Check(file.Sync(), file, site);
}

}  // namespace history
