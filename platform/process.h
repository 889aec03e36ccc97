// The running program: its command line, environment, path and memory.
#pragma once

#include <cstdint>
#include <string>

// Readies the layer for a program that has just been started, and gives its command line.
std::string StartProcess(int argc, char** argv);

// Empty when the variable is not set.
std::string EnvironmentValue(const char* name);

// A DOS path when the program lies on one of the drives.
std::string ProgramPath();

// In bytes.
int64_t FreeStack();
int64_t FreeMemory();
