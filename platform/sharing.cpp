#include "platform/sharing.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

// Each fact about an open file is a shared lock on one byte far beyond any data, where it is in the
// way of no other program's record locks. The bytes before each, once a reader's and a denier of
// reading's, stay unused, so that a program of an earlier release reads these two as it did.
enum Marker { Writes = 1, DeniesWriting = 3 };
constexpr off_t kFirstMarker = off_t{1} << 62;

struct flock LockOn(Marker marker, short type) {
  return {.l_type = type, .l_whence = SEEK_SET, .l_start = kFirstMarker + marker, .l_len = 1};
}

// On a file system without locks both calls fail, and nothing is denied.
void Set(int descriptor, Marker marker) {
  struct flock lock = LockOn(marker, F_RDLCK);
  fcntl(descriptor, F_OFD_SETLK, &lock);
}

bool IsSetByOthers(int descriptor, Marker marker) {
  struct flock lock = LockOn(marker, F_WRLCK);
  if (fcntl(descriptor, F_OFD_GETLK, &lock) != 0 || lock.l_type == F_UNLCK) return false;
  // A foreign lock over the marker, as one over the whole file, is not one of them.
  return lock.l_start >= kFirstMarker;
}

}  // namespace

bool ClaimSharing(int descriptor, Access access, Sharing sharing) {
  const bool writes = access != Access::Read, deniesWriting = sharing == Sharing::DenyWrite;
  // All are set before any is looked for: of two that open at once, at least one sees the other.
  // A reader that denies nothing takes no call at all, which is most of the opens of a run.
  if (writes) Set(descriptor, Writes);
  if (deniesWriting) Set(descriptor, DeniesWriting);
  return !(writes && IsSetByOthers(descriptor, DeniesWriting)) &&
         !(deniesWriting && IsSetByOthers(descriptor, Writes));
}

bool IsWriteDenied(const std::string& nativePath) {
  const int descriptor = open(nativePath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool denied = IsSetByOthers(descriptor, DeniesWriting);
  close(descriptor);
  return denied;
}
