#include "doorstat/door_file.h"

#include "lib/dos/checked_files.h"
#include "lib/dos/read_buffer.h"
#include "lib/dos/records.h"
#include "lib/text/dates.h"
#include "platform/replacement.h"

namespace doorstat {
namespace {

DoorRecord Stamped(DoorRecord record) {
  const DateTime now = Now();
  record.changeDate = ShortDecimalDate(now.date);
  record.changeTime = DecimalTime(now.time);
  return record;
}

// Gathers whole blocks of records for the new file, rather than a system call for each door.
class DoorWriter {
 public:
  explicit DoorWriter(File& file) : file_(file) {}

  void Write(std::string_view bytes) {
    bytes_.append(bytes);
    if (bytes_.size() >= kBlock) Flush();
  }

  void Flush() {
    Check(file_.WriteString(bytes_), file_);
    bytes_.clear();
  }

 private:
  static constexpr size_t kBlock = 64 * 1024;

  File& file_;
  std::string bytes_;
};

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
  if (ReadOrEnd(file_, number, door.record) == ReadResult::PastEnd) return std::nullopt;
  return door;
}

void DoorFile::ForEach(const std::function<bool(const Door&)>& visit) const {
  ReadBuffer buffer(file_);
  for (Door door{1}; door.number <= count_; ++door.number) {
    if (ReadOrEnd(buffer, file_, door.number, door.record) == ReadResult::PastEnd) return;
    if (!visit(door)) return;
  }
}

bool DoorFile::HasDoors() const { return Find(1).has_value(); }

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

void DoorFile::ResetAll(std::string_view productDir) {
  const std::string path = JoinPath(productDir, kDoorFile);
  const FileLabel label = LabelOf(path);
  // Only an existing file is held against other writers while its replacement is made.
  OpenToWrite(productDir).Close();
  auto replacement = OrFail(Replacement::Begin(path), {}, label.directory, label.name);
  File& copy = replacement.Content();
  copy.label = label;

  // Read once the plays in progress are done, so that none is lost.
  const DoorFile doors = OpenToRead(productDir);
  DoorWriter writer(copy);
  int64_t reset = 0;
  doors.ForEach([&](Door door) {
    door.record.doorCalls = 0;
    writer.Write(BytesOf(Stamped(door.record)));
    reset = door.number;
    return true;
  });
  // What is left of a record at the end stays as it was.
  char rest[sizeof(DoorRecord)];
  const auto restLength = doors.file_.ReadUpTo(reset * int64_t{sizeof rest}, rest);
  Check(restLength.Error(), doors.file_);
  writer.Write({rest, *restLength});
  writer.Flush();
  Check(replacement.Commit(), copy);
}

}  // namespace doorstat
