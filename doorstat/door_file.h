// OrvDoor.Dat, in which record n is door n. Failures are fatal reports.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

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

  // Door after door from door 1, until `visit` gives false. One door at a time is held, so that a
  // damaged file of any size can be gone through.
  void ForEach(const std::function<bool(const Door&)>& visit) const;
  bool HasDoors() const;

  // Both stamp the record with the date and time. Add gives the new door's number.
  void Update(Door door);
  int64_t Add(std::string_view name);

  // Only this can tell that the changes are on disk.
  void Close();

  // Every door to 0 calls, in a new file that takes the old one's place: a failure leaves every
  // count as it was. Plays on other nodes wait meanwhile, and then count in the new file.
  static void ResetAll(std::string_view productDir);

 private:
  explicit DoorFile(File file);

  File file_;
  int64_t count_;
};

}  // namespace doorstat
