// Writing a file so that, whenever we fail or are stopped, its name holds either all of the old
// content or all of the new.
#pragma once

#include <string>
#include <string_view>

#include "platform/file.h"

enum class Existing { Replace, Refuse };

class Begun;

// Whether a commit waits until the new content is on the disk. A file that can be made again
// need not: after a crash it is old, new or empty, and the next run makes it anew.
enum class Durable { Yes, No };

// A work file that takes the place of its target on Commit, and is deleted otherwise. The target
// keeps its spelling, owner, permissions and symbolic link. Until then others can read it but not
// write it, so that what is read from it in the meantime is all there is.
class Replacement {
 public:
  // The work file lies beside the target, under `workName` or a name no DOS program can use.
  static Begun Begin(std::string_view path, std::string_view workName = {},
                     Existing existing = Existing::Replace);

  Replacement(Replacement&&) = default;
  ~Replacement();

  File& Content() { return work_; }

  // Gives the new file the permissions and time of `source`; also its owner, if the name is new.
  DosError MakeLike(const File& source);

  DosError Commit(Durable durable = Durable::Yes);

 private:
  Replacement() = default;

  File target_, work_;
  std::string folder_, targetPath_, workPath_;
  Existing existing_ = Existing::Replace;
};

// What Begin gives: the replacement, or its error with the file that failed, the target or the
// work file, for the report to name. A folder left under the work file's name is error 58 of the
// work file.
class Begun : public Result<Replacement> {
 public:
  Begun(Replacement replacement) : Result(std::move(replacement)) {}
  Begun(DosError error, std::string failedPath)
      : Result(error), failedPath_(std::move(failedPath)) {}

  // A DOS path.
  const std::string& FailedPath() const { return failedPath_; }

 private:
  std::string failedPath_;
};

DosError ReplaceFile(std::string_view path, std::string_view content,
                     std::string_view workName = {});

// The copy is complete and synced, with the source's time and permissions, or not there at all.
// An existing destination that is refused is error 58; a copy onto itself is error 75.
DosError CopyFile(std::string_view source, std::string_view destination,
                  Existing existing = Existing::Replace);
