// What the shell finds at start-up and keeps for its whole run.
#pragma once

#include <string>

#include "lib/host/system.h"
#include "lib/suite/config.h"
#include "lib/suite/language.h"

namespace shell {

// The directories have no trailing "\".
struct ShellState {
  std::string commandLine;
  std::string productDir;  // empty for the current directory
  std::string hostDir;
  ConfigRecord shellConfig;  // as it was at start-up, but for the board's name
  HostConstantsRecord hostConstants;
  LanguageFile language;
};

}  // namespace shell
