// What the writer and the readers of the history files both do with them.
#pragma once

#include <optional>
#include <vector>

#include "lib/dos/checked_files.h"
#include "lib/suite/history_records.h"
#include "platform/file_system.h"

// Nothing when the file is certainly not there. One that we may not look at is a fatal report, or
// it would be taken for an empty one.
inline std::optional<File> OpenUnlessMissing(std::string_view path, CallSite site,
                                             FileLabel label) {
  auto opened = OpenFile(path, Access::Read);
  if (!opened && IsMissing(path)) return std::nullopt;
  return Labelled(std::move(opened), site, std::move(label));
}

// `count` records from number `first` on, in one read.
template <Record T>
std::vector<T> ReadRecordRange(const File& file, int64_t first, int64_t count, CallSite site) {
  if (count <= 0) return {};
  std::vector<T> records(count);
  const std::span bytes(reinterpret_cast<char*>(records.data()), count * sizeof(T));
  Check(file.ReadBlockAt((first - 1) * int64_t{sizeof(T)}, bytes), file, site);
  return records;
}

// A record of MSGBASE.HIS, and where it lies.
struct ChainLink {
  int64_t number;
  MsgBaseHistoryRecord record;
};

// The area's next record among the first `count`. A link counts only when it leads forwards and to
// the same area, so that a damaged file has no loops and gives no other area's figures.
inline std::optional<ChainLink> NextInChain(const File& file, int64_t count, const ChainLink& link,
                                            CallSite site) {
  const int64_t number = link.record.nextRecord;
  if (number <= link.number || number > count) return std::nullopt;
  const auto record = ReadOrFail<MsgBaseHistoryRecord>(file, number, site);
  if (record.areaNumber != link.record.areaNumber) return std::nullopt;
  return ChainLink{number, record};
}
