// The text being edited, with its cursor and the part of it that is in view. The number of lines
// never changes: a new line uses up an empty one at the end, and a removed line gives one back.
#pragma once

#include <compare>
#include <string>
#include <string_view>

#include "lib/text/text_file.h"
#include "shell/text_editor/editor_params.h"

namespace shell::editing {

// Typing and moving stop here. A longer line, loaded, joined or pasted, stays whole.
constexpr int kLastColumn = 255;

struct Position {
  int line, col;

  auto operator<=>(const Position&) const = default;
};

// Where a further word would begin: two blanks after a sentence, else one, unless there is one.
int NextWordColumn(std::string_view line);

class Document {
 public:
  Document(Lines& text, EditorParams& editorParams) : params(editorParams), text_(text) {}

  const Lines& Text() const { return text_; }
  const std::string& Line(int n) const { return text_[n - 1]; }
  const std::string& CursorText() const { return Line(params.cursorLine); }
  int LastLine() const { return text_.size(); }
  bool IsFull() const { return !text_.back().empty(); }
  bool Inserts() const { return params.insertMode == TypingMode::Insert; }

  Position Cursor() const { return {params.cursorLine, params.cursorCol}; }

  // The nearest place there is. The column after kLastColumn is one, to end a full line.
  Position Within(Position place) const;
  void MoveTo(Position place);
  void MoveToColumn(int col) { MoveTo({params.cursorLine, col}); }

  // A line, to be changed.
  std::string& Edit(int n);

  // The same for the cursor's line, which then loses its trailing blanks when the cursor leaves.
  std::string& TypeInto();
  void TrimTypedLine();

  // The text must not be full.
  void InsertLine(int n, std::string line);
  void RemoveLines(int first, int count = 1);

  // Refuses a text whose lines in use would not all find room.
  bool ReplaceText(Lines text);

  // Whether the text has been changed since this was last asked.
  bool TakeEdited();

  // Scrolls to the cursor and brings lastUsedLine up to date.
  void Settle();

  EditorParams& params;

 private:
  void NoteEdit() { edited_ = params.changed = true; }

  Lines& text_;
  bool edited_ = false;
  bool lineTyped_ = false;
};

}  // namespace shell::editing
