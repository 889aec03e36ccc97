/*
 * Works out the directories a program runs with and reads its configuration record, or ends the
 * program with a message. StartSuite checks both environment variables before it touches the
 * configuration, whose path depends on the first of them. GetEnvDir sorts a variable's value into
 * a status, and DirectoryFromVariable turns the bad ones into a refusal. The record then supplies
 * directories that the variables left unset.
 */
#include "lib/suite/startup.h"

#include "lib/dos/checked_files.h"
#include "lib/text/strings.h"
#include "lib/ui/console.h"
#include "platform/drives.h"
#include "platform/file_system.h"
#include "platform/process.h"

namespace {

// The directory that the variable names, or nothing when it is unset.
std::string DirectoryFromVariable(const char* name, CallSite site, const StartupRules& rules) {
  const EnvDir found = GetEnvDir(name, site);
  // An unset variable passes as an empty string, which FirstGiven later skips.
  if (found.status == EnvStatus::Found || found.status == EnvStatus::Unset) return found.directory;
  SetColour(rules.refusalColour);
  if (found.status == EnvStatus::BadDrive) {
    PrintLine("■ Invalid drive specified on environment variable");
  } else if (found.status == EnvStatus::BadSyntax) {
    PrintLine("■ Invalid syntax specified on environment variable");
  } else if (rules.reportsBadDirectory) {
    PrintErr(found.error, site, Quoted(EnvironmentValue("ORVANTA")), kConfigFile);
  } else {
    PrintLine("■ Error " + PrintedNumber(DosErrorCode(found.error)) + ": unable to continue");
  }
  EndProgram();
}

// The order of the list is the priority: blank entries are passed over, and the one chosen gets
// its closing backslash here.
std::string FirstGiven(std::initializer_list<std::string> directories) {
  for (const std::string& directory : directories) {
    if (!IsBlank(directory)) return WithBackslash(directory);
  }
  return "";
}

}  // namespace

EnvDir GetEnvDir(const char* name, CallSite site) {
  const std::string value = EnvironmentValue(name);
  if (value.empty()) return {EnvStatus::Unset, ""};
  const std::string directory = UpperCase(TrimRight(value));
  // Trailing blanks are already gone, so this refuses a blank in front or inside, as in "C:\MY
  // DIR".
  if (Contains(directory, ' ')) return {EnvStatus::BadSyntax, name};
  const DosError error = DirExists(directory);
  if (error == DosError::InvalidDrive) return {EnvStatus::BadDrive, name, error};
  if (error == DosError::PathNotFound) return {EnvStatus::Failed, name, error};
  // A directory that is there but cannot be looked at is a fault of the disk, not of the setting.
  if (Failed(error)) CheckPath(error, directory, site);
  return {EnvStatus::Found, WithBackslash(directory)};
}

Suite StartSuite(const StartupRules& rules) {
  Suite suite;
  suite.configDir = DirectoryFromVariable("ORVANTA", CallSite{30}, rules);
  const std::string hostDir = DirectoryFromVariable("EZY", CallSite{35}, rules);

  const std::string configPath = JoinPath(suite.configDir, kConfigFile);
  if (!rules.noConfigMessage.empty() && !FileExists(configPath)) {
    PrintLine(rules.noConfigMessage);
    EndProgram();
  }
  File file = OrFail(OpenFile(configPath, Access::Read), rules.configOpen, Quoted(suite.configDir),
                     kConfigFile);
  suite.config = ReadOrFail<ConfigRecord>(file, 1, rules.configRead);

  // Set before the host directory, which falls back on it.
  suite.productDir = FirstGiven({suite.configDir, suite.config.productDir.Text(), CurrentPath()});
  suite.hostDir = FirstGiven({hostDir, suite.config.hostDir.Text(), suite.productDir});
  return suite;
}
