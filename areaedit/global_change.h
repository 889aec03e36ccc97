// One change to all the file areas of some groups.
#pragma once

#include <string>

#include "lib/suite/log.h"

namespace areaedit {

// Asks for the value that belongs to the menu entry, and stores it. Gives whether it came to that.
// A save that another shell left stopped is finished first, as the change would make it look
// changed meanwhile, and it would be dropped half done.
bool ChangeFileAreas(std::string_view hostDir, std::string_view productDir, const Log& log,
                     int entry, const std::string& groups);

}  // namespace areaedit
