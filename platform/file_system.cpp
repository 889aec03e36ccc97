/*
 * Carries out look-ups, deletions, renames and folder changes on files given by DOS path. Resolve
 * or ResolveExisting first turns the path into a native one, the DOS rules that the system does
 * not enforce are checked next, and only then comes the system call. Before a change to the disk
 * seam.Fault is asked, and an error from it ends the operation there. The presence look-ups sort
 * errors into "nothing there" and real failures, so a caller can tell a missing file from one that
 * could not be looked at.
 */
#include "platform/file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "platform/code_page.h"
#include "platform/directory_index.h"
#include "platform/file_status.h"
#include "platform/native_path.h"
#include "platform/seam.h"
#include "platform/sharing.h"

namespace {

// Native names, without extension. FileSizeByName compares them in DOS case with ".EXE" added.
constexpr std::string_view kPrograms[] = {"orvshell", "orvanta", "orvmisc", "orvhist", "orvdstat"};

// As in DOS, "*" stands for all the rest, and "?" for one character or for none at the end.
bool PartMatches(std::string_view pattern, std::string_view text) {
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '*') return true;
    // A "?" passes even beyond the end of the text, so "AB?" matches "AB" and "ABC"; "ABCD" fails
    // at the length check below.
    if (pattern[i] != '?' && (i >= text.size() || pattern[i] != text[i])) return false;
  }
  return text.size() <= pattern.size();
}

std::string_view Stem(std::string_view name) { return name.substr(0, name.rfind('.')); }

std::string_view Extension(std::string_view name) {
  // Without a dot the stem is the whole name, and the start would lie one past the end, where
  // substr throws. For "README" min gives 6 instead of 7, and the extension is empty.
  return name.substr(std::min(name.size(), Stem(name).size() + 1));
}

// Stem and extension are matched apart, so "*.*" also takes a name without a dot, while "*" alone
// takes only names with an empty extension. Both arguments must already be in the same case.
bool NameMatches(std::string_view pattern, std::string_view name) {
  return PartMatches(Stem(pattern), Stem(name)) && PartMatches(Extension(pattern), Extension(name));
}

Result<int64_t> SizeOfFile(const std::string& nativePath) {
  struct stat status;
  if (stat(nativePath.c_str(), &status) != 0) return LastSystemError();
  // Reported as not found so that SizeOfFirstMatch passes over a folder and goes on to the next
  // name.
  if (S_ISDIR(status.st_mode)) return DosError::FileNotFound;
  return status.st_size;
}

Result<int64_t> SizeOfFirstMatch(std::string_view directory, std::string_view pattern) {
  const auto folder = Resolve(directory.empty() ? "." : directory);
  if (!folder) return folder.Error();
  if (!folder->exists) return DosError::PathNotFound;
  auto names = ListFolder(folder->Whole());
  if (!names) return names.Error();
  // Makes the first match depend on the names alone, not on the order in which the folder lists
  // them.
  std::ranges::sort(*names);
  for (const std::string& name : *names) {
    if (!NameMatches(pattern, FoldedName(name))) continue;
    // A directory, or a file that went in the meantime, is no match.
    auto size = SizeOfFile(folder->Whole() + '/' + name);
    if (size || size.Error() != DosError::FileNotFound) return size;
  }
  return DosError::FileNotFound;
}

// Unlinking needs write permission on the folder, not on the file, so the system would let a
// read-only file go. A failed stat is not reported here.
DosError MayRemove(const std::string& nativePath) {
  struct stat status;
  if (stat(nativePath.c_str(), &status) == 0 && IsReadOnly(status)) return DosError::AccessDenied;
  return IsWriteDenied(nativePath) ? DosError::SharingConflict : DosError::None;
}

}  // namespace

Result<int64_t> FileSizeByName(std::string_view pattern) {
  // Without a separator find_last_of gives npos, and adding 1 wraps to 0: the whole pattern is the
  // name.
  const size_t nameStart = pattern.find_last_of("\\/:") + 1;
  const std::string name = FileNameCase(pattern.substr(nameStart));
  if (name.find_first_of("*?") != name.npos) {
    return SizeOfFirstMatch(pattern.substr(0, nameStart), name);
  }
  if (DosError error = seam.Fault(FileOperation::Stat, pattern); Failed(error)) return error;
  const auto path = Resolve(pattern);
  if (!path) return path.Error();
  if (path->exists) return SizeOfFile(path->Whole());
  // Reached only when nothing has the name itself, so a real ORVANTA.EXE goes before the program
  // orvanta.
  for (std::string_view program : kPrograms) {
    if (name != FileNameCase(program) + ".EXE") continue;
    const auto entry = FindEntry(path->folder, std::string(program));
    if (!entry) return entry.Error();
    if (*entry) return SizeOfFile(path->folder + '/' + **entry);
  }
  return DosError::FileNotFound;
}

