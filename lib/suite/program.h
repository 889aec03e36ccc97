// The frame around each of the five programs.
#pragma once

#include <functional>
#include <string>

#include "platform/terminal.h"

using ProgramBody = std::function<void(const std::string& commandLine)>;

// Runs the body, puts the terminal back, prints the fatal error report if there is one, and gives
// the errorlevel.
int RunProgram(const ProgramBody& body, const std::string& commandLine, Role role = Role::Batch);

// All that a main function has to do.
int ProgramMain(int argc, char** argv, const ProgramBody& body, Role role = Role::Batch);
