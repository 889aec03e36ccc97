// The two ways to end a program early. Both unwind to RunProgram, so that files are closed and the
// terminal is put back on the way.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_error.h"

// Tells whoever reads a report where in the program it was made.
struct CallSite {
  int number = 0;
};

struct FatalError {
  DosError error;
  CallSite site;
  std::string path;
  std::string fileName;
};

struct ProgramEnd {
  int errorlevel;
};

// Ends the program with the fatal error report, and the error number as its errorlevel.
[[noreturn]] inline void PrintErr(DosError error, CallSite site, std::string_view path,
                                  std::string_view fileName) {
  throw FatalError{error, site, std::string(path), std::string(fileName)};
}

// Ends the program without a report; the caller has said why.
[[noreturn]] inline void EndProgram(DosError errorlevel = DosError::None) {
  throw ProgramEnd{DosErrorCode(errorlevel)};
}

std::string ErrorText(DosError error);

std::vector<std::string> ErrorReportLines(const FatalError& fatal, std::string_view commandLine);

// Some reports give their directory in single quotes.
inline std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }
