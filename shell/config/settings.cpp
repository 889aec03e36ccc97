#include "shell/config/settings.h"

#include "lib/dos/checked_files.h"
#include "platform/file_system.h"
#include "platform/replacement.h"

namespace shell {
namespace {

Result<UpgradeRules> LoadRules(const std::string& path) {
  UpgradeRules rules{};
  if (IsMissing(path)) return rules;
  const auto file = OpenFile(path, Access::Read);
  if (!file) return file.Error();
  if (const DosError error = file->ReadAt(1, rules); Failed(error)) return error;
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
      savedRules_(LoadRules(JoinPath(productDir, kUpgradeRulesFile))),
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
