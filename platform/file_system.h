// What is done to files and directories by name.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/dos_error.h"

// The size of the first file that matches the name or wildcard pattern. Directories never match.
// A program of the suite, such as orvanta, also answers to its DOS name, ORVANTA.EXE.
Result<int64_t> FileSizeByName(std::string_view pattern);

// The answer of a look-up that could be made. One that failed otherwise than by finding nothing
// there answers with its error instead, which is neither.
enum class Presence { There, Missing };

// Whether a file matches the name or wildcard pattern, as FileSizeByName finds it.
Result<Presence> LookUpFile(std::string_view pattern);

// Whether anything, a file or a directory, has the name.
Result<Presence> LookUpName(std::string_view path);

// Whether two paths lead to one file or directory, under whatever names and links.
Result<bool> LeadToOneFile(std::string_view a, std::string_view b);

// For a program whose walk over many folders is done. The kernel frees a folder's watch only some
// milliseconds after it is ended, and a program that ends with watches waits that long at its end:
// ended now, they are freed while it does the rest of its work. A folder that is asked after again
// is read afresh, and watched again if it is asked after often.
void StopWatchingFolders();

DosError DeleteFile(std::string_view path);

// Refuses a new name that exists, with error 58.
DosError RenameFile(std::string_view oldPath, std::string_view newPath);

DosError MakeDir(std::string_view path);

// Only an empty one.
DosError RemoveDir(std::string_view path);
