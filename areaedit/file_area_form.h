// The 24 fields of a file area, at their places on the browse screen.
#pragma once

#include "areaedit/browser.h"
#include "lib/host/file_area_files.h"

namespace areaedit {

void ShowFileAreaFields(AreaBrowser& editor, FileArea& definition);

// Until Esc.
void EditFileArea(AreaBrowser& editor, FileArea& definition);

}  // namespace areaedit
