// ORVMISC: runs the maintenance functions whose words are on its command line.
#pragma once

#include <string>

namespace misc {

void RunMaintenance(const std::string& commandLine);

}  // namespace misc
