// Running built programs: through the shell, or on a real terminal. Texts here are code page 437.
#pragma once

#include <string>
#include <vector>

struct Finished {
  int errorlevel;
  std::string output;
};

// With the built suite on PATH, standard error joined to the output, and no input unless piped in.
Finished RunCommand(const std::string& command);

// A shell at its prompt in a tmux server of its own, in the current directory and environment, with
// the built suite on PATH.
class Tmux {
 public:
  explicit Tmux(int columns = 80, int rows = 25);
  ~Tmux();

  void Type(const std::string& text);
  void TypeLine(const std::string& text);

  // tmux's names, separated by blanks: "Down Down Enter". An Escape is given time to count alone.
  void Press(const std::string& keys);

  // Fails the test when the screen does not come to show, or to lose, the text.
  void WaitFor(const std::string& text);
  void WaitUntilGone(const std::string& text);

  std::string Capture(const std::string& options = "");

  // Any other tmux command.
  std::string Command(const std::string& arguments);

 private:
  void WaitUntil(const std::string& text, bool shown);

  std::string socket_;
};
