// The global-change menu of both editors, with its box for the groups.
#pragma once

#include <functional>

#include "areaedit/browser.h"

namespace areaedit {

// Entries count from 1. `groups` is empty when the sysop left their box with Esc.
using GlobalAction = std::function<void(int entry, const std::string& groups)>;

// Until Esc. `shadowText` stands dimmed in the shadow below the menu.
void RunGlobalMenu(const AreaBrowser& editor, std::string_view shadowText,
                   const GlobalAction& action);

}  // namespace areaedit
