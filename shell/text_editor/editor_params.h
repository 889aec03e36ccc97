// What the text editor and its caller tell each other. Lines and columns count from 1.
#pragma once

#include "platform/screen.h"

namespace shell {

enum class TypingMode { Insert, Overwrite };

struct EditorParams {
  // Set by the caller. The editor brings them within what it and the screen can do.
  int rows = 0, cols = 0;
  int margin = 0;  // for word wrap; 0 is none
  int tabWidth = 0;
  Attribute textAttr = LightGrey;
  bool framed = false;

  // Where the window's first text cell is on the screen.
  int topRow = 0, leftCol = 0;

  // The text shown in that cell, and the cursor. The caller may set these too.
  int firstLine = 0, firstCol = 0;
  int cursorLine = 0, cursorCol = 0;

  // The first and last character of the block copied last. A start line of 0 empties the clipboard.
  int blockStartLine = 0, blockStartCol = 0, blockEndLine = 0, blockEndCol = 0;
  bool blockColumns = false;
  bool blockShown = false;

  // The caller's own ways to cut and paste, served and cleared before the next key.
  bool cutRequest = false, pasteRequest = false;

  bool unhandledKey = false;
  TypingMode insertMode = TypingMode::Insert;
  int lastUsedLine = 0;

  // Only the caller clears these two.
  bool changed = false;
  bool lowMemory = false;
};

}  // namespace shell
