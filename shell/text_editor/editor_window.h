// The text editor on the screen: the text, the marked block, the frame with its ruler and scroll
// bars, and the cursor.
#pragma once

#include <optional>

#include "shell/text_editor/blocks.h"

namespace shell::editing {

// Puts the window's corner at the screen's cursor and makes its size fit.
void PlaceWindow(EditorParams& params);

// Paints all of it; the terminal is sent only the cells that differ.
void DrawEditor(const Document& document, const std::optional<Block>& marked);

// Shows a row of the window in the block's colours for a moment.
void FlashRow(const EditorParams& params, int screenRow);

}  // namespace shell::editing
