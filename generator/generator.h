// ORVANTA: turns the host's file base into file lists, area headers and bulletins, and upgrades
// the users who have earned it.
#pragma once

#include <string>

namespace generator {

void RunGenerator(const std::string& commandLine);

}  // namespace generator
