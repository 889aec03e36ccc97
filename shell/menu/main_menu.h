// The loop in which the shell spends its life.
#pragma once

#include "shell/shell_state.h"

namespace shell {

[[noreturn]] void MainMenu(ShellState& state);

}  // namespace shell
