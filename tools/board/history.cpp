/*
 * Flattens the runs into one list of slot records, with an index entry for each run and a link
 * from each area to its record in the run after it. The runs must come oldest first, with the
 * message totals in their figures still at zero, because the loop adds to them.
 */
#include "tools/board/history.h"

#include "lib/dos/paths.h"
#include "tools/board/board.h"

void BuildHistory(const std::vector<BoardRun>& runs) {
  std::vector<CallerHistoryRecord> figures;
  std::vector<MsgBaseHistoryRecord> slots;
  std::vector<MsgBaseIndexRecord> index;
  for (size_t r = 0; r < runs.size(); ++r) {
    CallerHistoryRecord& run = figures.emplace_back(runs[r].figures);
    run.date = ShortDecimalDate(runs[r].date);
    run.areaSlots = runs[r].slots.size();
    index.push_back({static_cast<int32_t>(slots.size() + 1), run.date});

    const int nextSlots = r + 1 < runs.size() ? runs[r + 1].slots.size() : 0;
    for (int area = 1; const BoardSlot& slot : runs[r].slots) {
      // This slot will be record slots.size() + 1, and the same area follows areaSlots records
      // later: with six slots a run, area 3 of the first run is record 3 and links to 9. Zero
      // means that the next run lacks the area or that there is no next run.
      const int32_t next = area <= nextSlots ? slots.size() + 1 + run.areaSlots : 0;
      slots.push_back({slot.messages, slot.messages, slot.capacity, run.date, area++, next});
      run.totalMessages += slot.messages;
      run.activeAreas += slot.messages > 0;
    }
  }
  WriteBoardRecords(JoinPath(kBoardProductDir, kCallerHistoryFile), figures);
  WriteBoardRecords(JoinPath(kBoardProductDir, kMsgBaseHistoryFile), slots);
  WriteBoardRecords(JoinPath(kBoardProductDir, kMsgBaseIndexFile), index);
}
