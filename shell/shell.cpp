/*
 * Gathers what the shell needs and hands it to the main menu. StartShell is a chain in which the
 * configuration is found through the product directory, and the host's constants through the host
 * directory. A step that fails ends the start, so the menu only gets a ShellState that is
 * complete.
 */
#include "shell/shell.h"

#include "lib/suite/startup.h"
#include "lib/text/strings.h"
#include "lib/ui/console.h"
#include "platform/file_system.h"
#include "shell/menu/main_menu.h"
#include "shell/widgets/chrome.h"

namespace shell {
namespace {

void WriteDefaultConfig() {
  const std::string directory = CurrentPath();
  File file = Labelled(OpenOrCreateFile(kConfigFile), {}, {directory, std::string(kConfigFile)});
  WriteOrFail(file, 1, DefaultConfig(directory));
  CloseOrFail(file);
}

// A variable that is no good gives its own name as the directory, and so shows in the message.
std::string DirectoryFromVariable(const char* name) {
  return WithoutBackslash(GetEnvDir(name).directory);
}

// An empty directory means that the variable gave none. The file is then sought in the current
// directory, and the message tells how to create one.
ConfigRecord FindConfig(const std::string& directory) {
  if (FileExists(JoinPath(directory, kConfigFile))) return ReadConfig(directory);
  if (directory.empty()) EndShell("Cannot find Orvanta.Cfg. Run ORVSHELL /SETUP");
  EndShell("ORVANTA.CFG not in " + directory + " as specified on environment variable");
}

// The fatal report names the file for some errors only, and this is a new sysop's likeliest one.
HostConstantsRecord FindHostConstants(const std::string& hostDir) {
  try {
    return ReadHostConstants(WithBackslash(hostDir));
  } catch (const FatalError&) {
    PrintLine("■ Unable to read CONSTANT.EZY in " + hostDir);
    throw;
  }
}

// Directories from the environment win over those in the configuration, which only fill the gaps.
// SETUP counts anywhere in the command line, in either case, and start-up then goes on as usual.
ShellState StartShell(const std::string& commandLine) {
  if (Contains(UpperCase(commandLine), "SETUP")) WriteDefaultConfig();

  std::string productDir = DirectoryFromVariable("ORVANTA");
  const ConfigRecord config = FindConfig(productDir);
  if (productDir.empty()) productDir = WithoutBackslash(config.productDir.Text());

  std::string hostDir = DirectoryFromVariable("EZY");
  if (hostDir.empty()) hostDir = WithoutBackslash(config.hostDir.Text());
  if (hostDir.empty()) EndShell("Unable to locate Ezycom system directory.");
  const HostConstantsRecord constants = FindHostConstants(hostDir);
  RequireHostVersion(constants);

  // Tested before the file is opened, to end with a message that names it.
  if (!FileExists(JoinPath(productDir, kLanguageFile))) {
    EndShell("■ Unable to locate ORVANTA.LNG language file.");
  }
  LanguageFile language(productDir, CallSite{211});
  return {commandLine, productDir, hostDir, config, constants, std::move(language)};
}

}  // namespace

void RunShell(const std::string& commandLine) {
  ShellState state = StartShell(commandLine);
  MainMenu(state);
}

}  // namespace shell
