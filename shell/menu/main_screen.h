// Painting the main screen, its pull-down menus and its help box.
#pragma once

#include <string_view>

#include "shell/menu/menu_table.h"

namespace shell {

void DrawMainScreen(std::string_view bbsName);

// Opens the menu, in place of whichever was open.
void DrawMenuColumn(const Menu& menu);

// Items count from 0.
void DrawMenuBar(const Menu& menu, int item, bool highlighted);

// Waits for a key, and gives back the cells it covered.
void ShowMenuHelp(std::string_view productDir);

}  // namespace shell
