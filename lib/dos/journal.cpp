#include "lib/dos/journal.h"

File WriteJournal(std::string_view directory, std::string_view name, std::string_view bytes,
                  CallSite site) {
  const std::string path = JoinPath(directory, name);
  if (!IsMissing(path)) PrintErr(DosError::FileAlreadyExists, site, directory, name);
  File file;
  try {
    // Held from the first, so that no other program finds it unheld, empty or whole, and takes
    // the changes for stopped ones.
    file = Labelled(OpenOrCreateOwnFile(path, Sharing::DenyWrite), site,
                    {std::string(directory), std::string(name)});
    Check(file.WriteBlockAt(0, bytes), file, site);
    Check(file.Sync(), file, site);
    return file;
  } catch (const FatalError&) {
    // Should the delete fail too, the next start finds the journal, and nothing of its changes.
    Ignore(file.CloseFile());
    Ignore(DeleteFile(path));
    throw;
  }
}

std::optional<File> HoldJournal(std::string_view directory, std::string_view name, CallSite site,
                                WhenBusy whenBusy) {
  // No look before the open: while we wait, the holder may finish and delete the journal.
  auto opened =
      OpenFile(JoinPath(directory, name), Access::ReadWrite, Sharing::DenyWrite, whenBusy);
  if (opened.Error() == DosError::FileNotFound) return std::nullopt;
  if (opened.Error() == DosError::SharingConflict && whenBusy == WhenBusy::Fail)
    return std::nullopt;
  return Labelled(std::move(opened), site, {std::string(directory), std::string(name)});
}

void ForgetJournal(std::string_view directory, std::string_view name, File& journal,
                   CallSite site) {
  CloseOrFail(journal, site);
  // Another program that opened it between the two finds the changes done, and deletes it itself.
  const DosError deleted = DeleteFile(JoinPath(directory, name));
  if (deleted == DosError::FileNotFound || deleted == DosError::SharingConflict) return;
  Check(deleted, site, directory, name);
}
