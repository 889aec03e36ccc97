// What the writer and the readers of the history files both do with them.
#pragma once

#include <optional>

#include "lib/dos/records.h"
#include "lib/suite/history_records.h"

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
