// The error numbers that every file routine answers with. They are also the errorlevels.
#pragma once

#include <optional>
#include <utility>

enum class [[nodiscard]] DosError : int{
    None = 0,
    OutOfMemory = 7,
    OutOfStringSpace = 14,
    DeviceFault = 25,
    OutOfPaper = 27,
    BadFileNumber = 52,
    FileNotFound = 53,
    DeviceIoError = 57,
    FileAlreadyExists = 58,
    DiskFull = 61,
    InputPastEnd = 62,
    BadFilename = 64,
    DirectoryFull = 67,
    DeviceUnavailable = 68,
    WriteProtected = 70,
    DriveNotReady = 71,
    DiskMediaError = 72,
    NetworkNotInstalled = 73,
    RenameAcrossDisks = 74,
    AccessDenied = 75,
    PathNotFound = 76,
    InvalidDrive = 77,
    TooManyHandles = 78,
    BadFatImage = 79,
    InvalidTime = 80,
    InvalidDate = 81,
    InvalidParameter = 82,
    BufferTooSmall = 83,
    CurrentDirRenamed = 84,
    LockingConflict = 85,
    SharingConflict = 86,
    ReadOnlyConflict = 87,
    TooFewElements = 100,
    Other = 127,
};

constexpr bool Failed(DosError error) { return error != DosError::None; }

// The number as it is printed.
constexpr int DosErrorCode(DosError error) { return static_cast<int>(error); }

// Says that a failure does not matter here.
constexpr void Ignore(DosError) {}

// The error number for a system error number, and for what the last system call left in errno.
DosError SystemError(int number);
DosError LastSystemError();

// A value, or the reason why there is none.
template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : value_(std::move(value)) {}
  Result(DosError error) : error_(error) {}

  explicit operator bool() const { return value_.has_value(); }
  DosError Error() const { return error_; }

  T& operator*() { return *value_; }
  const T& operator*() const { return *value_; }
  T* operator->() { return &*value_; }
  const T* operator->() const { return &*value_; }

 private:
  std::optional<T> value_;
  DosError error_ = DosError::None;
};
