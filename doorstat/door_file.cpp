#include "doorstat/door_file.h"

#include "lib/dos/checked_files.h"
#include "lib/text/dates.h"

namespace doorstat {
namespace {

DoorRecord Stamped(DoorRecord record) {
  const DateTime now = Now();
  record.changeDate = ShortDecimalDate(now.date);
  record.changeTime = DecimalTime(now.time);
  return record;
}

}  // namespace

DoorFile::DoorFile(File file) : file_(std::move(file)), count_(RecordCount<DoorRecord>(file_)) {}

DoorFile DoorFile::OpenToRead(std::string_view productDir) {
  return DoorFile(OpenOrFail(productDir, kDoorFile, Access::Read));
}

DoorFile DoorFile::OpenToWrite(std::string_view productDir) {
  const std::string path = JoinPath(productDir, kDoorFile);
  return DoorFile(
      Labelled(OpenOrCreateFile(path, Sharing::DenyWrite, WhenBusy::Wait), {}, LabelOf(path)));
}

std::optional<Door> DoorFile::Find(int64_t number) const {
  if (number < 1 || number > count_) return std::nullopt;
  Door door{number};
  const DosError error = file_.ReadAt(number, door.record);
  if (error == DosError::InputPastEnd) return std::nullopt;
  Check(error, file_);
  return door;
}

std::vector<Door> DoorFile::All() const {
  std::vector<Door> doors;
  for (int64_t number = 1; number <= count_; ++number) {
    if (const auto door = Find(number)) doors.push_back(*door);
  }
  return doors;
}

void DoorFile::Update(Door door) { WriteOrFail(file_, door.number, Stamped(door.record)); }

int64_t DoorFile::Add(std::string_view name) {
  DoorRecord record;
  record.doorNumber = ++count_;
  record.doorName.Set(name);
  const int64_t length = LengthOrFail(file_);
  const DosError error = file_.WriteAt(count_, Stamped(record));
  // What a full disk took of the record would use up a door number.
  if (Failed(error)) Ignore(file_.Truncate(length));
  Check(error, file_);
  return count_;
}

void DoorFile::Close() {
  Check(file_.Sync(), file_);
  CloseOrFail(file_);
}

}  // namespace doorstat
