// The one-line editor of every data-entry screen.
#pragma once

#include <string>

#include "platform/screen.h"

enum class Filter {
  Any,
  Letters,  // and "`" and blank
  Name,     // letters, digits, blank, "'", "-" and "."
  Digits,
};

enum class Casing {
  CapitalFirst,  // a letter typed into the empty field becomes a capital
  Capitals,
  Secret,  // kept exactly as typed, and shown as "*"
};

struct FieldFormat {
  int row, column, width;
  Attribute attribute;
  Filter filter = Filter::Any;
  Casing casing = Casing::CapitalFirst;
  int extraExitKey = 0;  // ends the edit, besides the usual ones
};

// The exit key for Shift-Tab.
constexpr int kPreviousField = 127;

// Edits `text` between brackets and gives the key that ended the edit: Enter, Tab, Esc,
// kPreviousField, F1 to F10, Home, Up, PgUp, Down, PgDn, or Alt with a letter of the top row, A or
// S. The text comes back edited and trimmed whatever the key. Of a text longer than the field only
// the start is shown, and it comes back whole unless something was typed or deleted.
int EditField(std::string& text, const FieldFormat& format);
