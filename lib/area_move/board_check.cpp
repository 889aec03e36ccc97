#include "lib/area_move/board_check.h"

#include <algorithm>

#include "lib/area_move/move.h"

namespace {

bool IsYesOrNo(uint8_t mark) { return mark <= 1; }

template <Record T>
bool Same(const T& a, const T& b) {
  return BytesOf(a) == BytesOf(b);
}

bool IsWellFormed(const HeldJournal& held) {
  const MoveJournalRecord& journal = held.record;
  return !held.isTooLong && IsYesOrNo(journal.hasCount) && IsYesOrNo(journal.isCleanArea) &&
         std::ranges::all_of(journal.hadFile, IsYesOrNo);
}

// A board without both files has no area that a move could have left.
std::optional<FileAreaFiles> OpenAreas(std::string_view hostDir) {
  for (std::string_view name : {"FILES.EZY", "FILEPATH.EZY"}) {
    if (IsMissing(JoinPath(hostDir, name))) return std::nullopt;
  }
  return FileAreaFiles::ToRead(hostDir);
}

}  // namespace

// The move writes the target's path record before its area record, and then erases the source's
// area record before its path record; a failed move takes them back in the opposite order. So the
// records are at one of these steps, and the source is erased only once the target is defined.
MoveStage StageOnBoard(const HeldJournal& held, const AreaMove& move) {
  const MoveJournalRecord& journal = held.record;
  if (!IsWellFormed(held)) return MoveStage::NotMatching;
  if (held.knowsBoard && journal.hostDir.View() != BoardName(move.hostDir))
    return MoveStage::NotMatching;
  const auto files = OpenAreas(move.hostDir);
  if (!files) return MoveStage::NotMatching;
  const int64_t areaCount = std::min(WholeRecordCount<FileAreaRecord>(files->areas),
                                     WholeRecordCount<FilePathRecord>(files->paths));
  const auto isArea = [areaCount](int64_t n) { return n >= 1 && n <= areaCount; };
  if (!isArea(move.source) || !isArea(move.target) || move.source == move.target)
    return MoveStage::NotMatching;

  const FileArea planned{journal.area, journal.path};
  const FileArea moved = Renumbered(planned, move), erased = Erased(planned);
  const FileArea source = files->Read(move.source), target = files->Read(move.target);

  const bool targetIsDefined = Same(target.area, moved.area) && Same(target.path, moved.path);
  const bool targetIsUnused =
      held.knowsBoard ? Same(target.area, journal.targetArea) &&
                            (Same(target.path, journal.targetPath) || Same(target.path, moved.path))
                      : target.area.areaName.IsEmpty();
  if (!targetIsDefined && !targetIsUnused) return MoveStage::NotMatching;
  const bool sourceIsWhole = Same(source.area, planned.area) && Same(source.path, planned.path);
  const bool sourceIsErased = Same(source.area, erased.area) &&
                              (Same(source.path, planned.path) || Same(source.path, erased.path));
  if (!sourceIsWhole && !(sourceIsErased && targetIsDefined)) return MoveStage::NotMatching;

  // The source gives up its files only once the target has the area, and then the target has them.
  const int64_t holder = targetIsDefined ? move.target : move.source;
  for (size_t i = 0; i < kAreaFileCount; ++i) {
    if (journal.hadFile[i] && IsMissing(kAreaFiles[i].name(move.fileBasePath, holder))) {
      return MoveStage::NotMatching;
    }
  }
  // The editor moves only to a target that lists no files: those of an area once there are not
  // to be written over.
  if (!targetIsDefined && TargetHoldsFiles(move)) return MoveStage::NotMatching;
  return targetIsDefined ? MoveStage::TargetDefined : MoveStage::SourceOnly;
}
