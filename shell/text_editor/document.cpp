/*
 * Keeps the text, the cursor and the view consistent while the editor changes them. Changes pass
 * through methods that note the edit, and those that add or drop lines restore the line count.
 * Settle comes after a change, to bring the view and lastUsedLine into step.
 */
#include "shell/text_editor/document.h"

#include <algorithm>
#include <utility>

#include "lib/text/strings.h"

namespace shell::editing {
namespace {

// The start of a view of `size` places, moved no further than it takes to show `place`.
int ScrolledTo(int place, int first, int size) {
  // With 16 places from 1 in view, going to 20 starts the view at 5; going back to 3 starts it at
  // 3.
  return std::clamp(first, std::max(place - size + 1, 1), place);
}

}  // namespace

// "End." gives 7, "word" gives 6, and an empty line gives 1.
int NextWordColumn(std::string_view line) {
  const int spacing = line.empty() || line.back() == ' ' ? 0 : Contains(".!?", line.back()) ? 2 : 1;
  return line.size() + spacing + 1;
}

Position Document::Within(Position place) const {
  return {std::clamp(place.line, 1, LastLine()), std::clamp(place.col, 1, kLastColumn + 1)};
}

void Document::MoveTo(Position place) {
  place = Within(place);
  // Must come before the cursor moves, as the trim works on the cursor's line.
  if (place.line != params.cursorLine) TrimTypedLine();
  params.cursorLine = place.line;
  params.cursorCol = place.col;
}

std::string& Document::Edit(int n) {
  NoteEdit();
  return text_[n - 1];
}

std::string& Document::TypeInto() {
  lineTyped_ = true;
  return Edit(params.cursorLine);
}

void Document::TrimTypedLine() {
  if (std::exchange(lineTyped_, false)) text_[params.cursorLine - 1] = TrimRight(CursorText());
}

void Document::InsertLine(int n, std::string line) {
  // Drops the last line unseen, which is why it has to be empty.
  text_.pop_back();
  text_.insert(text_.begin() + n - 1, std::move(line));
  NoteEdit();
}

void Document::RemoveLines(int first, int count) {
  const auto start = text_.begin() + first - 1;
  text_.erase(start, start + count);
  text_.resize(text_.size() + count);
  NoteEdit();
}

bool Document::ReplaceText(Lines text) {
  if (LastNonZero(text) > LastLine()) return false;
  // After the test above, this can cut only empty lines.
  text.resize(text_.size());
  text_ = std::move(text);
  NoteEdit();
  return true;
}

bool Document::TakeEdited() { return std::exchange(edited_, false); }

void Document::Settle() {
  // The caller may have set the cursor directly, so it is brought into range first.
  const Position cursor = Within(Cursor());
  params.cursorLine = cursor.line;
  params.cursorCol = cursor.col;
  // After a jump to the left, the start of the line is worth seeing too.
  if (cursor.col < params.firstCol - 1 && cursor.col <= params.cols) params.firstCol = 1;
  params.firstCol = ScrolledTo(cursor.col, params.firstCol, params.cols);
  params.firstLine = ScrolledTo(cursor.line, params.firstLine, params.rows);
  params.lastUsedLine = LastNonZero(text_);
}

}  // namespace shell::editing
