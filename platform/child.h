// Finding and starting other programs. They get an argument list; no shell is involved.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_error.h"

struct Program {
  std::string nativePath;
};

// Names have no extension and match whatever their case; only an executable file counts.
// An empty directory is the current one.
std::optional<Program> FindProgramIn(std::string_view dosDirectory, std::string_view name);
std::optional<Program> FindProgramBesideUs(std::string_view name);
std::optional<Program> FindProgramOnPath(std::string_view name);

// $SHELL, else /bin/sh.
Program CommandProcessor();

using Arguments = std::vector<std::string>;
enum class ChildOutput { Shown, Discarded };

// Waits for the program and gives its errorlevel; an error means that it could not be started.
Result<int> RunChild(const Program& program, const Arguments& arguments,
                     ChildOutput output = ChildOutput::Shown);

// Returns only when the program could not be loaded.
DosError LoadInPlace(const Program& program, const Arguments& arguments);
