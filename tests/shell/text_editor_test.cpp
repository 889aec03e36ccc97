/*
 * Feeds scripted keys to the text editor, and to the list file editor built on it, and compares
 * the text, the cursor, the screen cells and the files on disk with what is expected. The first
 * fixture holds the text and the parameters that the editor works on in place: a case loads both
 * from a small picture, queues its keys, runs the editor until Esc and turns the result back into
 * a picture. Later tests step the editor key by key, look at the drawn window or throw random keys
 * at it. The second fixture runs the file editor as an interactive program and reads the files
 * back.
 */
#include "shell/text_editor/text_editor.h"

#include <random>

#include "lib/text/strings.h"
#include "lib/ui/console.h"
#include "shell/text_editor/control_file_editor.h"
#include "tests/support/board_test.h"

namespace shell {
namespace {

// Turns each separator into a line break and leaves the cutting to BufferToArray, so line breaks
// already in the text would part it as well.
Lines Split(std::string text, char separator) {
  ReplaceChar(text, separator, '\n');
  return BufferToArray(text);
}

// Press looks its words up here, and the random test takes each code as a key to strike, so a new
// entry also changes the sequence which that test draws from its fixed seed. Blanks part the
// words, hence the name "Space" for typing one.
const std::map<std::string, int> kKeyNames = {
    {"Left", kLeft},        {"Right", kRight},    {"Up", kUp},
    {"Down", kDown},        {"Home", kHome},      {"End", kEnd},
    {"PgUp", kPgUp},        {"PgDn", kPgDn},      {"^Left", kCtrlLeft},
    {"^Right", kCtrlRight}, {"^Home", kCtrlHome}, {"^End", kCtrlEnd},
    {"^PgUp", kCtrlPgUp},   {"^PgDn", kCtrlPgDn}, {"Ins", kIns},
    {"Del", kDel},          {"Back", kBackspace}, {"Tab", kTab},
    {"Untab", kShiftTab},   {"Enter", kEnter},    {"^N", Ctrl('N')},
    {"^Y", Ctrl('Y')},      {"^P", Ctrl('P')},    {"^T", Ctrl('T')},
    {"Esc", kEsc},          {"F1", kF1},          {"Space", kSpace},
};

class TextEditorTest : public BoardTest {
 protected:
  // Names of keys, with "+" in front for Shift; any other word is typed.
  void Press(const std::string& keys) {
    for (const std::string& word : Split(keys, ' ')) {
      // As a number this is also the count of characters to skip: "+Left" is looked up as "Left",
      // while "Left" is looked up whole.
      const bool shift = word.starts_with('+');
      const auto named = kKeyNames.find(word.substr(shift));
      named == kKeyNames.end() ? terminal.Feed(word) : terminal.Feed(Key{named->second, shift});
    }
  }

  // Lines are parted by "/", and "|" stands before the cursor's character.
  void Load(const std::string& picture, int lineCount) {
    text = Split(picture, '/');
    // Pictures show just the filled lines; the rest are added empty, and a picture with more lines
    // than lineCount loses the last ones.
    text.resize(lineCount);
    // Replaces the whole record, so nothing of the case before carries over. A picture without "|"
    // leaves the cursor at the defaults of EditorParams.
    params = {.rows = 3, .cols = 20, .tabWidth = 4, .textAttr = LightCyan, .framed = true};
    for (int n = 1; n <= lineCount; ++n) {
      std::string& line = text[n - 1];
      if (const size_t at = line.find('|'); at != line.npos) {
        // Blanks that only served to place the cursor go with the bar: "   |" loads an empty line
        // with the cursor in column 4. Positions in the string count from 0 and columns from 1.
        line = TrimRight(line.erase(at, 1));
        params.cursorLine = n;
        params.cursorCol = at + 1;
      }
    }
  }

  std::string Picture() const {
    Lines lines = text;
    std::string& line = lines[params.cursorLine - 1];
    // The cursor may stand beyond the end of its line, where insert would throw without the
    // padding: an empty line with the cursor in column 3 becomes "  |".
    line = Pad(line, params.cursorCol - 1).insert(params.cursorCol - 1, "|");
    std::string picture;
    // With the bar already in, the cursor's line counts as filled even when it is empty, and just
    // the empty lines below the last filled one are dropped.
    for (int n = 0; n < LastNonZero(lines); ++n) picture += (n ? "/" : "") + lines[n];
    return picture;
  }