namespace {

// What a failed look-up says when it failed by finding nothing.
Result<Presence> PresenceBy(DosError error, std::initializer_list<DosError> nothingThere) {
  if (!Failed(error)) return Presence::There;
  if (std::ranges::find(nothingThere, error) != nothingThere.end()) return Presence::Missing;
  return error;
}

}  // namespace

Result<Presence> LookUpFile(std::string_view pattern) {
  // No file can have a name that is not valid.
  return PresenceBy(FileSizeByName(pattern).Error(),
                    {DosError::FileNotFound, DosError::PathNotFound, DosError::InvalidDrive,
                     DosError::BadFilename});
}

Result<Presence> LookUpName(std::string_view path) {
  if (DosError error = seam.Fault(FileOperation::Stat, path); Failed(error)) return error;
  return PresenceBy(ResolveExisting(path).Error(),
                    {DosError::FileNotFound, DosError::PathNotFound, DosError::InvalidDrive});
}

// Only a missing file makes the answer false; a missing folder or drive is returned as an error.
// The comparison is by device and inode, after links are followed.
Result<bool> LeadToOneFile(std::string_view a, std::string_view b) {
  if (DosError error = seam.Fault(FileOperation::Stat, a); Failed(error)) return error;
  const auto first = ResolveExisting(a), second = ResolveExisting(b);
  if (!first || !second) {
    const DosError error = first ? second.Error() : first.Error();
    return error == DosError::FileNotFound ? Result<bool>(false) : Result<bool>(error);
  }
  struct stat one, other;
  if (stat(first->Whole().c_str(), &one) != 0 || stat(second->Whole().c_str(), &other) != 0) {
    return errno == ENOENT ? Result<bool>(false) : Result<bool>(LastSystemError());
  }
  return IsSame(one, other);
}

void StopWatchingFolders() { LetWatchesGo(); }

DosError DeleteFile(std::string_view dosPath) {
  const auto path = ResolveExisting(dosPath);
  if (!path) return path.Error();
  if (DosError error = MayRemove(path->Whole()); Failed(error)) return error;
  if (DosError error = seam.Fault(FileOperation::Delete, dosPath); Failed(error)) return error;
  return unlink(path->Whole().c_str()) == 0 ? DosError::None : LastSystemError();
}

DosError RenameFile(std::string_view oldPath, std::string_view newPath) {
  const auto from = ResolveExisting(oldPath), to = Resolve(newPath);
  if (!from) return from.Error();
  if (!to) return to.Error();
  if (to->exists) return DosError::FileAlreadyExists;
  // Only the sharing mode is checked, not the read-only attribute, so a read-only file can be
  // renamed.
  if (IsWriteDenied(from->Whole())) return DosError::SharingConflict;
  if (DosError error = seam.Fault(FileOperation::Rename, oldPath); Failed(error)) return error;
  return RenameToFreeName(from->Whole(), to->Whole());
}

DosError MakeDir(std::string_view dosPath) {
  const auto path = Resolve(dosPath);
  if (!path) return path.Error();
  if (path->exists) return RefineCreateError(DosError::AccessDenied, *path);
  if (DosError error = seam.Fault(FileOperation::MakeDir, dosPath); Failed(error)) {
    return RefineCreateError(error, *path);
  }
  if (mkdir(path->Whole().c_str(), 0777) != 0) return RefineCreateError(LastSystemError(), *path);
  return DosError::None;
}

// Only AccessDenied is refined. With nothing under the name, the folder itself refused the entry,
// which becomes DirectoryFull; an existing read-only entry gives ReadOnlyConflict. It relies on
// path.exists as it was when the path was resolved.
DosError RefineCreateError(DosError error, const NativePath& path) {
  if (error != DosError::AccessDenied) return error;
  if (!path.exists) return DosError::DirectoryFull;
  struct stat status;
  if (stat(path.Whole().c_str(), &status) != 0) return error;
  return IsReadOnly(status) ? DosError::ReadOnlyConflict : error;
}

DosError RemoveDir(std::string_view dosPath) {
  const auto path = ResolveExisting(dosPath);
  if (!path) return path.Error();
  if (DosError error = seam.Fault(FileOperation::Delete, dosPath); Failed(error)) return error;
  return rmdir(path->Whole().c_str()) == 0 ? DosError::None : LastSystemError();
}

DosError RenameToFreeName(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
    return DosError::None;
  }
  // Some file systems cannot promise that; the caller has seen the name free a moment ago.
  const bool unsupported = errno == EINVAL || errno == ENOSYS;
  // When the first call failed for another reason, rename is not tried and errno still holds that
  // reason for LastSystemError.
  return unsupported && rename(from.c_str(), to.c_str()) == 0 ? DosError::None : LastSystemError();
}
