#include "platform/terminal.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <thread>
#include <utility>

#include "platform/ansi_painter.h"
#include "platform/code_page.h"
#include "platform/key_reader.h"
#include "platform/terminal_modes.h"

namespace {

// The screens of an interactive program end with the status line on row 24.
constexpr TerminalSize kInteractiveSize{24, kScreenColumns};

// In place of a clipped screen, whose questions the sysop could not see. Short lines, since the
// terminal may be narrow.
std::string SizeNotice(TerminalSize size) {
  const auto figures = [](TerminalSize size) {
    return std::to_string(size.columns) + " by " + std::to_string(size.rows);
  };
  return "\x1b[0m\x1b[?25l\x1b[2J\x1b[HPlease make the terminal\r\nat least " +
         figures(kInteractiveSize) + ";\r\nit is now " + figures(size) + '.';
}

// What the two kinds of output have in common: the keyboard.
class StandardTerminal : public Terminal {
 public:
  std::optional<Key> ReadKey() override {
    EnterKeyMode(role);
    while (HoldsKeys() || (!keys_.Peek() && !keys_.HasEnded())) {
      if (HoldsKeys()) {
        keys_.DecodeUntilRedraw();
      } else if (WaitForInput(-1) != Waited::Redraw) {
        continue;
      }
      EnterKeyMode(role);
      Redraw();
    }
    return keys_.Take();
  }

  Result<std::string> ReadLine() override {
    LeaveKeyMode();
    return keys_.ReadLine();
  }

  std::optional<Key> PeekKey() override {
    EnterKeyMode(role);
    if (!HoldsKeys()) return keys_.Peek();
    keys_.DecodeWhatHasCome();
    return std::nullopt;
  }

  void DiscardTypeAhead() override { keys_.DiscardTypeAhead(); }

 protected:
  virtual void Redraw() { TakeRedrawRequest(); }

  // Keys wait, decoded as they come but neither lost nor acted on, while the sysop cannot see what
  // they would act on.
  virtual bool HoldsKeys() const { return false; }

  void LetGoOfKeys() {
    keys_.DropLateTail();
    LeaveKeyMode();
  }

  std::optional<Screen> shown_;

 private:
  KeyReader keys_;
};

// Output to a file or a pipe: plain lines. Of a screen, the rows that have changed.
class PlainTerminal : public StandardTerminal {
 public:
  bool IsRedirected() const override { return true; }

  void PrintInFlow(std::string_view text, Attribute) override { line_ += text; }
  ~PlainTerminal() override { WriteHeldLines(); }

  void EndLineInFlow() override {
    HoldForTerminal(ToUtf8(line_) + '\n');
    line_.clear();
  }

  std::optional<Key> ReadKey() override {
    WriteToTerminal(ToUtf8(std::exchange(line_, {})));  // the question
    return StandardTerminal::ReadKey();
  }

  void ShowScreen() override {
    for (int row = 1; row <= kScreenRows; ++row) {
      const std::string text = screen.RowText(row);
      if (text.empty() || (shown_ && shown_->RowText(row) == text)) continue;
      WriteToTerminal(ToUtf8(text) + '\n');
    }
    shown_ = screen;
  }

  void PutBack() override {
    WriteToTerminal(ToUtf8(std::exchange(line_, {})));
    shown_.reset();
    LetGoOfKeys();
  }

  void Bell() override {}
  void Pause(std::chrono::milliseconds) override {}

 private:
  // In the code page until it goes out, so that a line printed in many pieces is converted once.
  std::string line_;
};

class AnsiTerminal : public StandardTerminal {
 public:
  // A batch job in the background keeps to lines, and does not paint over the sysop's other work.
  bool IsRedirected() const override { return startedInBackground_; }

  void PrintInFlow(std::string_view text, Attribute attribute) override {
    // The usual grey is left to the terminal's own colours, and so is a black background.
    if (attribute == LightGrey || attribute == White) return WriteToTerminal(ToUtf8(text));
    const char* background = attribute >> 4 == Black ? "\x1b[49m" : "";
    WriteToTerminal(ColourSequence(attribute) + background + ToUtf8(text) + "\x1b[0m");
  }

  void EndLineInFlow() override { WriteToTerminal("\n"); }

  void ShowScreen() override {
    const bool anew = !IsInScreenMode();
    if (anew) TakeOver();
    const bool whole = TakeRedrawRequest() || anew;
    if (whole) size_ = MeasureSize();
    const bool tooSmall = role == Role::Interactive && (size_.rows < kInteractiveSize.rows ||
                                                        size_.columns < kInteractiveSize.columns);
    if (tooSmall) {
      if (whole || !noticeShown_) WriteToTerminal(SizeNotice(size_));
    } else {
      WriteToTerminal(PaintSequences(whole || noticeShown_ ? nullptr : &*shown_, screen, size_));
    }
    noticeShown_ = tooSmall;
    shown_ = screen;
  }

  void PutBack() override {
    if (shown_) LeaveScreenMode(LeaveSequences(LastUsedRow()));
    shown_.reset();
    noticeShown_ = false;
    LetGoOfKeys();
  }

  void Bell() override { WriteToTerminal("\a"); }
  void Pause(std::chrono::milliseconds duration) override { std::this_thread::sleep_for(duration); }

 private:
  static TerminalSize MeasureSize() {
    winsize size{};
    ioctl(STDOUT_FILENO, TIOCGWINSZ, &size);
    return size.ws_row && size.ws_col ? TerminalSize{size.ws_row, size.ws_col} : TerminalSize{};
  }

  void Redraw() override { shown_ ? ShowScreen() : StandardTerminal::Redraw(); }

  bool HoldsKeys() const override { return noticeShown_; }

  // Wrapping is off, so that the bottom right cell does not scroll the screen. A batch program
  // paints on the normal screen, after pushing what was there into the scrollback.
  void TakeOver() {
    if (role == Role::Interactive || !IsInBackground()) EnterKeyMode(role);
    const std::string makeRoom =
        role == Role::Interactive ? "\x1b[?1049h" : std::string(MeasureSize().rows - 1, '\n');
    EnterScreenMode(makeRoom + "\x1b[?7l", LeaveSequences(kScreenRows));
  }

  std::string LeaveSequences(int lastUsedRow) const {
    const std::string modes = "\x1b[0m\x1b[?7h\x1b[0 q\x1b[?25h";
    if (role == Role::Interactive) return modes + "\x1b[2J\x1b[H\x1b[?1049l";
    if (lastUsedRow == 0) return modes + "\x1b[H\x1b[J";
    return modes + "\x1b[" + std::to_string(lastUsedRow) + "H\n\x1b[J";
  }

  int LastUsedRow() const {
    const auto isUsed = [](Cell cell) { return cell.character != ' ' || cell.attribute > White; };
    const auto last = std::find_if(shown_->cells.rbegin(), shown_->cells.rend(), isUsed);
    return (shown_->cells.rend() - last + kScreenColumns - 1) / kScreenColumns;
  }

  TerminalSize size_;
  bool noticeShown_ = false;
  const bool startedInBackground_ = IsInBackground();
};

Terminal* testTerminal = nullptr;

}  // namespace

Terminal& TheTerminal() {
  if (testTerminal) return *testTerminal;
  static AnsiTerminal ansi;
  static PlainTerminal plain;
  static const bool onTerminal = isatty(STDOUT_FILENO);
  if (onTerminal) return ansi;
  return plain;
}

void SetTerminal(Terminal* terminal) { testTerminal = terminal; }
