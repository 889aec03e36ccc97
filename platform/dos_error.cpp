/*
 * Maps system error numbers onto DosError, often several to one, so that callers need not know the
 * system's own.
 */
#include "platform/dos_error.h"

#include <cerrno>

// Must run before any other call that could change errno: ListFolder takes the error before
// closedir.
DosError LastSystemError() { return SystemError(errno); }

DosError SystemError(int number) {
  // Zero has no case, so it gives Other and not None; ask only after a call has failed.
  switch (number) {
    case ENOENT: return DosError::FileNotFound;
    case ENOTDIR:
    case ELOOP: return DosError::PathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EBUSY:
    case ETXTBSY: return DosError::AccessDenied;
    case EEXIST:
    case ENOTEMPTY: return DosError::FileAlreadyExists;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return DosError::DiskFull;
    case EROFS: return DosError::WriteProtected;
    case EIO:
    case ESTALE: return DosError::DeviceIoError;
    case EMFILE:
    case ENFILE: return DosError::TooManyHandles;
    case ENAMETOOLONG:
    case EILSEQ: return DosError::BadFilename;
    case EBADF: return DosError::BadFileNumber;
    case EXDEV: return DosError::RenameAcrossDisks;
    case EMLINK: return DosError::DirectoryFull;
    case ENODEV:
    case ENXIO: return DosError::DeviceUnavailable;
    case ENOMEDIUM: return DosError::DriveNotReady;
    case ENOMEM: return DosError::OutOfMemory;
    case EINVAL: return DosError::InvalidParameter;
    default: return DosError::Other;
  }
}
