/*
 * Measures the message base once for the day and adds the result to the history files, with a
 * report in the log. The archive decides whether today still needs a run before the long scan
 * begins. If it does, one caller record is passed along: stamped from the scan, filled in by the
 * user and call counts, and appended with the block under a single transaction.
 */
#include "history/history.h"

#include "history/archive.h"
#include "history/message_scan.h"
#include "history/users_and_calls.h"
#include "lib/host/system.h"
#include "lib/suite/log.h"
#include "lib/suite/startup.h"
#include "lib/ui/console.h"

namespace history {
namespace {

constexpr StartupRules kStartup{
    .reportsBadDirectory = true, .configOpen = {56}, .configRead = {61}};

struct MessageBase {
  std::string path;
  int slots;
};

// Must not return: FindMessageBase dereferences the config right after the check that calls this.
[[noreturn]] void RefuseWithout(std::string_view fileName, const Log& log) {
  log.WriteLogLine("Unable to locate Ezycom configuration file " + std::string(fileName),
                   Echo::Yes);
  EndProgram();
}

MessageBase FindMessageBase(const std::string& hostDir, const Log& log) {
  constexpr CallSite kOpen{111}, kRead{122};
  const auto config = ReadHostConfig(hostDir, kOpen, kRead);
  if (!config) RefuseWithout(kHostConfigLabel, log);
  if (!FileExists(JoinPath(hostDir, "CONSTANT.EZY"))) RefuseWithout("CONSTANT.EZY", log);
  // The header files lie below the path with a backslash after it: an empty path is the root.
  const std::string_view path = config->messageBasePath.View();
  return {path.empty() ? "\\" : WithBackslash(path),
          ReadHostConstants(hostDir, kOpen, kRead).messageAreaSlots};
}

CallerHistoryRecord StampedRecord(const MessageScan& scan, Date today) {
  CallerHistoryRecord run;
  run.date = ShortDecimalDate(today);
  // Read after the scan, unlike the date: a run begun at 23:59 may hold a time just past midnight
  // beside the earlier day's date.
  run.time = DecimalTime(Now().time);
  run.areaSlots = scan.block.size();
  run.totalMessages = scan.totalMessages;
  // The scan puts each slot without messages in exactly one of the two counts, so the rest are the
  // areas that hold messages: 100 slots with 30 undefined and 10 empty give 60.
  run.activeAreas = scan.block.size() - scan.undefinedAreas - scan.emptyAreas;
  return run;
}

void WriteHistoryTotals(const MessageScan& scan, const CallerHistoryRecord& run, const Log& log) {
  log.WriteLogLine("± Total areas processed     : " + Decimal(run.areaSlots));
  log.WriteLogLine("± Total EMPTY message areas : " + Decimal(scan.emptyAreas));
  log.WriteLogLine("± Total undefined areas     : " + Decimal(scan.undefinedAreas));
  log.WriteLogLine("± Message base capacity     : " + Decimal(scan.totalCapacity));
  log.WriteLogLine("± Total messages processed  : " + Decimal(scan.totalMessages));
  log.WriteLogLine("± Total users on file       : " + Decimal(run.usersOnFile));
  log.WriteLogLine("Message Base History generated successfully");
}

}  // namespace

void RunHistory(const std::string&) {
  const Suite suite = StartSuite(kStartup);
  const Log log = StartLog(LogPath(suite.config), "OrvHist: Orvanta's History generator v1.00ßA");
  log.WriteLogLine("Start message base processing");

  const MessageBase base = FindMessageBase(suite.hostDir, log);
  log.WriteLogLine("Message base is at : " + base.path);
  log.WriteLogLine("Message base history is at : " +
                   JoinPath(suite.productDir, kMsgBaseHistoryFile));
  const File areas = Labelled(OpenFile(JoinPath(suite.hostDir, "MESSAGES.EZY"), Access::Read),
                              CallSite{132}, {Quoted(suite.hostDir), "MESSAGES.EZY"});

  // Taken once: the records of a run that passes midnight must still bear one date.
  const Date today = Today();
  Archive archive(suite.productDir, today);
  if (!archive.RunOncePerDayCheck()) {
    // Adds at most a missing index record; the day's figures are not measured a second time.
    archive.IndexTodaysRun();
    PrintLine("■ History processing already run today!");
    return;
  }

  const MessageScan scan = ScanMessageBase(areas, base.slots, base.path, today);
  CallerHistoryRecord run = StampedRecord(scan, today);
  ScanUserFile(suite.hostDir, today, log, run);
  TallyYesterdaysCalls(suite.hostDir, run);

  // The log speaks of success only once the run is on disk, and a run that cannot be logged fails
  // like any other.
  Transaction writes;
  // The transaction is declared after the archive, so on any early exit it is destroyed first,
  // while the archive's files still exist.
  archive.Append(scan.block, run, writes);
  WriteHistoryTotals(scan, run, log);
  writes.Commit();
  archive.Close();
}

}  // namespace history