  // The keys are queued before the editor starts, with the Esc that ends it. The check on the
  // script catches an editor that stops too early and leaves keys behind. Locate sets the corner
  // of the frame, so the text begins at row 5, column 4.
  void Edit(const std::string& keys) {
    Press(keys + " Esc");
    Locate(4, 3);
    TextEditor(text, params).Run(EditorAction::EditUntilEsc);
    EXPECT_TRUE(terminal.IsScriptDone());
  }

  struct Case {
    std::string before, keys, after;
    int bells = 0;
  };

  // On a text of eight lines, three of them in view, with a tab stop every four columns.
  void ExpectCases(const std::vector<Case>& cases, int margin = 0) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.before + "  with  " + c.keys);
      Load(c.before, 8);
      const Lines before = text;
      params.margin = margin;
      // The terminal lives through the whole table, so the count would otherwise add up from case
      // to case.
      terminal.bells = 0;
      Edit(c.keys);
      EXPECT_EQ(Picture(), c.after);
      EXPECT_EQ(terminal.bells, c.bells);
      // One-sided on purpose: a difference without the flag fails, but the flag may be set
      // although the text ends up as it began.
      EXPECT_TRUE(params.changed || text == before);
    }
  }

  Lines text;
  EditorParams params;
};

TEST_F(TextEditorTest, MovesTheCursor) {
  ExpectCases({
      {"|ab", "Left Up Right Right Right", "ab |"},
      {"|hello", "End", "hello |"},
      {"|hello.", "End", "hello.  |"},
      {"   |", "End", "|"},
      {"  ab|c", "Home", "  |abc"},
      {"  |abc", "Home", "|  abc"},
      {"|a.b (c", "^Right ^Right", "a.b (|c"},
      {"a|b// cd", "^Right ^Right", "ab// |cd"},
      {"ab cd.//|ef", "^Left", "ab |cd.//ef"},
      {"ab c|d", "^Left ^Left ^Left", "|ab cd"},
      {"1|/2/3/4", "^End", "1/2/3|/4"},
      {"1/2/3/|4", "^Home", "1/|2/3/4"},
      {"1/|2", "PgUp PgDn", "1/2///|"},
      {"1/|2", "PgDn PgDn PgDn", "1/2/////|"},
      {"1/2/3/4/|5", "PgUp", "1/|2/3/4/5"},
      {"|1/2/3/4/55", "^PgDn", "1/2/3/4/55|"},
      {"1/2/3/4/5|", "^PgUp", "|1/2/3/4/5"},
      {"///////|", "Down Enter Del", "///////|"},
  });
}

// Typing starts in insert mode, and Ins switches it: on "a|c", b is inserted, then X goes over the
// c and Y behind it. With all eight lines filled ^N has no room and changes nothing, and Enter
// merely goes to the next line.
TEST_F(TextEditorTest, ChangesTheText) {
  ExpectCases({
      {"a|c", "b Ins XY", "abXY|"},
      {"    |", "é", "    é|"},
      {"|", "^T F1 ^P Esc ^P Tab", "\x1b\t|"},
      {"|/b  /c", "a Space Space Down Down", "a/b  /c  |"},
      {"a|bc", "Del", "a|c"},
      {"a  |/  b/c", "Del", "a  |b/c"},
      {"ab|c", "Back", "a|c"},
      {"abcd|", "Ins Back Left Back", "a| c"},
      {"a  |", "Back", "a |"},
      {"Hello./|world/x", "Back", "Hello.  |world/x"},
      {"a/|", "Back Down", "a/  |"},
      {"a|bc", "Tab", "a   |bc"},
      {"a|bc", "Ins Tab Tab", "abc     |"},
      {"abcde   |f", "Untab", "abcd|f"},
      {"abcde   |f", "Ins Untab Untab Untab", "|abcde   f"},
      {"  abc |def/x", "Enter", "  abc/  |def/x"},
      {"  abc|", "Enter Enter x", "  abc//  x|"},
      {" |  abc", "Enter", "/   |abc"},
      {"  a|b/cdef", "Ins Enter", "  ab/cd|ef"},
      {"a/b|", "^N", "a/ |/b"},
      {"1|1/2/3/4/5/6/7/8", "^N Enter", "11/|2/3/4/5/6/7/8"},
  });
}

