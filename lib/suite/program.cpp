/*
 * Runs a program's body between setting up the console and leaving the screen, and turns the way
 * it ended into an errorlevel. A body that simply returns gives 0.
 */
#include "lib/suite/program.h"

#include <new>
#include <optional>

#include "lib/dos/error_report.h"
#include "lib/ui/console.h"
#include "platform/process.h"

int RunProgram(const ProgramBody& body, const std::string& commandLine, Role role) {
  StartConsole(role);
  int errorlevel = 0;
  std::optional<FatalError> fatal;
  try {
    body(commandLine);
  } catch (const ProgramEnd& end) {
    errorlevel = end.errorlevel;
  } catch (const FatalError& error) {
    // Copied, because the caught object is gone once the handler ends and the report is printed
    // later.
    fatal = error;
  } catch (const std::bad_alloc&) {
    fatal = FatalError{DosError::OutOfMemory};
  }
  // Comes before the report, so that its lines are printed after the program's screen is left.
  LeaveScreen();
  if (!fatal) return errorlevel;
  for (const std::string& line : ErrorReportLines(*fatal, commandLine)) PrintLine(line);
  return DosErrorCode(fatal->error);
}

int ProgramMain(int argc, char** argv, const ProgramBody& body, Role role) {
  return RunProgram(body, StartProcess(argc, argv), role);
}
