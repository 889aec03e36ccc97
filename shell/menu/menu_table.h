// The three pull-down menus, and what each of their items does.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "shell/shell_state.h"

namespace shell {

struct MenuItem {
  std::string_view text;
  int statusLine = 0;  // in the language file; with 0 the text shown before stays
  void (*run)(ShellState&) = nullptr;

  bool IsSeparator() const { return !run; }
};

struct Menu {
  std::string_view title;
  int column;
  std::span<const MenuItem> items;
};

extern const std::array<Menu, 3> kMenuTable;

[[noreturn]] void LeaveMenu();

}  // namespace shell
