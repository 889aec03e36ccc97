// The files that the suite keeps in its own directory, which is where the file lists go too. A
// list under one of their names would write over the settings, the language file or a history
// that cannot be made again, so such a name is refused.
#pragma once

#include <string_view>

// Without regard to case, as DOS names are.
bool IsSuiteFileName(std::string_view name);
