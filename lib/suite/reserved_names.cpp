#include "lib/suite/reserved_names.h"

#include <algorithm>

#include "lib/suite/config.h"
#include "lib/suite/history_records.h"
#include "lib/suite/language.h"
#include "lib/suite/log.h"
#include "lib/suite/shared_files.h"
#include "lib/text/strings.h"

namespace {

// A replacement's work file has a name that no DOS program can give, so it needs no place here.
constexpr std::string_view kSuiteFiles[] = {
    kConfigFile, kLanguageFile, kLogFile, "ORVANTA.DBG", kCallerHistoryFile, kMsgBaseHistoryFile,
    kMsgBaseIndexFile, kDoorFile, "ORVDOOR.TXT", kUploadsFile, "UPLDLIST.TXT", kNewsFile,
    kNotifyListFile, kLockoutFile, kUpgradeRulesFile, "ORVANTA.HDR", kRunMarker, "FILESTAT.TMP",
    "NODESC.LST", kMoveJournal,
    // The programs, which answer to their names with and without the DOS extension.
    "ORVSHELL", "ORVANTA", "ORVMISC", "ORVHIST", "ORVDSTAT", "ORVSHELL.EXE", "ORVANTA.EXE",
    "ORVMISC.EXE", "ORVHIST.EXE", "ORVDSTAT.EXE"};

}  // namespace

bool IsSuiteFileName(std::string_view name) {
  const std::string upper = UpperCase(name);
  return std::ranges::any_of(kSuiteFiles,
                             [&upper](std::string_view kept) { return UpperCase(kept) == upper; });
}
