// The list of all doors, on the screen and as a text file.
#pragma once

#include <string_view>
#include <vector>

#include "doorstat/door_file.h"

namespace doorstat {

void ShowDoors(const std::vector<Door>& doors);
void ExportDoors(const std::vector<Door>& doors, std::string_view productDir);

}  // namespace doorstat
