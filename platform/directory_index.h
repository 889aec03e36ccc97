// Finds names in native folders without regard to case. For use inside platform/ only.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/dos_error.h"

// The key under which a native name is found: upper-case code page 437 wherever it can be that.
std::string FoldedName(const std::string& nativeName);

// Every entry of the folder that equals the name but for case, in byte order; none when the
// folder cannot be read.
std::vector<std::string> Spellings(const std::string& folder, const std::string& nativeName);

// The one entry that the name stands for: itself if it is there, else its first other spelling.
// An error when we could not look.
Result<std::optional<std::string>> FindEntry(const std::string& folder,
                                             const std::string& nativeName);

// For a name that is known not to be there as it is spelled: its first other spelling, and
// whether the folder itself is there; or the error that kept us from looking.
struct OtherSpelling {
  DosError error = DosError::None;
  bool folderIsThere = false;
  std::optional<std::string> entry;
};
OtherSpelling LookUpOtherSpelling(const std::string& folder, const std::string& nativeName);

// The same as FindEntry, without looking for the name itself, in a folder whose index the kernel
// keeps up to date. Nothing for a folder that is not watched, or not there.
std::optional<Result<std::optional<std::string>>> FindInWatchedFolder(
    const std::string& folder, const std::string& nativeName);

Result<std::vector<std::string>> ListFolder(const std::string& folder);

// Ends every watch; the folders' indexes are read afresh when next asked after.
void LetWatchesGo();

void ForgetFolders();
