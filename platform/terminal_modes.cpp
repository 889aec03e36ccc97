#include "platform/terminal_modes.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <utility>

namespace {

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP,  SIGQUIT, SIGABRT, SIGSEGV, SIGBUS,
                                  SIGFPE, SIGILL,  SIGXCPU, SIGALRM, SIGUSR1, SIGUSR2, SIGTSTP};

// Each is filled in before its flag is raised, so a handler never sees half of one.
termios normalMode, keyMode;
volatile sig_atomic_t inKeyMode = false;
std::string enterScreen, leaveScreen;
volatile sig_atomic_t inScreenMode = false;

volatile sig_atomic_t redrawRequested = false;
struct sigaction earlierActions[NSIG];

void Handle(int signal, void (*handler)(int)) {
  struct sigaction action = {};
  action.sa_handler = handler;
  action.sa_flags = SA_RESTART | SA_NODEFER;
  sigaction(signal, &action, nullptr);
}

void OnResize(int) { redrawRequested = true; }

void OnEndingSignal(int signal) {
  const int earlierErrno = errno;
  if (inScreenMode) WriteToTerminal(leaveScreen);
  if (inKeyMode) tcsetattr(STDIN_FILENO, TCSANOW, &normalMode);
  sigaction(signal, &earlierActions[signal], nullptr);
  raise(signal);

  // Still here: we were only suspended, and have been resumed.
  Handle(signal, OnEndingSignal);
  if (inKeyMode && tcgetpgrp(STDIN_FILENO) == getpgrp()) tcsetattr(STDIN_FILENO, TCSANOW, &keyMode);
  if (inScreenMode) WriteToTerminal(enterScreen);
  redrawRequested = true;
  errno = earlierErrno;
}

void CatchSignals() {
  static bool catching = false;
  if (std::exchange(catching, true)) return;
  Handle(SIGWINCH, OnResize);
  for (int signal : kEndingSignals) {
    sigaction(signal, nullptr, &earlierActions[signal]);
    if (earlierActions[signal].sa_handler != SIG_IGN) Handle(signal, OnEndingSignal);
  }
}

}  // namespace

void WriteToTerminal(std::string_view bytes) {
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

void EnterKeyMode(Role role) {
  if (inKeyMode || tcgetattr(STDIN_FILENO, &normalMode) != 0) return;
  // A job in the background would be stopped for touching the modes.
  const pid_t foreground = tcgetpgrp(STDIN_FILENO);
  if (foreground > 0 && foreground != getpgrp()) return;
  CatchSignals();
  keyMode = normalMode;
  keyMode.c_iflag &= ~(ICRNL | INLCR | IGNCR | ISTRIP | IXON);
  keyMode.c_lflag &= ~(ICANON | ECHO | IEXTEN | (role == Role::Interactive ? ISIG : 0));
  keyMode.c_cc[VMIN] = 1;
  keyMode.c_cc[VTIME] = 0;
  inKeyMode = true;
  tcsetattr(STDIN_FILENO, TCSANOW, &keyMode);
}

void LeaveKeyMode() {
  if (inKeyMode) tcsetattr(STDIN_FILENO, TCSANOW, &normalMode);
  inKeyMode = false;
}

void EnterScreenMode(std::string_view enter, std::string_view leaveOnSignal) {
  CatchSignals();
  enterScreen = enter;
  leaveScreen = leaveOnSignal;
  inScreenMode = true;
  WriteToTerminal(enter);
}

void LeaveScreenMode(std::string_view leave) {
  WriteToTerminal(leave);
  inScreenMode = false;
}

bool TakeRedrawRequest() {
  if (!redrawRequested) return false;
  redrawRequested = false;
  return true;
}

Waited WaitForInput(int milliseconds) {
  // The signal is held back until we are waiting, or a resize just before would go unnoticed.
  sigset_t resize, usual;
  sigemptyset(&resize);
  sigaddset(&resize, SIGWINCH);
  sigprocmask(SIG_BLOCK, &resize, &usual);
  const bool patient = milliseconds < 0;
  const timespec timeout{milliseconds / 1000, milliseconds % 1000 * 1'000'000L};
  pollfd input{STDIN_FILENO, POLLIN, 0};
  int ready = -1;
  while (!(patient && redrawRequested)) {
    ready = ppoll(&input, 1, patient ? nullptr : &timeout, &usual);
    if (ready >= 0 || errno != EINTR) break;
  }
  sigprocmask(SIG_SETMASK, &usual, nullptr);
  if (ready == 0) return Waited::Timeout;
  return ready < 0 && redrawRequested ? Waited::Redraw : Waited::Input;
}
