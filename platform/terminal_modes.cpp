#include "platform/terminal_modes.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <optional>
#include <utility>

namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP,  SIGQUIT, SIGABRT, SIGSEGV, SIGBUS,
                                  SIGFPE, SIGILL,  SIGXCPU, SIGALRM, SIGUSR1, SIGUSR2, SIGTSTP};

// Each is filled in before its flag is raised, so a handler never sees half of one.
std::optional<termios> normalMode;
volatile sig_atomic_t inKeyMode = false;
std::string leaveScreen;
volatile sig_atomic_t inScreenMode = false;

// The count is raised only once its bytes are in place, so a handler writes no half of one.
char held[4096];
volatile sig_atomic_t heldCount = 0;

volatile sig_atomic_t redrawRequested = false;
struct sigaction earlierActions[NSIG];

void Handle(int signal, void (*handler)(int)) {
  struct sigaction action = {};
  action.sa_handler = handler;
  action.sa_flags = SA_RESTART | SA_NODEFER;
  sigaction(signal, &action, nullptr);
}

void RequestRedraw(int) { redrawRequested = true; }

void WriteOut(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (count > 0) {
      bytes.remove_prefix(count);
    } else if (errno == EAGAIN) {
      pollfd output{STDOUT_FILENO, POLLOUT, 0};
      poll(&output, 1, -1);
    } else if (errno != EINTR) {
      return;  // nobody is listening; the work itself goes on
    }
  }
}

void OnEndingSignal(int signal) {
  const int earlierErrno = errno;
  WriteHeldLines();
  LeaveScreenMode(leaveScreen);
  LeaveKeyMode();
  sigaction(signal, &earlierActions[signal], nullptr);
  raise(signal);

  // Still here: we were only suspended, and have been resumed. The redraw takes the terminal again.
  Handle(signal, OnEndingSignal);
  redrawRequested = true;
  errno = earlierErrno;
}

void CatchSignals() {
  static bool catching = false;
  if (std::exchange(catching, true)) return;
  for (int signal : {SIGWINCH, SIGCONT}) Handle(signal, RequestRedraw);
  for (int signal : kEndingSignals) {
    sigaction(signal, nullptr, &earlierActions[signal]);
    if (earlierActions[signal].sa_handler != SIG_IGN) Handle(signal, OnEndingSignal);
  }
}

// Of standard input, when it is given.
Waited Wait(pollfd* input, int milliseconds) {
  // These signals are held back until we are waiting, or one just before would go unnoticed.
  sigset_t redrawing, usual;
  sigemptyset(&redrawing);
  for (int signal : {SIGWINCH, SIGCONT, SIGTSTP}) sigaddset(&redrawing, signal);
  sigprocmask(SIG_BLOCK, &redrawing, &usual);
  const bool patient = milliseconds < 0;
  const timespec timeout{milliseconds / 1000, milliseconds % 1000 * 1'000'000L};
  int ready = -1;
  while (!(patient && redrawRequested)) {
    ready = ppoll(input, input ? 1 : 0, patient ? nullptr : &timeout, &usual);
    if (ready >= 0 || errno != EINTR) break;
  }
  sigprocmask(SIG_SETMASK, &usual, nullptr);
  if (ready == 0) return Waited::Timeout;
  return ready < 0 && redrawRequested ? Waited::Redraw : Waited::Input;
}

}  // namespace

void WriteToTerminal(std::string_view bytes) {
  WriteHeldLines();
  WriteOut(bytes);
}

void HoldForTerminal(std::string_view bytes) {
  // A run stopped by a signal, as by a timeout of cron's, still gives every line up to where it
  // was.
  CatchSignals();
  if (heldCount + bytes.size() > sizeof held) WriteHeldLines();
  if (bytes.size() > sizeof held) return WriteOut(bytes);
  std::copy(bytes.begin(), bytes.end(), held + heldCount);
  heldCount = heldCount + bytes.size();
}

void WriteHeldLines() {
  const size_t count = heldCount;
  heldCount = 0;
  WriteOut({held, count});
}

bool IsInBackground() {
  const pid_t foreground = std::max(tcgetpgrp(STDIN_FILENO), tcgetpgrp(STDOUT_FILENO));
  return foreground > 0 && foreground != getpgrp();
}

void EnterKeyMode(Role role) {
  // The system stops us in this call until we are brought to the foreground.
  if (IsInBackground()) tcdrain(STDIN_FILENO);
  termios keyMode;
  if (tcgetattr(STDIN_FILENO, &keyMode) != 0) return;
  // Noted only once: a child program may leave the terminal in any state.
  if (!normalMode) normalMode = keyMode;
  CatchSignals();
  keyMode = *normalMode;
  keyMode.c_iflag &= ~(ICRNL | INLCR | IGNCR | ISTRIP | IXON);
  keyMode.c_lflag &= ~(ICANON | ECHO | IEXTEN | (role == Role::Interactive ? ISIG : 0));
  keyMode.c_cc[VMIN] = 1;
  keyMode.c_cc[VTIME] = 0;
  inKeyMode = true;
  tcsetattr(STDIN_FILENO, TCSANOW, &keyMode);
}

void LeaveKeyMode() {
  if (inKeyMode && !IsInBackground()) tcsetattr(STDIN_FILENO, TCSANOW, &*normalMode);
  inKeyMode = false;
}

void EnterScreenMode(std::string_view enter, std::string_view leaveOnSignal) {
  CatchSignals();
  leaveScreen = leaveOnSignal;
  inScreenMode = true;
  WriteToTerminal(enter);
}

void LeaveScreenMode(std::string_view leave) {
  if (inScreenMode) WriteToTerminal(leave);
  inScreenMode = false;
}

bool IsInScreenMode() { return inScreenMode; }

bool TakeRedrawRequest() {
  if (!redrawRequested) return false;
  redrawRequested = false;
  return true;
}

Waited WaitForInput(int milliseconds) {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  return Wait(&input, milliseconds);
}

void WaitForRedraw() { Wait(nullptr, -1); }
