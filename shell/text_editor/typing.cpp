#include "shell/text_editor/typing.h"

#include <algorithm>

#include "lib/text/strings.h"
#include "shell/text_editor/word_wrap.h"

namespace shell::editing {
namespace {

int CursorLineLength(const Document& document) { return document.CursorText().size(); }

void JoinWithPreviousLine(Document& document) {
  const int n = document.params.cursorLine;
  document.MoveTo({n - 1, 1});
  const int oldEnd = CursorLineLength(document) + 1;
  const int join = NextWordColumn(document.CursorText());
  // A word that does not fit is wrapped back at once, and would take the cursor with it for ever.
  const bool wrapsBack =
      document.params.margin && !FirstWordFits(document.Line(n), join, document.params.margin);
  PutAt(document.TypeInto(), join, document.Line(n));
  document.RemoveLines(n);
  document.MoveToColumn(wrapsBack ? oldEnd : join);
}

void SplitLine(Document& document, int indent) {
  const auto [n, col] = document.Cursor();
  std::string& line = document.Edit(n);
  std::string rest = TrimRight(Blanks(std::min(indent, col - 1)).append(Columns(line, col)));
  line = TrimRight(Columns(line, 1, col - 1));
  document.InsertLine(n + 1, std::move(rest));
}

}  // namespace

void TypeCharacter(Document& document, char character) {
  const int col = document.params.cursorCol;
  if (col > kLastColumn || CursorLineLength(document) > kLastColumn) return;
  std::string& line = document.TypeInto();
  if (document.Inserts() && col <= std::ssize(line)) {
    line.insert(col - 1, 1, character);
  } else {
    PutAt(line, col, {&character, 1});
  }
  document.MoveToColumn(col + 1);
}

void DeleteForward(Document& document) {
  const auto [n, col] = document.Cursor();
  if (col <= CursorLineLength(document)) {
    document.TypeInto().erase(col - 1, 1);
  } else if (n < document.LastLine()) {
    PutAt(document.TypeInto(), col, TrimLeft(document.Line(n + 1)));
    document.RemoveLines(n + 1);
  }
}

void DeleteBackward(Document& document) {
  if (document.params.cursorCol == 1) {
    if (document.params.cursorLine > 1) JoinWithPreviousLine(document);
    return;
  }
  const int col = document.params.cursorCol - 1;
  document.MoveToColumn(col);
  if (col > CursorLineLength(document)) return;
  const bool closesUp = document.Inserts() || col == CursorLineLength(document);
  document.TypeInto().replace(col - 1, 1, closesUp ? "" : " ");
}

void TabForward(Document& document) {
  const int col = document.params.cursorCol, width = document.params.tabWidth;
  const int stop = std::min((col + width - 1) / width * width + 1, kLastColumn - width);
  if (stop <= col) return;
  if (document.Inserts() && col < CursorLineLength(document)) {
    if (CursorLineLength(document) > kLastColumn) return;
    document.TypeInto().insert(col - 1, stop - col, ' ');
  }
  document.MoveToColumn(stop);
}

void TabBackward(Document& document) {
  const int col = document.params.cursorCol, width = document.params.tabWidth;
  if (col == 1) return;
  const int stop = (col - 2) / width * width + 1;
  if (document.Inserts() && col <= CursorLineLength(document)) {
    document.TypeInto().erase(stop - 1, col - stop);
  }
  document.MoveToColumn(stop);
}

void StartNextLine(Document& document) {
  const auto [n, col] = document.Cursor();
  const int indent = CountLeadingBlanks(document.CursorText());
  const int nextCol = document.CursorText().empty() ? col : indent + 1;
  if (document.Inserts() && !document.IsFull() && n < document.LastLine()) {
    SplitLine(document, indent);
  }
  document.MoveTo({n + 1, nextCol});
}

void InsertEmptyLine(Document& document) {
  document.TrimTypedLine();
  if (!document.IsFull()) document.InsertLine(document.params.cursorLine, "");
}

}  // namespace shell::editing