TEST_F(TextEditorTest, CopiesCutsAndPastes) {
  ExpectCases({
      {"|a", "+Ins", "|a"},
      {"abcd|efgh", "+Right +Right +Right x Home +Ins", "|efgabcdefgxh"},
      {"ab|cd", "+Left +Left +Del End +Ins", "cd |ab"},
      {"|ab cd", "+^Right F1 Del", "|cd"},
      {"|ab", "+Right Esc +Ins Del", "a|"},
      {"a/|bb/c", "^Y Right +Ins", "a/c|bb"},
      {"|1/2/3/4", "+Down +Down Del Down +Ins", "3/|1/2/4"},
      {"ab|cd/ef/ghij", "+Down +Down +Right Del", "ab|j"},
      // Marked backwards, the block keeps the character it was begun on.
      {"abcd/ef/gh|ij", "+Up +Up Del +Ins", "  |cd/ef/ghi/abj"},
      {"ab/c|d", "+Up +Up x Down Down +Ins", "axb/cd/ b|/cd"},
      {"a|bc/d/ef g", "+Right +Right +Down +Down Del", "a|/d/eg"},
      // Column rows go over blanks, behind the end, nowhere when blank, and else on a new line.
      {"|a/b/xy/z", "+Right +Down Down Right Right +Ins", "a/b/xy |a/z  b"},
      {"|ab//ef/w  x/y/ zz", "+Right +Right +Down +Down Down Left +Ins", "ab//ef/w|abx/y/ ef/ zz"},
      {"|1/2/3/4/5/6", "+Down +Down Up +Ins +Ins", "1/|1/2/2/3/4/5/6", 1},
      {"|1/2", "+Down +Down Down Down Down Down Down +Ins", "1/2//////|", 1},
      {"|1/2/3/4/5/6/7", "+Right +Down Home Up +Ins", "|1/2/3/4/5/6/7", 1},
  });
}

// With the margin at 10, "aaaa bbbbb" just fits, and one more b makes 11 characters, so the last
// word moves to the next line. A word without blanks is cut at 10. On the eighth line there is
// nowhere to move the word, and the line stays too long.
TEST_F(TextEditorTest, KeepsParagraphsWithinTheMargin) {
  ExpectCases(
      {
          {"aaaa bbbb|b/c", "Right", "aaaa bbbbb/|c"},
          {"a/|c", "Left", "a        |/c"},
          {"aaaa bbbb|", "bb", "aaaa/bbbbbb|"},
          {"aaaa bbbbb|//z", "Space c", "aaaa bbbbb/c|//z"},
          {"|", "abcdefghijkl", "abcdefghij/kl|"},
          {"|aa bb cc./dd ee ff/ gg", "xx", "xx|aa bb/cc.  dd ee/ff/ gg"},
          {"|aaaaa bbb/cc dd/ee//ff", "Del Del Del Del", "|a bbb cc/dd ee//ff"},
          {"a|\x14/b", "x", "ax|\x14/b"},
          {"aaaa bbb/|cccc", "Back Back", "aaaa bb|/cccc"},
          {"1/2/3/4/5/6/7/aaaa bbbbb|", "b", "1/2/3/4/5/6/7/aaaa bbbbbb|"},
      },
      /*margin=*/1);  // which is raised to 10
}

// Typing ends at 255 characters, but a loaded line of 255 + 700 keeps its tail through typing,
// cutting and pasting. End goes no further than column 256, where Enter then parts the line.
TEST_F(TextEditorTest, StopsTypingAtTheLastColumnButKeepsLongerLinesWhole) {
  const std::string full = Repeat('x', 255), tail = Repeat('y', 700);
  ExpectCases({
      {"|", full + "zz", full + "|"},
      {full.substr(1) + "|x", "Right Tab", full.substr(1) + "|x"},
      {"|" + full + tail, "z Tab End z", full + "|" + tail},
      {"|" + full + tail, "End Enter", full + "/|" + tail},
      {"|" + tail + "/a", "^Y Down +Ins", "a/|" + tail},
      {"|" + tail + "/a", "+Down Del Down +Ins", "a/|" + tail},
  });
}

