// A file area move of the sample board, stopped where the target has the area's records and the
// source still has its own: both numbers then name the area until the move is finished.
#pragma once

#include <cstdint>

// Gives the errorlevel of the stopped move. Its journal is left for the next program.
int StopMoveWithTheAreaTwice(int64_t source, int64_t target);

// The move as the file area editor makes it, with the faults that the test injects.
int MoveArea(int64_t source, int64_t target);
