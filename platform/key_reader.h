// Keys and lines from standard input, be it a terminal or a pipe. For use inside platform/ only.
#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <string>

#include "platform/dos_error.h"
#include "platform/keys.h"

// How long an ESC waits for the rest of its key before it counts as Esc alone, from the value of
// ESCDELAY (milliseconds, as curses programs read it); null or a value out of reason gives the
// usual wait.
std::chrono::milliseconds EscWait(const char* escDelay);

class KeyReader {
 public:
  // The next key if one has arrived; it stays until it is taken.
  std::optional<Key> Peek();
  std::optional<Key> Take();

  // Decodes every key that has arrived, and keeps them for Peek and Take. Keys are decoded as they
  // come also while they are not taken, or an Esc and a letter typed long after it would be read
  // together as one Alt key.
  void DecodeWhatHasCome();

  // The same, as keys come, until the terminal asks to be redrawn.
  void DecodeUntilRedraw();

  Result<std::string> ReadLine();

  // Input from a pipe or a file is a script, not type-ahead, and is kept.
  void DiscardTypeAhead();

  // Before the terminal goes back to a program that would take the late rest of a key for typing.
  void DropLateTail();

  bool HasEnded() const { return ended_ && bytes_.empty() && decoded_.empty(); }

 private:
  using Clock = std::chrono::steady_clock;

  bool ReadByte(int milliseconds);
  void DropTailInBytes();
  bool DecodeNext();

  std::string bytes_;
  std::deque<Key> decoded_;
  bool ended_ = false;
  DosError failure_ = DosError::None;  // with which input ended, if it did not just end
  bool afterReturn_ = false;
  // Set when an Esc was taken alone: until then, the rest of its key may still come.
  std::optional<Clock::time_point> tailDueBy_;
};