TEST_F(TextEditorTest, DrawsItsWindowAndPutsTheScreenBack) {
  // Gives the window something to cover, so that the comparison with the copied cells at the end
  // shows whether they were put back.
  PrintAt("beneath", 6, 10, Yellow);
  const auto before = terminal.screen.cells;
  Load("", 60);
  for (int n = 1; n <= 26; ++n) text[n - 1] = "line " + Decimal(n);
  params = {.rows = 16, .cols = 74, .textAttr = LightCyan, .framed = true, .cursorLine = 16};
  const auto marked = [&](int row, int column) { return terminal.AttributeAt(row, column) != 11; };

  // A function in the script runs at its place among the keys, so it sees the screen as the keys
  // before it have left it.
  terminal.Feed(kDown, kRight, Shift(kDown), Shift(kRight), [&] {
    EXPECT_EQ(terminal.TextAt(4, 3, 13), "╔┬┬┬┬┼┬┬┬┬1┬┬");
    EXPECT_EQ(terminal.TextAt(4, 73, 6), "7┬┬┬┬╗");
    EXPECT_EQ(terminal.Row(5), "  ║" + Pad("line 3", 74) + "\x18");
    EXPECT_EQ(terminal.TextAt(15, 78, 1), "\x08");  // 18 * 13 / 26 = 9 rows down the track
    EXPECT_EQ(terminal.Row(21), "  ╚  18:  3\x1b\x08" + Repeat('░', 63) + "\x1a╝");
    for (const auto& [column, attribute] :
         {std::pair{3, 2}, {7, 47}, {8, 32}, {9, 47}, {12, 112}}) {
      EXPECT_EQ(terminal.AttributeAt(21, column), attribute);
    }
    EXPECT_TRUE(!marked(19, 4) && marked(19, 5) && marked(20, 5) && !marked(20, 6));
    EXPECT_EQ(terminal.screen.cursor, (Cursor{20, 6, CursorShape::Block}));
  });
  // From column 3, 77 characters lead to column 80. With 74 columns in view the first is then 7,
  // so the ruler's mark for column 10 comes fourth, and the cursor is in screen column 4 + 80 - 7
  // = 77.
  terminal.Feed(kIns, Repeat('x', 77), [&] {
    EXPECT_EQ(terminal.TextAt(4, 3, 5), "╔┬┬┬1");
    EXPECT_EQ(terminal.TextAt(21, 13, 22), Repeat('░', 20) + "\x08░");  // 64 * 80 / 256
    EXPECT_EQ(terminal.screen.cursor, (Cursor{20, 77, CursorShape::Underline}));
  });
  // Only here does the editor run and take all that was queued above, with Home and Esc at the
  // end.
  Edit("Home");
  EXPECT_EQ(params.firstCol, 1);
  EXPECT_EQ(params.insertMode, TypingMode::Overwrite);
  EXPECT_TRUE(terminal.screen.cells == before);
  EXPECT_EQ(terminal.screen.cursor.shape, CursorShape::Hidden);
}

TEST_F(TextEditorTest, CanBeDrivenOneKeyAtATime) {
  Load("|aaaa bbbb cccc", 8);
  // More than the screen holds: from row 4, column 3, a frame leaves room for 20 rows and 76
  // columns inside, and the editor writes these back.
  params.rows = params.cols = 99;
  Locate(4, 3);
  TextEditor editor(text, params);
  EXPECT_EQ(editor.Run(EditorAction::Start).next, EditorAction::OneKey);
  EXPECT_EQ(std::pair(params.rows, params.cols), std::pair(20, 76));
  // With no key waiting, a step returns at once with key 0.
  EXPECT_EQ(editor.Run(EditorAction::OneKey).key, 0);

  Press("+Right +Right F1 Esc");
  // This one step takes both shifted arrows, as the column is 3 before F1 is reported.
  editor.Run(EditorAction::OneKey);
  EXPECT_EQ(params.cursorCol, 3);
  EXPECT_FALSE(params.unhandledKey);
  EXPECT_EQ(editor.Run(EditorAction::OneKey).key, kF1);
  EXPECT_TRUE(params.unhandledKey && params.blockShown);

  // Requests are flags that the caller sets between steps; the next step carries them out and
  // clears them. Here the marked "aa" is cut before the Esc is reported.
  params.cutRequest = true;
  EXPECT_EQ(editor.Run(EditorAction::OneKey).key, kEsc);
  EXPECT_EQ(Picture(), "|aa bbbb cccc");
  EXPECT_EQ(std::tuple(params.blockStartCol, params.blockEndCol, params.blockColumns),
            std::tuple(1, 2, true));

  // Column 9 is the first c, so the paste makes "aa bbbb aacccc". That is 14 characters, and the
  // margin of 12 then sends the last word, with the cursor, to the next line.
  params.cursorCol = 9;
  params.pasteRequest = true;
  editor.Run(EditorAction::OneKey);
  EXPECT_FALSE(params.cutRequest || params.pasteRequest || params.blockShown);
  params.margin = 12;
  editor.Run(EditorAction::Reflow);
  EXPECT_EQ(Picture(), "aa bbbb/|aacccc");
  EXPECT_EQ(terminal.TextAt(4, 4, 13), "\x10┬┬┬┼┬┬┬┬1┬\x11┬");

  // Changed behind the editor's back, so the screen shows it only after a Redraw.
  text[2] = "mine";
  editor.Run(EditorAction::Redraw);
  EXPECT_EQ(terminal.TextAt(7, 4, 4), "mine");
  EXPECT_EQ(editor.Run(EditorAction::End).next, EditorAction::Start);
  EXPECT_EQ(terminal.Row(7), "");
}

