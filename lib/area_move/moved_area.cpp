/*
 * Works out both numbers' records on copies of the definition, without reading or writing a file.
 */
#include "lib/area_move/moved_area.h"

#include "lib/text/strings.h"

FileArea Renumbered(FileArea definition, const AreaMove& move) {
  auto& [area, path] = definition;
  for (Le<uint16_t>* number : {&area.uploadArea, &area.areaLink, &path.areaLink}) {
    // Links to other areas stay: moving 5 to 9 turns a 5 into 9 and leaves a 7.
    if (*number == move.source) *number = move.target;
  }
  return definition;
}

FileArea Erased(FileArea definition) {
  definition.area.areaName.Set("");
  definition.area.areaGroup = kGlobalGroup;
  definition.path.downloadPath.Set("");
  definition.path.fileListPath.Set("");
  return definition;
}

std::string BoardName(std::string_view hostDir) { return UpperCase(WithBackslash(hostDir)); }
