// What the keys do that change the text at the cursor.
#pragma once

#include "shell/text_editor/document.h"

namespace shell::editing {

void TypeCharacter(Document& document, char character);

// Del and Backspace. At the end and at the start of a line they join two lines.
void DeleteForward(Document& document);
void DeleteBackward(Document& document);

void TabForward(Document& document);
void TabBackward(Document& document);

// Enter.
void StartNextLine(Document& document);

void InsertEmptyLine(Document& document);

}  // namespace shell::editing
