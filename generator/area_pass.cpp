/*
 * Goes through the host's areas by number, from 1 to the area count, and gathers figures for each
 * one that is wanted. An area meant for the lists has its files listed and counted; another is
 * only counted. Unless one of its files could not be opened, its figures are then added to the
 * run's totals and go on to the screens and the area's header file. The output files are created
 * when the pass is built and are finished after the last area.
 */
#include "generator/area_pass.h"

#include "generator/area_header.h"
#include "generator/area_screens.h"
#include "generator/progress.h"
#include "generator/record_pass.h"
#include "lib/dos/read_buffer.h"
#include "lib/dos/records.h"
#include "lib/text/strings.h"
#include "lib/ui/console.h"
#include "platform/file_system.h"

namespace generator {
namespace {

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
  void RepaintMemoryFigures() const;
  void LogRunTotals() const;

  Run& run_;
  // Initialised through run_, so it must stay declared after it: members are built in the order of
  // declaration.
  DebugLog& debug_ = run_.debug;
  RunTotals totals_;

  // These create their files, in this order.
  WorkFiles workFiles_{run_.config};
  AreaScreens screens_{run_};
  FileLists lists_{run_};
  AreaHeaderFiles headerFiles_{run_};

  // Last because it is handed the lists, the work files and the totals, which are built before it
  // and destroyed after it.
  FileRecordPass records_{run_, lists_, workFiles_, totals_};
};

void AreaPass::ProcessAreas() {
  ReadBuffer areas(run_.areas), paths(run_.areaPaths);
  for (Area area{1}; area.number <= run_.areaCount; ++area.number) {
    debug_.Flush();  // so that it tells how far a run came that was stopped
    RepaintMemoryFigures();
    // One number reads both files, so record and path belong to the same area. The area object is
    // used again for each number and may still hold the previous record after a read that came to
    // the end, so nothing may use it unless both reads succeed.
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

// An area at the limit still passes: with a maximum of 50, level 50 is wanted and 51 is not. An
// area with a blank name is refused too, but without a reason in the debug log.
bool AreaPass::IsWanted(const Area& area) {
  const int n = area.number, security = area.record.viewSecurity;
  debug_.WriteDebugLine("■ Read area  ", n, " definition from Ezycom filebase successfully");
  debug_.WriteDebugLine("■ Area # ", n, " Security Level: ", security);
  if (security <= run_.config.maxSecurity) return !IsBlank(area.Name());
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
    // The length is asked for only when the log is on. An empty file is still returned, and its
    // area goes on with the rest.
    if (debug_.IsOn() && LengthOrFail(*headers) == 0) {
      debug_.WriteDebugLine("■   @0637:", number, ": Area has no files!: ", path);
    }
    return headers;
  }
  SetColour(LightRed);
  // Tells a file that is there but cannot be opened from one that is missing; only the first goes
  // to CheckPath.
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
  const std::string headerPath = FileAreaHeaderName(run_.fileBasePath, area.number);
  const auto headers = OpenHeaders(area.number, headerPath);
  if (!headers) return;
  PrintAreaName(area);
  debug_.WriteDebugLine("■ Area # ", area.number,
                        " CDROM area: ", IsCdromArea(area.path) ? "YES" : "NO");

  AreaTotals figures;
  if (IsInLists(area)) {
    ++totals_.areasInLists;
    lists_.BeginArea(area);
    const auto descriptions = OpenDescriptions(area.number);
    // By now the area is counted in areasInLists and its block is in the lists; returning here
    // leaves it without a footer, screen rows, a header file or a share in the file totals.
    if (!descriptions) return;
    figures = records_.CountAndList(area, *headers, *descriptions);
    lists_.EndArea(figures);
    workFiles_.EndArea(area, figures);
  } else {
    figures = records_.Count(*headers);
  }

  PrintAreaTotals(figures);
  debug_.WriteDebugLine("# Area : ", headerPath, " has ", figures.files, " files occupying ",
                        figures.kb, " Kbytes");
  totals_ += figures;
  debug_.WriteDebugLine("■ @981:", area.number, ":BUILDTOT-", totals_.files);
  RepaintMemoryFigures();
  screens_.AddRows(area, figures);
  headerFiles_.Write(area, figures);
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
  // Counts just the areas that went to the lists, while the files and sizes below also include
  // areas that were only counted.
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
  // Building the pass creates the files, so a board without areas still gets its heads and feet.
  AreaPass pass(run);
  pass.ProcessAreas();
  // No more header files are made in the areas' folders.
  StopWatchingFolders();
  pass.Finish();
}

}  // namespace generator
