#include "platform/replacement.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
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
  // A folder that we may write to but not read cannot be synced by us, and that is no failure. Any
  // other refusal leaves the new name unsafe against a power cut.
  if (descriptor < 0) return errno == EACCES ? DosError::None : LastSystemError();
  const DosError error =
      fsync(descriptor) == 0 || errno == EINVAL ? DosError::None : LastSystemError();
  close(descriptor);
  return error;
}

DosError RenameOver(const std::string& from, const std::string& to) {
  return rename(from.c_str(), to.c_str()) == 0 ? DosError::None : LastSystemError();
}

Result<File> CreateWorkFile(const std::string& nativePath, std::string_view dosPath) {
  if (IsWriteDenied(nativePath)) return DosError::SharingConflict;
  if (DosError error = seam.Fault(FileOperation::Create, dosPath); Failed(error)) return error;
  // What a stopped run left goes. A folder stays, and the create says that the name is taken.
  if (unlink(nativePath.c_str()) != 0 && errno != ENOENT && errno != EISDIR) {
    return LastSystemError();
  }
  const int descriptor = open(nativePath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (descriptor < 0) return LastSystemError();
  ClaimSharing(descriptor, Access::Write, Sharing::DenyWrite);
  return File(descriptor, dosPath);
}

}  // namespace

Begun Replacement::Begin(std::string_view dosPath, std::string_view workName, Existing existing) {
  const auto failed = [dosPath](DosError error) { return Begun(error, std::string(dosPath)); };
  auto path = Resolve(dosPath);
  if (!path) return failed(path.Error());
  Replacement replacement;
  struct stat old;
  if (path->exists) {
    if (existing == Existing::Refuse) return failed(DosError::FileAlreadyExists);
    auto target = OpenOrCreateFile(dosPath, Sharing::DenyWrite, WhenBusy::Wait);
    if (!target) return failed(RefineCreateError(target.Error(), *path));
    if (fstat(target->Descriptor(), &old) != 0) return failed(LastSystemError());
    if (!S_ISREG(old.st_mode)) return failed(DosError::AccessDenied);
    replacement.target_ = std::move(*target);

    // Where a link leads, which is where the new file must go.
    if (DosError error = seam.Fault(FileOperation::Stat, dosPath); Failed(error)) {
      return failed(error);
    }
    std::error_code error;
    const auto linkedTo = std::filesystem::canonical(path->Whole(), error);
    if (error) return failed(SystemError(error.value()));
    *path = {linkedTo.parent_path(), linkedTo.filename(), true};
  }
  replacement.existing_ = existing;
  replacement.folder_ = path->folder;
  replacement.targetPath_ = path->Whole();
  const std::string workFile =
      workName.empty() ? '.' + path->name + ".orvanta-new" : ToUtf8(FileNameCase(workName));
  const std::string workPath = path->folder + '/' + workFile;

  auto work = CreateWorkFile(workPath, dosPath);
  if (!work) {
    return Begun(RefineCreateError(work.Error(), *path),
                 LabelOf(dosPath).directory + FromUtf8(workFile));
  }
  replacement.workPath_ = workPath;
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
  // Closed before the rename, so that a failure of the close, where a file server writes, leaves
  // the old file in place. A second descriptor keeps the work file's sharing mode until the
  // rename, so that no other replacement takes the work name meanwhile.
  const File holder(fcntl(work_.Descriptor(), F_DUPFD_CLOEXEC, 0), work_.Path());
  DosError error = holder.IsOpen() ? work_.CloseFile() : LastSystemError();
  if (!Failed(error)) error = seam.Fault(FileOperation::Rename, work_.Path());
  if (!Failed(error)) {
    error = existing_ == Existing::Refuse ? RenameToFreeName(workPath_, targetPath_)
                                          : RenameOver(workPath_, targetPath_);
  }
  if (Failed(error)) {
    if (!work_.IsOpen()) unlink(workPath_.c_str());
    return error;
  }
  Ignore(target_.CloseFile());
  return durable == Durable::No ? DosError::None : SyncFolder(folder_);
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
