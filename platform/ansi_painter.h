// The escape sequences that turn one screen into the next.
#pragma once

#include <string>

#include "platform/screen.h"

struct TerminalSize {
  int rows = kScreenRows;
  int columns = kScreenColumns;
};

std::string ColourSequence(Attribute attribute);

// Sends only the cells that differ, or all of them when `shown` is null; clips to the size.
std::string PaintSequences(const Screen* shown, const Screen& wanted, TerminalSize size);
