// Where tests take hold of this layer. The programs never set any of it.
// (Keys and cells are reached by giving SetTerminal a terminal of the test's own.)
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/clock.h"
#include "platform/drives.h"

// A stat is any look-up of a name: whether it is there, its size, its spelling on disk, whether it
// is a directory that may be entered. A directory read lists a folder or searches it by wildcard.
enum class FileOperation {
  Open,
  Read,
  Stat,
  DirRead,
  Create,
  Write,
  Truncate,
  Sync,
  Rename,
  Delete,
  MakeDir,
};

constexpr bool ChangesFiles(FileOperation operation) {
  return operation != FileOperation::Open && operation != FileOperation::Read &&
         operation != FileOperation::Stat && operation != FileOperation::DirRead;
}

struct Seam {
  // Asked before each operation; an error makes the operation fail with it, undone.
  std::function<DosError(FileOperation, std::string_view dosPath)> beforeFileOperation;
  std::function<DriveSpace(char letter)> driveSpace;
  std::optional<DateTime> now;

  DosError Fault(FileOperation operation, std::string_view dosPath) const {
    return beforeFileOperation ? beforeFileOperation(operation, dosPath) : DosError::None;
  }
};

inline Seam seam;
