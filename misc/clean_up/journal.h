// The note that a live clean-up keeps of the one file it is changing. A flag alone cannot tell
// the clean-up's own unfinished work from a sysop's choice, so the next run finishes the file that
// this names, and no other. It lies among the suite's files, where the board's programs do not
// look.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lib/host/file_base.h"
#include "platform/file.h"

namespace misc {

enum class CleanUpStep : uint8_t { Delete = 1, Move = 2 };

// What the clean-up is about to do to one file, and the file as it found it.
struct CleanUpIntent {
  uint8_t step = 0;  // a CleanUpStep
  Le<uint32_t> area;
  Le<uint32_t> recordNumber;
  FileListHeaderRecord file;
  HostString<60> downloadPath;      // the area's at the time
  PaddedText<53> holdingDirectory;  // where a move copies to
};
static_assert(sizeof(CleanUpIntent) == 251);

// Held open, denying writes to others, for the whole of a live run: a second clean-up started
// meanwhile ends with 86 rather than taking this one's work for a stopped run's.
class CleanUpJournal {
 public:
  explicit CleanUpJournal(std::string_view productDir);

  // What a stopped run was doing. Nothing when it had finished its file, or was stopped while it
  // wrote this note, before it had changed anything.
  std::optional<CleanUpIntent> Pending() const;

  // On the disk, whole, before it returns, so that no change to the file can be there without it.
  void WriteIntent(const CleanUpIntent& intent);
  void ForgetIntent();

  // At the end of the run: lets go of the journal and deletes it.
  void Close();

 private:
  std::string productDir_;
  File file_;
};

}  // namespace misc
