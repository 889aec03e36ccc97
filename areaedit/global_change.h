// One change to all the file areas of some groups.
#pragma once

#include <string>

namespace areaedit {

// Asks for the value that belongs to the menu entry, and stores it. Gives whether it came to that.
bool ChangeFileAreas(std::string_view hostDir, int entry, const std::string& groups);

}  // namespace areaedit
