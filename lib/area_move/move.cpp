#include "lib/area_move/move.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <span>

#include "lib/area_move/board_check.h"
#include "lib/dos/transaction.h"
#include "lib/host/system.h"
#include "platform/file_system.h"

namespace {

constexpr CallSite kCounts{1526}, kCleanAreas{1530};

constexpr const AreaFile& kHeaderFile = kAreaFiles[0];

// The report names the target's file, whichever of the two failed.
void CheckFile(DosError error, CallSite site, const AreaMove& move, const AreaFile& file) {
  Check(error, site, WithBackslash(move.fileBasePath), file.name(move.fileBasePath, move.target));
}

// Blocks start at whole records, so each record of a header file is renumbered within its block.
static_assert(kCopyBlock % sizeof(FileListHeaderRecord) == 0);

// A block of the source's file as it is to be at the target.
BlockEdit MovedBlock(const AreaMove& move, const AreaFile& file) {
  if (&file != &kHeaderFile) return {};
  return [area = Le<uint16_t>(move.target)](int64_t, std::span<char> block) {
    constexpr size_t kSize = sizeof(FileListHeaderRecord);
    for (size_t at = 0; at + kSize <= block.size(); at += kSize) {
      std::ranges::copy(BytesOf(area), &block[at + offsetof(FileListHeaderRecord, areaNumber)]);
    }
  };
}

// What the source lacks is removed at the target. The journal's check has made sure that the source
// still has every file it had when the move began. Gives the source's files, open so that the
// suite's other programs cannot change them meanwhile.
std::vector<File> CopyFiles(Transaction& transaction, const AreaMove& move) {
  CheckFile(transaction.NeedDirectory(AreaDirectory(move.fileBasePath, move.target)),
            kHeaderFile.copy, move, kHeaderFile);
  std::vector<File> sources;
  for (size_t i = kAreaFileCount; i-- > 0;) {
    const AreaFile& file = kAreaFiles[i];
    File& source = sources.emplace_back();
    if (const std::string path = file.name(move.fileBasePath, move.source); !IsMissing(path)) {
      auto opened = OpenFile(path, Access::Read, Sharing::DenyWrite);
      CheckFile(opened.Error(), file.copy, move, file);
      source = std::move(*opened);
    }
    const std::string path = file.name(move.fileBasePath, move.target);
    CheckFile(transaction.PutFile(path, source, MovedBlock(move, file)), file.copy, move, file);
  }
  return sources;
}

// Nothing for an area beyond the end of the table.
std::optional<FileCount> ReadCount(const File& counts, int64_t area) {
  if (area > WholeRecordCount<FileCount>(counts)) return std::nullopt;
  return ReadOrFail<FileCount>(counts, area, kCounts);
}

// The move as the board stands before it.
MoveJournalRecord PlanMove(const AreaMove& move) {
  MoveJournalRecord journal{};
  journal.source = move.source;
  journal.target = move.target;
  const FileAreaFiles files = FileAreaFiles::ToRead(move.hostDir);
  const FileArea definition = files.Read(move.source), target = files.Read(move.target);
  journal.area = definition.area;
  journal.path = definition.path;
  journal.hostDir.Set(BoardName(move.hostDir));
  journal.targetArea = target.area;
  journal.targetPath = target.path;
  const File counts = OpenFileCounts(move.fileBasePath, Access::Read, kCounts);
  if (const auto count = ReadCount(counts, move.source)) {
    journal.hasCount = 1;
    journal.sourceCount = *count;
  }
  const ConfigRecord config = ReadConfig(move.productDir, CallSite{78}, CallSite{13});
  journal.isCleanArea = IsCleanArea(config, move.source);
  for (size_t i = 0; i < kAreaFileCount; ++i) {
    journal.hadFile[i] = !IsMissing(kAreaFiles[i].name(move.fileBasePath, move.source));
  }
  return journal;
}

// Whether the target already has the area's record. Everything else of the target was written
// before it, so from then on the target is the area's, and other programs may change its files.
bool TargetIsDefined(const FileAreaFiles& files, const AreaMove& move, const FileArea& moved) {
  return BytesOf(files.Read(move.target).area) == BytesOf(moved.area);
}

// Everything is written as the journal says, so that doing it again changes nothing more. Once the
// target has its record, only the source is left to erase: a second copy of its files would undo
// what the board did to the target meanwhile. On a failure all is taken back before the report,
// and `whenUndone` is called if that could be done.
void ChangeNumber(const AreaMove& move, const MoveJournalRecord& journal,
                  const std::function<void()>& whenUndone) {
  FileAreaFiles files;
  File counts, configFile;
  Transaction transaction;
  try {
    files = FileAreaFiles::ToWrite(move.hostDir);
    counts = OpenFileCounts(move.fileBasePath, Access::ReadWrite, kCounts);
    const FileArea definition{journal.area, journal.path};
    const FileArea moved = Renumbered(definition, move), erased = Erased(definition);
    std::vector<File> sources;
    if (!TargetIsDefined(files, move, moved)) {
      // The old number is ticked again, as every area is at first, so that an area made there
      // later is cleaned up.
      ConfigRecord config = ReadConfig(move.productDir, CallSite{78}, CallSite{13});
      ConfigRecord changed = config;
      SetCleanArea(changed, move.target, journal.isCleanArea);
      SetCleanArea(changed, move.source, true);
      if (BytesOf(std::as_const(changed)) != BytesOf(std::as_const(config))) {
        configFile = OpenOrFail(move.productDir, kConfigFile, Access::ReadWrite, CallSite{78},
                                Sharing::DenyWrite);
        config = ReadOrFail<ConfigRecord>(configFile, 1, CallSite{13});
        SetCleanArea(config, move.target, journal.isCleanArea);
        SetCleanArea(config, move.source, true);
      }
      sources = CopyFiles(transaction, move);

      // An area exists by its name: the target gets it last, and the source loses it first.
      if (configFile.IsOpen()) transaction.WriteAt(configFile, 1, config, kCleanAreas);
      // Until the target has the area, the source is the area in use, whose count the board may
      // have changed since the journal was written.
      const FileCount count = ReadCount(counts, move.source).value_or(FileCount(0));
      transaction.WriteAt(counts, move.target, count, kCounts);
      transaction.WriteAt(files.paths, move.target, moved.path, kWritePath);
      transaction.WriteAt(files.areas, move.target, moved.area, kWriteArea);
    }
    transaction.WriteAt(files.areas, move.source, erased.area, kWriteArea);
    transaction.WriteAt(files.paths, move.source, erased.path, kWritePath);
    if (ReadCount(counts, move.source))
      transaction.WriteAt(counts, move.source, FileCount(0), kCounts);
  } catch (const FatalError&) {
    if (transaction.Undo() && whenUndone) whenUndone();
    throw;
  }
  transaction.Commit();
}

// From wherever a move of these areas stopped: each step finds what the steps before it left.
void FinishMove(const AreaMove& move, const MoveJournalRecord& journal, File& held, const Log& log,
                const std::function<void()>& whenUndone) {
  const std::string source = Decimal(move.source), target = Decimal(move.target);
  ChangeNumber(move, journal, whenUndone);
  log.WriteLogLine("■ Area " + target + " updated successfully");
  log.WriteLogLine("■ Area " + source + " erased successfully");
  for (const AreaFile& file : kAreaFiles) {
    const std::string path = file.name(move.fileBasePath, move.source);
    if (!IsMissing(path)) CheckFile(DeleteFile(path), file.remove, move, file);
  }
  log.WriteLogLine("■ Changed files in area " + target + "successfully");
  log.WriteLogLine("■ Successfully moved area " + source + " to " + target);
  ForgetMove(move.productDir, held);
}

StoppedMove FinishHeldMove(HeldJournal& journal, const AreaPlaces& places, const Log& log) {
  const AreaMove move{places, journal.record.source, journal.record.target};
  if (!JournalMatchesBoard(journal, move)) {
    log.WriteLogLine("■ " + std::string(kJournalNotMatching));
    return StoppedMove::LeftAsItIs;
  }
  const std::string areas = "area " + Decimal(move.source) + " to " + Decimal(move.target);
  log.WriteLogLine("■ Resuming interrupted move of " + areas);
  try {
    FinishMove(move, journal.record, journal.file, log, {});
  } catch (const FatalError&) {
    log.WriteLogLine("■ Move of " + areas + " not finished, next time the file areas are opened");
    throw;
  }
  return StoppedMove::Finished;
}

}  // namespace

