// Giving a file area another number. A move that fails is taken back; one that is stopped is
// finished before the file base is next read or its areas edited. Until then the area is whole
// under at least one of its two numbers.
#pragma once

#include <optional>
#include <string_view>

#include "lib/area_move/moved_area.h"
#include "lib/suite/log.h"

// Whether an area that was once at the target has left files listed there. The copy that a stopped
// move of this same area left does not count: it holds nothing that the source has not.
bool TargetHoldsFiles(const AreaMove& move);

// Failures are fatal reports.
void MoveFileArea(const AreaMove& move, const Log& log);

enum class StoppedMove { None, Finished, LeftAsItIs };

// What the log and the screen say of a journal that does not match the board.
constexpr std::string_view kJournalNotMatching =
    "ORVMOVE.JNL does not match the board and was left as it is";

// Finishes a stopped move, or gives up a journal that does not match the board, unchanged. A move
// that another program is making is waited for.
StoppedMove FinishStoppedMove(const AreaPlaces& places, const Log& log);

// For a program that changes nothing on the board: the number that a stopped move is taking its
// area from while the target has the area already, so that the program can pass over it and see
// the area once. The journal is left as it is.
std::optional<int64_t> NumberLeftByStoppedMove(const AreaPlaces& places);

// The same for a program that has not read the host's configuration yet; without it, the journal
// cannot be of this board.
StoppedMove FinishStoppedMove(std::string_view hostDir, std::string_view productDir,
                              const Log& log);

// The same for a screen of the shell that lists the file areas, which keeps no log of its own:
// the move's lines go to the suite's log under a heading of their own.
void FinishStoppedMoveBeforeListing(std::string_view hostDir, std::string_view productDir,
                                    CallSite configOpen, CallSite configRead);
