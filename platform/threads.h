// Threads that work for the program's own one.
#pragma once

#include <functional>
#include <thread>

// The processors the program may run on; one under a limit of its address space or data, against
// which each further thread's stack and heap would count.
int UsableThreads();

// The signals that stop the program from outside, or ask it to redraw, all go to the program's own
// thread, which looks after the terminal and the lines held for it. Those that a fault of the
// thread's own raises stay with it.
std::thread StartWorkerThread(std::function<void()> work);
