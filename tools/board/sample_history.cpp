#include <random>

#include "tools/board/sample.h"

namespace {

constexpr int kDays = 120;

// The users joined in the order in which the board lists them, one every two weeks of late.
void CountUsers(const Board& board, int daysAgo, CallerHistoryRecord& run) {
  const DayNumber day = DateToDays(DaysAgo(daysAgo));
  run.usersOnFile = std::ssize(board.users) - daysAgo / 14;
  for (int i = 0; i < run.usersOnFile; ++i) {
    const int age = DivideRounded(day - DateToDays(board.users[i].born), 365);
    (age <= 17   ? run.age11to17
     : age <= 35 ? run.age18to35
     : age <= 45 ? run.age36to45
     : age <= 60 ? run.age46to60
                 : run.age61to199) += 1;
  }
}

// Calls like yesterday's, more of them at weekends, on the two nodes that the board then had.
void CountCalls(const Board& board, int daysAgo, std::minstd_rand& random,
                CallerHistoryRecord& run) {
  const int weekday = DateWeekday(DaysAgo(daysAgo + 1));
  const bool isWeekend = weekday == 1 || weekday == 7;
  for (int calls = (isWeekend ? 16 : 9) + random() % 7; calls > 0; --calls) {
    const int node = random() % 3 == 0 ? 1 : 0, minutes = 4 + random() % 50;
    const BoardCall& like = board.callsYesterday[random() % board.callsYesterday.size()];
    const int speed = like.speed / kSpeedStep - 1;
    run.nodeCalls[node] += 1;
    run.nodeMinutes[node] += minutes;
    run.speedCalls[speed] += 1;
    run.speedMinutes[speed] += minutes;
  }
}

}  // namespace

std::vector<BoardRun> SampleHistory(const Board& board) {
  std::minstd_rand random(2);
  std::vector<BoardSlot> slots;
  for (const BoardMessageArea& area : board.messageAreas) {
    slots.push_back({area.messages.value_or(0), area.maxMessages});
  }

  // Backwards from today, taking away what was posted each day: the fuller an area, the busier.
  std::vector<BoardRun> runs(kDays);
  for (int daysAgo = 1; daysAgo <= kDays; ++daysAgo) {
    for (BoardSlot& slot : slots) {
      slot.messages -= (slot.messages * (random() % 20) + random() % 1000) / 1000;
    }
    BoardRun& run = runs[kDays - daysAgo] = {DaysAgo(daysAgo), slots, {.time = 500}};
    CountUsers(board, daysAgo, run.figures);
    CountCalls(board, daysAgo, random, run.figures);
  }
  return runs;
}
