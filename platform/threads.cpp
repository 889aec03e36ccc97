#include "platform/threads.h"

#include <signal.h>

std::thread StartWorkerThread(std::function<void()> work) {
  // A new thread starts with the signal mask of the one that makes it.
  sigset_t all, usual;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &usual);
  std::thread thread(std::move(work));
  pthread_sigmask(SIG_SETMASK, &usual, nullptr);
  return thread;
}
