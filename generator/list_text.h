// What stands around the entries of a file list. Each text comes with its line ends.
#pragma once

#include "generator/area.h"
#include "lib/suite/config.h"
#include "lib/text/text_file.h"

namespace generator {

std::string CreationLine(DateTime now, DateOrder order);

std::string AreaHeaderBlock(const ConfigRecord& config, const Area& area);

// An area's footer. The figures go into fixed columns of the language file's lines, whatever those
// say. Only two of the lines take figures: the area's most downloaded file, the same in each list,
// and what a list shows of the area.
class AreaFooter {
 public:
  // The lines are kept, not copied.
  AreaFooter(const Lines& lines, const AreaTotals& area);

  std::string Block(const Tally& shown) const;

 private:
  static constexpr size_t kFiguresLine = 1, kMostLine = 3;

  const Lines& lines_;
  std::string most_;
};
std::string ListFooter(Lines lines, std::string_view date, const Tally& shown, int64_t areas);

constexpr std::string_view kNoNewFilesBlock =
    " \r\n                      *** No new files for this area ***\r\n \r\n";

}  // namespace generator
