#include "shell/text_editor/movement.h"

#include <algorithm>

#include "lib/text/strings.h"
#include "platform/keys.h"

namespace shell::editing {
namespace {

constexpr std::string_view kWordDelimiters = " ^*()[]-=+,.<>/\\";

bool StartsWord(std::string_view line, int col) {
  const auto isInWord = [line](int at) { return !Contains(kWordDelimiters, line[at - 1]); };
  return isInWord(col) && (col == 1 || !isInWord(col - 1));
}

int ReachableLength(const std::string& line) { return std::min<size_t>(line.size(), kLastColumn); }

Position PreviousWord(const Document& document) {
  const Position cursor = document.Cursor();
  for (int n = cursor.line; n >= 1; --n) {
    const std::string& line = document.Line(n);
    for (int col = ReachableLength(line); col >= 1; --col) {
      if (Position{n, col} < cursor && StartsWord(line, col)) return {n, col};
    }
  }
  return cursor;
}

Position NextWord(const Document& document) {
  const Position cursor = document.Cursor();
  for (int n = cursor.line; n <= document.params.lastUsedLine; ++n) {
    const std::string& line = document.Line(n);
    for (int col = 1; col <= ReachableLength(line); ++col) {
      if (Position{n, col} > cursor && StartsWord(line, col)) return {n, col};
    }
  }
  return cursor;
}

Position OneLeft(const Document& document) {
  const auto [line, col] = document.Cursor();
  const int margin = document.params.margin;
  return margin && col == 1 && line > 1 ? Position{line - 1, margin} : Position{line, col - 1};
}

Position OneRight(const Document& document) {
  const auto [line, col] = document.Cursor();
  const int margin = document.params.margin;
  if (col < (margin ? margin : kLastColumn)) return {line, col + 1};
  return margin && line < document.LastLine() ? Position{line + 1, 1} : Position{line, col};
}

int HomeColumn(const Document& document) {
  const std::string& line = document.CursorText();
  const int firstUsed = std::min(CountLeadingBlanks(line) + 1, kLastColumn);
  return IsBlank(line) || document.params.cursorCol == firstUsed ? 1 : firstUsed;
}

void PageUp(Document& document) {
  EditorParams& params = document.params;
  if (params.firstLine == 1) return;
  params.firstLine = std::max(params.firstLine - params.rows, 1);
  document.MoveTo({params.cursorLine - params.rows, params.cursorCol});
}

void PageDown(Document& document) {
  EditorParams& params = document.params;
  const int lastPage = std::max(document.LastLine() - params.rows + 1, 1);
  const int step = std::min(params.rows, lastPage - params.firstLine);
  params.firstLine += step;
  document.MoveTo({params.cursorLine + step, params.cursorCol});
}

void ToEndOfText(Document& document) {
  const int last = document.params.lastUsedLine;
  if (last > 0) document.MoveTo({last, ReachableLength(document.Line(last)) + 1});
}

}  // namespace

bool MoveCursor(Document& document, int key) {
  const EditorParams& params = document.params;
  const auto [line, col] = document.Cursor();
  switch (key) {
    case kLeft: document.MoveTo(OneLeft(document)); break;
    case kRight: document.MoveTo(OneRight(document)); break;
    case kUp: document.MoveTo({line - 1, col}); break;
    case kDown: document.MoveTo({line + 1, col}); break;
    case kCtrlLeft: document.MoveTo(PreviousWord(document)); break;
    case kCtrlRight: document.MoveTo(NextWord(document)); break;
    case kHome: document.MoveToColumn(HomeColumn(document)); break;
    case kEnd: document.MoveToColumn(NextWordColumn(document.CursorText())); break;
    case kCtrlHome: document.MoveTo({params.firstLine, col}); break;
    case kCtrlEnd: document.MoveTo({params.firstLine + params.rows - 1, col}); break;
    case kPgUp: PageUp(document); break;
    case kPgDn: PageDown(document); break;
    case kCtrlPgUp: document.MoveTo({1, 1}); break;
    case kCtrlPgDn: ToEndOfText(document); break;
    default: return false;
  }
  return true;
}

}  // namespace shell::editing
