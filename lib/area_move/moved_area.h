// An area as a move leaves it, worked out from the move's journal alone, so that finishing a
// stopped move and checking its journal against the board agree on every byte.
#pragma once

#include <string>

#include "lib/area_move/journal.h"

struct AreaPlaces {
  std::string hostDir, productDir, fileBasePath;
};

struct AreaMove : AreaPlaces {
  int64_t source, target;
};

struct AreaFile {
  std::string (*name)(std::string_view fileBasePath, int64_t area);
  CallSite copy, remove;
};

// The header file comes first and is copied last, so it is never there without its descriptions.
inline constexpr AreaFile kAreaFiles[kAreaFileCount] = {{FileAreaHeaderName, {1524}, {1528}},
                                                        {FileTextStoreName, {1524}, {1528}},
                                                        {AreaHeaderFileName, {1557}, {1561}}};

// The records as the target gets them: what named the area by its old number names the new one.
FileArea Renumbered(FileArea definition, const AreaMove& move);

// The records as the source keeps them: unused, with its other settings as they were.
FileArea Erased(FileArea definition);

// The host directory as a journal records it, so that two spellings of one directory agree.
std::string BoardName(std::string_view hostDir);
