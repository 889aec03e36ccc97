// The full-screen editor for an array of lines. Shift with a cursor key marks a block; Del then
// cuts it and any other key copies it; Shift-Ins pastes.
#pragma once

#include <optional>

#include "lib/ui/painting.h"
#include "shell/text_editor/key_handler.h"

namespace shell {

// All but the first are for a caller that has keys of its own, or other work to do between keys.
enum class EditorAction {
  EditUntilEsc,
  Start,
  Redraw,  // after the caller has changed the text or moved the cursor
  OneKey,  // if one is waiting
  Reflow,
  End,
};

struct EditorReply {
  EditorAction next;
  int key = 0;  // when unhandledKey is set
};

class TextEditor {
 public:
  // The text has at least one line, and all the spare lines that it is to have.
  TextEditor(Lines& text, EditorParams& params) : params_(params), document_(text, params) {}
  TextEditor(const TextEditor&) = delete;

  // The window opens with its corner at the screen's cursor. At the end the screen is as it was.
  EditorReply Run(EditorAction action);

 private:
  void Start();
  void End();
  void Draw();
  void ServeRequests();

  // Gives the key if it is not one of the editor's.
  std::optional<int> TakeKey();
  editing::KeyOutcome Apply(int key);

  struct Covered {
    Region cells;
    Cursor cursor;
  };

  EditorParams& params_;
  editing::Document document_;
  editing::KeyHandler keys_{document_};
  std::optional<Covered> covered_;  // while the window is open
};

}  // namespace shell
