// Starting other programs from the menu. Whoever calls these repaints the screen afterwards.
#pragma once

#include "shell/shell_state.h"

namespace shell {

// These two load their program in the shell's place. Without its file in the product directory,
// each does what the next item of the Run menu does.
void RunCleanUp(ShellState& state);
void RunGenerator(ShellState& state);

// Lets the sysop pick a maintenance function, and waits for it.
void RunMiscFunction(ShellState& state);

void RunCommandProcessor();

}  // namespace shell