bool TargetHoldsFiles(const AreaMove& move) {
  constexpr CallSite kTargetHeaders{1534};
  auto found = OpenIfThere(kHeaderFile.name(move.fileBasePath, move.target));
  CheckFile(found.Error(), kTargetHeaders, move, kHeaderFile);
  const File& headers = *found;
  if (!headers.IsOpen()) return false;
  const auto length = headers.FileLength();
  CheckFile(length.Error(), kTargetHeaders, move, kHeaderFile);
  if (*length < int64_t{sizeof(FileListHeaderRecord)}) return false;
  auto source = OpenIfThere(kHeaderFile.name(move.fileBasePath, move.source));
  CheckFile(source.Error(), kHeaderFile.copy, move, kHeaderFile);
  const auto same = HoldsCopy(headers, *source, MovedBlock(move, kHeaderFile));
  CheckFile(same.Error(), kTargetHeaders, move, kHeaderFile);
  return !*same;
}

void MoveFileArea(const AreaMove& move, const Log& log) {
  const std::string areas = "area " + Decimal(move.source) + " to " + Decimal(move.target);
  log.WriteLogLine("■ Moving " + areas);
  const MoveJournalRecord journal = PlanMove(move);
  File held = WriteMoveJournal(move.productDir, journal);
  FinishMove(move, journal, held, log, [&] {
    ForgetMove(move.productDir, held);
    log.WriteLogLine("■ Move of " + areas + " undone");
  });
}

