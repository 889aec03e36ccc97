// What the configuration editor edits: ORVANTA.CFG, and the upgrade rules in UPGRADE.DAT.
#pragma once

#include "lib/suite/config.h"
#include "lib/suite/shared_files.h"
#include "platform/file.h"

namespace shell {

// Others cannot write the configuration while it is held, since the whole record goes back.
class Settings {
 public:
  explicit Settings(std::string_view productDir);

  // Writes the rules only when they have changed. A failure is a fatal report.
  void SaveConfig(CallSite site);

 private:
  File file_;
  std::string productDir_;
  Result<UpgradeRules> savedRules_;

 public:
  ConfigRecord config;

  // All 0 without the file. A file too short to hold them gives its error, and is never written.
  Result<UpgradeRules> rules;
};

}  // namespace shell
