// Whether a stopped move's journal belongs to this board, and the board stands where that move
// could have left it. Only then may finishing the move write to the areas: anything else is a
// journal from a backup, another board or damage, or a board that the sysop changed since.
#pragma once

#include "lib/area_move/moved_area.h"

// Where a stopped move left the board. Once the target has the area, both numbers name it until
// the source is erased.
enum class MoveStage { NotMatching, SourceOnly, TargetDefined };

// The move is the journal's, with this board's places.
MoveStage StageOnBoard(const HeldJournal& journal, const AreaMove& move);

inline bool JournalMatchesBoard(const HeldJournal& journal, const AreaMove& move) {
  return StageOnBoard(journal, move) != MoveStage::NotMatching;
}
