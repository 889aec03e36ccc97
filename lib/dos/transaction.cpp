#include "lib/dos/transaction.h"

#include <algorithm>
#include <memory>

#include "platform/drives.h"
#include "platform/file_system.h"
#include "platform/replacement.h"

namespace {

// Fewer bytes at the end of the file.
Result<std::string> BytesAt(const File& file, int64_t offset, size_t count) {
  std::string bytes(count, '\0');
  const auto read = file.ReadUpTo(offset, bytes);
  if (!read) return read.Error();
  return bytes.substr(0, *read);
}

using Block = std::unique_ptr<char[]>;

Block NewBlock() { return std::make_unique_for_overwrite<char[]>(kCopyBlock); }

// The block at `offset`, changed by `edit`; shorter only at the end of the file.
Result<std::span<char>> ReadBlock(const File& file, int64_t offset, const Block& buffer,
                                  const BlockEdit& edit) {
  const auto count = file.ReadUpTo(offset, {buffer.get(), kCopyBlock});
  if (!count) return count.Error();
  const std::span<char> block(buffer.get(), *count);
  if (edit) edit(offset, block);
  return block;
}

// An undo step too: it answers with its error rather than ending the program.
DosError StoreCopy(std::string_view path, const File& from, const BlockEdit& edit) {
  if (!from.IsOpen()) {
    const auto presence = LookUpName(path);
    if (!presence) return presence.Error();
    return *presence == Presence::Missing ? DosError::None : DeleteFile(path);
  }
  auto replacement = Replacement::Begin(path);
  if (!replacement) return replacement.Error();
  // First the permissions, so that a private file is at no time open to others; the time once
  // all is written.
  if (DosError error = replacement->MakeLike(from); Failed(error)) return error;
  const Block buffer = NewBlock();
  for (int64_t offset = 0;; offset += kCopyBlock) {
    const auto block = ReadBlock(from, offset, buffer, edit);
    if (!block) return block.Error();
    const DosError error = replacement->Content().WriteString({block->data(), block->size()});
    if (Failed(error)) return error;
    if (block->size() < kCopyBlock) break;
  }
  const DosError error = replacement->MakeLike(from);
  return Failed(error) ? error : replacement->Commit();
}

// What the file held before, unless it still holds that.
DosError PutBack(std::string_view path, const File& old) {
  if (old.IsOpen()) {
    const auto now = OpenIfThere(path);
    if (!now) return now.Error();
    const auto same = HoldsCopy(*now, old);
    if (!same) return same.Error();
    if (*same) return DosError::None;
  }
  return StoreCopy(path, old, {});
}

}  // namespace

Result<File> OpenIfThere(std::string_view path) {
  const auto presence = LookUpName(path);
  if (!presence) return presence.Error();
  if (*presence == Presence::Missing) return File();
  return OpenFile(path, Access::Read);
}

Result<bool> HoldsCopy(const File& copy, const File& from, const BlockEdit& edit) {
  if (!copy.IsOpen() || !from.IsOpen()) return copy.IsOpen() == from.IsOpen();
  const auto length = copy.FileLength(), wanted = from.FileLength();
  if (!length || !wanted) return length ? wanted.Error() : length.Error();
  if (*length != *wanted) return false;
  const Block ours = NewBlock(), theirs = NewBlock();
  for (int64_t offset = 0;; offset += kCopyBlock) {
    const auto held = ReadBlock(copy, offset, ours, {}),
               made = ReadBlock(from, offset, theirs, edit);
    if (!held || !made) return held ? made.Error() : held.Error();
    if (!std::ranges::equal(*held, *made)) return false;
    if (held->size() < kCopyBlock) return true;
  }
}

Transaction::~Transaction() { Undo(); }

bool Transaction::Undo() {
  while (!undoSteps_.empty() && !Failed(undoSteps_.back()())) undoSteps_.pop_back();
  return undoSteps_.empty();
}

// Each undo step is noted before its change is tried, since a change may fail half way.

void Transaction::Overwrite(File& file, int64_t offset, std::string_view bytes, CallSite site) {
  const auto old = BytesAt(file, offset, bytes.size());
  Check(old.Error(), file, site);
  if (*old == bytes) return;
  undoSteps_.push_back(
      [&file, offset, count = bytes.size(), old = *old, length = LengthOrFail(file)] {
        const auto now = BytesAt(file, offset, count);
        if (now && *now == old) return DosError::None;
        DosError error = file.WriteBlockAt(offset, old);
        if (!Failed(error) && old.size() < count) error = file.Truncate(length);
        return Failed(error) ? error : file.Sync();
      });
  Check(file.WriteBlockAt(offset, bytes), file, site);
  Check(file.Sync(), file, site);
}

void Transaction::CutOff(File& file, int64_t length, CallSite site) {
  const int64_t behind = LengthOrFail(file) - length;
  if (behind <= 0) return;
  const auto old = BytesAt(file, length, behind);
  Check(old.Error(), file, site);
  undoSteps_.push_back([&file, length, old = *old] {
    const DosError error = file.WriteBlockAt(length, old);
    return Failed(error) ? error : file.Sync();
  });
  Check(file.Truncate(length), file, site);
  Check(file.Sync(), file, site);
}

DosError Transaction::NeedDirectory(const std::string& path) {
  if (const DosError found = DirExists(path); found != DosError::PathNotFound) return found;
  // The step is noted before the directory is made, which may fail.
  undoSteps_.push_back([path] {
    return DirExists(path) == DosError::PathNotFound ? DosError::None : RemoveDir(path);
  });
  return MakeDir(path);
}

DosError Transaction::PutFile(const std::string& path, const File& from, const BlockEdit& edit) {
  auto old = OpenIfThere(path);
  if (!old) return old.Error();
  // Open, the old bytes stay readable when the copy takes the name.
  undoSteps_.push_back(
      [path, old = std::make_shared<File>(std::move(*old))] { return PutBack(path, *old); });
  return StoreCopy(path, from, edit);
}
