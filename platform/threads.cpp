/*
 * Picks a number of threads, falling back to one when it cannot be told, and starts workers that
 * inherit a nearly full signal mask.
 */
#include "platform/threads.h"

#include <sched.h>
#include <signal.h>
#include <sys/resource.h>

namespace {

bool IsLimited(int resource) {
  rlimit limit;
  return getrlimit(resource, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
}

}  // namespace

int UsableThreads() {
  if (IsLimited(RLIMIT_AS) || IsLimited(RLIMIT_DATA)) return 1;
  cpu_set_t usable;
  if (sched_getaffinity(0, sizeof usable, &usable) != 0) return 1;
  return CPU_COUNT(&usable);
}

std::thread StartWorkerThread(std::function<void()> work) {
  // A new thread starts with the signal mask of the one that makes it.
  sigset_t others, usual;
  sigfillset(&others);
  for (int own : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) sigdelset(&others, own);
  pthread_sigmask(SIG_SETMASK, &others, &usual);
  // Runs after the returned thread is built, so the worker inherits the blocked mask, and also
  // when std::thread throws.
  struct PutBack {
    const sigset_t& mask;
    ~PutBack() { pthread_sigmask(SIG_SETMASK, &mask, nullptr); }
  } putBack{usual};
  return std::thread(std::move(work));
}
