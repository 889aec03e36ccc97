// The keys that move the cursor and leave the text alone.
#pragma once

#include "shell/text_editor/document.h"

namespace shell::editing {

// False when the key is none of them.
bool MoveCursor(Document& document, int key);

}  // namespace shell::editing
