// An open file, and the ways to open one.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/dos_error.h"

enum class Access { Read, Write, ReadWrite };

// What the suite's other programs, and this one, may not do while the file is open. None of them
// keeps the others from reading, so a reader that denies nothing has nothing to announce and
// nothing to look for.
enum class Sharing { DenyNone, DenyWrite, Compatibility = DenyNone };

// What to do when the file's sharing mode is against us: fail with error 86, or first wait for the
// other program to finish.
enum class WhenBusy { Fail, Wait };

// How an error report names a file.
struct FileLabel {
  std::string directory;
  std::string name;
};

// The directory keeps its trailing separator.
inline FileLabel LabelOf(std::string_view path) {
  const size_t nameStart = path.find_last_of("\\/:") + 1;
  return {std::string(path.substr(0, nameStart)), std::string(path.substr(nameStart))};
}

// A record lies in memory exactly as it does in its file.
template <class T>
concept Record = std::is_trivially_copyable_v<T> && alignof(T) == 1;

template <Record T>
std::span<char> BytesOf(T& record) {
  return {reinterpret_cast<char*>(&record), sizeof record};
}

template <Record T>
std::string_view BytesOf(const T& record) {
  return {reinterpret_cast<const char*>(&record), sizeof record};
}

class File {
 public:
  File() = default;
  File(int descriptor, std::string_view dosPath, int64_t lengthAtOpen = 0);
  File(File&& other) noexcept { *this = std::move(other); }
  File& operator=(File&& other) noexcept;
  ~File() { Ignore(CloseFile()); }

  bool IsOpen() const { return descriptor_ >= 0; }
  const std::string& Path() const { return path_; }
  int Descriptor() const { return descriptor_; }

  Result<int64_t> FileLength() const;

  // How many names the file has: more than one where a sysop has linked it in elsewhere.
  Result<int64_t> LinkCount() const;

  // What the file held when it was opened, without asking again. Another program may have made it
  // longer or shorter since.
  int64_t LengthAtOpen() const { return lengthAtOpen_; }

  // Records count from 1. A record that cannot be read whole is left as it was.
  template <Record T>
  DosError ReadAt(int64_t n, T& record) const {
    T whole;
    const DosError error = ReadBlockAt((n - 1) * std::ssize(BytesOf(whole)), BytesOf(whole));
    if (!Failed(error)) record = whole;
    return error;
  }

  template <Record T>
  DosError WriteAt(int64_t n, const T& record) {
    return WriteBlockAt((n - 1) * std::ssize(BytesOf(record)), BytesOf(record));
  }

  // Gives fewer bytes than the buffer holds only at the end of the file.
  Result<size_t> ReadUpTo(int64_t offset, std::span<char> buffer) const;
  DosError ReadBlockAt(int64_t offset, std::span<char> buffer) const;
  DosError WriteBlockAt(int64_t offset, std::string_view bytes);

  // These work at the file's position and move it on.
  void SeekFile(int64_t offset) { position_ = offset; }
  DosError ReadBlock(std::span<char> buffer);
  DosError WriteString(std::string_view bytes);

  DosError Truncate(int64_t length);
  DosError Sync();
  DosError CloseFile();

  FileLabel label;

 private:
  int descriptor_ = -1;
  int64_t position_ = 0;
  int64_t lengthAtOpen_ = 0;
  std::string path_;
};

Result<File> OpenFile(std::string_view path, Access access, Sharing sharing = Sharing::DenyNone,
                      WhenBusy whenBusy = WhenBusy::Fail);

inline Result<File> OpenFileRW(std::string_view path) { return OpenFile(path, Access::ReadWrite); }

// For reading and writing. A missing file is created; an existing one keeps its bytes.
Result<File> OpenOrCreateFile(std::string_view path, Sharing sharing = Sharing::DenyNone,
                              WhenBusy whenBusy = WhenBusy::Fail);

// For reading and writing a file that takes the place of the one of its name: created when missing,
// and kept otherwise, but refused as a create is, so that a read-only one gives a read-only
// conflict.
Result<File> OpenToRewrite(std::string_view path);

// For reading and writing. An existing file is emptied in place, so that each of its names
// leads to the new content.
Result<File> CreateFile(std::string_view path);

// As OpenOrCreateFile, for a file of the suite's own that outlives a run, such as a journal. What
// has the name is used only when it is a file of one name: a link, or a second name of another
// file, is none of ours, and the file is made anew in its place.
Result<File> OpenOrCreateOwnFile(std::string_view path, Sharing sharing = Sharing::DenyNone);

// For reading and writing, as a new file: whatever had the name, a symbolic link or a second name
// of another file too, is removed first, and nothing is written through it. For the suite's
// markers and work files, which are nobody else's.
Result<File> CreateNewFile(std::string_view path);
DosError CreateEmptyFile(std::string_view path);

// Every write lands at the end, whoever else is appending. Waits while the file is being replaced.
Result<File> OpenForAppending(std::string_view path);
