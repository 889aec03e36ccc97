// Edit > Configuration: four pages of settings.
#pragma once

#include <string_view>

namespace shell {

// Leaves the screen as it drew it. A file that cannot be read or written is a fatal report.
void ConfigEditor(std::string_view productDir);

}  // namespace shell
