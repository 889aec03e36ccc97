#include "platform/sharing.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

// Each fact about an open file is a shared lock on one byte far beyond any data, where it is in the
// way of no other program's record locks.
enum Marker { Reads, Writes, DeniesReading, DeniesWriting };
constexpr off_t kFirstMarker = off_t{1} << 62;

struct flock LockOn(Marker marker, short type) {
  return {.l_type = type, .l_whence = SEEK_SET, .l_start = kFirstMarker + int{marker}, .l_len = 1};
}

// On a file system without locks both calls fail, and nothing is denied.
void Set(int descriptor, Marker marker) {
  struct flock lock = LockOn(marker, F_RDLCK);
  fcntl(descriptor, F_OFD_SETLK, &lock);
}

bool IsSetByOthers(int descriptor, Marker marker) {
  struct flock lock = LockOn(marker, F_WRLCK);
  // A foreign lock over the whole file covers the markers too, but is not one of them.
  return fcntl(descriptor, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK &&
         lock.l_start >= kFirstMarker;
}

}  // namespace

bool ClaimSharing(int descriptor, Access access, Sharing sharing) {
  const struct {
    bool applies;
    Marker ours, against;
  } claims[] = {
      {access != Access::Write, Reads, DeniesReading},
      {access != Access::Read, Writes, DeniesWriting},
      {sharing == Sharing::DenyRead || sharing == Sharing::DenyAll, DeniesReading, Reads},
      {sharing == Sharing::DenyWrite || sharing == Sharing::DenyAll, DeniesWriting, Writes},
  };
  // Set before looking: of two that open at once, at least one sees the other.
  for (const auto& claim : claims) {
    if (!claim.applies) continue;
    Set(descriptor, claim.ours);
    if (IsSetByOthers(descriptor, claim.against)) return false;
  }
  return true;
}

bool IsWriteDenied(const std::string& nativePath) {
  const int descriptor = open(nativePath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool denied = IsSetByOthers(descriptor, DeniesWriting);
  close(descriptor);
  return denied;
}
