// Keys and lines from standard input, be it a terminal or a pipe. For use inside platform/ only.
#pragma once

#include <optional>
#include <string>

#include "platform/dos_error.h"
#include "platform/keys.h"

class KeyReader {
 public:
  // The next key if one has arrived; it stays until it is taken.
  std::optional<Key> Peek();
  std::optional<Key> Take();

  Result<std::string> ReadLine();

  // Input from a pipe or a file is a script, not type-ahead, and is kept.
  void DiscardTypeAhead();

  bool HasEnded() const { return ended_ && bytes_.empty() && !next_; }

 private:
  bool ReadByte(int milliseconds);

  std::string bytes_;
  std::optional<Key> next_;
  bool ended_ = false;
  DosError failure_ = DosError::None;  // with which input ended, if it did not just end
  bool afterReturn_ = false;
};
