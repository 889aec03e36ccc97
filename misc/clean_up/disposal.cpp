#include "misc/clean_up/disposal.h"

#include <cstddef>
#include <utility>

#include "lib/dos/checked_files.h"
#include "lib/dos/paths.h"
#include "lib/text/strings.h"
#include "misc/common.h"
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

// No error when both hold the same bytes; a failed read is its own error.
DosError CompareBytes(const File& one, const File& other) {
  constexpr size_t kChunk = 64 * 1024;
  std::string first(kChunk, 0), second(kChunk, 0);
  for (int64_t offset = 0;; offset += kChunk) {
    const auto count = one.ReadUpTo(offset, first), otherCount = other.ReadUpTo(offset, second);
    if (!count) return count.Error();
    if (!otherCount) return otherCount.Error();
    if (*count != *otherCount || first.compare(0, *count, second, 0, *count) != 0) {
      return DosError::FileAlreadyExists;
    }
    if (*count < kChunk) return DosError::None;
  }
}

DosError CompareFiles(const std::string& source, const std::string& target) {
  auto original = OpenFile(source, Access::Read);
  if (!original) return original.Error();
  auto copy = OpenFile(target, Access::Read);
  if (!copy) return copy.Error();
  if (DosError error = CompareBytes(*original, *copy); Failed(error)) return error;
  return copy->Sync();
}

// No error when the target holds a complete and synced copy, whether made now or by an earlier run.
DosError EnsureCopy(const std::string& source, const std::string& target) {
  const DosError error = CopyFile(source, target, Existing::Refuse);
  if (error != DosError::FileAlreadyExists || IsSameFile(source, target)) return error;
  return CompareFiles(source, target);
}

std::string InArea(std::string_view downloadPath, const FileListHeaderRecord& file) {
  return JoinPath(downloadPath, file.fileName.View());
}

}  // namespace

HoldingDirectory MeasureHoldingDirectory(const std::string& path) {
  const auto space = GetDriveSpace(DriveOf(path));
  return {path, space ? space->freeBytes / 1024 : 0};
}

Disposal CheckPlaces(std::string_view downloadPath, const FileListHeaderRecord& file,
                     const HoldingDirectory* holding) {
  const std::string_view name = file.fileName.View();
  if (!IsSafePlace(downloadPath, name)) {
    return {holding ? Disposal::CopyFailed : Disposal::DeleteFailed, DosError::BadFilename};
  }
  if (holding && !IsSafePlace(holding->path, name)) {
    return {Disposal::CopyFailed, DosError::BadFilename};
  }
  return {Disposal::Done};
}

Disposal CopyToHolding(std::string_view downloadPath, const FileListHeaderRecord& file,
                       HoldingDirectory& holding) {
  const std::string source = InArea(downloadPath, file);
  const std::string target = JoinPath(holding.path, file.fileName.View());
  const bool needsRoom = !FileExists(target);
  if (needsRoom && holding.freeKilobytes <= KilobytesOf(file)) return {Disposal::OutOfRoom};
  if (!needsRoom && !FileExists(source)) {
    // A held copy whose size cannot be read is a failure of its own, not another file.
    const auto size = FileSizeByName(target);
    if (!size) return {Disposal::CopyFailed, size.Error()};
    if (*size == file.fileSize) return {Disposal::Done};
  }

  if (DosError error = EnsureCopy(source, target); Failed(error)) {
    return {Disposal::CopyFailed, error};
  }
  if (needsRoom) holding.freeKilobytes -= KilobytesOf(file);
  return {Disposal::Done};
}

Disposal RemoveFromArea(std::string_view downloadPath, const FileListHeaderRecord& file,
                        bool copied) {
  const std::string source = InArea(downloadPath, file);
  if (copied && !FileExists(source)) return {Disposal::Done};
  const DosError error = DeleteFile(source);
  if (!Failed(error)) return {Disposal::Done};
  return {copied ? Disposal::CopiedOnly : Disposal::DeleteFailed, error};
}

DosError SetFlag(File& header, int64_t n, FileFlag flag, bool on) {
  FileListHeaderRecord file;
  if (DosError error = header.ReadAt(n, file); Failed(error)) return error;
  flag.Set(file, on);
  const int64_t offset = (n - 1) * sizeof file + offsetof(FileListHeaderRecord, fileFlags);
  return header.WriteBlockAt(offset, BytesOf(std::as_const(file.fileFlags)));
}

DosError MarkOnDisk(File& header, int64_t n, FileFlag flag) {
  if (DosError error = SetFlag(header, n, flag, true); Failed(error)) return error;
  return header.Sync();
}

bool IsLeftBehind(std::string_view downloadPath, const FileListHeaderRecord& file,
                  const HoldingDirectory* holding) {
  if (Failed(CheckPlaces(downloadPath, file, holding).error)) return false;
  const std::string source = InArea(downloadPath, file);
  if (!FileExists(source)) return false;
  if (!holding) return true;
  const std::string target = JoinPath(holding->path, file.fileName.View());
  if (!FileExists(target) || IsSameFile(source, target)) return false;
  const DosError error = CompareFiles(source, target);
  if (error == DosError::FileAlreadyExists) return false;  // another file of that name
  CheckPath(error, source);
  return true;
}

}  // namespace misc
