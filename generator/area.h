// One file area, and the figures that are gathered about it.
#pragma once

#include "lib/host/file_base.h"

namespace generator {

struct Area {
  int number;
  FileAreaRecord record;
  FilePathRecord path;

  std::string_view Name() const { return record.areaName.View(); }
};

struct Tally {
  int64_t files = 0, kb = 0, downloads = 0;

  void operator+=(const Tally& more) {
    files += more.files;
    kb += more.kb;
    downloads += more.downloads;
  }
};

struct AreaTotals : Tally {
  std::string mostName = "<Nothing>   ";  // always 12 characters
  int mostCount = 0;
  int64_t mostSize = 0;
  std::string mostDate;
};

// Over all the areas that were processed, listed or not.
struct RunTotals : Tally {
  int64_t areasInLists = 0;
  int64_t listRecords = 0;
  int64_t invalidDates = 0;
};

}  // namespace generator
