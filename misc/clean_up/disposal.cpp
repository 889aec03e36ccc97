#include "misc/clean_up/disposal.h"

#include "lib/dos/checked_files.h"
#include "lib/dos/paths.h"
#include "lib/text/strings.h"
#include "platform/drives.h"
#include "platform/file_system.h"
#include "platform/replacement.h"

namespace misc {
namespace {

using namespace std::string_view_literals;

// Names come from uploaders, and must not lead anywhere but to one file in that very directory.
bool IsSafePlace(std::string_view directory, std::string_view name) {
  return !IsBlank(directory) && !name.empty() && name != "." && name != ".." &&
         name.find_first_of("\\/:*?\0"sv) == name.npos;
}

bool HaveSameBytes(const File& one, const File& other) {
  constexpr size_t kChunk = 64 * 1024;
  std::string first(kChunk, 0), second(kChunk, 0);
  for (int64_t offset = 0;; offset += kChunk) {
    const auto count = one.ReadUpTo(offset, first), otherCount = other.ReadUpTo(offset, second);
    if (!count || !otherCount || *count != *otherCount) return false;
    if (first.compare(0, *count, second, 0, *count) != 0) return false;
    if (*count < kChunk) return true;
  }
}

// No error when the target holds a complete and synced copy, whether made now or by an earlier run.
DosError EnsureCopy(const std::string& source, const std::string& target) {
  const DosError error = CopyFile(source, target, Existing::Refuse);
  if (error != DosError::FileAlreadyExists || IsSameFile(source, target)) return error;
  auto original = OpenFile(source, Access::Read), copy = OpenFile(target, Access::Read);
  return original && copy && HaveSameBytes(*original, *copy) ? copy->Sync() : error;
}

bool HasSize(const std::string& path, int64_t size) {
  const auto found = FileSizeByName(path);
  return found && *found == size;
}

}  // namespace

HoldingDirectory MeasureHoldingDirectory(const std::string& path) {
  const auto space = GetDriveSpace(DriveOf(path));
  return {path, space ? space->freeBytes / 1024 : 0};
}

Disposal DeleteListedFile(std::string_view downloadPath, const FileListHeaderRecord& file) {
  const std::string_view name = file.fileName.View();
  const DosError error = IsSafePlace(downloadPath, name) ? DeleteFile(JoinPath(downloadPath, name))
                                                         : DosError::BadFilename;
  return {Failed(error) ? Disposal::DeleteFailed : Disposal::Done, error};
}

Disposal MoveListedFile(std::string_view downloadPath, const FileListHeaderRecord& file,
                        HoldingDirectory& holding) {
  const std::string_view name = file.fileName.View();
  if (!IsSafePlace(downloadPath, name) || !IsSafePlace(holding.path, name)) {
    return {Disposal::CopyFailed, DosError::BadFilename};
  }
  const std::string source = JoinPath(downloadPath, name), target = JoinPath(holding.path, name);
  const bool needsRoom = IsMissing(target);
  if (needsRoom && holding.freeKilobytes <= KilobytesOf(file)) return {Disposal::OutOfRoom};
  if (!needsRoom && IsMissing(source) && HasSize(target, file.fileSize)) return {Disposal::Done};

  // Copy before delete: if we are stopped in between, the file exists twice rather than not at all.
  if (DosError error = EnsureCopy(source, target); Failed(error)) {
    return {Disposal::CopyFailed, error};
  }
  if (DosError error = DeleteFile(source); Failed(error)) return {Disposal::CopiedOnly, error};
  if (needsRoom) holding.freeKilobytes -= KilobytesOf(file);
  return {Disposal::Done};
}

}  // namespace misc
