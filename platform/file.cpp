#include "platform/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/file_status.h"
#include "platform/native_path.h"
#include "platform/seam.h"
#include "platform/sharing.h"

namespace {

using namespace std::chrono_literals;

// Even a caller that does not wait tries again briefly: two that open at the same instant may both
// have stood back.
constexpr std::chrono::milliseconds kBriefWait = 10ms, kLongWait = 60s;

struct OpenMode {
  Access access;
  Sharing sharing = Sharing::DenyNone;
  WhenBusy whenBusy = WhenBusy::Fail;
  int flags = 0;
  bool isCreate = false;  // a refusal then says what it found under the name
  bool anew = false;      // whatever has the name goes first
};

int OpenNative(const std::string& nativePath, int flags) {
  int descriptor = open(nativePath.c_str(), flags, 0666);
  // A file server that has lent the file to a client is taking it back for us; that takes a moment.
  if (descriptor < 0 && errno == EWOULDBLOCK) {
    descriptor = open(nativePath.c_str(), flags & ~O_NONBLOCK, 0666);
  }
  return descriptor;
}

// A link, or a second name of another file, goes with the rest, so that nothing is written
// through it. A folder, a read-only file and one that another program keeps from writers stay.
Result<File> TryCreateAnew(std::string_view dosPath, Sharing sharing) {
  const auto path = Resolve(dosPath);
  if (!path) return path.Error();
  const std::string nativePath = path->Whole();
  // What has the name decides whether it may go, so a look that fails removes nothing.
  if (DosError error = seam.Fault(FileOperation::Stat, dosPath); Failed(error)) return error;
  struct stat existing;
  if (lstat(nativePath.c_str(), &existing) == 0) {
    if (S_ISDIR(existing.st_mode)) return DosError::AccessDenied;
    if (S_ISREG(existing.st_mode) && IsReadOnly(existing)) return DosError::ReadOnlyConflict;
    if (S_ISREG(existing.st_mode) && IsWriteDenied(nativePath)) return DosError::SharingConflict;
  } else if (errno != ENOENT) {
    return LastSystemError();
  }
  if (DosError error = seam.Fault(FileOperation::Create, dosPath); Failed(error)) {
    return RefineCreateError(error, *path);
  }
  if (unlink(nativePath.c_str()) != 0 && errno != ENOENT) {
    return RefineCreateError(LastSystemError(), *path);
  }
  const int flags = O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;
  const int descriptor = OpenNative(nativePath, flags);
  if (descriptor < 0) return RefineCreateError(LastSystemError(), *path);
  File file(descriptor, dosPath);
  ClaimSharing(descriptor, Access::ReadWrite, sharing);
  return file;
}

Result<File> TryOpen(std::string_view dosPath, const OpenMode& mode) {
  if (mode.anew) return TryCreateAnew(dosPath, mode.sharing);
  // The markers of the sharing modes need read access. O_NONBLOCK keeps a pipe from hanging us.
  const bool writes = mode.access != Access::Read;
  const int flags = (writes ? O_RDWR : O_RDONLY) | mode.flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  const bool creates = mode.flags & O_CREAT;

  // An existing file is mostly named as it is spelled, and then needs no look-up before the open.
  std::string nativePath = creates ? "" : SpelledPath(dosPath).value_or("");
  int descriptor = nativePath.empty() ? -1 : open(nativePath.c_str(), flags);
  if (descriptor >= 0) {
    if (DosError error = seam.Fault(FileOperation::Open, dosPath); Failed(error)) {
      close(descriptor);
      return error;
    }
  } else {
    const auto path = creates ? Resolve(dosPath) : ResolveExisting(dosPath);
    if (!path) return path.Error();
    // Where nothing has the name, the open makes the file, and is refused as a create is.
    const bool makes = mode.isCreate || !path->exists;
    const auto refused = [&](DosError error) {
      return makes ? RefineCreateError(error, *path) : error;
    };
    const auto operation = path->exists ? FileOperation::Open : FileOperation::Create;
    if (DosError error = seam.Fault(operation, dosPath); Failed(error)) return refused(error);
    nativePath = path->Whole();
    descriptor = OpenNative(nativePath, flags);
    if (descriptor < 0) return refused(LastSystemError());
  }

  // The markers go first, so that the one look at the file after them also tells whether it was
  // replaced in between: it has then lost its name, and what we wrote would go to the discarded
  // one. The suite writes a file with a second name in place, and never replaces it.
  const bool claimed = ClaimSharing(descriptor, mode.access, mode.sharing);
  struct stat opened;
  if (fstat(descriptor, &opened) != 0) {
    const DosError error = LastSystemError();
    close(descriptor);
    return error;
  }
  File file(descriptor, dosPath, opened.st_size);
  if (S_ISDIR(opened.st_mode) || S_ISFIFO(opened.st_mode)) return DosError::AccessDenied;
  if (writes && IsReadOnly(opened)) {
    return mode.isCreate ? DosError::ReadOnlyConflict : DosError::AccessDenied;
  }
  if (!claimed || (writes && opened.st_nlink == 0)) return DosError::SharingConflict;
  return file;
}

Result<File> Open(std::string_view dosPath, const OpenMode& mode) {
  static std::minstd_rand jitter(getpid());
  const auto patience = mode.whenBusy == WhenBusy::Wait ? kLongWait : kBriefWait;
  for (auto waited = 0us;;) {
    auto file = TryOpen(dosPath, mode);
    if (file.Error() != DosError::SharingConflict || waited >= patience) return file;
    const auto pause = std::chrono::microseconds(500 + jitter() % 3000);
    std::this_thread::sleep_for(pause);
    waited += pause;
  }
}

}  // namespace