StoppedMove FinishStoppedMove(const AreaPlaces& places, const Log& log) {
  auto journal = ReadMoveJournal(places.productDir);
  return journal ? FinishHeldMove(*journal, places, log) : StoppedMove::None;
}

std::optional<int64_t> NumberLeftByStoppedMove(const AreaPlaces& places) {
  const auto journal = ReadMoveJournal(places.productDir, JournalUse::Look);
  if (!journal) return std::nullopt;
  const AreaMove move{places, journal->record.source, journal->record.target};
  if (StageOnBoard(*journal, move) != MoveStage::TargetDefined) return std::nullopt;
  return move.source;
}

StoppedMove FinishStoppedMove(std::string_view hostDir, std::string_view productDir,
                              const Log& log) {
  auto journal = ReadMoveJournal(productDir);
  if (!journal) return StoppedMove::None;
  const auto host = ReadHostConfig(hostDir, CallSite{78}, CallSite{35});
  if (!host) {
    log.WriteLogLine("■ " + std::string(kJournalNotMatching));
    return StoppedMove::LeftAsItIs;
  }
  return FinishHeldMove(
      *journal, {std::string(hostDir), std::string(productDir), host->fileBasePath.Text()}, log);
}

void FinishStoppedMoveBeforeListing(std::string_view hostDir, std::string_view productDir,
                                    CallSite configOpen, CallSite configRead) {
  if (IsMissing(JoinPath(productDir, kMoveJournal))) return;
  const ConfigRecord config = ReadConfig(productDir, configOpen, configRead);
  FinishStoppedMove(hostDir, productDir, StartLog(LogPath(config), "Orvanta v1.00ß"));
}
