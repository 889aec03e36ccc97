// What stands around the entries of a file list. Each text comes with its line ends.
#pragma once

#include "generator/area.h"
#include "lib/suite/config.h"
#include "lib/text/text_file.h"

namespace generator {

std::string CreationLine(DateTime now, DateOrder order);

std::string AreaHeaderBlock(const ConfigRecord& config, const Area& area);

// The figures go into fixed columns of the language file's lines, whatever those say.
std::string AreaFooterBlock(const Lines& lines, const Tally& shown, const AreaTotals& area);
std::string ListFooter(Lines lines, std::string_view date, const Tally& shown, int64_t areas);

constexpr std::string_view kNoNewFilesBlock =
    " \r\n                      *** No new files for this area ***\r\n \r\n";

}  // namespace generator
