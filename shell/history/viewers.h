// The three viewers of the history that orvhist records. They only read it, return on Esc, and
// leave the screen as they drew it.
#pragma once

#include <string_view>

namespace shell {

void CallerHistoryViewer(std::string_view productDir);
void UserHistoryViewer(std::string_view productDir);
void MessageHistoryViewer(std::string_view hostDir, std::string_view productDir);

}  // namespace shell
