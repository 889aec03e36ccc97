/*
 * Writes the recorded history as text, one line to a run or slot, with figures padded to line up
 * in columns. Callers and users come from runs already in memory, while the message history is
 * copied straight from its file, a record at a time. No line of headings is written, so the order
 * of the fields is all that a reader has to go by.
 */
#include "shell/history/exports.h"

#include "lib/dos/records.h"
#include "lib/text/strings.h"
#include "lib/text/text_writer.h"
#include "shell/history/reading.h"

namespace shell {
namespace {

// A number that is too wide for its field is written in full.
std::string Figure(int32_t number) { return PadLeft(Decimal(number), 5); }
// The date is a plain number, so 5 March 1995 is 50395, one digit short; six places keep the
// column straight.
std::string DateFigure(int32_t ddmmyy) { return PadLeft(Decimal(ddmmyy), 6); }

}  // namespace

void ExportCallerHistory(const Runs& runs) {
  TextWriter text = CreateTextFile("", "Callers.Asc");
  for (const CallerHistoryRecord& run : runs) {
    text << DateFigure(run.date);
    for (int32_t calls : run.nodeCalls) text << ',' << Figure(calls);
    for (int32_t minutes : run.nodeMinutes) text << ',' << Figure(minutes);
    // Calls and minutes alternate by speed here, whereas for the nodes all calls come before all
    // minutes.
    for (int k = 0; k < kHistorySpeeds; ++k) {
      text << ',' << Figure(run.speedCalls[k]) << ',' << Figure(run.speedMinutes[k]);
    }
    text << endLine;
  }
  text.Close();
}

void ExportUserHistory(const Runs& runs) {
  TextWriter text = CreateTextFile("", "UserHist.Asc");
  for (const CallerHistoryRecord& run : runs) {
    text << DateFigure(run.date);
    for (int32_t users : AgeBrackets(run)) text << ',' << Figure(users);
    text << ',' << Figure(run.usersOnFile) << endLine;
  }
  text.Close();
}

void ExportMessageHistory(std::string_view productDir) {
  const auto file = OpenHistoryFile(productDir, kMsgBaseHistoryFile, CallSite{296});
  // Created whether or not there is a history file, so a missing one gives an empty export.
  TextWriter text = CreateTextFile("", "MsgBase.Asc");
  if (file) {
    ForEachRecord<MsgBaseHistoryRecord>(*file, [&text](const MsgBaseHistoryRecord& slot) {
      // Each figure brings its own comma, and the date closes the line without one.
      for (int32_t number : {slot.areaNumber, slot.nextRecord, slot.capacity, slot.messageCount}) {
        text << Figure(number) << ',';
      }
      text << DateFigure(slot.date) << endLine;
    });
  }
  text.Close();
}

}  // namespace shell
