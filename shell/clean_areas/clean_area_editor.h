// Edit > File cleanup: ticking the file areas that the clean-up may work on.
#pragma once

#include <string_view>

namespace shell {

void CleanAreaEditor(std::string_view hostDir, std::string_view productDir);

}  // namespace shell
