/*
 * Moves a file area by copying its files to the target's number, switching the table records over
 * and then deleting the source's files. CopyAndSwitch puts the copies and the record writes
 * through one Transaction, and MoveFileArea deletes nothing until that has been committed. Source
 * and target must be different numbers, because the source's records are blanked after the
 * target's are written. TargetHoldsFiles changes nothing; it shares MovedContent with the copying,
 * so both work from the same bytes.
 */
#include "areaedit/move_area.h"

#include <cstddef>

#include "areaedit/file_area_files.h"
#include "lib/dos/transaction.h"
#include "platform/file_system.h"

namespace areaedit {
namespace {

constexpr CallSite kCounts{1526}, kCleanAreas{1530};

// One kind of file that an area has: how its path is made from an area number, and the call sites
// reported when copying or deleting it fails.
struct AreaFile {
  std::string (*name)(std::string_view fileBasePath, int64_t area);
  CallSite copy, remove;
};

// The header file comes first and is copied last, so it is never there without its descriptions.
constexpr AreaFile kAreaFiles[] = {{FileAreaHeaderName, {1524}, {1528}},
                                   {FileTextStoreName, {1524}, {1528}},
                                   {AreaHeaderFileName, {1557}, {1561}}};
constexpr const AreaFile& kHeaderFile = kAreaFiles[0];

// The report names the target's file, whichever of the two failed.
void CheckFile(DosError error, CallSite site, const AreaMove& move, const AreaFile& file) {
  Check(error, site, WithBackslash(move.fileBasePath), file.name(move.fileBasePath, move.target));
}

void Renumber(std::string& headers, Le<uint16_t> area) {
  constexpr size_t kSize = sizeof(FileListHeaderRecord);
  // Whole records only: with two and a half records in the file, two are renumbered and the half
  // is carried over unchanged.
  for (size_t at = 0; at + kSize <= headers.size(); at += kSize) {
    headers.replace(at + offsetof(FileListHeaderRecord, areaNumber), sizeof area,
                    BytesOf(std::as_const(area)));
  }
}

// The source's file as it is to be at the target.
Content MovedContent(const AreaMove& move, const AreaFile& file) {
  auto content = LoadContent(file.name(move.fileBasePath, move.source));
  CheckFile(content.Error(), file.copy, move, file);
  // The header file is recognised by its address, so callers must pass the entry of kAreaFiles
  // itself; a copy of it would keep the source's number in its records.
  if (*content && &file == &kHeaderFile) Renumber(**content, move.target);
  return std::move(*content);
}

// What the source lacks is removed at the target. Gives the source's files, open so that the
// suite's other programs cannot change them meanwhile.
std::vector<File> CopyFiles(Transaction& transaction, const AreaMove& move) {
  CheckFile(transaction.NeedDirectory(AreaDirectory(move.fileBasePath, move.target)),
            kHeaderFile.copy, move, kHeaderFile);
  std::vector<File> sources;
  for (auto file = std::rbegin(kAreaFiles); file != std::rend(kAreaFiles); ++file) {
    File& source = sources.emplace_back();
    if (const std::string path = file->name(move.fileBasePath, move.source); !IsMissing(path)) {
      auto opened = OpenFile(path, Access::Read, Sharing::DenyWrite);
      CheckFile(opened.Error(), file->copy, move, *file);
      source = std::move(*opened);
    }
    const std::string path = file->name(move.fileBasePath, move.target);
    CheckFile(transaction.PutFile(path, MovedContent(move, *file), source), file->copy, move,
              *file);
  }
  return sources;
}

// Only links from the area to itself follow the move. When area 5 goes to 9, a link to 5 becomes
// 9, while a link to 3 stays 3.
FileArea Renumbered(FileArea definition, const AreaMove& move) {
  auto& [area, path] = definition;
  for (Le<uint16_t>* number : {&area.uploadArea, &area.areaLink, &path.areaLink}) {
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

// Nothing for an area beyond the end of the table.
std::optional<FileCount> ReadCount(const File& counts, int64_t area) {
  // With 10 counts in the table, area 12 has none: the target then gets 0, and nothing is written
  // for the source.
  if (area > WholeRecordCount<FileCount>(counts)) return std::nullopt;
  return ReadOrFail<FileCount>(counts, area, kCounts);
}

void CopyAndSwitch(const AreaMove& move) {
  FileAreaFiles files = FileAreaFiles::ToWrite(move.hostDir);
  File counts = OpenFileCounts(move.fileBasePath, Access::ReadWrite, kCounts);
  const FileArea definition = files.Read(move.source);
  const FileArea moved = Renumbered(definition, move), erased = Erased(definition);
  const std::optional<FileCount> savedCount = ReadCount(counts, move.source);
  ConfigRecord config = ReadConfig(move.productDir, CallSite{78}, CallSite{13});
  File configFile;
  if (IsCleanArea(config, move.source) != IsCleanArea(config, move.target)) {
    configFile = OpenOrFail(move.productDir, kConfigFile, Access::ReadWrite, CallSite{78},
                            Sharing::DenyWrite);
    // Read again now that other writers are shut out, so that writing the whole record back does
    // not undo a change made since the first read.
    config = ReadOrFail<ConfigRecord>(configFile, 1, CallSite{13});
    SetCleanArea(config, move.target, IsCleanArea(config, move.source));
  }

  Transaction transaction;
  // Held to the end of the function, so the source files stay closed to writers until after the
  // commit.
  const std::vector<File> sources = CopyFiles(transaction, move);

  // An area exists by its name: the target gets it last, and the source loses it first.
  if (configFile.IsOpen()) transaction.WriteAt(configFile, 1, config, kCleanAreas);
  transaction.WriteAt(counts, move.target, savedCount.value_or(0), kCounts);
  transaction.WriteAt(files.paths, move.target, moved.path, kWritePath);
  transaction.WriteAt(files.areas, move.target, moved.area, kWriteArea);
  transaction.WriteAt(files.areas, move.source, erased.area, kWriteArea);
  transaction.WriteAt(files.paths, move.source, erased.path, kWritePath);
  if (savedCount) transaction.WriteAt(counts, move.source, FileCount(0), kCounts);
  transaction.Commit();
}

}  // namespace

bool TargetHoldsFiles(const AreaMove& move) {
  const auto found = LoadContent(FileAreaHeaderName(move.fileBasePath, move.target));
  CheckFile(found.Error(), CallSite{1534}, move, kHeaderFile);
  const Content& headers = *found;
  // The source is loaded only if the target has at least one whole header. If the source has no
  // header file, such a target counts as holding files.
  return headers && headers->size() >= sizeof(FileListHeaderRecord) &&
         headers != MovedContent(move, kHeaderFile);
}

void MoveFileArea(const AreaMove& move, const Log& log) {
  const std::string source = Decimal(move.source), target = Decimal(move.target);
  log.WriteLogLine("■ Moving area " + source + " to " + target);
  CopyAndSwitch(move);
  log.WriteLogLine("■ Area " + target + " updated successfully");
  log.WriteLogLine("■ Area " + source + " erased successfully");
  // The header file goes first here, the reverse of the copying order. CopyAndSwitch has closed
  // its handles on these files by now.
  for (const AreaFile& file : kAreaFiles) {
    const std::string path = file.name(move.fileBasePath, move.source);
    if (!IsMissing(path)) CheckFile(DeleteFile(path), file.remove, move, file);
  }
  log.WriteLogLine("■ Changed files in area " + target + "successfully");
  log.WriteLogLine("■ Successfully moved area " + source + " to " + target);
}

}  // namespace areaedit
