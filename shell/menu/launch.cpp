/*
 * Starts other programs in one of two ways: in the shell's place, with no return if it succeeds,
 * or as a child that is waited for. RunCleanUp falls back on RunGenerator, and that on
 * RunMiscFunction, when their program is not installed. The screen is given up before a start, so
 * after a failure only the status line tells what happened until the caller repaints.
 */
#include "shell/menu/launch.h"

#include "lib/suite/shared_files.h"
#include "lib/ui/console.h"
#include "lib/ui/keyboard.h"
#include "platform/child.h"
#include "platform/file_system.h"
#include "platform/process.h"
#include "shell/function_picker/function_picker.h"
#include "shell/widgets/chrome.h"

namespace shell {
namespace {

const std::string kMisc = "ORVMISC", kGenerator = "ORVANTA";

// Any extension will do, so this does not promise that FindProgram finds something it can start.
bool IsInstalled(const ShellState& state, const std::string& name) {
  return FileExists(JoinPath(state.productDir, name + ".*"));
}

// The places are tried in turn and the first match wins, so an earlier copy hides one in the
// product directory.
std::optional<Program> FindProgram(const ShellState& state, const std::string& name) {
  if (auto here = FindProgramIn("", name)) return here;
  if (auto installed = FindProgramIn(WithBackslash(state.productDir), name)) return installed;
  return FindProgramBesideUs(name);
}

void ShowNotStarted(const std::string& name, DosError error) {
  ShowErrorStatus("Unable to start " + name + " (" + ErrorText(error) + "). Press a key");
}

void LoadInShellsPlace(const ShellState& state, const std::string& name) {
  const auto program = FindProgram(state, name);
  // No marker is made for a program that was not found. One `error` carries the outcome of all the
  // steps to the message at the end.
  DosError error = program ? CreateEmptyFile(kRunMarker) : DosError::FileNotFound;
  if (!Failed(error)) {
    LeaveScreen();
    error = LoadInPlace(*program,
                        state.commandLine.empty() ? Arguments{} : Arguments{state.commandLine});
  }
  // Left behind, the marker would turn the next run of orvmisc into a live clean-up.
  if (!IsMissing(kRunMarker)) Check(DeleteFile(kRunMarker), {}, CurrentPath(), kRunMarker);
  // Reached only when something failed, since a successful load does not come back.
  ShowNotStarted(name, error);
}

}  // namespace

void RunCleanUp(ShellState& state) {
  if (!IsInstalled(state, kMisc)) return RunGenerator(state);
  LoadInShellsPlace(state, kMisc);
}

void RunGenerator(ShellState& state) {
  if (!IsInstalled(state, kGenerator)) return RunMiscFunction(state);
  LoadInShellsPlace(state, kGenerator);
}

void RunMiscFunction(ShellState& state) {
  const std::string function = MiscFunctionPicker(state.productDir);
  // Nothing was chosen, so the menu simply returns.
  if (function.empty()) return;
  const auto program = FindProgram(state, kMisc);
  if (!program) return ShowNotStarted(kMisc, DosError::FileNotFound);

  LeaveScreen();
  const auto ended = RunChild(*program, {'/' + function});
  if (!ended) return ShowNotStarted(kMisc, ended.Error());
  PrintLine();
  PrintLine("Press a key when ready");
  // Keeps the child's output readable, as the caller's repaint wipes it out.
  GetKey();
}

void RunCommandProcessor() {
  constexpr int64_t kMemoryNeeded = 64'000;
  // Tested before the screen is given up, so a refusal costs no more than the tune.
  if (FreeMemory() < kMemoryNeeded) return PlayTune(Tune::Mistake);
  LeaveScreen();
  SetColour(White);
  PrintLine("Type EXIT & press Enter to return to OrvShell");
  const auto ended = RunChild(CommandProcessor(), {});
  if (!ended) ShowNotStarted("the command shell", ended.Error());
}

}  // namespace shell
