// Raising the security level of users who have met one of the sysop's rules.
#pragma once

#include <string>

#include "lib/suite/log.h"

namespace generator {

// An old backup is replaced only by a complete copy. Ends the program when either copy fails.
void BackUpUserFiles(const std::string& hostDir);

void UpgradeUsers(const std::string& productDir, const std::string& hostDir, const Log& log);

}  // namespace generator
