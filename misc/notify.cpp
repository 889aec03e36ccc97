// LIST: has the host's mail program send a status message to each node in ORVANTA.NOT.
#include "lib/suite/shared_files.h"
#include "misc/common.h"
#include "misc/functions.h"
#include "platform/child.h"
#include "platform/file_system.h"

namespace misc {
namespace {

bool IsComment(const std::string& line) { return line.starts_with(';') || line.starts_with(' '); }

// It is compared as text, so "5" is not the fifth.
std::string SendingDay(const std::string& line) {
  const std::string day = line.substr(0, 2);
  return NumericValue(day) > 31 ? "01" : day;
}

// Only a failure to start it is an error: what its errorlevels mean is its own affair.
DosError RunMailProgram(const std::string& node) {
  constexpr std::string_view kName = "EzyNet";
  auto program = FindProgramIn("", kName);
  if (!program) program = FindProgramOnPath(kName);
  if (!program) return DosError::FileNotFound;
  Arguments arguments = Split("-LIST -U" + node, " ");
  std::erase(arguments, "");
  return RunChild(*program, arguments, ChildOutput::Discarded).Error();
}

bool Notify(const std::string& node, const Log& log) {
  const DosError error = RunMailProgram(node);
  log.WriteLogLine(Failed(error) ? "■ LIST: Status message not sent to: " + node +
                                       " (EzyNet: " + ErrorText(error) + ")"
                                 : "■ LIST: Status message sent to: " + node,
                   Echo::Yes);
  return !Failed(error);
}

void FollowNotifyList(Lines lines, const Log& log) {
  if (lines.empty()) {
    log.WriteLogLine("■ LIST: There are no entries in control file to process", Echo::Yes);
  }
  std::erase_if(lines, IsComment);
  const Date today = Today();
  if (!lines.empty() && SendingDay(lines[0]) != ZeroPadded(today.day, 2)) {
    return log.WriteLogLine("■ LIST: Messages not sent because date is not " +
                            SendingDay(lines[0]) + '-' + ZeroPadded(today.month, 2) + '-' +
                            ZeroPadded(today.year, 4));
  }
  int sent = 0;
  for (size_t i = 1; i < lines.size(); ++i) sent += Notify(lines[i], log);
  log.WriteLogLine("■ LIST:" + NumberText(sent) + " messages created");
}

}  // namespace

void SendNotifyMessages(const Job& job) {
  job.log.WriteLogLine("■ LIST: Begin creation of notify messages to nodes");
  const std::string path = JoinPath(job.productDir, kNotifyListFile);
  if (!FileExists(path)) {
    job.log.WriteLogLine("■ LIST: ORVANTA.NOT not located in Ezycom system path. Aborted",
                         Echo::Yes);
  } else {
    FollowNotifyList(LoadLinesOrFail(path), job.log);
  }
  job.log.WriteLogLine("■ LIST: Creation of notify status messages completed");
}

}  // namespace misc
