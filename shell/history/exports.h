// The history as comma-separated text, in the current directory.
#pragma once

#include <string_view>

#include "shell/history/calendar.h"

namespace shell {

void ExportCallerHistory(const Runs& runs);
void ExportUserHistory(const Runs& runs);
void ExportMessageHistory(std::string_view productDir);

}  // namespace shell
