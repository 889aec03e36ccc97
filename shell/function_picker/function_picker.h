// Run > OrvMisc: the list of the maintenance program's functions.
#pragma once

#include <string>
#include <string_view>

namespace shell {

// What is to follow "ORVMISC /", such as "NEWS" or "U=ANN LEE"; empty when the sysop gives up.
std::string MiscFunctionPicker(std::string_view productDir);

}  // namespace shell
