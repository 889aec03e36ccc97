// The text of OrvClean.Res, the clean-up's report.
#pragma once

#include <vector>

#include "lib/suite/language.h"
#include "lib/text/text_writer.h"
#include "misc/clean_up/disposal.h"

namespace misc {

struct CleanUpMode {
  bool testOnly;
  bool deletes;  // else it moves
};

// Both figures are 0 for a drive that does not exist.
struct DriveFigures {
  char letter;
  int64_t totalKilobytes = 0, freeKilobytes = 0;
};

struct Tally {
  int64_t files = 0, kilobytes = 0;

  void Add(const FileListHeaderRecord& file) {
    ++files;
    kilobytes += KilobytesOf(file);
  }
};

struct Tallies {
  Tally processed, qualified;
};

void WriteReportHeading(TextWriter& report, CleanUpMode mode, const LanguageFile& language,
                        const std::vector<DriveFigures>& drives);

void WriteAreaHeading(TextWriter& report, int area, std::string_view name);

// The line is left open for a failure to be added; whatever else follows ends it.
void BeginFileLine(TextWriter& report, const FileListHeaderRecord& file, Date date, int age);
void WriteFailure(TextWriter& report, Disposal disposal, std::string_view path, CleanUpMode mode);

void WriteInvalidDateLine(TextWriter& report, const FileListHeaderRecord& file, Date date);
void WriteAreaTotals(TextWriter& report, Tally qualified, std::string_view downloadPath);
void WriteRunTotals(TextWriter& report, CleanUpMode mode, const Tallies& run);

}  // namespace misc
