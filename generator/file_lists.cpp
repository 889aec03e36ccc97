/*
 * Writes the file lists: one of all files, one of new files, and one for each group that is set
 * up. The constructor creates them, each starting with the banner, if there is one, and a creation
 * line. BeginArea and EndArea frame an area's entries, and what is counted in inArea between the
 * two is added to the list's own totals. ListFooterPass ends every list and closes it, so it has
 * to come after the last area.
 */
#include "generator/file_lists.h"

#include "generator/list_text.h"
#include "lib/dos/records.h"
#include "lib/suite/reserved_names.h"
#include "lib/text/strings.h"
#include "lib/ui/console.h"
#include "platform/file_system.h"
#include "platform/replacement.h"

namespace generator {
namespace {

constexpr CallSite kCopyBanner{552}, kCreateList{567}, kOpenList{575};

DosError CopyBanner(std::string_view bannerPath, File& list) {
  const auto banner = OpenFile(bannerPath, Access::Read);
  if (!banner) return banner.Error();
  char block[4096];
  for (int64_t offset = 0;; offset += sizeof block) {
    const auto count = banner->ReadUpTo(offset, block);
    const DosError error = count ? list.WriteString({block, *count}) : count.Error();
    // The error is tested first, since count holds nothing after a failed read. A short block is
    // the end: a banner of 5000 bytes comes as 4096 and 904, and one of exactly 4096 needs a
    // second, empty read.
    if (Failed(error) || *count < sizeof block) return error;
  }
}

// The list's file, written in place or as a replacement.
File& ContentOf(File& file) { return file; }
File& ContentOf(Replacement& replacement) { return replacement.Content(); }

}  // namespace

FileLists::FileLists(Run& run) : run_(run) {
  const ConfigRecord& config = run.config;
  if (!WritesLists(config) || run.words.noLists) {
    run.log.WriteLogLine("■ File Lists not requested");
    run.DebugLanguageLine(455);
    return;
  }
  prepared_ = true;
  run.DebugLanguageLine(456);
  run.DebugLanguageLine(457);
  Prepare(Kind::AllFiles, "Full", "Total", config.allFilesName, config.allGroups);
  Prepare(Kind::NewFiles, "New files", "New files", config.newFilesName, config.allGroups);
  int group = 0;
  for (const GroupListSetting& list : config.groupLists) {
    // Counted before an empty name is skipped, so a title keeps the setting's place: with the
    // second name empty, the third is still Group 3.
    const std::string title = "Group " + Decimal(++group);
    if (list.name.Text().empty()) continue;
    Prepare(Kind::Group, title, title, list.name, list.letters);
  }
  PrintLine();
}

// Two lists of one name would garble each other, and one named as a file of the suite would
// destroy that file. An empty name is left to fail as the product directory itself.
bool FileLists::IsTaken(const std::string& name) const {
  if (name.empty()) return false;
  // Names are kept in upper case in lists_, so two that differ only in case clash. Of two equal
  // names, the list prepared first keeps it.
  const std::string upper = UpperCase(name);
  return IsSuiteFileName(name) ||
         std::ranges::any_of(lists_, [&](const FileList& list) { return list.name == upper; });
}

void FileLists::Prepare(Kind kind, const std::string& title, std::string_view inWarning,
                        const PaddedText<12>& name, const PaddedText<26>& letters) {
  if (IsTaken(name.Text())) {
    SetColour(LightRed);
    run_.log.WriteLogLine("√ " + std::string(inWarning) + " file list name " +
                              UpperCase(name.Text()) + " already in use. List not written",
                          Echo::Yes);
    return;
  }
  const std::string path = JoinPath(run_.productDir, name.Text());
  PrintIn(Yellow, "■ " + title + " file list name is ");
  // The global group is added to each list's letters, so an area of that group is admitted
  // everywhere.
  lists_.push_back(
      {kind, title, UpperCase(name.Text()), letters.Text() + kGlobalGroup, CreateList(path)});
  SetColour(LightCyan);
  PrintLine(path);
  lists_.back().text << CreationLine(Now(), run_.Order());
}

// A caller who downloads a list while we write it gets the old one, and a run that fails leaves it.
TextWriter FileLists::CreateList(const std::string& path) {
  const bool existed = FileExists(path);
  // A replacement would leave the file's other links with the old content, so such a list is
  // written in place and its old text is not kept.
  if (existed && IsLinkedElsewhere(path, kOpenList)) {
    return BeginList(CreateFile(path), path, true, path);
  }
  Begun list = Replacement::Begin(path);
  // Read before the move: asked for within the call, it might come from a list already moved away.
  const std::string failedPath = list.FailedPath();
  return BeginList(std::move(list), path, existed, failedPath);
}

template <class Target>
TextWriter FileLists::BeginList(Result<Target> list, const std::string& path, bool existed,
                                const std::string& failedPath) {
  run_.debug.WriteDebugLine(existed && list ? "■ Deleted file " : "■ Could NOT delete file ", path);
  const std::string banner = run_.config.bannerFile.Text();
  // One error for both steps: the list's own if it could not be begun, otherwise the banner's.
  // Without a banner, an open list has to give an error that Failed does not count.
  const DosError error =
      list && !banner.empty() ? CopyBanner(banner, ContentOf(*list)) : list.Error();
  if (Failed(error)) {
    PrintLine();
    const CallSite site = !banner.empty() ? kCopyBanner : existed ? kOpenList : kCreateList;
    PrintErr(error, site, run_.productDir, list ? path : failedPath);
  }
  // Needs an open list, so PrintErr must not return after a failure.
  return TextWriter(std::move(*list));
}

void FileLists::BeginArea(const Area& area) {
  const std::string block = AreaHeaderBlock(run_.config, area);
  for (FileList& list : lists_) {
    list.admitsArea = Contains(list.groupLetters, area.record.areaGroup);
    list.inArea = {};
    if (!list.admitsArea) continue;
    list.text << block;
    ++list.areasShown;
  }
}

void FileLists::EndArea(const AreaTotals& figures) {
  const AreaFooter footer(run_.areaFooterLines, figures);
  const std::string block = footer.Block(figures);
  for (FileList& list : lists_) {
    if (!list.admitsArea) continue;
    list.inAll += list.inArea;
    // Adds one only for an area that gave this list an entry; the new files list shows this number
    // in its footer.
    list.areasWithEntries += list.inArea.files > 0;
    if (list.kind != Kind::NewFiles) {
      list.text << block;
    } else if (list.inArea.files > 0) {
      list.text << footer.Block(list.inArea);
    } else {
      list.text << kNoNewFilesBlock;
    }
  }
}

void FileLists::ListFooterPass(const RunTotals& totals) {
  if (!ArePrepared()) return;
  SetColour(White);
  Lines lines;
  for (int n = 63; n <= 69; ++n) lines.push_back(run_.WholeLanguageLine(n));
  const std::string today = ShortDateText(Today(), run_.Order(), '/');

  for (FileList& list : lists_) {
    const bool all = list.kind == Kind::AllFiles;
    // A group list counts only what it holds, its areas as well as its files.
    const int64_t areas = list.kind == Kind::NewFiles ? list.areasWithEntries
                          : list.kind == Kind::Group  ? list.areasShown
                                                      : totals.areasInLists;
    // The full list takes the run's totals, which also include areas that were counted but not
    // listed; the others show what they hold themselves.
    list.text << ListFooter(lines, today, all ? Tally(totals) : list.inAll, areas);
    list.text.Flush();
  }
  // Only when all are written out, so that a disk that fills leaves every list as it was.
  for (FileList& list : lists_) {
    const bool all = list.kind == Kind::AllFiles;
    list.text.Close();
    run_.log.WriteLogLine("■ " + (all ? "All files" : list.title) + " list = " +
                              Decimal(all ? totals.listRecords : list.inAll.files) + " files",
                          Echo::Yes);
  }
}

}  // namespace generator
