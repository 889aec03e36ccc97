#include "lib/dos/transaction.h"

#include "lib/text/text_file.h"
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

DosError StoreContent(std::string_view path, const Content& content, const File& model) {
  if (!content) {
    // An undo step too: it answers with its error rather than ending the program.
    const auto presence = LookUpName(path);
    if (!presence) return presence.Error();
    return *presence == Presence::Missing ? DosError::None : DeleteFile(path);
  }
  auto replacement = Replacement::Begin(path);
  if (!replacement) return replacement.Error();
  DosError error = replacement->Content().WriteString(*content);
  if (!Failed(error) && model.IsOpen()) error = replacement->MakeLike(model);
  return Failed(error) ? error : replacement->Commit();
}

}  // namespace

Result<Content> LoadContent(std::string_view path) {
  const auto presence = LookUpName(path);
  if (!presence) return presence.Error();
  if (*presence == Presence::Missing) return Content();
  auto bytes = LoadFile(path);
  if (!bytes) return bytes.Error();
  return Content(std::move(*bytes));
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

DosError Transaction::PutFile(const std::string& path, const Content& content, const File& model) {
  auto old = LoadContent(path);
  if (!old) return old.Error();
  undoSteps_.push_back([path, old = std::move(*old)] {
    const auto now = LoadContent(path);
    return now && *now == old ? DosError::None : StoreContent(path, old, File());
  });
  return StoreContent(path, content, model);
}
