#include "generator/area_pass.h"

#include "generator/area_header.h"
#include "generator/area_screens.h"
#include "generator/progress.h"
#include "generator/record_pass.h"
#include "generator/walk_ahead.h"
#include "generator/work_files.h"
#include "lib/dos/read_buffer.h"
#include "lib/dos/records.h"
#include "lib/text/strings.h"
#include "lib/ui/console.h"
#include "platform/file_system.h"

namespace generator {
namespace {

// Writes what the walk finds straight into the lists.
class ListingSink final : public EntrySink {
 public:
  ListingSink(FileLists& lists, WorkFiles& workFiles, const Area& area)
      : lists_(lists), workFiles_(workFiles), area_(area) {}

  void ListEntry(std::string_view entry, const Tally& one, bool isNew) override {
    lists_.WriteListEntry(entry, one, isNew);
  }

  void Undescribed(const FileListHeaderRecord& file) override {
    workFiles_.AddUndescribed(area_, file);
  }

 private:
  FileLists& lists_;
  WorkFiles& workFiles_;
  const Area& area_;
};

bool IsWantedArea(const Run& run, const Area& area) {
  return area.record.viewSecurity <= run.config.maxSecurity && !IsBlank(area.Name());
}

class AreaPass {
 public:
  explicit AreaPass(Run& run) : run_(run) {}

  void ProcessAreas();
  void Finish();

 private:
  bool IsWanted(const Area& area);
  bool IsInLists(const Area& area) const;
  Result<File> OpenHeaders(int number, const std::string& path);
  Result<File> OpenDescriptions(int number);
  void ProcessArea(const Area& area);
  void ProcessWalked(const Area& area, const WalkedArea& walked);
  void ShowArea(const Area& area);
  void BeginListing(const Area& area);
  void EndListing(const Area& area, const AreaTotals& figures);
  void FinishArea(const Area& area, const AreaTotals& figures, bool headerDone);
  void RepaintMemoryFigures() const;
  void LogRunTotals() const;

  Run& run_;
  DebugLog& debug_ = run_.debug;
  RunTotals totals_;

  // These create their files, in this order.
  WorkFiles workFiles_{run_.config};
  AreaScreens screens_{run_};
  FileLists lists_{run_};

