/*
 * Carries out one key at a time on the document and keeps what lasts between keys: the marking,
 * the clipboard and a pending Ctrl-P. Handle sends the key through Dispatch, which deals with
 * marking first and leaves the rest to HandlePlainKey. Finish ends each key and each round of
 * caller requests by reflowing, scrolling and giving back the outcome.
 */
#include "shell/text_editor/key_handler.h"

#include <algorithm>
#include <utility>

#include "platform/process.h"
#include "shell/text_editor/movement.h"
#include "shell/text_editor/typing.h"
#include "shell/text_editor/word_wrap.h"

namespace shell::editing {
namespace {

// The memory that is to stay free after any change, and after a copy.
constexpr int64_t kEditReserve = 1280, kColumnCopyReserve = 15536, kStreamCopyReserve = 25536;

// A terminal sends Shift with a keypad digit either as one of these or as the bare digit.
constexpr int kMarkingKeys[] = {kLeft, kRight, kUp,   kDown,     kHome,
                                kEnd,  kPgUp,  kPgDn, kCtrlLeft, kCtrlRight};

}  // namespace

KeyOutcome KeyHandler::Handle(Key key) {
  Dispatch(key);
  return Finish();
}

// Each request is cleared before the marking is looked at, so one that cannot be served is dropped
// and does not wait.
KeyOutcome KeyHandler::ServeRequests() {
  if (std::exchange(document_.params.pasteRequest, false) && !marking_) Paste();
  if (std::exchange(document_.params.cutRequest, false) && marking_) Cut(EndMarking());
  return Finish();
}

std::optional<Block> KeyHandler::MarkedBlock() const {
  if (!marking_) return std::nullopt;
  return BlockBetween(document_.Within(marking_->anchor), document_.Cursor(), marking_->kind);
}

void KeyHandler::Reset() {
  marking_.reset();
  document_.params.blockShown = takesKeyAsCharacter_ = false;
}

// A key that ends a marking usually still does its own work: typing a letter copies the block and
// then types the letter. Esc only drops the marking, and Del cuts. After Ctrl-P an extended key is
// handled as usual.
void KeyHandler::Dispatch(Key key) {
  if (std::exchange(takesKeyAsCharacter_, false) && !IsExtendedKey(key.code)) {
    return TypeCharacter(document_, key.code);
  }
  if (key.shift && std::ranges::count(kMarkingKeys, key.code)) return Mark(key.code);
  // F1 keeps the block, so that a caller can show its help, or offer to cut.
  if (marking_ && key.code != kF1) {
    const Block block = EndMarking();
    if (key.code == kEsc) return;
    if (key.code == kDel) return Cut(block);
    Copy(block);
  }
  HandlePlainKey(key);
}

void KeyHandler::HandlePlainKey(Key key) {
  switch (key.code) {
    case kDel: return DeleteForward(document_);
    case kBackspace: return DeleteBackward(document_);
    case kTab: return TabForward(document_);
    case kShiftTab: return TabBackward(document_);
    case kEnter: return StartNextLine(document_);
    case Ctrl('N'): return InsertEmptyLine(document_);
    case Ctrl('Y'): return CutLine();
    case Ctrl('P'): takesKeyAsCharacter_ = true; return;
    case kIns:
      if (key.shift) return Paste();
      document_.params.insertMode =
          document_.Inserts() ? TypingMode::Overwrite : TypingMode::Insert;
      return;
    default:
      if (key.code >= kSpace) return TypeCharacter(document_, key.code);
      // MoveCursor tells whether it knew the key, and one that it did not is reported to the
      // caller.
      outcome_.unhandled = !MoveCursor(document_, key.code);
  }
}

// The first move fixes the kind for good: Shift-Right and then Shift-Down marks columns, while
// Shift-Down first marks a stream. Later moves need only the cursor, as MarkedBlock works the
// block out afresh from it.
void KeyHandler::Mark(int movementKey) {
  const Position from = document_.Cursor();
  MoveCursor(document_, movementKey);
  if (marking_) return;
  marking_ = {from, document_.Cursor().line == from.line ? BlockKind::Column : BlockKind::Stream};
  document_.params.blockShown = true;
}

// Must be called only while marking, and reads the block before Reset forgets the anchor.
Block KeyHandler::EndMarking() {
  const Block block = *MarkedBlock();
  Reset();
  return block;
}

bool KeyHandler::Copy(const Block& block) {
  const bool isColumn = block.kind == BlockKind::Column;
  const int64_t size = BlockSize(document_, block);
  // Tested before the clipboard is touched, so a refused copy leaves the earlier one in place.
  if (!HasMemoryFor(size + (isColumn ? kColumnCopyReserve : kStreamCopyReserve))) return false;
  clipboard_ = CopyBlock(document_, block);
  clipboardSize_ = size;

  EditorParams& params = document_.params;
  params.blockStartLine = block.start.line;
  params.blockStartCol = block.start.col;
  params.blockEndLine = block.end.line;
  // The caller is told the last character, while a Block ends one beyond it.
  params.blockEndCol = block.end.col - 1;
  params.blockColumns = isColumn;
  return true;
}

// Nothing is deleted unless the copy succeeded.
void KeyHandler::Cut(const Block& block) {
  if (Copy(block)) DeleteBlock(document_, block);
}

// Copied as a column block of one row, so that pasting it inserts into the line at the cursor.
// Below the last used line there is nothing to remove.
void KeyHandler::CutLine() {
  const int n = document_.params.cursorLine, length = document_.CursorText().size();
  if (!Copy({BlockKind::Column, {n, 1}, {n, length + 1}})) return;
  if (n > document_.params.lastUsedLine) return;
  document_.TrimTypedLine();
  document_.RemoveLines(n);
  outcome_.lineCut = true;
}

void KeyHandler::Paste() {
  // The caller empties the clipboard through blockStartLine, so the rows alone do not decide.
  if (document_.params.blockStartLine == 0 || clipboard_.rows.empty()) return;
  outcome_.bell =
      !HasMemoryFor(clipboardSize_ + kEditReserve) || !PasteBlock(document_, clipboard_);
}

bool KeyHandler::HasMemoryFor(int64_t bytes) {
  if (FreeMemory() >= bytes) return true;
  document_.params.lowMemory = true;
  return false;
}

KeyOutcome KeyHandler::Finish() {
  if (document_.TakeEdited()) {
    ReflowParagraph(document_);
    // Reflowing may itself count as an edit; dropping that keeps the next key from reflowing
    // without a change of its own.
    document_.TakeEdited();
    if (!HasMemoryFor(kEditReserve)) outcome_.bell = true;
  }
  // Comes after the reflow, which may change the lines that the view and lastUsedLine depend on.
  document_.Settle();
  return std::exchange(outcome_, {});
}

}  // namespace shell::editing
