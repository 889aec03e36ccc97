// Changes to several files that are to count only together. Each is on the disk before the next
// begins, so that whoever orders them knows every state in which a kill can leave them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "lib/dos/checked_files.h"

// What a file holds; nothing for a file that is not there.
using Content = std::optional<std::string>;

// Failures are fatal reports. Unless it was committed, a transaction takes its changes back when it
// goes out of scope: last to first, and no further than one that cannot be taken back.
class Transaction {
 public:
  Transaction() = default;
  Transaction(const Transaction&) = delete;
  ~Transaction();

  // The file must outlive the transaction. Bytes that are already right are not written.
  void Overwrite(File& file, int64_t offset, std::string_view bytes, CallSite site);

  template <Record T>
  void WriteAt(File& file, int64_t n, const T& record, CallSite site) {
    Overwrite(file, (n - 1) * int64_t{sizeof record}, BytesOf(record), site);
  }

  // From record number `first` on.
  template <Record T>
  void WriteRecords(File& file, int64_t first, const std::vector<T>& records, CallSite site) {
    Overwrite(file, (first - 1) * int64_t{sizeof(T)},
              {reinterpret_cast<const char*>(records.data()), records.size() * sizeof(T)}, site);
  }

  // Drops whatever lies behind the first `length` bytes.
  void CutOff(File& file, int64_t length, CallSite site);

  // For these two the caller makes the report. A new file gets the time and permissions of `model`.
  DosError NeedDirectory(const std::string& path);
  DosError PutFile(const std::string& path, const Content& content, const File& model);

  void Commit() { undoSteps_.clear(); }

  // Takes the changes back now. False when one could not be, and with it those before it.
  bool Undo();

 private:
  std::vector<std::function<DosError()>> undoSteps_;
};

Result<Content> LoadContent(std::string_view path);
