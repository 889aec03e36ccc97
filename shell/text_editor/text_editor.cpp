#include "shell/text_editor/text_editor.h"

#include <algorithm>

#include "lib/ui/console.h"
#include "lib/ui/keyboard.h"
#include "shell/text_editor/editor_window.h"
#include "shell/text_editor/word_wrap.h"

namespace shell {
namespace {

constexpr int kNarrowestMargin = 10;

bool IsArrowKey(int key) { return key == kLeft || key == kRight || key == kUp || key == kDown; }

}  // namespace

EditorReply TextEditor::Run(EditorAction action) {
  if (action == EditorAction::End) {
    End();
    return {EditorAction::Start};
  }
  if (!covered_) Start();
  if (params_.margin) {
    params_.margin = std::clamp(params_.margin, kNarrowestMargin, editing::kLastColumn);
  }
  params_.tabWidth = std::clamp(params_.tabWidth, 1, editing::kLastColumn);
  params_.unhandledKey = false;
  document_.Settle();
  if (action == EditorAction::Reflow) ReflowParagraph(document_);
  ServeRequests();

  if (action == EditorAction::EditUntilEsc) {
    do Draw();
    while (TakeKey() != kEsc);
    End();
    return {action};
  }

  std::optional<int> unhandled;
  if (action == EditorAction::OneKey && PeekKey()) unhandled = TakeKey();
  params_.unhandledKey = unhandled.has_value();
  Draw();
  ShowScreen();
  return {EditorAction::OneKey, unhandled.value_or(0)};
}

void TextEditor::Start() {
  covered_ = {SaveRegion(kWholeScreen), CursorPosition()};
  editing::PlaceWindow(params_);
}

void TextEditor::End() {
  if (!covered_) return;
  keys_.Reset();
  document_.Settle();
  document_.TrimTypedLine();
  params_.lastUsedLine = LastNonZero(document_.Text());

  RestoreRegion(kWholeScreen, covered_->cells);
  Locate(covered_->cursor.row, covered_->cursor.column);
  SetCursorShape(covered_->cursor.shape);
  covered_.reset();
}

void TextEditor::Draw() { DrawEditor(document_, keys_.MarkedBlock()); }

void TextEditor::ServeRequests() {
  if (keys_.ServeRequests().bell) PlayTune(Tune::Mistake);
}

std::optional<int> TextEditor::TakeKey() {
  const int key = WaitKey();
  if (Apply(key).unhandled) return key;
  // Two steps for one drawing, so that the screen keeps up with a key that is held down.
  if (IsArrowKey(key) && PeekKey() == key) Apply(WaitKey());
  return std::nullopt;
}

editing::KeyOutcome TextEditor::Apply(int key) {
  const int cursorRow = params_.topRow + params_.cursorLine - params_.firstLine;
  const editing::KeyOutcome outcome = keys_.Handle({key, ShiftPressed()});
  // The screen still shows the line.
  if (outcome.lineCut) editing::FlashRow(params_, cursorRow);
  if (outcome.bell) PlayTune(Tune::Mistake);
  return outcome;
}

}  // namespace shell
