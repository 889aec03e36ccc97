/*
 * Plays a queue of scripted steps to the program and reads its screen back as text. ReadKey and
 * ReadLine both consume the queue from the front, calling the functions they meet on the way. A
 * failed read leaves it empty, so input stays ended until more is fed.
 */
#include "tests/support/scripted_terminal.h"

#include "lib/text/strings.h"

std::string ScriptedTerminal::TextAt(int row, int column, int length) const {
  return Fit(Columns(Row(row), column), length);
}

std::string ScriptedTerminal::AllRows() const {
  std::string rows;
  for (int row = 1; row <= kScreenRows; ++row) rows += Row(row) + '\n';
  return rows;
}

std::optional<Key> ScriptedTerminal::ReadKey() {
  while (!script_.empty()) {
    // Off the queue before it is called, so a function may itself feed or drop steps.
    const auto step = std::move(script_.front());
    script_.pop_front();
    if (const Key* key = std::get_if<Key>(&step)) return *key;
    if (std::holds_alternative<DosError>(step)) break;
    std::get<Look>(step)();
  }
  script_.clear();
  return std::nullopt;
}

Result<std::string> ScriptedTerminal::ReadLine() {
  std::string line;
  while (!script_.empty()) {
    const auto step = std::move(script_.front());
    script_.pop_front();
    if (const DosError* error = std::get_if<DosError>(&step)) {
      script_.clear();
      return *error;
    }
    if (const Look* look = std::get_if<Look>(&step)) {
      (*look)();
    } else if (const int code = std::get<Key>(step).code; code == kEnter) {
      return line;
    } else {
      line += static_cast<char>(code);
    }
  }
  return DosError::InputPastEnd;
}

std::optional<Key> ScriptedTerminal::PeekKey() {
  // A function or an error in front counts as no key and stays there until a read takes it.
  const Key* key = script_.empty() ? nullptr : std::get_if<Key>(&script_.front());
  return key ? std::optional(*key) : std::nullopt;
}
