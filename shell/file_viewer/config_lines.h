// The settings as View > Configuration lists them.
#pragma once

#include "lib/suite/config.h"
#include "lib/text/text_file.h"

namespace shell {

Lines ConfigLines(const ConfigRecord& config);

}  // namespace shell
