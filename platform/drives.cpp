#include "platform/drives.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <vector>

#include "platform/code_page.h"
#include "platform/directory_index.h"
#include "platform/native_path.h"
#include "platform/seam.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t kLongestPath = 64;

using Names = std::vector<std::string>;

struct Drive {
  std::string root;
  Names directory;
};

// A drive and the native names that lead down from its root.
struct Place {
  char letter;
  Names names;
};

std::map<char, Drive> drives;
// Drives whose folder could not be looked at, with the reason: they are not taken for missing ones.
std::map<char, DosError> unreadableDrives;
char currentDrive = 'C';

struct {
  std::string asked, spelled;
} lastFolder;

// The native folder of the last path that ended in a plain name, under the text before that name.
// An area's files are opened one after another from one folder, and taking the folder's path apart
// again costs more than the open. Only what changes a drive, or its current directory, changes it.
struct {
  std::string leadingText;
  std::string nativeFolder;
  bool known = false;
} lastPlacedFolder;

char Capital(char letter) { return FileNameCase({&letter, 1})[0]; }
std::string VariableOf(char letter) { return std::string("ORVANTA_DRIVE_") + letter; }
bool HasDrive(std::string_view path) { return path.size() >= 2 && path[1] == ':'; }
bool IsSeparator(char c) { return c == '\\' || c == '/'; }
bool IsForbidden(char c) { return c == ':' || c == '*' || c == '?' || c == '\0'; }

// Every open comes through here, so the path is put together in place.
std::string NativeOf(const Place& place) {
  const std::string& root = drives.at(place.letter).root;
  size_t size = root.size();
  for (const std::string& name : place.names) size += 1 + name.size();
  std::string path;
  path.reserve(size);
  path += root;
  for (const std::string& name : place.names) (path += '/') += name;
  return path;
}

std::string DosDirectory(const Names& names) {
  std::string path;
  for (const std::string& name : names) path += '\\' + FoldedName(name);
  return path.empty() ? "\\" : path;
}

// The place of a native path in the deepest drive that holds it.
std::optional<Place> PlaceOfNative(const fs::path& path) {
  std::optional<Place> best;
  for (const auto& [letter, drive] : drives) {
    const fs::path root = drive.root;
    const auto [inRoot, inPath] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    if (inRoot != root.end()) continue;
    Place place{letter, Names(inPath, path.end())};
    if (!best || place.names.size() < best->names.size()) best = place;
  }
  return best;
}

Result<Place> PlaceOf(std::string_view path) {
  if (path.empty() || path.size() > kLongestPath) return DosError::BadFilename;
  Place place{currentDrive, {}};
  if (HasDrive(path)) {
    place.letter = Capital(path[0]);
    path.remove_prefix(2);
  }
  if (const auto fault = unreadableDrives.find(place.letter); fault != unreadableDrives.end()) {
    return fault->second;
  }
  if (!DriveExists(place.letter)) return DosError::InvalidDrive;
  // Every path a program opens comes through here, so the characters are looked at one by one.
  if (std::ranges::any_of(path, IsForbidden)) return DosError::BadFilename;
  if (path.empty() || !IsSeparator(path[0])) place.names = drives[place.letter].directory;
  place.names.reserve(place.names.size() + std::ranges::count_if(path, IsSeparator) + 1);
  while (!path.empty()) {
    const std::string_view name(path.begin(), std::ranges::find_if(path, IsSeparator));
    path.remove_prefix(std::min(path.size(), name.size() + 1));
    if (name == "..") {
      if (!place.names.empty()) place.names.pop_back();
    } else if (!name.empty() && name != ".") {
      place.names.push_back(ToUtf8(name));
    }
  }
  return place;
}

// A path's native folder, as NativeOf spells it, and its last name, as PlaceOf spells it; none for
// a path that leads to a drive's root.
struct PlacedName {
  std::string folder;
  std::optional<std::string> name;
};

// A name that PlaceOf takes as it is, whatever folder it is in.
bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, IsForbidden);
}

