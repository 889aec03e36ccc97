// Edit > File areas: browsing, editing, moving and globally changing the host's file areas.
#pragma once

#include <string_view>

namespace areaedit {

void FileAreaEditor(std::string_view hostDir, std::string_view productDir);

}  // namespace areaedit
