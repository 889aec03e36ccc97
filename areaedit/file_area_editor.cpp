/*
 * Supplies the file area side of the area browser: reading, merging, saving and moving areas. Two
 * copies of the area are kept: stored_ is what was last read or saved, and edited_ is what the
 * form changes. A save reads the disk a third time and merges the three, so that changes made by
 * other programs meanwhile survive. Stopped moves and saves are finished on startup, and stopped
 * saves again before a save or a move.
 */
#include "areaedit/file_area_editor.h"

#include "areaedit/edited_record.h"
#include "areaedit/file_area_form.h"
#include "areaedit/global_change.h"
#include "areaedit/global_menu.h"
#include "areaedit/prompt.h"
#include "lib/area_move/move.h"
#include "lib/dos/records.h"
#include "lib/host/file_area_save.h"
#include "lib/text/strings.h"
#include "lib/ui/console.h"

namespace areaedit {
namespace {

// The flags not named here are false: Esc at the save question does not save, Esc at the search
// prompt leaves the last text alone, and Esc in the pick list keeps the edits. The browser holds a
// reference to these rules, so they must outlive it.
constexpr EditorRules kRules{
    .title = "Orvanta File Area Editor, v1.00ßA",
    .background = LightGrey,
    .labels = {108, 122, 3, 3},
    .noteLabels = {123, 126, 18, 3},
    .help = {136, 155, 3, 3},
    .statusRead = {1685},
    .pickTitle = " [Pick the file area] ",
    .pickTitleColumn = 41,
    .pickStatus = 200,
    .pickEntry = &ConfigRecord::frameColour,
    .pickBar = &ConfigRecord::labelColour,
    .asksBeforeFind = true,
};

std::string ReadFileBasePath(std::string_view hostDir) {
  constexpr CallSite kRead{35};
  const auto name = HostConfigName(hostDir);
  if (!name) PrintErr(DosError::FileNotFound, kRead, hostDir, kHostConfigLabel);
  File file = OpenOrFail(hostDir, *name, Access::Read, CallSite{78});
  // Set only after the open, which needs the real name; from here on the file carries the same
  // label as the report above.
  file.label.name = kHostConfigLabel;
  return ReadOrFail<HostConfigRecord>(file, 1, kRead).fileBasePath.Text();
}

// The form's choices that are made of two bits. The other bits are toggles of their own.
constexpr BitGroup<FileAreaRecord> kListChoices[] = {
    {&FileAreaRecord::listFlags, PermitsOfflineFiles.mask | KeepsFilesOffline.mask},
    {&FileAreaRecord::listFlags, SortsByName.mask | SortsByDate.mask},
    {&FileAreaRecord::listFlags, HasEzymastList.mask | HasOnlineList.mask},
};

void RefuseTarget() {
  const shell::Popup popup({9, 11, 11, 69}, BoxStyle::Single, kAlertColours);
  PrintAt(" Area is already allocated. Please select an unused area ", 10, 12, Colours(White, Red));
  PlayTune(Tune::Refusal);
  WaitKey();
}

class FileAreas : public AreaBrowser {
 public:
  FileAreas(std::string_view hostDir, std::string_view productDir)
      : AreaBrowser(kRules, hostDir, productDir),
        fileBasePath_(ReadFileBasePath(hostDir)),
        counts_(OpenFileCounts(fileBasePath_, Access::Read, CallSite{46})),
        log_(StartLog(LogPath(config), "Orvanta v1.00ß")) {
    // Finishing a stopped move, or waiting for another shell's, may take a while.
    if (!IsMissing(JoinPath(productDir, kMoveJournal))) {
      shell::ShowStatus("Finishing a stopped file area move. DO NOT INTERRUPT");
      ShowScreen();
    }
    switch (FinishStoppedMove(Places(), log_)) {
      case StoppedMove::Finished:
        // The base class read the configuration before the move was finished, so that copy may be
        // out of date.
        config = ReadConfig(productDir, CallSite{78}, CallSite{13});
        break;
      // Kept for Browse, whose first drawing of the screen would wipe out a message shown now.
      case StoppedMove::LeftAsItIs: openingNotice = kJournalNotMatching; break;
      case StoppedMove::None: break;
    }
    FinishStoppedSave(hostDir, productDir, log_);
  }

 private:
  void ShowArea() override {
    ShowFileAreaFields(*this, edited_);
    FileCount count;
    ReadOrEnd(counts_, currentArea, count, CallSite{46});
    ShowValue(TrimLeft(FormatUsing(currentArea, "####", Overflow::Widen)), 4, kRightColumn, 6);
    ShowValue(Decimal(count), 19, kLeftColumn, 10);
    ShowValue(kUnused, 20, kLeftColumn, kUnused.size());
    ShowValue(IsCleanArea(config, currentArea) ? "Yes" : "No", 21, kLeftColumn, 3);
  }

  File OpenAndCount() override {
    FileAreaFiles files = FileAreaFiles::ToRead(hostDir);
    // Count before the next line moves the areas file out of `files`.
    areaCount = files.AreaCount();
    return std::move(files.areas);
  }

