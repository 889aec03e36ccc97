// What the sysop sees of a run: two banner rows, and lines that scroll between them.
#pragma once

#include "generator/area.h"
#include "lib/suite/log.h"

namespace generator {

void OpenProgressScreen();
void CloseProgressScreen();

void PaintMemoryFigures();

// The two halves of an area's line.
void PrintAreaName(const Area& area);
void PrintAreaTotals(const Tally& totals);

// Logs the text and prints it on a line of its own, also in the middle of an area's line.
void Warn(const Log& log, std::string_view text);

}  // namespace generator
