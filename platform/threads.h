// Threads that work for the program's own one.
#pragma once

#include <functional>
#include <thread>

// The signals that stop the program, or ask it to redraw, all go to the program's own thread,
// which looks after the terminal and the lines held for it; this thread never takes one.
std::thread StartWorkerThread(std::function<void()> work);
