// Two files in the current directory for the sysop's own use: the figures of each listed area, and
// the files that still want a description. Each is written only when it is switched on.
#pragma once

#include <optional>

#include "generator/area.h"
#include "lib/suite/config.h"
#include "lib/text/text_writer.h"

namespace generator {

class WorkFiles {
 public:
  explicit WorkFiles(const ConfigRecord& config);

  void AddUndescribed(const Area& area, const FileListHeaderRecord& file);
  void EndArea(const Area& area, const Tally& figures);
  void Close();

  int64_t UndescribedTotal() const { return undescribedTotal_; }

 private:
  std::optional<TextWriter> areaStats_, undescribed_;
  int64_t undescribedInArea_ = 0, undescribedTotal_ = 0;
};

}  // namespace generator
