/*
 * Formats run headings and timed lines and adds them to the end of the log. WriteLogHeader and
 * WriteLog both hand their finished text to Append, which opens and closes the file around each
 * write.
 */
#include "lib/suite/log.h"

#include "lib/dos/checked_files.h"
#include "lib/ui/console.h"

namespace {

void Append(std::string_view logPath, std::string_view lines) {
  const FileLabel label = LabelOf(logPath);
  File log = OrFail(OpenForAppending(logPath), {}, label.directory, label.name);
  Check(log.WriteString(lines), log);
  // Closed by hand, so that a failure at the close is reported too.
  CloseOrFail(log);
}

}  // namespace

std::string LogLine(TimeOfDay time, std::string_view text) {
  return ("* " + TimeText(time).substr(0, 5) + "  ").append(text).append("\r\n");
}

std::string LogRunHeading(Date date, std::string_view title) {
  // The padding keeps the day at two characters and the year at four, so day 5 is written as 05.
  return " \r\n-------- " + DayName(DateWeekday(date)) + ' ' + ZeroPadded(date.day, 2) + ' ' +
         MonthName(date.month) + ' ' + ZeroPadded(date.year, 4) + ", " + std::string(title) +
         "\r\n";
}

std::string LogPath(const ConfigRecord& config) { return JoinPath(config.logDir.Text(), kLogFile); }

void WriteLogHeader(std::string_view logPath, std::string_view title) {
  Append(logPath, LogRunHeading(Today(), title));
}

void WriteLog(std::string_view logPath, std::string_view text, Echo echo) {
  // The sysop should see the text also when it is the last thing that could not be logged.
  if (echo == Echo::Yes) PrintLine(text);
  Append(logPath, LogLine(Now().time, text));
}
