// A believable little board, dated so that it has new files and stale ones whatever today is.
#pragma once

#include "tools/board/board.h"

Board SampleBoard();

// The board, with the suite's configuration and control files beside it.
void LayOutSampleBoard();

Date DaysAgo(int count);
