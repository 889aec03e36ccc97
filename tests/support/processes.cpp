/*
 * Runs the built programs as real processes, either through a shell with the output collected, or
 * inside a tmux session that a test types into and reads from. Each tmux action is itself a shell
 * command sent to a server on a private socket. As a screen changes in its own time, tests wait
 * for a text to come or go before they go on.
 */
#include "tests/support/processes.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <thread>

#include "lib/text/strings.h"
#include "platform/code_page.h"
#include "tests/support/board_test.h"

using namespace std::chrono_literals;

namespace {

// Nothing is special between single quotes but the quote itself, which is closed, escaped and
// opened again: it's becomes 'it'\''s'.
std::string ShellWord(const std::string& text) {
  std::string word = "'";
  for (char c : text) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return word + "'";
}

}  // namespace

Finished RunCommand(const std::string& command) {
  // The redirections come first, so they hold for the whole command, and a program that reads its
  // input finds the end at once.
  std::string script = "PATH=" + ShellWord(BuiltSuiteDir()) + ":$PATH; exec 2>&1 </dev/null; ";
  // Bytes from 128 up are characters of the code page; the shell gets them as UTF-8, and the
  // output is turned back below.
  for (char c : command) script += c & 0x80 ? ToUtf8({&c, 1}) : std::string(1, c);
  FILE* pipe = popen(script.c_str(), "r");
  std::string output;
  for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
  const int status = pclose(pipe);
  // A death by signal is given as 128 plus its number, as shells do.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), FromUtf8(output)};
}

Tmux::Tmux(int columns, int rows) {
  static int count = 0;
  // Process number and count keep sessions apart, both within a test program and between several
  // running at once.
  socket_ = std::filesystem::temp_directory_path() /
            ("orvanta-tmux-" + Decimal(getpid()) + '-' + Decimal(++count));
  Command("new-session -d -x " + Decimal(columns) + " -y " + Decimal(rows) +
          " env PS1='ready> ' HISTFILE= bash --norc --noprofile");
  WaitFor("ready>");
}

Tmux::~Tmux() {
  Command("kill-server");
  std::filesystem::remove(socket_);
}

std::string Tmux::Command(const std::string& arguments) {
  // An empty configuration keeps the user's own tmux settings out.
  const std::string tmux = "LC_ALL=C.UTF-8 tmux -u -f /dev/null -S " + ShellWord(socket_);
  return RunCommand(tmux + ' ' + arguments).output;
}

void Tmux::Type(const std::string& text) { Command("send-keys -l -- " + ShellWord(text)); }

void Tmux::TypeLine(const std::string& text) {
  Type(text);
  Press("Enter");
}

void Tmux::Press(const std::string& keys) {
  std::istringstream names(keys);
  for (std::string name; names >> name;) {
    Command("send-keys " + name);
    // An Esc acts alone after 100 ms, and what comes in the 250 ms after that is taken for the
    // rest of its key, as a slow line brings it.
    if (name == "Escape") std::this_thread::sleep_for(500ms);
  }
}

std::string Tmux::Capture(const std::string& options) {
  return Command("capture-pane -p " + options);
}

void Tmux::WaitFor(const std::string& text) { WaitUntil(text, true); }

void Tmux::WaitUntilGone(const std::string& text) { WaitUntil(text, false); }

void Tmux::WaitUntil(const std::string& text, bool shown) {
  // Once a test has gone astray, its later waits would only add to the time.
  const auto deadline = std::chrono::steady_clock::now() + (testing::Test::HasFailure() ? 0s : 30s);
  while (Contains(Capture(), text) != shown) {
    if (std::chrono::steady_clock::now() > deadline) {
      std::string rows;
      for (const std::string& row : BufferToArray(Capture())) rows += ToUtf8(row) + '\n';
      // FAIL returns from this function only, so the calling test goes on, with no patience left
      // for its later waits.
      FAIL() << "The screen " << (shown ? "never showed " : "kept ") << ToUtf8(text) << ":\n"
             << rows;
    }
    std::this_thread::sleep_for(20ms);
  }
}
