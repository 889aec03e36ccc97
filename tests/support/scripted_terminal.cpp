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
    const auto step = std::move(script_.front());
    script_.pop_front();
    if (const Key* key = std::get_if<Key>(&step)) return *key;
    std::get<Look>(step)();
  }
  return std::nullopt;
}

std::optional<std::string> ScriptedTerminal::ReadLine() {
  std::optional<std::string> line;
  while (const auto key = ReadKey()) {
    if (!line) line.emplace();
    if (key->code == kEnter) break;
    *line += static_cast<char>(key->code);
  }
  return line;
}

std::optional<Key> ScriptedTerminal::PeekKey() {
  const Key* key = script_.empty() ? nullptr : std::get_if<Key>(&script_.front());
  return key ? std::optional(*key) : std::nullopt;
}