// Wrapping, padding and trimming move or drop blanks and line breaks; without these, two counts
// differ only if real text came or went.
std::string Letters(const Lines& lines) {
  std::string letters = ArrayToBuffer(lines);
  std::erase_if(letters, [](char c) { return Contains(" \r\n", c); });
  return letters;
}

TEST_F(TextEditorTest, SurvivesRandomKeysAndLosesNothingUnasked) {
  // Blank is in the pool three times, twice here and once from kKeyNames, so words end often and
  // wrapping has work to do.
  std::vector<int> codes = {'a', 'b', 'c', 'd', '.', kSpace, kSpace};
  for (const auto& [name, code] : kKeyNames) codes.push_back(code);
  // The fixed seed repeats the same keys on each run, so a failure can be found again by its round
  // and step.
  std::mt19937 random(5);
  for (int round = 0; round < 40 && !HasFailure(); ++round) {
    // The remainder picks the line count and the quotient below picks the margin, so 40 rounds
    // meet each of the 5 * 8 pairs once.
    const int lineCount = std::array{1, 2, 6, 12, 40}[round % 5];
    Load(Repeat('x', 250) + " long " + Repeat('y', 90) + "/one two. three/  four", lineCount);
    params.margin = std::array{0, 10, 0, 37, 0, 255, 0, 13}[round / 5];
    Locate(4, 3);
    TextEditor editor(text, params);
    for (int step = 0; step < 600 && !HasFailure(); ++step) {
      SCOPED_TRACE("round " + Decimal(round) + ", step " + Decimal(step));
      const Key key{codes[random() % codes.size()], random() % 3 == 0};
      // Outside insert mode a typed character may replace another. This must be worked out before
      // the step, which can itself switch the mode.
      const bool mayDelete =
          !(params.insertMode == TypingMode::Insert || IsExtendedKey(key.code)) ||
          key.code == kDel || key.code == kBackspace || key.code == kShiftTab ||
          key.code == Ctrl('Y');
      const size_t letters = Letters(text).size();
      terminal.Feed(key);
      editor.Run(EditorAction::OneKey);
      EXPECT_TRUE(mayDelete || Letters(text).size() >= letters);
      EXPECT_EQ(std::ssize(text), lineCount);
      const Cursor cursor = terminal.screen.cursor;
      // The inside of the window: three rows from 5 and twenty columns from 4.
      EXPECT_TRUE(cursor.row >= 5 && cursor.row <= 7 && cursor.column >= 4 && cursor.column <= 23);
    }
  }
}

class ControlFileTest : public BoardTest {
 protected:
  int Edit(ControlFile kind, bool saveWithoutAsking = false) {
    return Run([=](auto&) { ListFileEditor(kind, kBoardProductDir, saveWithoutAsking); }, "",
               Role::Interactive);
  }
};

