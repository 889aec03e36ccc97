// OrvDoor.Dat, in which record n is door n. Failures are fatal reports.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "lib/suite/shared_files.h"
#include "platform/file.h"

namespace doorstat {

struct Door {
  int64_t number;
  DoorRecord record;
};

class DoorFile {
 public:
  static DoorFile OpenToRead(std::string_view productDir);

  // Several nodes count at once, so this waits for any other writer, and keeps the next one
  // waiting for as long as it lives. A missing file is created.
  static DoorFile OpenToWrite(std::string_view productDir);

  // A last record that was cut short is no door.
  std::optional<Door> Find(int64_t number) const;
  std::vector<Door> All() const;

  // Both stamp the record with the date and time. Add gives the new door's number.
  void Update(Door door);
  int64_t Add(std::string_view name);

  // Only this can tell that the changes are on disk.
  void Close();

 private:
  explicit DoorFile(File file);

  File file_;
  int64_t count_;
};

}  // namespace doorstat
