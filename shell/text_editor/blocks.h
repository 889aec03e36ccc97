// Blocks of text: what one covers, and copying, deleting and pasting it.
#pragma once

#include "shell/text_editor/document.h"

namespace shell::editing {

enum class BlockKind {
  Column,  // the same columns of each line
  Stream,  // from one place through whole lines to another
};

// The character at `end` is the first that does not belong to it.
struct Block {
  BlockKind kind;
  Position start, end;

  struct ColumnRange {
    int first, count;
  };

  // What it covers of a line that is `length` long: more than that, if it is a column block.
  ColumnRange ColumnsOf(int line, int length) const;
};

Block BlockBetween(Position anchor, Position cursor, BlockKind kind);

// The bytes that a copy of the block takes.
int64_t BlockSize(const Document& document, const Block& block);

// The block's lines as they will be pasted.
struct Clipboard {
  BlockKind kind = BlockKind::Column;
  Lines rows;
};

Clipboard CopyBlock(const Document& document, const Block& block);

// Leaves the cursor where the block began.
void DeleteBlock(Document& document, const Block& block);

// At the cursor, which stays. False, and nothing pasted, when the text has too few spare lines.
bool PasteBlock(Document& document, const Clipboard& clipboard);

}  // namespace shell::editing
