// Reading a file in small pieces, mostly front to back, without a system call for each.
#pragma once

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <span>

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

  // Where `count` bytes at `offset` are read already, and more than none; else null, and nothing is
  // read. A reader takes its common case here, and goes to Bytes only for the rest.
  const char* Held(int64_t offset, size_t count) const {
    if (count == 0 || offset < start_ || offset + int64_t(count) > end_) return nullptr;
    return &bytes_[offset - start_];
  }

  // Records count from 1. A record that cannot be read whole is left as it was.
  template <Record T>
  DosError ReadAt(int64_t n, T& record) {
    const auto bytes = Bytes((n - 1) * int64_t{sizeof record}, sizeof record);
    if (bytes) std::memcpy(BytesOf(record).data(), bytes->data(), sizeof record);
    return bytes.Error();
  }

  // The records from number `n` on that are already read whole, at most `most` of them, for a walk
  // that wants no check of its own for each. Where not even record `n` is read, it is read as by
  // ReadAt, with the same calls, and fails as that would. They stay valid until the next call.
  //
  // They are used where they lie, with no copy. A record is bytes of any alignment that may be
  // copied as bytes, so the records take form in the buffer's memory as it is read into.
  template <Record T>
  Result<std::span<const T>> WholeRecords(int64_t n, int64_t most) {
    const int64_t offset = (n - 1) * int64_t{sizeof(T)};
    const auto first = Bytes(offset, sizeof(T));
    if (!first) return first.Error();
    const int64_t whole = std::min((end_ - offset) / int64_t{sizeof(T)}, most);
    return std::span(std::launder(reinterpret_cast<const T*>(first->data())), size_t(whole));
  }

 private:
  static constexpr size_t kCapacity = 64 * 1024;

  Result<std::string_view> Refill(int64_t offset, size_t count);

  const File* file_ = nullptr;
  std::unique_ptr<char[]> bytes_ = std::make_unique_for_overwrite<char[]>(kCapacity);
  int64_t start_ = 0, end_ = 0;
};
