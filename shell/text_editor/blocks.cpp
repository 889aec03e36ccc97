/*
 * Works out which columns of each line a block covers, and copies, deletes and pastes by that.
 * ColumnsOf is the one place that tells column blocks from streams line by line; BlockSize and
 * CopyBlock both rest on it. A paste of several rows is built in a copy of the text, which the
 * document then takes whole or refuses.
 */
#include "shell/text_editor/blocks.h"

#include <algorithm>

#include "lib/text/strings.h"

namespace shell::editing {
namespace {

// The padding makes the insert position valid when the cursor is past the line's end: "xy" put
// into "ab" at column 5 gives "ab  xy".
void InsertIntoLine(Document& document, const std::string& row) {
  const int col = document.params.cursorCol;
  std::string& line = document.TypeInto();
  line = Pad(line, col - 1).insert(col - 1, row);
}

// A row that would cover any text at all gets a line of its own.
Lines WithColumns(Lines text, Position at, const Lines& rows) {
  // Room for every row is added first, so that the iterator stays inside the text even from the
  // last line on. ReplaceText cuts the surplus.
  text.resize(text.size() + rows.size());
  auto line = text.begin() + at.line - 1;
  for (const std::string& row : rows) {
    if (!IsBlank(row)) {
      // The test takes the row's full padded width, though only its trimmed text is written. The
      // new line goes in above the occupied one, which the next row is then tested against.
      if (!IsBlank(Columns(*line, at.col, row.size()))) line = text.emplace(line);
      PutAt(*line, at.col, TrimRight(row));
    }
    ++line;
  }
  return text;
}

Lines WithLines(Lines text, int before, const Lines& rows) {
  text.insert(text.begin() + before - 1, rows.begin(), rows.end());
  return text;
}

}  // namespace

Block::ColumnRange Block::ColumnsOf(int line, int length) const {
  if (line < start.line || line > end.line) return {1, 0};
  const bool isColumn = kind == BlockKind::Column;
  const int first = isColumn || line == start.line ? start.col : 1;
  const int beyond = isColumn || line == end.line ? end.col : length + 1;
  return {first, std::max(beyond - first, 0)};
}

Block BlockBetween(Position anchor, Position cursor, BlockKind kind) {
  Block block{kind, std::min(anchor, cursor), std::max(anchor, cursor)};
  if (kind == BlockKind::Column && block.start.col > block.end.col) {
    std::swap(block.start.col, block.end.col);
  }
  // Marked backwards, a stream keeps the character it was begun on.
  if (kind == BlockKind::Stream && cursor < anchor) ++block.end.col;
  return block;
}

int64_t BlockSize(const Document& document, const Block& block) {
  int64_t size = 0;
  for (int n = block.start.line; n <= block.end.line; ++n) {
    size += sizeof(std::string) + block.ColumnsOf(n, document.Line(n).size()).count;
  }
  return size;
}

// Column rows are padded to the block's width, which the paste relies on. Stream rows keep their
// place in the line through leading blanks.
Clipboard CopyBlock(const Document& document, const Block& block) {
  Clipboard clipboard{block.kind};
  for (int n = block.start.line; n <= block.end.line; ++n) {
    const auto [first, count] = block.ColumnsOf(n, document.Line(n).size());
    const std::string_view part = Columns(document.Line(n), first, count);
    if (block.kind == BlockKind::Column) {
      clipboard.rows.push_back(Pad(part, count));
    } else if (n < block.end.line || count > 0) {  // two whole lines are pasted as two, not three
      clipboard.rows.push_back(part.empty() ? "" : Blanks(first - 1).append(part));
    }
  }
  return clipboard;
}

// The cursor must be on the first line before TypeInto, which edits the cursor's line.
void DeleteBlock(Document& document, const Block& block) {
  const auto [start, end] = std::pair(block.start, block.end);
  document.MoveTo(start);
  if (block.kind == BlockKind::Column) {
    for (int n = start.line; n <= end.line; ++n) {
      std::string& line = document.Edit(n);
      // Padding lets erase start within a short line, and the trim takes that padding off again.
      line = TrimRight(Pad(line, start.col).erase(start.col - 1, end.col - start.col));
    }
    return;
  }
  const std::string_view after = Columns(document.Line(end.line), end.col);
  // Built apart before anything is written, because `after` is a view into a line that may be the
  // very one replaced.
  std::string joined(Columns(document.Line(start.line), 1, start.col - 1));
  if (!after.empty()) PutAt(joined, start.col, after);
  document.TypeInto() = std::move(joined);
  document.RemoveLines(start.line + 1, end.line - start.line);
}

bool PasteBlock(Document& document, const Clipboard& clipboard) {
  const Lines& rows = clipboard.rows;
  if (clipboard.kind == BlockKind::Column && rows.size() == 1) {
    InsertIntoLine(document, rows[0]);
    return true;
  }
  // The typed line is known only as the cursor's line, and after the paste that number may belong
  // to another one.
  document.TrimTypedLine();
  return document.ReplaceText(clipboard.kind == BlockKind::Column
                                  ? WithColumns(document.Text(), document.Cursor(), rows)
                                  : WithLines(document.Text(), document.Cursor().line, rows));
}

}  // namespace shell::editing
