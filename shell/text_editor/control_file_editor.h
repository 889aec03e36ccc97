// Editing the suite's three control files as plain text.
#pragma once

#include <string_view>

namespace shell {

enum class ControlFile { NotifyList, News, Lockouts };

// A file that cannot be loaded is reported and left alone; a failure to save is a fatal report.
void ListFileEditor(ControlFile kind, std::string_view productDir, bool saveWithoutAsking);

}  // namespace shell
