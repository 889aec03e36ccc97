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
bool SetRun(int descriptor, int first, int count) {
  struct flock lock = LockOn(first, count, F_RDLCK);
  return fcntl(descriptor, F_OFD_SETLK, &lock) == 0;
}

bool IsRunSetByOthers(int descriptor, int first, int count) {
  struct flock lock = LockOn(first, count, F_WRLCK);
  if (fcntl(descriptor, F_OFD_GETLK, &lock) != 0 || lock.l_type == F_UNLCK) return false;
  if (lock.l_start >= kFirstMarker) return true;
  // A foreign lock over the markers, as one over the whole file, is not one of them. Of a run it
  // may hide a marker beside it, so each is asked after alone.
  for (int n = first; count > 1 && n < first + count; ++n) {
    if (IsRunSetByOthers(descriptor, n, 1)) return true;
  }
  return false;
}

void Set(int descriptor, const Markers& markers) {
  AnyRun(markers, [descriptor](int first, int count) {
    // Where another program's lock covers part of the run, the markers beside it are still set.
    if (!SetRun(descriptor, first, count) && count > 1) {
      for (int n = first; n < first + count; ++n) SetRun(descriptor, n, 1);
    }
    return false;
  });
}

bool IsSetByOthers(int descriptor, const Markers& markers) {
  return AnyRun(markers, [descriptor](int first, int count) {
    return IsRunSetByOthers(descriptor, first, count);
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
