// Writes to several files that stand or fall together, without copying the files.
#pragma once

#include <string>
#include <vector>

#include "lib/dos/error_report.h"
#include "platform/file.h"

namespace history {

// Each write is on the disk before the next begins, and a failure is a fatal report. Unless Keep is
// called, all are taken back, last first, when this goes out of scope; the files must outlive it.
class UndoableWrites {
 public:
  enum class Rest { Stays, Goes };  // of the file, behind what is written

  UndoableWrites() = default;
  UndoableWrites(const UndoableWrites&) = delete;
  ~UndoableWrites();

  // From record number `first` on.
  template <Record T>
  void Write(File& file, int64_t first, const std::vector<T>& records, Rest rest, CallSite site) {
    WriteBytes(file, (first - 1) * int64_t{sizeof(T)},
               {reinterpret_cast<const char*>(records.data()), records.size() * sizeof(T)}, rest,
               site);
  }

  void Keep() { changes_.clear(); }

 private:
  struct Change {
    File* file;
    int64_t offset;
    Rest rest;
    std::string oldBytes;
  };

  void WriteBytes(File& file, int64_t offset, std::string_view bytes, Rest rest, CallSite site);

  std::vector<Change> changes_;
};

}  // namespace history
