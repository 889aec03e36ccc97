// FLnnnnn.ASC, which the host shows above an area's files: the language file's template in the
// host's colour codes, with the area's name and figures in it.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "generator/area.h"
#include "generator/run.h"

namespace generator {

// Writes the areas' header files one after another. What all of them share is made once.
class AreaHeaderFiles {
 public:
  explicit AreaHeaderFiles(Run& run);

  // A failure is logged, and the run goes on.
  void Write(const Area& area, const AreaTotals& figures);

 private:
  // Made in the room of the last area's.
  const std::string& Text(const Area& area, const AreaTotals& figures);

  Run& run_;
  std::array<std::string, 4> colourCodes_;  // of the template's colours A to D
  // The board's line shows the time to the second, so it is made again only when that moves on.
  std::optional<DateTime> boardLineTime_;
  std::string boardLine_;
  // Where each line that takes values is made, one after another.
  std::string lineRoom_;
  std::string text_;
  std::array<std::string, 4> frames_;  // with their colour and line end
};

}  // namespace generator
