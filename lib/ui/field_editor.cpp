/*
 * Runs a loop that draws the field, waits for a key, and then either leaves or lets HandleKey
 * change an Entry, the working copy of the text with its cursor and insert mode. The caller's
 * string is replaced by that copy at the end, and only if the entry was touched. Cursor places
 * count from 0 and may pass the end of the text, up to the width of the field.
 */
#include "lib/ui/field_editor.h"

#include <algorithm>

#include "lib/text/strings.h"
#include "lib/ui/console.h"
#include "lib/ui/keyboard.h"
#include "lib/ui/painting.h"

namespace {

struct Entry {
  std::string text;
  int cursor = 0;  // may rest one place past the field
  bool inserting = false;
  bool touched = false;

  int Length() const { return text.size(); }
  bool IsOnText() const { return cursor < Length(); }
  bool IsBlankAt(int at) const { return at >= Length() || text[at] == ' '; }

  // Beyond the end of the text nothing is deleted and the entry does not become touched, so a
  // Backspace that lands there merely steps left.
  void Erase(size_t count) {
    if (!IsOnText()) return;
    text.erase(cursor, count);
    touched = true;
  }
};

bool IsExitKey(int key) {
  constexpr int kLastAltExit = Alt('S');
  return (key < 0 && key >= kLastAltExit) || (key <= kF1 && key >= kF10) ||
         std::ranges::count(
             std::array{kEnter, kTab, kEsc, kPreviousField, kHome, kUp, kPgUp, kDown, kPgDn}, key);
}

bool Accepts(Filter filter, char c) {
  const bool isLetter = UpperCase(c) >= 'A' && UpperCase(c) <= 'Z';
  switch (filter) {
    case Filter::Letters: return isLetter || Contains("` ", c);
    case Filter::Name: return isLetter || IsDigit(c) || Contains(" '-.", c);
    case Filter::Digits: return IsDigit(c);
    case Filter::Any: break;
  }
  return true;
}

void Type(Entry& entry, char c, const FieldFormat& format) {
  if (entry.cursor >= format.width) return PlayTune(Tune::Mistake);
  if (format.casing == Casing::Capitals ||
      (format.casing == Casing::CapitalFirst && entry.text.empty())) {
    c = UpperCase(c);
  }
  if (!Accepts(format.filter, c)) return;
  if (entry.inserting) {
    entry.text.insert(entry.cursor, 1, c);
    // A full field loses its last character: with width 5, X inserted at the start of HELLO gives
    // XHELL.
    entry.text.resize(std::min(entry.Length(), format.width));
  } else {
    PutAt(entry.text, entry.cursor + 1, {&c, 1});
  }
  ++entry.cursor;
  entry.touched = true;
}

void ToPreviousWord(Entry& entry) {
  while (entry.cursor > 0 && entry.IsBlankAt(entry.cursor - 1)) --entry.cursor;
  while (entry.cursor > 0 && !entry.IsBlankAt(entry.cursor - 1)) --entry.cursor;
}

void ToNextWord(Entry& entry) {
  // From the first word of "JOHN SMITH" the blank at 4 leads to place 5. With no later blank both
  // searches give npos, and the cursor stays.
  const size_t word = entry.text.find_first_not_of(' ', entry.text.find(' ', entry.cursor));
  if (word != entry.text.npos) entry.cursor = word;
}

void HandleKey(Entry& entry, int key, const FieldFormat& format) {
  switch (key) {
    case kLeft: entry.cursor = std::max(entry.cursor - 1, 0); break;
    case kRight: entry.cursor = std::min(entry.cursor + 1, format.width); break;
    case kEnd: entry.cursor = entry.Length(); break;
    case kCtrlLeft: ToPreviousWord(entry); break;
    case kCtrlRight: ToNextWord(entry); break;
    case kIns: entry.inserting = !entry.inserting && entry.Length() < format.width; break;
    case kDel: entry.Erase(1); break;
    case kCtrlEnd: entry.Erase(entry.text.npos); break;
    case Alt('C'): entry = {.touched = true}; break;
    case kBackspace:
      if (entry.cursor == 0) break;
      --entry.cursor;
      entry.Erase(1);
      break;
    default:
      if (key >= ' ') Type(entry, key, format);
  }
  // Insert mode lasts only while the cursor is on a character, so Type never inserts beyond the
  // end of the string, which would throw.
  if (!entry.IsOnText()) entry.inserting = false;
}

void Draw(const Entry& entry, const FieldFormat& format, char open, char close) {
  const std::string shown =
      format.casing == Casing::Secret ? Repeat('*', entry.Length()) : entry.text;
  // The brackets stand outside the field: at column 10 with width 5 they take columns 9 and 15,
  // and a cursor past the last place rests on the closing one.
  const std::string field = open + Pad(shown, format.width) + close + ' ';
  // The blank behind the bracket must not spill into the next row.
  PrintAt(field.substr(0, kScreenColumns - format.column + 2), format.row, format.column - 1,
          format.attribute);
}

}  // namespace

int EditField(std::string& text, const FieldFormat& format) {
  text = TrimBlanks(text);
  Entry entry{text.substr(0, format.width)};
  int key;
  while (true) {
    Draw(entry, format, '[', ']');
    Locate(format.row, format.column + entry.cursor);
    SetCursorShape(entry.inserting ? CursorShape::Block : CursorShape::Underline);
    key = WaitKey();
    if (IsExitKey(key) || key == format.extraExitKey) break;
    HandleKey(entry, key, format);
  }
  Draw(entry, format, ' ', ' ');
  SetCursorShape(CursorShape::Hidden);
  // When untouched, a text longer than the field must not be replaced by its shortened copy.
  if (entry.touched) text = TrimBlanks(entry.text);
  return key == kShiftTab ? kPreviousField : key;
}
