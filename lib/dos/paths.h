// DOS paths as text.
#pragma once

#include <string>
#include <string_view>

// With exactly one "\" between; an empty directory gives the bare name.
std::string JoinPath(std::string_view directory, std::string_view name);

// An empty directory stays empty.
inline std::string WithBackslash(std::string_view directory) { return JoinPath(directory, ""); }

// Removes one trailing "\".
std::string WithoutBackslash(std::string_view directory);

// The current drive and directory, such as "C:\EZY" or "C:\".
std::string CurrentPath();

// The drive that the path names, or else the current one.
char DriveOf(std::string_view path);

bool ValidFileName(std::string_view name);
