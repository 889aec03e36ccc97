#include "platform/sharing.h"

#include <fcntl.h>
#include <unistd.h>

#include <bitset>

namespace {

// Each fact about an open file is a shared lock on one byte far beyond any data, where it is in the
// way of no other program's record locks.
enum Marker { Reads, Writes, DeniesReading, DeniesWriting, kMarkers };
constexpr off_t kFirstMarker = off_t{1} << 62;

using Markers = std::bitset<kMarkers>;

struct flock LockOn(int first, int count, short type) {
  return {.l_type = type, .l_whence = SEEK_SET, .l_start = kFirstMarker + first, .l_len = count};
}

// Neighbouring markers take one call between them.
template <class Act>
bool AnyRun(const Markers& markers, Act act) {
  for (int first = 0; first < kMarkers; ++first) {
    if (!markers[first]) continue;
    int count = 1;
    while (first + count < kMarkers && markers[first + count]) ++count;
    if (act(first, count)) return true;
    first += count;
  }
  return false;
}

// On a file system without locks both calls fail, and nothing is denied.
void Set(int descriptor, const Markers& markers) {
  AnyRun(markers, [descriptor](int first, int count) {
    struct flock lock = LockOn(first, count, F_RDLCK);
    fcntl(descriptor, F_OFD_SETLK, &lock);
    return false;
  });
}

bool IsSetByOthers(int descriptor, const Markers& markers) {
  return AnyRun(markers, [descriptor](int first, int count) {
    struct flock lock = LockOn(first, count, F_WRLCK);
    // A foreign lock over the whole file covers the markers too, but is not one of them.
    return fcntl(descriptor, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK &&
           lock.l_start >= kFirstMarker;
  });
}

}  // namespace

bool ClaimSharing(int descriptor, Access access, Sharing sharing) {
  const bool reads = access != Access::Write, writes = access != Access::Read;
  const bool deniesReading = sharing == Sharing::DenyRead || sharing == Sharing::DenyAll;
  const bool deniesWriting = sharing == Sharing::DenyWrite || sharing == Sharing::DenyAll;
  Markers ours, against;
  ours[Reads] = against[DeniesReading] = reads;
  ours[Writes] = against[DeniesWriting] = writes;
  ours[DeniesReading] = against[Reads] = deniesReading;
  ours[DeniesWriting] = against[Writes] = deniesWriting;
  // All are set before any is looked for: of two that open at once, at least one sees the other.
  Set(descriptor, ours);
  return !IsSetByOthers(descriptor, against);
}

bool IsWriteDenied(const std::string& nativePath) {
  const int descriptor = open(nativePath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return false;
  Markers deniesWriting;
  deniesWriting[DeniesWriting] = true;
  const bool denied = IsSetByOthers(descriptor, deniesWriting);
  close(descriptor);
  return denied;
}
