/*
 * Finds executable files and starts them directly from a list of arguments. The three searches
 * share FindInFolder and give a Program, which RunChild starts and waits for, while LoadInPlace
 * puts it in this process's place. Both hand on the drives first, and put the terminal back when
 * the new program is to use it.
 */
#include "platform/child.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/code_page.h"
#include "platform/directory_index.h"
#include "platform/native_path.h"
#include "platform/terminal.h"
#include "platform/terminal_modes.h"

namespace {

namespace fs = std::filesystem;

std::optional<Program> FindInFolder(const std::string& folder, std::string_view name) {
  // The first spelling that is a regular file and executable wins. The file type is tested because
  // folders carry the execute permission too.
  for (const std::string& spelling : Spellings(folder, ToUtf8(name))) {
    std::error_code error;
    const fs::path path = fs::absolute(fs::path(folder) / spelling, error);
    if (fs::is_regular_file(path, error) && access(path.c_str(), X_OK) == 0) return Program{path};
  }
  return std::nullopt;
}

// pointers_ points into the strings of texts_, so texts_ must be full before the first pointer is
// taken and must not change afterwards. The path goes in as argument 0, and a null pointer ends
// the list, as exec requires.
class ArgumentVector {
 public:
  ArgumentVector(const Program& program, const Arguments& arguments) : texts_{program.nativePath} {
    for (const std::string& argument : arguments) texts_.push_back(ToUtf8(argument));
    for (std::string& text : texts_) pointers_.push_back(text.data());
    pointers_.push_back(nullptr);
  }
  char* const* Pointers() const { return pointers_.data(); }

 private:
  std::vector<std::string> texts_;
  std::vector<char*> pointers_;
};

Result<pid_t> Spawn(const Program& program, const Arguments& arguments, ChildOutput output) {
  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  if (output == ChildOutput::Discarded) {
    for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
      posix_spawn_file_actions_addopen(&streams, stream, "/dev/null", O_RDWR, 0);
    }
  }
  sigset_t ignoredByUs;
  sigemptyset(&ignoredByUs);
  // A signal that is ignored stays ignored in a started program, so these are set back to their
  // default for the child.
  for (int signal : {SIGINT, SIGQUIT, SIGPIPE, SIGXFSZ}) sigaddset(&ignoredByUs, signal);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setsigdefault(&attributes, &ignoredByUs);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

  WriteHeldLines();  // it may write to the same place
  pid_t child;
  const int failure = posix_spawnp(&child, program.nativePath.c_str(), &streams, &attributes,
                                   ArgumentVector(program, arguments).Pointers(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&streams);
  // posix_spawnp returns its error instead of setting errno, so it is put there for
  // LastSystemError, after the clean-up calls that might change errno.
  errno = failure;
  if (failure) return LastSystemError();
  return child;
}

// While a child has the terminal, Ctrl-C is meant for it and not for the program that waits.
class InterruptsIgnored {
 public:
  InterruptsIgnored() {
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGINT, &ignore, &interrupt_);
    sigaction(SIGQUIT, &ignore, &quit_);
  }
  ~InterruptsIgnored() {
    sigaction(SIGINT, &interrupt_, nullptr);
    sigaction(SIGQUIT, &quit_, nullptr);
  }

 private:
  struct sigaction interrupt_, quit_;
};

}  // namespace

std::optional<Program> FindProgramIn(std::string_view dosDirectory, std::string_view name) {
  const auto folder = ResolveExisting(dosDirectory.empty() ? "." : dosDirectory);
  return folder ? FindInFolder(folder->Whole(), name) : std::nullopt;
}

std::optional<Program> FindProgramBesideUs(std::string_view name) {
  std::error_code error;
  return FindInFolder(fs::read_symlink("/proc/self/exe", error).parent_path(), name);
}

std::optional<Program> FindProgramOnPath(std::string_view name) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "");
  // Folders are tried in order and the first match wins; without PATH there are none.
  for (std::string folder; std::getline(folders, folder, ':');) {
    if (auto program = FindInFolder(folder, name)) return program;
  }
  return std::nullopt;
}

Program CommandProcessor() {
  const char* shell = std::getenv("SHELL");
  return {shell && *shell ? shell : "/bin/sh"};
}

Result<int> RunChild(const Program& program, const Arguments& arguments, ChildOutput output) {
  // Set before the child starts and undone on every return, so Ctrl-C does not end this program
  // during the wait. Spawn still gives the child the default handling.
  std::optional<InterruptsIgnored> patience;
  if (output == ChildOutput::Shown) {
    TheTerminal().PutBack();
    patience.emplace();
  }
  HandOnDrives();
  const auto child = Spawn(program, arguments, output);
  if (!child) return child.Error();
  // A signal can interrupt the wait, which is then taken up again.
  int status = 0;
  while (waitpid(*child, &status, 0) < 0 && errno == EINTR) continue;
  // A child ended by signal 9 gives 128 + 9 = 137, as shells report it.
  constexpr int kSignalled = 128;
  return WIFEXITED(status) ? WEXITSTATUS(status) : kSignalled + WTERMSIG(status);
}

DosError LoadInPlace(const Program& program, const Arguments& arguments) {
  TheTerminal().PutBack();
  HandOnDrives();
  execv(program.nativePath.c_str(), ArgumentVector(program, arguments).Pointers());
  return LastSystemError();
}
