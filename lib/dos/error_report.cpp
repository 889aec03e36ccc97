/*
 * Turns a fatal error into the lines of its report. A table gives each error its text and the kind
 * of details worth adding, and the report places those details between its fixed opening and
 * closing lines. Nothing is printed or ended here: the caller gets the lines, and the closing one
 * only names the errorlevel.
 */
#include "lib/dos/error_report.h"

#include "lib/text/numbers.h"
#include "lib/text/strings.h"
#include "platform/process.h"

namespace {

// What a report says beyond its first lines.
enum class Details { None, File, Memory, Environment };

struct ErrorEntry {
  DosError error;
  const char* text;
  // Entries that name no details get None, and their report goes straight to the closing lines.
  Details details = Details::None;
};

// Looked up by error and not by position, so the order is free. An error without an entry here is
// still reported, but as undefined and without its file.
constexpr ErrorEntry kErrors[] = {
    {DosError::OutOfMemory, "Out of memory", Details::Memory},
    {DosError::OutOfStringSpace, "Out of string space"},
    {DosError::DeviceFault, "Device fault"},
    {DosError::OutOfPaper, "Out of paper"},
    {DosError::BadFileNumber, "Bad file number", Details::File},
    {DosError::FileNotFound, "File not found", Details::File},
    {DosError::DeviceIoError, "Device I/O error"},
    {DosError::FileAlreadyExists, "File already exists", Details::File},
    {DosError::DiskFull, "Disk is full"},
    {DosError::InputPastEnd, "Input past end", Details::File},
    {DosError::BadFilename, "Bad filename", Details::File},
    {DosError::DirectoryFull, "Directory is full"},
    {DosError::DeviceUnavailable, "Device unavailable"},
    {DosError::WriteProtected, "Write protect violation", Details::File},
    {DosError::DriveNotReady, "Drive not ready"},
    {DosError::DiskMediaError, "Disk media error"},
    {DosError::NetworkNotInstalled, "Network not installed"},
    {DosError::RenameAcrossDisks, "Rename across disks"},
    {DosError::AccessDenied, "Access denied", Details::File},
    {DosError::PathNotFound, "Path not found", Details::Environment},
    {DosError::InvalidDrive, "Invalid drive spec"},
    {DosError::TooManyHandles, "Too many handles", Details::File},
    {DosError::BadFatImage, "Bad FAT image"},
    {DosError::InvalidTime, "Invalid time data"},
    {DosError::InvalidDate, "Invalid date data"},
    {DosError::InvalidParameter, "Invalid parameter"},
    {DosError::BufferTooSmall, "Buffer too small"},
    {DosError::CurrentDirRenamed, "Current directory renamed"},
    {DosError::LockingConflict, "Locking conflict", Details::File},
    {DosError::SharingConflict, "Sharing conflict", Details::File},
    {DosError::ReadOnlyConflict, "Read-only conflict"},
    {DosError::TooFewElements, "Insufficient number of elements"},
};

ErrorEntry EntryOf(DosError error) {
  for (const ErrorEntry& entry : kErrors) {
    if (entry.error == error) return entry;
  }
  // The number is kept, so the report still shows which error it was.
  return {error, "Undefined error"};
}

}  // namespace

// The entry is a temporary, but its text points to a literal, so the string is copied from valid
// memory.
std::string ErrorText(DosError error) { return EntryOf(error).text; }

std::vector<std::string> ErrorReportLines(const FatalError& fatal, std::string_view commandLine) {
  // The first line sets no space of its own around this number, so any gap there has to come from
  // PrintedNumber. The site is padded to four digits instead: 78 gives 0100:0078.
  const std::string number = PrintedNumber(DosErrorCode(fatal.error));
  std::vector<std::string> lines = {
      "■ Error" + number + "occured (" + ErrorText(fatal.error) +
          ") at SRCLIN: 0100:" + ZeroPadded(fatal.site.number, 4),
      "■ Program currently executing is " + ProgramPath(),
  };
  // Left out when the program was started without parameters.
  if (!commandLine.empty()) lines.push_back("■ Incoming parameters are " + UpperCase(commandLine));
  switch (EntryOf(fatal.error).details) {
    case Details::File:
      lines.push_back("■ Last file operation was on file " + fatal.fileName + " at " + fatal.path);
      break;
    case Details::Memory:
      lines.push_back("■ Memory details are : Free mem:" + PrintedNumber(FreeMemory()) +
                      " Stack:" + PrintedNumber(FreeStack()));
      break;
    case Details::Environment:
      // PATH and FILE are the path and file name of the failed operation, not environment
      // variables; only EZY and ORVANTA are read from the environment.
      lines.insert(lines.end(), {"■ Environment:", "  EZY=" + EnvironmentValue("EZY"),
                                 "  ORVANTA=" + EnvironmentValue("ORVANTA"), "  PATH=" + fatal.path,
                                 "  FILE=" + fatal.fileName});
      break;
    case Details::None: break;
  }
  lines.push_back("■ Please record these details and report to your nearest support site");
  lines.push_back("■ Exiting with errorlevel " + number);
  return lines;
}
