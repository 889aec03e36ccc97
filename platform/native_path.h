// From DOS paths to native ones and back. For use inside platform/ only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/dos_error.h"

// Where a DOS path leads. The folder exists; the name is the entry's own spelling when there is
// one, and else the spelling that a new entry gets.
struct NativePath {
  std::string folder;
  std::string name;
  bool exists = false;

  // In one piece, as every open that looks a name up makes one.
  std::string Whole() const {
    std::string whole;
    whole.reserve(folder.size() + 1 + name.size());
    whole.append(folder).append(1, '/').append(name);
    return whole;
  }
};

Result<NativePath> Resolve(std::string_view dosPath);

// The native path as the DOS path spells it, looking nothing up; none for a path that is not valid.
std::optional<std::string> SpelledPath(std::string_view dosPath);

// The same for a path that must lead to something.
Result<NativePath> ResolveExisting(std::string_view dosPath);

// A path on none of the drives stays as it is.
std::string ToDosPath(const std::string& nativePath);

// Sets the variables and the working directory from which a child program finds the same drives.
void HandOnDrives();

// Renames between two native paths, and never over an existing file.
DosError RenameToFreeName(const std::string& from, const std::string& to);

// What a create or make-directory that was refused with "access denied" tells of the name it was
// looked up as: a read-only one is error 87, and one that is not there, so that the directory would
// not take it, is error 67. Any other answer stays as it is.
DosError RefineCreateError(DosError error, const NativePath& path);
