// Reading a file in small pieces, mostly front to back, without a system call for each.
#pragma once

#include <cstring>
#include <memory>

#include "platform/file.h"

// The file must outlive its reading.
class ReadBuffer {
 public:
  // Reads no file until it is given one.
  ReadBuffer() = default;
  explicit ReadBuffer(const File& file) : file_(&file) {}

  // From now on reads this file, in the same memory: a walk over many files makes it once.
  void Read(const File& file) {
    file_ = &file;
    start_ = end_ = 0;
  }

  // Exactly `count` bytes, at most 64 KB of them. They stay valid until the next call.
  Result<std::string_view> Bytes(int64_t offset, size_t count) {
    // Most calls are for bytes already read, and come once or twice for every record.
    if (count == 0 || offset < start_ || offset + int64_t(count) > end_)
      return Refill(offset, count);
    return std::string_view(&bytes_[offset - start_], count);
  }

  // Records count from 1. A record that cannot be read whole is left as it was.
  template <Record T>
  DosError ReadAt(int64_t n, T& record) {
    const auto bytes = Bytes((n - 1) * int64_t{sizeof record}, sizeof record);
    if (bytes) std::memcpy(BytesOf(record).data(), bytes->data(), sizeof record);
    return bytes.Error();
  }

 private:
  static constexpr size_t kCapacity = 64 * 1024;

  Result<std::string_view> Refill(int64_t offset, size_t count);

  const File* file_ = nullptr;
  std::unique_ptr<char[]> bytes_ = std::make_unique_for_overwrite<char[]>(kCapacity);
  int64_t start_ = 0, end_ = 0;
};
