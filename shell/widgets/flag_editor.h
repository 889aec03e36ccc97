// The pop-up for one of the host's security flag fields: sets A to D, of eight flags each.
#pragma once

#include "lib/host/system.h"
#include "platform/screen.h"

namespace shell {

// The row and column are the box's corner. Changes stay in `flags`, after Esc as after Enter.
// Leaves row 24 blank. An attribute of 0, which could not be seen, stands for a default.
void FlagEditor(FlagSets& flags, int row, int column, Attribute box, Attribute highlight);

}  // namespace shell
