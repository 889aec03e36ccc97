/*
 * Shows a box with two rows of text and edits one field until a key ends it.
 */
#include "areaedit/prompt.h"

namespace areaedit {

Answer Ask(const PromptBox& box, const FieldFormat& field, std::string text, EndsOn endsOn) {
  const shell::Popup popup(box.frame, box.style, box.colours);
  const Rect inside = box.frame.Inside();
  PrintAt(box.text, inside.top, inside.left, box.colours);
  PrintAt(box.secondRow, inside.top + 1, inside.left, box.colours);
  while (true) {
    const int key = EditField(text, field);
    // Esc hands back the edited text too, so callers must check the key.
    if (key == kEnter || key == kEsc || (endsOn == EndsOn::NoExtendedKey && !IsExtendedKey(key))) {
      return {text, key};
    }
  }
}

}  // namespace areaedit
