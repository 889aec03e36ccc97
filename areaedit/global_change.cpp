/*
 * Puts one change into the path records of the file areas in the chosen groups. AskChange turns a
 * menu entry and the sysop's answer into a function on a FilePathRecord, or into an empty one when
 * there is nothing to do. ChangeFileAreas goes on to the files only after that, so a cancelled
 * prompt leaves them unopened. UpdateAreasInGroups then reads the areas, applies the function to
 * the chosen ones and writes them back.
 */
#include "areaedit/global_change.h"

#include <functional>
#include <map>

#include "areaedit/prompt.h"
#include "lib/host/file_area_files.h"
#include "lib/host/file_area_save.h"
#include "lib/text/strings.h"

namespace areaedit {
namespace {

// An empty one changes nothing.
using Change = std::function<void(FilePathRecord&)>;

// The values are 4, 6, 7, 9 and 10, menu places counted from 1. The other places end in
// AskChange's default, which changes nothing.
enum MenuEntry { kMinimumAge = 4, kFreeFiles = 6, kAdoptFiles, kClearPassword = 9, kSetPassword };

// Nothing after Esc. F1 or an arrow is no answer: an empty one would clear every chosen area's
// value.
std::optional<std::string> PromptValue(const std::string& prompt, int width,
                                       Casing casing = Casing::Capitals) {
  const int length = prompt.size();
  // Centres the box on 80 columns. For "Minimum Age:" and width 3 this is (73 - 12 - 3) / 2 = 29,
  // so the box spans columns 29 to 51 and the entry starts at 45.
  const int left = DivideRounded(73 - length - width, 2);
  const Answer answer =
      Ask({{9, left, 11, left + length + width + 7}, BoxStyle::Single, kAlertColours, ' ' + prompt},
          {10, left + length + 4, width, Colours(White, Red), Filter::Any, casing}, "",
          EndsOn::NoExtendedKey);
  return answer.key == kEsc ? std::nullopt : std::optional(answer.text);
}

Change AskMinimumAge() {
  while (const auto answer = PromptValue("Minimum Age:", 3)) {
    const int64_t age = WholeValue(*answer);
    if (age >= 0 && age <= UINT8_MAX) return [age](FilePathRecord& path) { path.minimumAge = age; };
    PlayTune(Tune::Refusal);
  }
  return {};
}

Change AskFlag(PathFlag flag, const std::string& prompt, std::string_view yes) {
  const auto answer = PromptValue(prompt, 1);
  // Esc gives nullopt, which differs from both texts, so it changes nothing, and neither does an
  // empty answer or another letter.
  if (answer != yes && answer != "N") return {};
  return [flag, on = answer == yes](FilePathRecord& path) { flag.Set(path, on); };
}

Change SetPassword(std::string password) {
  return [password](FilePathRecord& path) { path.areaPassword.Set(password); };
}

Change AskChange(int entry) {
  switch (entry) {
    case kMinimumAge: return AskMinimumAge();
    case kFreeFiles: return AskFlag(IsFreeArea, "(F)ree, (N)ot free:", "F");
    case kAdoptFiles: return AskFlag(AdoptsFiles, "Adopt files?:", "Y");
    case kClearPassword: {
      const auto answer = PromptValue("Are you sure [Y/n]:", 1);
      // Enter alone counts as yes. Esc does not, because an absent answer equals neither text.
      return answer == "Y" || answer == "" ? SetPassword("") : Change();
    }
    case kSetPassword: {
      const auto password = PromptValue("Password:", 8, Casing::Secret);
      return password ? SetPassword(*password) : Change();
    }
    default: return {};
  }
}

// Gives the number of areas changed.
int64_t UpdateAreasInGroups(std::string_view hostDir, std::string_view productDir, const Log& log,
                            std::string_view groups, const Change& change) {
  constexpr CallSite kWrite{1859};
  FileAreaFiles files = FileAreaFiles::ToWrite(hostDir);
  // This has to come before the loop: it may rewrite a path record, and a copy read earlier would
  // put the old contents back.
  FinishStoppedSave(hostDir, productDir, log, &files);
  // All are read first, so that a damaged file does not end the pass half way.
  std::map<int64_t, FilePathRecord> chosen;
  for (int64_t n = 1, count = files.AreaCount(); n <= count; ++n) {
    const auto [area, path] = files.Read(n, CallSite{1734}, CallSite{1738});
    if (Contains(groups, area.areaGroup)) chosen[n] = path;
  }
  for (auto& [n, path] : chosen) {
    change(path);
    WriteOrFail(files.paths, n, path, kWrite);
  }
  Check(files.paths.Sync(), files.paths, kWrite);
  return chosen.size();
}

}  // namespace

bool ChangeFileAreas(std::string_view hostDir, std::string_view productDir, const Log& log,
                     int entry, const std::string& groups) {
  const Change change = AskChange(entry);
  if (!change) return false;
  shell::ShowStatus("Updating files in groups " + groups);
  shell::ShowStatus(Decimal(UpdateAreasInGroups(hostDir, productDir, log, groups, change)) +
                    " Areas changed");
  return true;
}

}  // namespace areaedit
