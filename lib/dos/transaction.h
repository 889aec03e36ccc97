// Changes to several files that are to count only together. Each is on the disk before the next
// begins, so that whoever orders them knows every state in which a kill can leave them.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "lib/dos/checked_files.h"

// Files are copied a block at a time, so that a copy takes this much memory whatever their size.
// Each block but the last is whole and starts at a multiple of it.
constexpr size_t kCopyBlock = 256 * 1024;

// Changes a block of a copy on its way, given where the block starts in the file.
using BlockEdit = std::function<void(int64_t offset, std::span<char> block)>;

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

  // For these two the caller makes the report.
  DosError NeedDirectory(const std::string& path);

  // The file at `path` becomes a copy of `from`, with its time and permissions and each block
  // changed by `edit`; a `from` that is not open removes it. What the file held is kept open until
  // the transaction ends, rather than in memory, to be put back from there.
  DosError PutFile(const std::string& path, const File& from, const BlockEdit& edit = {});

  void Commit() { undoSteps_.clear(); }

  // Takes the changes back now. False when one could not be, and with it those before it.
  bool Undo();

 private:
  std::vector<std::function<DosError()>> undoSteps_;
};

// Whether `copy` holds what PutFile would make of `from`. A file that is not open holds nothing.
Result<bool> HoldsCopy(const File& copy, const File& from, const BlockEdit& edit = {});

// Open for reading; not open when nothing has the name.
Result<File> OpenIfThere(std::string_view path);
