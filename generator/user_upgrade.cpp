#include "generator/user_upgrade.h"

#include <cstddef>

#include "lib/dos/checked_files.h"
#include "lib/dos/records.h"
#include "lib/host/users.h"
#include "lib/suite/shared_files.h"
#include "lib/text/record_text.h"
#include "lib/text/strings.h"
#include "lib/text/text_file.h"
#include "lib/ui/console.h"
#include "lib/ui/keyboard.h"
#include "platform/file_system.h"
#include "platform/replacement.h"

namespace generator {
namespace {

constexpr std::string_view kUsersFile = "USERS.BBS", kUsersExtFile = "USERSEXT.BBS";

DosError BackUp(const std::string& hostDir, std::string_view name, std::string_view backupName) {
  const std::string path = JoinPath(hostDir, name);
  const DosError error = CopyFile(path, JoinPath(hostDir, backupName));
  if (Failed(error)) PrintLine("■ Could not create backup copy of " + path);
  return error;
}

UpgradeRules LoadRules(const std::string& productDir) {
  if (!FileExists(JoinPath(productDir, kUpgradeRulesFile))) return {};
  return ReadOrFail<UpgradeRules>(OpenOrFail(productDir, kUpgradeRulesFile, Access::Read), 1);
}

// To go on without a list that is there would upgrade the very users it names.
Lines LoadLockoutNames(const std::string& productDir) {
  const std::string path = JoinPath(productDir, kLockoutFile);
  if (IsMissing(path)) return {};
  return OrFail(LoadTextFile(path), {}, productDir, kLockoutFile);
}

// The level that the user has earned, or 0.
int32_t EarnedLevel(const UpgradeRules& rules, int level, const UserExtRecord& user) {
  const auto reaches = [](int32_t figure, int32_t least) { return least != 0 && figure >= least; };
  int32_t earned = 0;
  for (auto rule = rules.rbegin(); rule != rules.rend(); ++rule) {
    if (level == 0 || rule->ruleLevel != level) continue;
    // Uploads decide even against a higher level from a later rule; a sysop's table may rely on it.
    if (reaches(user.kbUploaded, rule->kbUploadedMin)) earned = rule->newLevel;
    if (reaches(user.messagesPosted, rule->messagesMin) ||
        reaches(user.filePoints, rule->filePointsMin) || reaches(user.calls, rule->callsMin) ||
        reaches(user.counter38, rule->counter38Min)) {
      earned = std::max<int32_t>(earned, rule->newLevel);
    }
  }
  // Cut to the record's 16 bits, a level out of range would become some other level.
  return std::in_range<uint16_t>(earned) ? earned : 0;
}

// Only these two bytes: the host may be changing the rest of the record.
void StoreLevel(const std::string& hostDir, int64_t user, const Le<uint16_t> level) {
  File file = OrFail(OpenFile(JoinPath(hostDir, kUsersFile), Access::ReadWrite, Sharing::DenyWrite,
                              WhenBusy::Wait),
                     {}, hostDir, kUsersFile);
  const int64_t offset = (user - 1) * sizeof(UserRecord) + offsetof(UserRecord, securityLevel);
  Check(file.WriteBlockAt(offset, BytesOf(level)), file);
  CloseOrFail(file);
}

}  // namespace

void BackUpUserFiles(const std::string& hostDir) {
  const DosError first = BackUp(hostDir, kUsersExtFile, "UsersExt.BAK");
  const DosError second = BackUp(hostDir, kUsersFile, "Users.BAK");
  if (!Failed(first) && !Failed(second)) return;
  PrintLine("■ User upgrade not run because files could not be backed up");
  EndProgram(Failed(first) ? first : second);
}

void UpgradeUsers(const std::string& productDir, const std::string& hostDir, const Log& log) {
  if (!FileExists(JoinPath(hostDir, kUsersFile)) || !FileExists(JoinPath(hostDir, kUsersExtFile))) {
    PrintLine("One or more user files missing.");
    PrintLine("This program requires USERS.BBS and USERSEXT.BBS");
    PrintLine("to be in " + Quoted(hostDir));
    return PlayTune(Tune::Refusal);
  }
  const File users = OpenOrFail(hostDir, kUsersFile, Access::Read);
  const File extensions = OpenOrFail(hostDir, kUsersExtFile, Access::Read);
  const Lines lockedOut = LoadLockoutNames(productDir);
  const UpgradeRules rules = LoadRules(productDir);
  const auto report = [&log](const std::string& text) {
    log.WriteLogLine("ORVUSRUP: " + text, Echo::Yes);
  };

  const int64_t count = RecordCount<UserRecord>(users);
  int64_t upgraded = 0;
  for (int64_t n = 1; n <= count; ++n) {
    // Not through a buffer: on a live board, a record should be fresh when it is acted on.
    UserRecord user;
    UserExtRecord figures;
    if (ReadOrEnd(users, n, user) == ReadResult::PastEnd ||
        ReadOrEnd(extensions, n, figures) == ReadResult::PastEnd) {
      continue;
    }
    const int32_t level = EarnedLevel(rules, user.securityLevel, figures);
    if (level == 0) continue;
    const std::string name = UpperCase(user.userName.View());
    if (FindLastNoCase(lockedOut, name) >= 0) {
      PrintLine("ORVUSRUP: User " + name + " not upgraded becuase name found in lockout file");
    } else if (!IsNeverUpgraded(user)) {
      StoreLevel(hostDir, n, level);
      ++upgraded;
      report("Upgraded " + RecordText(name).Text() + " from level" +
             NumberText(user.securityLevel) + " to level" + NumberText(level));
    }
  }
  report(Decimal(count) + " User records read");
  report(Decimal(upgraded) + " Users upgraded");
  report("User upgrading completed normally");
}

}  // namespace generator
