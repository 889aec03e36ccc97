// ORVANTA.LOG, which all the programs append to. A failure to write it is a fatal report.
#pragma once

#include <string>
#include <string_view>

#include "lib/suite/config.h"

constexpr std::string_view kLogFile = "ORVANTA.LOG";

// Whether the text is printed for the sysop as well.
enum class Echo { No, Yes };

// Both with their line ends. Trimming the log relies on the columns of the heading's date.
std::string LogLine(TimeOfDay time, std::string_view text);
std::string LogRunHeading(Date date, std::string_view title);

std::string LogPath(const ConfigRecord& config);

// The file is opened for each line, so that lines reach the new log when the old one has been
// replaced by a trimmed one.
void WriteLogHeader(std::string_view logPath, std::string_view title);
void WriteLog(std::string_view logPath, std::string_view text, Echo echo = Echo::No);

// One run's part of the log.
struct Log {
  std::string path;

  void WriteLogLine(std::string_view text, Echo echo = Echo::No) const {
    WriteLog(path, text, echo);
  }
};

inline Log StartLog(std::string path, std::string_view title) {
  WriteLogHeader(path, title);
  return {std::move(path)};
}
