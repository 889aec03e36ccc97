/*
 * Fills the caller record's figures on users and on yesterday's calls from two host files. Each
 * file is read record by record, and a small counting function adds each record to the matching
 * fields. The counters are only ever added to, so the record must arrive with them at their
 * starting values. A file that is missing leaves its figures as they were.
 */
#include "history/users_and_calls.h"

#include "lib/dos/records.h"
#include "lib/host/users.h"
#include "lib/text/strings.h"
#include "lib/ui/console.h"

namespace history {
namespace {

constexpr int kYoungestCounted = 11;

// The brackets do not overlap, so a user is counted in one at most; an age above 199 falls in
// none.
constexpr struct {
  int youngest, oldest;
  Le<int32_t> CallerHistoryRecord::*users;
} kAgeBrackets[] = {
    {kYoungestCounted, 17, &CallerHistoryRecord::age11to17},
    {18, 35, &CallerHistoryRecord::age18to35},
    {36, 45, &CallerHistoryRecord::age36to45},
    {46, 60, &CallerHistoryRecord::age46to60},
    {61, 199, &CallerHistoryRecord::age61to199},
};

std::optional<File> OpenHostFile(std::string_view hostDir, const std::string& name) {
  return OpenUnlessMissing(JoinPath(hostDir, name), CallSite{272}, {Quoted(hostDir), name});
}

void CountUser(const UserExtRecord& user, DayNumber today, CallerHistoryRecord& run) {
  const auto age = AgeOf(user, today);
  if (!age) return;
  for (const auto& bracket : kAgeBrackets) {
    if (*age >= bracket.youngest && *age <= bracket.oldest) run.*bracket.users += 1;
  }
  // Users below the youngest bracket are shown on the screen instead, by birth date, and still
  // belong to usersOnFile.
  if (*age < kYoungestCounted) {
    constexpr int kPrintZone = 14;
    const std::string born = LongDateText(user.birthDate.AsDate(), DateOrder::MonthFirst);
    PrintLine(Pad(born, kPrintZone) + PrintedNumber(today));
  }
}

// Either time may be the earlier one and the call may have passed midnight, so this is the shorter
// way round the clock.
int MinutesOnline(const YesterdayCallerRecord& call) {
  constexpr int kDay = 24 * 60;
  const auto minuteOfDay = [](int hhmm) { return hhmm / 100 * 60 + hhmm % 100; };
  // Times 2350 and 0010 become minutes 1430 and 10, which lie 1420 apart one way and 20 the other,
  // so the result is 20. The remainder keeps the other way round from going negative when a stored
  // time lies past 2400.
  const int apart = std::abs(minuteOfDay(call.firstTime) - minuteOfDay(call.secondTime)) % kDay;
  return std::min(apart, kDay - apart);
}

void CountCall(const YesterdayCallerRecord& call, CallerHistoryRecord& run) {
  const int minutes = MinutesOnline(call);
  if (call.node >= 1 && call.node <= kHistoryNodes) {
    run.nodeCalls[call.node - 1] += 1;
    run.nodeMinutes[call.node - 1] += minutes;
  }
  // Only exact multiples of the step have a place: a speed of three steps goes to index 2. This is
  // independent of the node check, so a call from a node out of range still counts towards its
  // speed.
  const int steps = call.connectSpeed / kSpeedStep;
  if (call.connectSpeed % kSpeedStep == 0 && steps >= 1 && steps <= kHistorySpeeds) {
    run.speedCalls[steps - 1] += 1;
    run.speedMinutes[steps - 1] += minutes;
  }
}

}  // namespace

void ScanUserFile(std::string_view hostDir, Date today, const Log& log, CallerHistoryRecord& run) {
  PrintMessageAt("■ Scanning user file..", 2, 1, LightGrey);
  const auto users = OpenHostFile(hostDir, "USERSEXT.BBS");
  if (!users) return log.WriteLogLine("± Unable to locate USERSEXT.BBS");
  const DayNumber day = DateToDays(today);
  // As the host counts its users; a last one cut short has no birth date to count.
  run.usersOnFile = RecordCount<UserExtRecord>(*users);
  ForFirstRecords<UserExtRecord>(
      *users, run.usersOnFile, [&](const auto& user) { CountUser(user, day, run); }, CallSite{278});
}

void TallyYesterdaysCalls(std::string_view hostDir, CallerHistoryRecord& run) {
  const auto calls = OpenHostFile(hostDir, "YESTER.BBS");
  if (!calls) return;
  PrintMessageAt("■ Writing caller history..", 3, 1, LightGrey);
  ForFirstRecords<YesterdayCallerRecord>(
      *calls, RecordCount<YesterdayCallerRecord>(*calls),
      [&](const auto& call) { CountCall(call, run); }, CallSite{328});
}

}  // namespace history