Result<PlacedName> PlaceOfName(std::string_view dosPath) {
  const size_t lastSeparator = dosPath.find_last_of("\\/");
  const size_t nameStart = lastSeparator != std::string_view::npos ? lastSeparator + 1
                           : HasDrive(dosPath)                     ? 2
                                                                   : 0;
  const std::string_view leadingText = dosPath.substr(0, nameStart),
                         name = dosPath.substr(nameStart);
  // Any other path may hold what PlaceOf refuses before it looks at the name, so it goes through
  // PlaceOf as a whole.
  const bool plain = IsPlainName(name) && dosPath.size() <= kLongestPath;
  if (!plain || !lastPlacedFolder.known || lastPlacedFolder.leadingText != leadingText) {
    auto place = PlaceOf(dosPath);
    if (!place) return place.Error();
    if (place->names.empty()) return PlacedName{NativeOf(*place), std::nullopt};
    std::string last = std::move(place->names.back());
    place->names.pop_back();
    PlacedName placed{NativeOf(*place), std::move(last)};
    if (plain) lastPlacedFolder = {std::string(leadingText), placed.folder, true};
    return placed;
  }
  // With room for the name, which most callers put after it.
  PlacedName placed{{}, ToUtf8(name)};
  placed.folder.reserve(lastPlacedFolder.nativeFolder.size() + 1 + placed.name->size());
  placed.folder = lastPlacedFolder.nativeFolder;
  return placed;
}

DosError CanEnter(const std::string& folder) {
  if (access((folder + "/.").c_str(), X_OK) == 0) return DosError::None;
  return errno == ENOENT ? DosError::PathNotFound : LastSystemError();
}

// Gives each name the spelling it has on disk; all of them must be directories.
DosError SpellDirectories(Place& place) {
  if (!Failed(CanEnter(NativeOf(place)))) return DosError::None;
  std::string folder = drives[place.letter].root;
  for (std::string& name : place.names) {
    const auto entry = FindEntry(folder, name);
    if (!entry) return entry.Error();
    if (!*entry) return Failed(CanEnter(folder)) ? CanEnter(folder) : DosError::PathNotFound;
    name = **entry;
    folder += '/' + name;
  }
  return CanEnter(folder);
}

Result<Place> DirectoryPlace(std::string_view directory) {
  auto place = PlaceOf(directory);
  if (!place) return place;
  if (DosError error = seam.Fault(FileOperation::Stat, directory); Failed(error)) return error;
  if (DosError error = SpellDirectories(*place); Failed(error)) return error;
  return place;
}

}  // namespace

void MountDrives() {
  ForgetFolders();
  drives.clear();
  unreadableDrives.clear();
  lastFolder = {};
  lastPlacedFolder = {};
  std::error_code error;
  const fs::path workingDirectory = fs::current_path(error);
  bool anySet = false;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const char* folder = std::getenv(VariableOf(letter).c_str());
    if (!folder || !*folder) continue;
    anySet = true;
    const fs::path root = fs::canonical(folder, error);
    if (!error && fs::is_directory(root, error)) drives[letter].root = root;
    if (error && error != std::errc::no_such_file_or_directory &&
        error != std::errc::not_a_directory) {
      errno = error.value();
      unreadableDrives[letter] = LastSystemError();
    }
  }
  if (!anySet && !workingDirectory.empty()) drives['C'].root = workingDirectory;

  currentDrive = drives.empty() ? 'C' : drives.begin()->first;
  if (const auto place = PlaceOfNative(workingDirectory)) {
    currentDrive = place->letter;
    drives[currentDrive].directory = place->names;
  }
}

void HandOnDrives() {
  for (const auto& [letter, drive] : drives) {
    setenv(VariableOf(letter).c_str(), drive.root.c_str(), 1);
  }
  if (!DriveExists(currentDrive)) return;
  const std::string folder = NativeOf({currentDrive, drives[currentDrive].directory});
  if (chdir(folder.c_str()) == 0) setenv("PWD", folder.c_str(), 1);
}

bool DriveExists(char letter) { return drives.contains(Capital(letter)); }

char CurrentDrive() { return currentDrive; }

DosError ChangeDrive(char letter) {
  if (!DriveExists(letter)) return DosError::InvalidDrive;
  currentDrive = Capital(letter);
  lastPlacedFolder = {};
  return DosError::None;
}

std::string CurrentDir(char letter) {
  return DriveExists(letter) ? DosDirectory(drives[Capital(letter)].directory) : "";
}

