#include "lib/suite/reserved_names.h"

#include <algorithm>

#include "lib/suite/config.h"
#include "lib/suite/history_records.h"
#include "lib/suite/language.h"
#include "lib/suite/log.h"
#include "lib/suite/shared_files.h"
#include "lib/text/strings.h"

namespace {

// A list's own work file has a name that no DOS program can give, so it needs no place here; the
// work files of the log's trim and the news purge have DOS names, and do. The screens are here for
// a board whose screens directory is the suite's own.
constexpr std::string_view kSuiteFiles[] = {
    kConfigFile, kLanguageFile, kLogFile, "ORVANTA.DBG", kCallerHistoryFile, kMsgBaseHistoryFile,
    kMsgBaseIndexFile, kDoorFile, "ORVDOOR.TXT", kUploadsFile, "UPLDLIST.TXT", kNewsFile,
    kNotifyListFile, kLockoutFile, kUpgradeRulesFile, "ORVANTA.HDR", kRunMarker, "FILESTAT.TMP",
    "NODESC.LST", kMoveJournal, kCleanUpJournal, "FILES.DIR", "ORVANTA.$$$", "NEWS.$$$",
    "ORVCLEAN.RES", "ORVFDUMP.LST", "ORVMDUMP.LST", "CALLERS.ASC", "USERHIST.ASC", "MSGBASE.ASC",
    // The screens, each a pair.
    "ORVOVER.ANS", "ORVOVER.ASC", "MOSTPDL.ANS", "MOSTPDL.ASC", "TODAYDWN.ANS", "TODAYDWN.ASC",
    "DISKFREE.ANS", "DISKFREE.ASC", "ORVSTAT.ANS", "ORVSTAT.ASC", "FPOINTS.ANS", "FPOINTS.ASC",
    "AGEGRAPH.ANS", "AGEGRAPH.ASC", "DOORGRPH.ANS", "DOORGRPH.ASC",
    // The programs, which answer to their names with and without the DOS extension.
    "ORVSHELL", "ORVANTA", "ORVMISC", "ORVHIST", "ORVDSTAT", "ORVSHELL.EXE", "ORVANTA.EXE",
    "ORVMISC.EXE", "ORVHIST.EXE", "ORVDSTAT.EXE"};

}  // namespace

bool IsSuiteFileName(std::string_view name) {
  const std::string upper = UpperCase(name);
  return std::ranges::any_of(kSuiteFiles,
                             [&upper](std::string_view kept) { return UpperCase(kept) == upper; });
}
