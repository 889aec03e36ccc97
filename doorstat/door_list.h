// The list of all doors, on the screen and as a text file.
#pragma once

#include <string_view>

#include "doorstat/door_file.h"

namespace doorstat {

void ShowDoors(const DoorFile& doors);
void ExportDoors(const DoorFile& doors, std::string_view productDir);

}  // namespace doorstat