  const DayNumber today_ = DateToDays(Today());
  FileRecordPass records_{run_, today_};
  // Last, so that its walkers stop first.
  WalkAhead ahead_{run_,
                   today_,
                   {[this](const Area& area) { return IsWantedArea(run_, area); },
                    [this](const Area& area) { return IsInLists(area); }}};
};

void AreaPass::ProcessAreas() {
  ReadBuffer areas(run_.areas), paths(run_.areaPaths);
  for (Area area{1}; area.number <= run_.areaCount; ++area.number) {
    debug_.Flush();  // so that it tells how far a run came that was stopped
    RepaintMemoryFigures();
    const bool defined =
        ReadOrEnd(areas, run_.areas, area.number, area.record) == ReadResult::Read &&
        ReadOrEnd(paths, run_.areaPaths, area.number, area.path) == ReadResult::Read;
    if (defined && IsWanted(area)) ProcessArea(area);
  }
}

void AreaPass::Finish() {
  workFiles_.Close();
  screens_.Finish(totals_);
  lists_.ListFooterPass(totals_);
  LogRunTotals();
}

bool AreaPass::IsWanted(const Area& area) {
  const int n = area.number, security = area.record.viewSecurity;
  debug_.WriteDebugLine("■ Read area  ", n, " definition from Ezycom filebase successfully");
  debug_.WriteDebugLine("■ Area # ", n, " Security Level: ", security);
  const bool wanted = IsWantedArea(run_, area);
  if (wanted || security <= run_.config.maxSecurity) return wanted;
  if (debug_.IsOn()) {
    debug_.WriteDebugLine(
        FormatUsing(n, "■ Area ###: File area path or header file not found", Overflow::Widen));
  }
  return false;
}

bool AreaPass::IsInLists(const Area& area) const {
  return lists_.ArePrepared() && SortsByName(area.record) &&
         (!IsCdromArea(area.path) || ListsCdromAreas(run_.config));
}

Result<File> AreaPass::OpenHeaders(int number, const std::string& path) {
  auto headers = OpenFile(path, Access::Read);
  if (headers) {
    debug_.WriteDebugLine("■ @0633:", number, ":FILEPATH=", run_.fileBasePath);
    debug_.WriteDebugLine("■ @0633:", number, ": Target file is at ", path);
    if (debug_.IsOn() && LengthOrFail(*headers) == 0) {
      debug_.WriteDebugLine("■   @0637:", number, ": Area has no files!: ", path);
    }
    return headers;
  }
  SetColour(LightRed);
  if (FileExists(path)) {
    PrintLine("■ WARNING: Unable to open file " + Quoted(path));
    debug_.WriteDebugLine("■ @0628: ", number, ": Unable to open file: ", path, ". Area skipped");
    // Passed over, the area would drop out of every list and total of a run that says it is done.
    CheckPath(headers.Error(), path, CallSite{628});
  } else {
    const std::string text =
        "    @0614:" + Decimal(number) + ": Target file does not exist: " + path;
    PrintLine(text);
    debug_.WriteDebugLine(text);
    debug_.WriteDebugLine("@0617:", number, ": Or target file is 0 bytes");
  }
  return headers;
}

Result<File> AreaPass::OpenDescriptions(int number) {
  const std::string path = FileTextStoreName(run_.fileBasePath, number);
  debug_.WriteDebugLine("■ @740: Attempting to load description from ", path);
  auto store = OpenFile(path, Access::Read);
  if (!store) {
    debug_.WriteDebugLine("@0708: Could not open ", records_.LastDescOffset(), kNotRetrieved);
    SetColour(LightRed);
    Warn(run_.log,
         "■ WARNING: Could not open " + path + " Error=" + Decimal(DosErrorCode(store.Error())));
    // Only an area without descriptions is passed over: its files would be missing from the lists.
    if (!IsMissing(path)) CheckPath(store.Error(), path, CallSite{708});
  }
  return store;
}

void AreaPass::ProcessArea(const Area& area) {
  if (const auto walked = ahead_.Take(area, IsInLists(area))) return ProcessWalked(area, *walked);
  const std::string headerPath = FileAreaHeaderName(run_.fileBasePath, area.number);
  const auto headers = OpenHeaders(area.number, headerPath);
  if (!headers) return;
  ShowArea(area);
  ListingSink sink(lists_, workFiles_, area);
  if (!IsInLists(area)) return FinishArea(area, records_.Count(*headers, sink), false);
  BeginListing(area);
  const auto descriptions = OpenDescriptions(area.number);
  if (!descriptions) return;
  const AreaTotals figures = records_.CountAndList(*headers, *descriptions, sink);
  EndListing(area, figures);
  FinishArea(area, figures, false);
}

// As ProcessArea does it, with what the walk kept.
void AreaPass::ProcessWalked(const Area& area, const WalkedArea& walked) {
  ShowArea(area);
  if (IsInLists(area)) {
    BeginListing(area);
    ListingSink sink(lists_, workFiles_, area);
    walked.kept.GiveTo(sink);
    EndListing(area, walked.figures);
  }
  FinishArea(area, walked.figures, walked.headerDone);
}

void AreaPass::ShowArea(const Area& area) {
  PrintAreaName(area);
  debug_.WriteDebugLine("■ Area # ", area.number,
                        " CDROM area: ", IsCdromArea(area.path) ? "YES" : "NO");
}

void AreaPass::BeginListing(const Area& area) {
  ++totals_.areasInLists;
  lists_.BeginArea(area);
}

void AreaPass::EndListing(const Area& area, const AreaTotals& figures) {
  lists_.EndArea(figures);
  workFiles_.EndArea(area, figures);
}

void AreaPass::FinishArea(const Area& area, const AreaTotals& figures, bool headerDone) {
  PrintAreaTotals(figures);
  debug_.WriteDebugLine("# Area : ", FileAreaHeaderName(run_.fileBasePath, area.number), " has ",
                        figures.files, " files occupying ", figures.kb, " Kbytes");
  totals_ += figures;
  totals_.listRecords += figures.listRecords;
  totals_.invalidDates += figures.invalidDates;
  debug_.WriteDebugLine("■ @981:", area.number, ":BUILDTOT-", totals_.files);
  RepaintMemoryFigures();
  screens_.AddRows(area, figures);
  if (!headerDone) WriteAreaHeaderFile(run_, area, figures);
}

// On a larger board they would only hide the areas' lines as those scroll by.
void AreaPass::RepaintMemoryFigures() const {
  if (run_.areaCount <= kDebugAreaCount) PaintMemoryFigures();
}

void AreaPass::LogRunTotals() const {
  const auto logTotal = [this](std::string_view what, int64_t figure, const char* unit = "") {
    run_.log.WriteLogLine("■ Total " + Pad(what, 25) + ": " + NumberText(figure) + unit);
  };
  logTotal("invalid filebase entries", totals_.invalidDates);
  logTotal("areas processed", totals_.areasInLists);
  logTotal("files processed", totals_.files);
  logTotal("size of all files", totals_.kb, " Kbytes");
  logTotal("downloads from BBS", totals_.downloads);
  if (WritesUndescribedList(run_.config)) {
    logTotal("undescribed files", workFiles_.UndescribedTotal());
  }
  run_.log.WriteLogLine("■ Area processing completed");
}

}  // namespace

void ProcessFileBase(Run& run) {
  AreaPass pass(run);
  pass.ProcessAreas();
  pass.Finish();
}

}  // namespace generator
