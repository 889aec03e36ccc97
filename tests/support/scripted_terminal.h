// A terminal whose keys come from the test, and whose cells and lines the test can read.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <variant>

#include "platform/terminal.h"

constexpr Key Shift(int code) { return {code, true}; }

class ScriptedTerminal : public Terminal {
 public:
  ScriptedTerminal() { SetTerminal(this); }
  ~ScriptedTerminal() override { SetTerminal(nullptr); }

  // Each step is a key, a text to type, a function that is called when the program has dealt
  // with the keys before it and waits for the next, or the error with which a read then fails.
  // After the last step, or a failed read, input ends.
  template <class... Steps>
  void Feed(Steps... steps) {
    (Add(steps), ...);
  }

  // False when the program ended before it had asked for everything.
  bool IsScriptDone() const { return script_.empty(); }
  void DropScript() { script_.clear(); }

  // Without trailing blanks.
  std::string Row(int row) const { return screen.RowText(row); }
  std::string TextAt(int row, int column, int length) const;
  Attribute AttributeAt(int row, int column) const { return screen.At(row, column).attribute; }
  std::string AllRows() const;

  bool redirected = true;
  std::string output;  // what was printed in the flow, with "\n" line ends
  int bells = 0;

  bool IsRedirected() const override { return redirected; }
  void PrintInFlow(std::string_view text, Attribute) override { output += text; }
  void EndLineInFlow() override { output += '\n'; }
  void ShowScreen() override {}
  void PutBack() override {}
  void Bell() override { ++bells; }
  void Pause(std::chrono::milliseconds) override {}
  std::optional<Key> ReadKey() override;
  Result<std::string> ReadLine() override;
  std::optional<Key> PeekKey() override;
  void DiscardTypeAhead() override {}

 private:
  using Look = std::function<void()>;

  void Add(Key key) { script_.emplace_back(key); }
  void Add(int code) { Add(Key{code}); }
  void Add(Look look) { script_.emplace_back(std::move(look)); }
  void Add(DosError error) { script_.emplace_back(error); }
  void Add(std::string_view text) {
    for (unsigned char c : text) Add(Key{c});
  }

  std::deque<std::variant<Key, Look, DosError>> script_;
};