DosError ChangeDir(std::string_view directory) {
  const auto place = DirectoryPlace(directory);
  if (place) {
    drives[place->letter].directory = place->names;
    lastPlacedFolder = {};
  }
  return place.Error();
}

DosError DirExists(std::string_view directory) {
  std::string path(directory);
  if (HasDrive(path) && path.find_first_of("\\/") != 2) path.insert(2, "\\");
  return DirectoryPlace(path).Error();
}

Result<DriveSpace> GetDriveSpace(char letter) {
  if (!DriveExists(letter)) return DosError::InvalidDrive;
  if (seam.driveSpace) return seam.driveSpace(Capital(letter));
  struct statvfs status;
  if (statvfs(drives[Capital(letter)].root.c_str(), &status) != 0) return LastSystemError();
  const int64_t block = status.f_frsize;
  return DriveSpace{block * static_cast<int64_t>(status.f_blocks),
                    block * static_cast<int64_t>(status.f_bavail)};
}

Result<NativePath> Resolve(std::string_view dosPath) {
  auto placed = PlaceOfName(dosPath);
  if (!placed) return placed.Error();
  if (!placed->name) return NativePath{std::move(placed->folder), ".", true};

  const std::string& name = *placed->name;
  NativePath path{std::move(placed->folder), name, true};
  const auto named = [&path](const std::optional<std::string>& entry) {
    path.exists = entry.has_value();
    path.name = entry ? *entry : ToUtf8(FoldedName(path.name));
    return std::move(path);
  };
  // A folder that the kernel reports on has every spelling in its index, this one too.
  if (const auto known = FindInWatchedFolder(path.folder, name)) {
    if (!*known) return known->Error();
    if (**known == name) return path;
    if (DosError error = seam.Fault(FileOperation::Stat, dosPath); Failed(error)) return error;
    return named(**known);
  }
  struct stat status;
  if (lstat(path.Whole().c_str(), &status) == 0) return path;
  const int notFound = errno;
  if (notFound != ENOENT && notFound != ENOTDIR) return LastSystemError();
  if (DosError error = seam.Fault(FileOperation::Stat, dosPath); Failed(error)) return error;
  // The system looked in the folder and did not find the name: so the folder is there as it is
  // spelled, and may be entered.
  if (notFound == ENOENT) {
    const OtherSpelling other = LookUpOtherSpelling(path.folder, name);
    if (Failed(other.error)) return other.error;
    if (other.folderIsThere) return named(other.entry);
  }

  // A folder on the way is spelled otherwise on disk. Names tend to come folder by folder. Only a
  // find is trusted, since the folder may have gone.
  const bool isLastFolder = lastFolder.asked == path.folder;
  Result<std::optional<std::string>> entry = std::optional<std::string>();
  if (isLastFolder) {
    entry = FindEntry(lastFolder.spelled, name);
    if (entry && *entry) return NativePath{lastFolder.spelled, **entry, true};
  }
  auto place = PlaceOf(dosPath);
  if (!place) return place.Error();
  place->names.pop_back();
  if (DosError error = SpellDirectories(*place); Failed(error)) return error;
  const std::string spelled = NativeOf(*place);
  // A new name in the folder of the last one is looked for only once.
  if (!isLastFolder || spelled != lastFolder.spelled) entry = FindEntry(spelled, name);
  if (!entry) return entry.Error();
  lastFolder = {path.folder, spelled};
  path.folder = spelled;
  return named(*entry);
}

std::optional<std::string> SpelledPath(std::string_view dosPath) {
  auto placed = PlaceOfName(dosPath);
  if (!placed) return std::nullopt;
  if (placed->name) placed->folder.append(1, '/').append(*placed->name);
  return std::move(placed->folder);
}

Result<NativePath> ResolveExisting(std::string_view dosPath) {
  auto path = Resolve(dosPath);
  if (path && !path->exists) return DosError::FileNotFound;
  return path;
}

std::string ToDosPath(const std::string& nativePath) {
  const auto place = PlaceOfNative(nativePath);
  if (!place) return FromUtf8(nativePath);
  return std::string{place->letter, ':'} + DosDirectory(place->names);
}
