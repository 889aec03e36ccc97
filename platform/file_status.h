// What DOS would say of a native file. For use inside platform/ only.
#pragma once

#include <sys/stat.h>

// The read-only attribute is the absence of write permission, and binds root too.
inline bool IsReadOnly(const struct stat& status) {
  return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

inline bool IsSame(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}
