// The board's drives, which are folders, and the current directory on each.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dos_error.h"

// Takes the drives from the ORVANTA_DRIVE_<letter> variables, and the current drive and directory
// from the working directory.
void MountDrives();

// Drive letters may be given in either case.
bool DriveExists(char letter);
char CurrentDrive();
DosError ChangeDrive(char letter);

// Begins with "\" and holds no drive.
std::string CurrentDir(char letter = CurrentDrive());
DosError ChangeDir(std::string_view directory);

// No error when the directory can be entered; InvalidDrive when its drive does not exist.
// "D:FILES" is taken from the root of D, and a bare "D:" is that root.
DosError DirExists(std::string_view directory);

struct DriveSpace {
  int64_t totalBytes = 0;
  int64_t freeBytes = 0;
};
Result<DriveSpace> GetDriveSpace(char letter);
