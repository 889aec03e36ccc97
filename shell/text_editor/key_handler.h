// Turns keys into operations on the text, and keeps what lasts from one key to the next: the block
// being marked and the clipboard. Nothing here or below touches the screen or the keyboard.
#pragma once

#include <optional>

#include "platform/keys.h"
#include "shell/text_editor/blocks.h"

namespace shell::editing {

// What is left for the caller to do or show.
struct KeyOutcome {
  bool unhandled = false;
  bool bell = false;
  bool lineCut = false;
};

class KeyHandler {
 public:
  explicit KeyHandler(Document& document) : document_(document) {}

  KeyOutcome Handle(Key key);

  // The caller's cutRequest and pasteRequest.
  KeyOutcome ServeRequests();

  std::optional<Block> MarkedBlock() const;

  // Forgets a block being marked and a Ctrl-P.
  void Reset();

 private:
  struct Marking {
    Position anchor;
    BlockKind kind;
  };

  void Dispatch(Key key);
  void HandlePlainKey(Key key);
  void Mark(int movementKey);
  Block EndMarking();
  bool Copy(const Block& block);
  void Cut(const Block& block);
  void CutLine();
  void Paste();
  bool HasMemoryFor(int64_t bytes);
  KeyOutcome Finish();

  Document& document_;
  std::optional<Marking> marking_;
  Clipboard clipboard_;
  int64_t clipboardSize_ = 0;
  bool takesKeyAsCharacter_ = false;
  KeyOutcome outcome_;
};

}  // namespace shell::editing