  std::optional<AreaNames> ReadNames(const File& areas, int64_t area,
                                     CallSite site) const override {
    FileAreaRecord record;
    if (ReadOrEnd(areas, area, record, site) == ReadResult::PastEnd) return std::nullopt;
    // otherName stays empty, so searches go by the area name alone.
    return AreaNames{record.areaName.Text()};
  }

  void ReadAreaRecords() override {
    const FileAreaFiles files = FileAreaFiles::ToRead(hostDir);
    areaCount = files.AreaCount();
    edited_ = stored_ = files.Read(currentArea);
  }

  Saved WriteAreaRecords() override {
    FileAreaFiles files = FileAreaFiles::ToWrite(hostDir);
    // Must come before the reads below, or a half-finished save could be taken for the area's
    // present state.
    FinishStoppedSave(hostDir, productDir, log_, &files);
    FileArea found;
    const bool there =
        ReadOrEnd(files.areas, currentArea, found.area, kReadArea) == ReadResult::Read &&
        ReadOrEnd(files.paths, currentArea, found.path, kReadPath) == ReadResult::Read;
    if (!there || !IsSameArea(stored_.area.areaName, found.area.areaName, stored_.path.downloadPath,
                              found.path.downloadPath)) {
      // The number now holds another area or none, so nothing is written and our edits are
      // dropped. Without a record on disk, the screen goes back to the last stored copy.
      edited_ = stored_ = there ? found : stored_;
      return Saved::kNotAll;
    }
    // If we changed the name and another program the view security, both changes are kept. If both
    // changed the name differently, the other's stays and gaveWay is set, but our remaining edits
    // are still written.
    const auto area =
        Merged(found.area, stored_.area, edited_.area, std::span(kListChoices),
               &FileAreaRecord::listFlags, &FileAreaRecord::areaName, &FileAreaRecord::uploadArea,
               &FileAreaRecord::viewSecurity, &FileAreaRecord::sysopSecurity);
    const auto path = Merged(found.path, stored_.path, edited_.path, {}, &FilePathRecord::pathFlags,
                             &FilePathRecord::downloadPath, &FilePathRecord::fileListPath,
                             &FilePathRecord::pathSecurity, &FilePathRecord::areaPassword);
    const FileArea saved{area.record, path.record};
    // Has to be compared before edited_ is overwritten on the next line.
    const bool asShown = BytesOf(saved) == BytesOf(std::as_const(edited_));
    edited_ = stored_ = saved;
    SaveFileArea(files, hostDir, productDir, currentArea, found, stored_);
    if (area.gaveWay || path.gaveWay) return Saved::kNotAll;
    return asShown ? Saved::kAsShown : Saved::kWithOthersChanges;
  }

  void EditArea() override {
    log_.WriteLogLine("■ Editing area " + Decimal(currentArea));
    EditFileArea(*this, edited_);
  }

  void RunCommand(int key) override {
    if (key == Alt('M')) MoveArea();
    if (key == kAltF10) GlobalChange();
  }

  void MoveArea() {
    // PickArea changes currentArea, so the source must be remembered. The loop ends when the list
    // is left or the source itself is picked; after a refusal the list opens again, and leaving it
    // then keeps the refused area on the screen.
    const int64_t source = currentArea;
    while (PickArea() && currentArea != source) {
      // Another shell's stopped save of either area would be moved, or written over, half done.
      if (FinishStoppedSave(hostDir, productDir, log_)) GoTo(currentArea);
      const AreaMove move{Places(), source, currentArea};
      // PickArea has loaded the target, so stored_ describes the target here and not the source.
      // An area without a name may still hold files, hence the second test.
      if (!stored_.area.areaName.IsEmpty() || TargetHoldsFiles(move)) {
        RefuseTarget();
        continue;
      }
      shell::ShowStatus("Moving file area. DO NOT INTERRUPT");
      ShowScreen();
      MoveFileArea(move, log_);
      // The clean setting lives in the configuration and not in the area's records, so it is
      // carried over separately.
      SetCleanArea(config, move.target, IsCleanArea(config, source));
      DrawEditorScreen();
      return GoTo(move.target);
    }
  }

  AreaPlaces Places() const { return {hostDir, productDir, fileBasePath_}; }

  void GlobalChange() {
    RunGlobalMenu(*this, "w files:", [this](int entry, const std::string& groups) {
      // The current area may be among those changed. Without a fresh read, the next save would
      // compare against an outdated stored_.
      if (ChangeFileAreas(hostDir, productDir, log_, entry, groups)) ReadAreaRecords();
    });
  }

  // Declared before counts_, whose initializer opens a file under this path.
  const std::string fileBasePath_;
  const File counts_;
  const Log log_;
  FileArea stored_, edited_;  // as last read or saved, and as it is on the screen
};

}  // namespace

void FileAreaEditor(std::string_view hostDir, std::string_view productDir) {
  FileAreas(hostDir, productDir).Browse();
}

}  // namespace areaedit
