/*
 * Runs a file area move as a program, so that its outcome is an errorlevel, and can stop it
 * partway by failing chosen writes through the hook in `seam`.
 */
#include "tests/support/stopped_move.h"

#include "lib/area_move/move.h"
#include "lib/suite/program.h"
#include "platform/seam.h"
#include "tools/board/board.h"

int MoveArea(int64_t source, int64_t target) {
  const AreaMove move{{kBoardHostDir, kBoardProductDir, kBoardFileBase}, source, target};
  return RunProgram(
      [&](const std::string&) { MoveFileArea(move, {kBoardProductDir + "\\ORVANTA.LOG"}); }, "");
}

// The second write to FILES.EZY, which erases the source, fails, and so does taking back the first.
int StopMoveWithTheAreaTwice(int64_t source, int64_t target) {
  int writes = 0;
  seam.beforeFileOperation = [&writes](FileOperation operation, std::string_view path) {
    const bool fails = operation == FileOperation::Write && path.ends_with("FILES.EZY");
    // Only writes to FILES.EZY are counted: the first passes, the second and later ones fail.
    return fails && ++writes > 1 ? DosError::DeviceIoError : DosError::None;
  };
  const int errorlevel = MoveArea(source, target);
  // The hook refers to the local `writes`, so it must not outlive this call.
  seam.beforeFileOperation = {};
  return errorlevel;
}
