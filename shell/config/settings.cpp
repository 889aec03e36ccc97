#include "shell/config/settings.h"

#include "lib/dos/checked_files.h"
#include "lib/dos/records.h"
#include "platform/file_system.h"
#include "platform/replacement.h"

namespace shell {
namespace {

// A file too short for the rules is the sysop's to mend; one that the disk cannot give is a fatal
// report.
Result<UpgradeRules> LoadRules(std::string_view productDir) {
  UpgradeRules rules{};
  if (IsMissing(JoinPath(productDir, kUpgradeRulesFile))) return rules;
  const File file = OpenOrFail(productDir, kUpgradeRulesFile, Access::Read);
  if (ReadOrEnd(file, 1, rules) == ReadResult::PastEnd) return DosError::InputPastEnd;
  return rules;
}

std::string_view RuleBytes(const Result<UpgradeRules>& rules) {
  return rules ? BytesOf(*rules) : "";
}

}  // namespace

Settings::Settings(std::string_view productDir)
    : file_(
          OpenOrFail(productDir, kConfigFile, Access::ReadWrite, CallSite{32}, Sharing::DenyWrite)),
      productDir_(productDir),
      savedRules_(LoadRules(productDir)),
      config(ReadOrFail<ConfigRecord>(file_, 1, CallSite{36})),
      rules(savedRules_) {}

void Settings::SaveConfig(CallSite site) {
  // The rules first, so that an upgrade just switched on never runs with the old ones.
  if (RuleBytes(rules) != RuleBytes(savedRules_)) {
    Check(ReplaceFile(JoinPath(productDir_, kUpgradeRulesFile), RuleBytes(rules)), site,
          productDir_, kUpgradeRulesFile);
    savedRules_ = rules;
  }
  WriteOrFail(file_, 1, config, site);
  Check(file_.Sync(), file_, site);
}

}  // namespace shell
