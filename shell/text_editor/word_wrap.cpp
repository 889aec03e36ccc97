#include "shell/text_editor/word_wrap.h"

#include <algorithm>

#include "lib/text/strings.h"

namespace shell::editing {
namespace {

// Where the first word ends, counting any blanks before it.
int FirstWordLength(std::string_view line) {
  return std::min(line.size(), line.find(' ', line.find_first_not_of(' ')));
}

// Blanks that have just been typed at the end are kept, and count towards the spacing.
int JoinColumn(std::string_view line) {
  return std::max<int>(NextWordColumn(TrimRight(line)), line.size() + 1);
}

bool ParagraphGoesOn(const Document& document, int n) {
  if (n == document.LastLine()) return false;
  const std::string &line = document.Line(n), &next = document.Line(n + 1);
  return !IsBlank(line) && !Contains(line, kParagraphMark) && !next.empty() && next[0] != ' ';
}

void DrawUpWords(Document& document, int n) {
  while (ParagraphGoesOn(document, n)) {
    const int col = JoinColumn(document.Line(n));
    if (!FirstWordFits(document.Line(n + 1), col, document.params.margin)) return;
    std::string& next = document.Edit(n + 1);
    const int length = FirstWordLength(next);
    PutAt(document.Edit(n), col, next.substr(0, length));
    next = TrimLeft(next.substr(length));
    if (next.empty()) document.RemoveLines(n + 1);
  }
}

// How many characters of an overlong line stay on it. Its indent is no place to break.
int BreakLength(std::string_view line, int margin) {
  const size_t blank = line.rfind(' ', margin);
  return blank != line.npos && blank > line.find_first_not_of(' ') ? blank : margin;
}

// True when something went to the next line, be it only the cursor.
bool BreakLine(Document& document, int n) {
  const std::string line = document.Line(n);
  if (std::ssize(line) <= document.params.margin) return false;
  const int length = BreakLength(line, document.params.margin);
  std::string rest = TrimLeft(line.substr(length));
  const int restCol = line.size() - rest.size() + 1;
  const Position cursor = document.Cursor();
  const bool takesCursor = cursor.line == n && cursor.col >= restCol;
  const bool wraps = takesCursor || !rest.empty();

  if (wraps && ParagraphGoesOn(document, n)) {
    PutAt(rest, JoinColumn(rest), document.Line(n + 1));
    document.Edit(n + 1) = std::move(rest);
  } else if (wraps) {
    if (document.IsFull()) return false;
    document.InsertLine(n + 1, std::move(rest));
  }
  document.Edit(n) = TrimRight(line.substr(0, length));
  if (takesCursor) {
    document.MoveTo({n + 1, cursor.col - restCol + 1});
    document.TypeInto();
  }
  return wraps;
}

}  // namespace

bool FirstWordFits(std::string_view line, int col, int margin) {
  return col + FirstWordLength(line) - 1 <= margin;
}

void ReflowParagraph(Document& document) {
  if (!document.params.margin) return;
  for (int n = document.params.cursorLine;; ++n) {
    DrawUpWords(document, n);
    if (!BreakLine(document, n) && !ParagraphGoesOn(document, n)) return;
  }
}

}  // namespace shell::editing
