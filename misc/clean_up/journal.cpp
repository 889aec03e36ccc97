#include "misc/clean_up/journal.h"

#include "lib/dos/checked_files.h"
#include "lib/dos/journal.h"
#include "lib/dos/records.h"
#include "lib/suite/shared_files.h"

namespace misc {
namespace {

constexpr CallSite kJournal{410};

}  // namespace

CleanUpJournal::CleanUpJournal(std::string_view productDir)
    : productDir_(productDir),
      file_(Labelled(OpenOrCreateOwnFile(JoinPath(productDir, kCleanUpJournal), Sharing::DenyWrite),
                     kJournal, {std::string(productDir), std::string(kCleanUpJournal)})) {}

std::optional<CleanUpIntent> CleanUpJournal::Pending() const {
  CleanUpIntent intent;
  if (ReadOrEnd(file_, 1, intent, kJournal) == ReadResult::PastEnd) return std::nullopt;
  return intent;
}

void CleanUpJournal::WriteIntent(const CleanUpIntent& intent) {
  WriteOrFail(file_, 1, intent, kJournal);
  Check(file_.Sync(), file_, kJournal);
}

// Needs no sync: a note that comes back after a crash names a file that is finished, and the next
// run finds nothing left to do to it.
void CleanUpJournal::ForgetIntent() { Check(file_.Truncate(0), file_, kJournal); }

void CleanUpJournal::Close() { ForgetJournal(productDir_, kCleanUpJournal, file_, kJournal); }

}  // namespace misc
