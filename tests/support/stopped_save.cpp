/*
 * Edits one file area inside a program run while a hook in `seam` fails chosen writes, so that the
 * save stops between its two records.
 */
#include "tests/support/stopped_save.h"

#include "lib/host/file_area_save.h"
#include "lib/suite/program.h"
#include "platform/seam.h"
#include "tools/board/board.h"

// The write to FILES.EZY fails, and so does taking back the write to FILEPATH.EZY before it.
int StopSaveHalfDone(int64_t area, const std::function<void(FileArea&)>& edit) {
  int pathWrites = 0;
  seam.beforeFileOperation = [&pathWrites](FileOperation operation, std::string_view path) {
    if (operation != FileOperation::Write) return DosError::None;
    // FILES.EZY fails at once. For FILEPATH.EZY the count goes to 1 and passes, then to 2 and
    // fails.
    const bool fails =
        path.ends_with("\\FILES.EZY") || (path.ends_with("\\FILEPATH.EZY") && ++pathWrites > 1);
    return fails ? DosError::DeviceIoError : DosError::None;
  };
  const int errorlevel = RunProgram(
      [&](const std::string&) {
        FileAreaFiles files = FileAreaFiles::ToWrite(kBoardHostDir);
        // Kept as read, since the save is given both the old and the edited area.
        const FileArea found = files.Read(area);
        FileArea saved = found;
        edit(saved);
        SaveFileArea(files, kBoardHostDir, kBoardProductDir, area, found, saved);
      },
      "");
  seam.beforeFileOperation = {};
  return errorlevel;
}
