// Keeping paragraphs within the right margin. A paragraph ends before an empty or indented line,
// and with a line that holds the paragraph mark.
#pragma once

#include <string_view>

#include "shell/text_editor/document.h"

namespace shell::editing {

constexpr char kParagraphMark = 20;

// Whether the line's first word would end within the margin if the line began at `col`.
bool FirstWordFits(std::string_view line, int col, int margin);

// Fills and breaks the paragraph's lines from the cursor's on; the cursor follows its character.
// Without a margin nothing happens, and in a full text the last line stays too long.
void ReflowParagraph(Document& document);

}  // namespace shell::editing