File::File(int descriptor, std::string_view dosPath, int64_t lengthAtOpen)
    : label(LabelOf(dosPath)),
      descriptor_(descriptor),
      lengthAtOpen_(lengthAtOpen),
      path_(dosPath) {}

File& File::operator=(File&& other) noexcept {
  Ignore(CloseFile());
  descriptor_ = std::exchange(other.descriptor_, -1);
  position_ = other.position_;
  lengthAtOpen_ = other.lengthAtOpen_;
  path_ = std::move(other.path_);
  label = std::move(other.label);
  return *this;
}

Result<int64_t> File::FileLength() const {
  if (DosError error = seam.Fault(FileOperation::Stat, path_); Failed(error)) return error;
  struct stat status;
  if (fstat(descriptor_, &status) != 0) return LastSystemError();
  return status.st_size;
}

Result<int64_t> File::LinkCount() const {
  if (DosError error = seam.Fault(FileOperation::Stat, path_); Failed(error)) return error;
  struct stat status;
  if (fstat(descriptor_, &status) != 0) return LastSystemError();
  return status.st_nlink;
}

Result<size_t> File::ReadUpTo(int64_t offset, std::span<char> buffer) const {
  if (DosError error = seam.Fault(FileOperation::Read, path_); Failed(error)) return error;
  if (offset < 0) return DosError::InputPastEnd;
  size_t done = 0;
  while (done < buffer.size()) {
    const ssize_t count = pread(descriptor_, &buffer[done], buffer.size() - done, offset + done);
    if (count == 0) break;
    if (count < 0 && errno != EINTR) return LastSystemError();
    if (count > 0) done += count;
  }
  return done;
}

DosError File::ReadBlockAt(int64_t offset, std::span<char> buffer) const {
  if (buffer.empty()) return DosError::BufferTooSmall;
  const auto count = ReadUpTo(offset, buffer);
  return count && *count < buffer.size() ? DosError::InputPastEnd : count.Error();
}

DosError File::WriteBlockAt(int64_t offset, std::string_view bytes) {
  if (bytes.empty()) return DosError::None;
  if (DosError error = seam.Fault(FileOperation::Write, path_); Failed(error)) return error;
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t count = pwrite(descriptor_, &bytes[done], bytes.size() - done, offset + done);
    if (count == 0) return DosError::DiskFull;
    if (count < 0 && errno != EINTR) return LastSystemError();
    if (count > 0) done += count;
  }
  return DosError::None;
}

DosError File::ReadBlock(std::span<char> buffer) {
  return ReadBlockAt(std::exchange(position_, position_ + buffer.size()), buffer);
}

DosError File::WriteString(std::string_view bytes) {
  return WriteBlockAt(std::exchange(position_, position_ + bytes.size()), bytes);
}

DosError File::Truncate(int64_t length) {
  if (DosError error = seam.Fault(FileOperation::Truncate, path_); Failed(error)) return error;
  return ftruncate(descriptor_, length) == 0 ? DosError::None : LastSystemError();
}

DosError File::Sync() {
  if (DosError error = seam.Fault(FileOperation::Sync, path_); Failed(error)) return error;
  // EINVAL: a device or file system that has nothing to sync.
  return fsync(descriptor_) == 0 || errno == EINVAL ? DosError::None : LastSystemError();
}

DosError File::CloseFile() {
  if (!IsOpen()) return DosError::None;
  return close(std::exchange(descriptor_, -1)) == 0 ? DosError::None : LastSystemError();
}

Result<File> OpenFile(std::string_view path, Access access, Sharing sharing, WhenBusy whenBusy) {
  return Open(path, {access, sharing, whenBusy});
}

Result<File> OpenOrCreateFile(std::string_view path, Sharing sharing, WhenBusy whenBusy) {
  return Open(path, {Access::ReadWrite, sharing, whenBusy, O_CREAT});
}

Result<File> OpenToRewrite(std::string_view path) {
  return Open(path, {.access = Access::ReadWrite, .flags = O_CREAT, .isCreate = true});
}

Result<File> CreateFile(std::string_view path) {
  auto file = Open(path, {.access = Access::ReadWrite, .flags = O_CREAT, .isCreate = true});
  if (!file) return file;
  const auto length = file->FileLength();
  const DosError error = length && *length > 0 ? file->Truncate(0) : length.Error();
  if (Failed(error)) return error;
  return file;
}

Result<File> CreateNewFile(std::string_view path) {
  return Open(path, {.access = Access::ReadWrite, .anew = true});
}

Result<File> OpenOrCreateOwnFile(std::string_view dosPath, Sharing sharing) {
  const auto path = Resolve(dosPath);
  if (!path) return path.Error();
  // Taken for our own only when the look succeeds: a second name of the user file, kept because
  // the look failed, would be emptied with the journal.
  bool foreign = false;
  if (path->exists) {
    if (DosError error = seam.Fault(FileOperation::Stat, dosPath); Failed(error)) return error;
    struct stat existing;
    if (lstat(path->Whole().c_str(), &existing) == 0) {
      foreign = S_ISLNK(existing.st_mode) || existing.st_nlink > 1;
    } else if (errno != ENOENT) {
      return LastSystemError();
    }
  }
  if (foreign)
    return Open(dosPath, {.access = Access::ReadWrite, .sharing = sharing, .anew = true});
  return Open(dosPath, {Access::ReadWrite, sharing, WhenBusy::Fail, O_CREAT | O_NOFOLLOW});
}

DosError CreateEmptyFile(std::string_view path) {
  auto file = CreateNewFile(path);
  return file ? file->CloseFile() : file.Error();
}

Result<File> OpenForAppending(std::string_view path) {
  return Open(path, {Access::Write, Sharing::DenyNone, WhenBusy::Wait, O_CREAT | O_APPEND});
}
