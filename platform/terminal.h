// The sysop's side of a program: lines in the normal flow, the screen of cells, and the keyboard.
// Programs reach it through lib/ui/.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dos_error.h"
#include "platform/keys.h"
#include "platform/screen.h"

enum class Role {
  Batch,        // Ctrl-C stops it, and its last screen stays for the sysop to read
  Interactive,  // Ctrl-C is a key, and what the terminal showed before comes back
};

class Terminal {
 public:
  virtual ~Terminal() = default;

  // Output goes to a file or a pipe, or to a terminal that another job is using.
  virtual bool IsRedirected() const = 0;

  virtual void PrintInFlow(std::string_view text, Attribute attribute) = 0;
  virtual void EndLineInFlow() = 0;

  // Takes over the terminal if need be, and brings it up to date with `screen`.
  virtual void ShowScreen() = 0;

  // Back to the normal flow and modes.
  virtual void PutBack() = 0;

  virtual void Bell() = 0;
  virtual void Pause(std::chrono::milliseconds duration) = 0;

  // Nothing when input has ended.
  virtual std::optional<Key> ReadKey() = 0;

  // What was typed before Enter. When input ends first, error 62; when a read fails, its error.
  virtual Result<std::string> ReadLine() = 0;

  virtual std::optional<Key> PeekKey() = 0;
  virtual void DiscardTypeAhead() = 0;

  Screen screen;
  Role role = Role::Batch;
};

// The one on the standard streams, unless a test has set another.
Terminal& TheTerminal();
void SetTerminal(Terminal* terminal);
