// The changes made to the real terminal, which are undone also when a signal ends or suspends the
// program. For use inside platform/ only.
#pragma once

#include <string>
#include <string_view>

#include "platform/terminal.h"

// Writes what is held first, so that everything goes out in order.
void WriteToTerminal(std::string_view bytes);

// Lines for a file or a pipe, held until a block of them is full: a long run writes one line for
// each step, and a call for each would cost more than the step. They go out before anything else
// that is written, before a child program starts, and when a signal ends the program.
void HoldForTerminal(std::string_view bytes);
void WriteHeldLines();

// Another job has the terminal.
bool IsInBackground();

// Keys arrive one by one and are not echoed. A job in the background first waits for its turn.
void EnterKeyMode(Role role);
void LeaveKeyMode();

// Writes `enter` now. `leaveOnSignal` is what a signal writes in place of an orderly
// LeaveScreenMode.
void EnterScreenMode(std::string_view enter, std::string_view leaveOnSignal);
void LeaveScreenMode(std::string_view leave);
bool IsInScreenMode();

// True once after the terminal was resized or the program resumed.
bool TakeRedrawRequest();

enum class Waited { Input, Timeout, Redraw };

// A negative time waits for as long as it takes, or until a redraw is needed.
Waited WaitForInput(int milliseconds);

// Leaves the input waiting.
void WaitForRedraw();
