// The boxes in which the area editors ask for one short entry.
#pragma once

#include <string>

#include "lib/ui/field_editor.h"
#include "lib/ui/keyboard.h"
#include "shell/widgets/chrome.h"

namespace areaedit {

constexpr Attribute kAlertColours = Colours(Yellow, Red);
constexpr Attribute kDialogColours = Colours(White, LightGrey);

struct PromptBox {
  Rect frame;
  BoxStyle style;
  Attribute colours;
  std::string text, secondRow;
};

// After any other key that ends the field editor, the entry is edited further.
enum class EndsOn { NoExtendedKey, EnterOrEsc };

struct Answer {
  std::string text;
  int key;
};

// The box is gone again when this returns.
Answer Ask(const PromptBox& box, const FieldFormat& field, std::string text, EndsOn endsOn);

}  // namespace areaedit
