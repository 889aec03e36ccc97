#include "platform/replacement.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/code_page.h"
#include "platform/file_status.h"
#include "platform/file_system.h"
#include "platform/native_path.h"
#include "platform/seam.h"
#include "platform/sharing.h"

namespace {

// Failures are passed over: only root may give a file away, and some file systems know no owners.
void TakeOwner(const File& file, const struct stat& model) {
  for (uid_t owner : {model.st_uid, static_cast<uid_t>(-1)}) {
    if (fchown(file.Descriptor(), owner, model.st_gid) == 0) return;
  }
}

void TakePermissions(const File& file, const struct stat& model) {
  fchmod(file.Descriptor(), model.st_mode & ACCESSPERMS);
}

DosError SyncFolder(const std::string& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return DosError::None;
  const DosError error =
      fsync(descriptor) == 0 || errno == EINVAL ? DosError::None : LastSystemError();
  close(descriptor);
  return error;
}

Result<File> CreateWorkFile(const std::string& nativePath, std::string_view dosPath) {
  if (IsWriteDenied(nativePath)) return DosError::SharingConflict;
  if (DosError error = seam.Fault(FileOperation::Create, dosPath); Failed(error)) return error;
  unlink(nativePath.c_str());  // what a stopped run left
  const int descriptor = open(nativePath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (descriptor < 0) return LastSystemError();
  ClaimSharing(descriptor, Access::Write, Sharing::DenyWrite);
  return File(descriptor, dosPath);
}

}  // namespace

Result<Replacement> Replacement::Begin(std::string_view dosPath, std::string_view workName,
                                       Existing existing) {
  auto path = Resolve(dosPath);
  if (!path) return path.Error();
  Replacement replacement;
  struct stat old;
  if (path->exists) {
    if (existing == Existing::Refuse) return DosError::FileAlreadyExists;
    auto target = OpenOrCreateFile(dosPath, Sharing::DenyWrite, WhenBusy::Wait);
    if (!target) return RefineCreateError(target.Error(), *path);
    if (fstat(target->Descriptor(), &old) != 0) return LastSystemError();
    if (!S_ISREG(old.st_mode)) return DosError::AccessDenied;
    replacement.target_ = std::move(*target);

    std::error_code error;
    const auto linkedTo = std::filesystem::canonical(path->Whole(), error);
    if (error) return DosError::PathNotFound;
    *path = {linkedTo.parent_path(), linkedTo.filename(), true};
  }
  replacement.existing_ = existing;
  replacement.folder_ = path->folder;
  replacement.targetPath_ = path->Whole();
  replacement.workPath_ =
      path->folder + '/' +
      (workName.empty() ? '.' + path->name + ".orvanta-new" : ToUtf8(FileNameCase(workName)));

  auto work = CreateWorkFile(replacement.workPath_, dosPath);
  if (!work) return RefineCreateError(work.Error(), *path);
  replacement.work_ = std::move(*work);
  if (path->exists) {
    TakeOwner(replacement.work_, old);
    TakePermissions(replacement.work_, old);
  }
  return replacement;
}

Replacement::~Replacement() {
  if (work_.IsOpen()) unlink(workPath_.c_str());
}

DosError Replacement::MakeLike(const File& source) {
  struct stat model;
  if (fstat(source.Descriptor(), &model) != 0) return LastSystemError();
  const timespec times[] = {model.st_atim, model.st_mtim};
  futimens(work_.Descriptor(), times);
  if (!target_.IsOpen()) TakeOwner(work_, model);
  TakePermissions(work_, model);
  return DosError::None;
}

DosError Replacement::Commit(Durable durable) {
  if (durable == Durable::Yes) {
    if (DosError error = work_.Sync(); Failed(error)) return error;
  }
  if (DosError error = seam.Fault(FileOperation::Rename, work_.Path()); Failed(error)) return error;
  if (existing_ == Existing::Refuse) {
    if (DosError error = RenameToFreeName(workPath_, targetPath_); Failed(error)) return error;
  } else if (rename(workPath_.c_str(), targetPath_.c_str()) != 0) {
    return LastSystemError();
  }
  const DosError closed = work_.CloseFile();
  Ignore(target_.CloseFile());
  if (Failed(closed) || durable == Durable::No) return closed;
  return SyncFolder(folder_);
}

DosError ReplaceFile(std::string_view path, std::string_view content, std::string_view workName) {
  auto replacement = Replacement::Begin(path, workName);
  if (!replacement) return replacement.Error();
  const DosError error = replacement->Content().WriteString(content);
  return Failed(error) ? error : replacement->Commit();
}

DosError CopyFile(std::string_view source, std::string_view destination, Existing existing) {
  const auto from = OpenFile(source, Access::Read);
  if (!from) return from.Error();
  if (existing == Existing::Replace) {
    const auto same = LeadToOneFile(source, destination);
    if (!same) return same.Error();
    if (*same) return DosError::AccessDenied;
  }
  auto copy = Replacement::Begin(destination, {}, existing);
  if (!copy) return copy.Error();
  // First the permissions, so that a private file is at no time open to others.
  if (DosError error = copy->MakeLike(*from); Failed(error)) return error;

  constexpr size_t kChunk = 256 * 1024;
  const auto buffer = std::make_unique_for_overwrite<char[]>(kChunk);
  for (int64_t offset = 0;; offset += kChunk) {
    const auto count = from->ReadUpTo(offset, {buffer.get(), kChunk});
    if (!count) return count.Error();
    const DosError error = copy->Content().WriteString({buffer.get(), *count});
    if (Failed(error)) return error;
    if (*count < kChunk) break;
  }
  const DosError error = copy->MakeLike(*from);
  return Failed(error) ? error : copy->Commit();
}
