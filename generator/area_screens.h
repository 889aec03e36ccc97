// The two bulletins with a row for each area: the overview, and the most downloaded files.
#pragma once

#include <optional>

#include "generator/area.h"
#include "generator/run.h"
#include "lib/text/bulletin.h"

namespace generator {

class AreaScreens {
 public:
  // Creates those that are switched on, and writes their heads.
  explicit AreaScreens(Run& run);

  void AddRows(const Area& area, const AreaTotals& figures);

  // Writes the feet and closes the files.
  void Finish(const Tally& totals);

 private:
  Run& run_;
  std::optional<Bulletin> overview_, mostDownloaded_;
  std::string row_;  // where each row is made
};

}  // namespace generator
