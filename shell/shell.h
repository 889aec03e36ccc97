// orvshell: the menu from which the sysop reaches the editors, the viewers and the other programs.
#pragma once

#include <string>

namespace shell {

void RunShell(const std::string& commandLine);

}  // namespace shell
