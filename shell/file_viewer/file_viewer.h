// The first five items of the View menu: a text in a scrolling, read-only window.
#pragma once

#include <string_view>

namespace shell {

enum class ViewMode { Configuration, CleanAreas, NotifyList, News, Lockouts };

// When the file is missing the empty window stays on the screen, for the caller to say so in.
enum class ViewResult { Done, FileMissing };

ViewResult FileViewer(std::string_view hostDir, ViewMode mode, std::string_view productDir);

}  // namespace shell
