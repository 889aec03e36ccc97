#include "history/message_scan.h"

#include "lib/dos/records.h"
#include "lib/host/message_base.h"
#include "lib/text/dates.h"
#include "lib/text/strings.h"
#include "lib/ui/console.h"
#include "lib/ui/painting.h"

namespace history {
namespace {

// Slots beyond the end of the file are areas without a name and without room.
std::vector<MessageAreaRecord> ReadAreas(const File& areas, int slots) {
  const int64_t present = std::min<int64_t>(slots, WholeRecordCount<MessageAreaRecord>(areas));
  auto records = ReadRecordRange<MessageAreaRecord>(areas, 1, present, CallSite{163});
  records.resize(slots);
  return records;
}

void MeasureHeaderFile(const File& headers, MsgBaseHistoryRecord& record) {
  const int64_t count = RecordCount<MessageHeaderRecord>(headers);
  record.messageCount = count;
  if (count == 0) return;
  // A last record cut short, as while the board writes a message, has no value yet.
  MessageHeaderRecord last;
  if (ReadOrEnd(headers, count, last, CallSite{173}) == ReadResult::PastEnd) return;
  record.lastHeaderValue = last.headerValue;
}

// Counts too wide for their fields take the blanks beside them, and then shorten, so that no
// figure covers another.
void ShowProgress(const MsgBaseHistoryRecord& record, int64_t totalMessages) {
  constexpr int kAreaAt = 32, kMessagesAt = 38, kTotalAt = 54;
  std::string row = Blanks(kAreaAt - 1);
  PutAt(row, kMessagesAt + 5, " messages");
  PutAt(row, kTotalAt + 6, " Total");
  const FigureField fields[] = {{kAreaAt, Whole(record.areaNumber), "####"},
                                {kMessagesAt, Count(record.messageCount), "#####"},
                                {kTotalAt, Count(totalMessages), "######"}};
  const std::vector<Placed> placed = PutFiguresAt(row, fields);
  PrintAt(Columns(row, kAreaAt, placed[1].first - kAreaAt), 1, kAreaAt, White);
  PrintAt(Columns(row, placed[1].first, placed[2].first - placed[1].first), 1, placed[1].first,
          LightGreen);
  PrintAt(Columns(row, placed[2].first), 1, placed[2].first, LightRed);
}

}  // namespace

MessageScan ScanMessageBase(const File& areas, int slots, std::string_view messageBasePath,
                            Date today) {
  ClearScreen();
  Locate(5, 1);  // what is printed from here on stays clear of the four progress rows
  PrintMessageAt("■ Processing message base area", 1, 1, LightGrey);

  MessageScan scan;
  for (const MessageAreaRecord& area : ReadAreas(areas, slots)) {
    MsgBaseHistoryRecord& record = scan.block.emplace_back();
    record.areaNumber = scan.block.size();
    record.capacity = int16_t{area.maxMessages};
    record.date = ShortDecimalDate(today);

    const std::string path = MessageHeaderFileName(messageBasePath, record.areaNumber);
    const auto headers = OpenUnlessMissing(path, CallSite{169}, {areas.label.directory, path});
    if (headers) MeasureHeaderFile(*headers, record);
    if (record.messageCount == 0) {
      ++(headers && !area.areaName.IsEmpty() ? scan.emptyAreas : scan.undefinedAreas);
    }
    scan.totalMessages += record.messageCount;
    scan.totalCapacity += record.capacity;
    ShowProgress(record, scan.totalMessages);
  }
  return scan;
}

}  // namespace history
