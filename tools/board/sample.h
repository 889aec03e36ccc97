// A believable little board, dated so that it has new files and stale ones whatever today is.
#pragma once

#include "tools/board/board.h"
#include "tools/board/history.h"

Board SampleBoard();

// Four months up to yesterday, in which the board grew to what it is.
std::vector<BoardRun> SampleHistory(const Board& board);

// The board, with the suite's configuration, control files and history beside it.
void LayOutSampleBoard();

Date DaysAgo(int count);