TEST_F(ControlFileTest, CreatesEachFileOnlyWhenSomethingWasTyped) {
  for (const auto& [kind, name] : {std::pair{ControlFile::NotifyList, "ORVANTA.NOT"},
                                   {ControlFile::News, "NEWS.TXT"},
                                   {ControlFile::Lockouts, "UPGRADE.CTL"}}) {
    // Covers the whole drive, so a stray temporary file would show as well as the file itself.
    const Snapshot before = TakeSnapshot();
    terminal.Feed(kDown, kEnd, kEsc);
    Edit(kind, true);
    EXPECT_EQ(TakeSnapshot(), before);

    // The empty line and the lone blank at the end are not saved, which leaves two lines in the
    // file.
    terminal.Feed("one\rtwo\r\r ", kEsc);
    EXPECT_EQ(Edit(kind, true), 0);
    EXPECT_EQ(Read(name), "one\r\ntwo\r\n");
    EXPECT_EQ(terminal.Row(24), "Saving changes..");
  }
}

TEST_F(ControlFileTest, SavesOnYesOrEnterAndLeavesOtherLinesAsTheyWere) {
  // Trailing blanks, an empty line and a very long line must all come through an edit of other
  // lines byte for byte.
  const std::string old = "tab\t \r\n\r\n" + Repeat('x', 5000) + "\r\n";
  for (const int answer : {int{'y'}, kEnter, int{'n'}, kEsc, kF1}) {
    Write("NEWS.TXT", old);
    // ^PgDn goes to the last filled line and Down to the free one below, so the new lines are
    // saved behind the old.
    terminal.Feed(
        kCtrlPgDn, kDown, kHome, "a\rb\rc", kEsc,
        [&] {
          EXPECT_EQ(terminal.TextAt(11, 29, 25), "│ Save your changes? Y  │");
          EXPECT_EQ(terminal.AttributeAt(11, 31), 79);
          EXPECT_EQ(terminal.Row(24), "Edit details. Press ESC when finished");
        },
        answer);
    Edit(ControlFile::News);
    EXPECT_EQ(Read("NEWS.TXT"), answer == 'y' || answer == kEnter ? old + "a\r\nb\r\nc\r\n" : old);
  }
}

TEST_F(ControlFileTest, OpensAnEmptyFileButEndsOnOneThatCannotBeLoaded) {
  Write("NEWS.TXT", "");
  terminal.Feed("news", kEsc);
  Edit(ControlFile::News, true);

  FailOn(FileOperation::Read, "NEWS.TXT", DosError::AccessDenied);
  terminal.Feed("x", kEsc);
  EXPECT_EQ(Edit(ControlFile::News, true), 75);
  EXPECT_THAT(terminal.output, HasSubstr("NEWS.TXT"));
  // FailOn holds for later reads too, the fixture's own included, so it is lifted before the file
  // is read back.
  seam.beforeFileOperation = {};
  EXPECT_EQ(Read("NEWS.TXT"), "news\r\n");
}

TEST_F(ControlFileTest, WarnsOfAReadOnlyFileBeforeAnythingIsTyped) {
  Write("NEWS.TXT", "old\r\n");
  std::filesystem::permissions("NEWS.TXT", std::filesystem::perms::owner_read);
  // Stands first in the script, so the warning must be there before the x is struck.
  terminal.Feed([&] { EXPECT_THAT(terminal.Row(24), testing::HasSubstr("cannot be saved")); }, "x",
                kEsc);
  EXPECT_EQ(Edit(ControlFile::News, true), 87);
  EXPECT_EQ(Read("NEWS.TXT"), "old\r\n");
}

TEST_F(ControlFileTest, AFailedSaveIsReportedAndLeavesTheFileWhole) {
  Write("UPGRADE.CTL", "Ann\r\n");
  ForEachFault(
      [&] {
        terminal.Feed("Bob\r", kEsc);
        return Edit(ControlFile::Lockouts, true);
      },
      [&](const Outcome& outcome) {
        const std::string text = Read("UPGRADE.CTL"), edited = "Bob\r\nAnn\r\n";
        // A run may also succeed in spite of the fault, but then the edited text must be in the
        // file.
        EXPECT_TRUE(outcome.killed || outcome.errorlevel == DosErrorCode(outcome.injected) ||
                    text == edited);
        EXPECT_THAT(text, testing::AnyOf("Ann\r\n", edited));
        // A failed save must not hinder the next one. Bob goes before whatever was left, so a file
        // already edited gets him twice.
        terminal.Feed("Bob\r", kEsc);
        EXPECT_EQ(Edit(ControlFile::Lockouts, true), 0);
        EXPECT_EQ(Read("UPGRADE.CTL"), "Bob\r\n" + text);
      });
}

}  // namespace
}  // namespace shell
