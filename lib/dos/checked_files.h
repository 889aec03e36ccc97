// File operations whose failure is the fatal error report.
#pragma once

#include "lib/dos/error_report.h"
#include "lib/dos/paths.h"
#include "lib/text/numbers.h"
#include "platform/file.h"
#include "platform/file_system.h"

inline void Check(DosError error, CallSite site, std::string_view path, std::string_view fileName) {
  if (Failed(error)) PrintErr(error, site, path, fileName);
}

// The report names the file by its label.
inline void Check(DosError error, const File& file, CallSite site = {}) {
  Check(error, site, file.label.directory, file.label.name);
}

inline void CheckPath(DosError error, std::string_view path, CallSite site = {}) {
  const FileLabel label = LabelOf(path);
  Check(error, site, label.directory, label.name);
}

template <class T>
T OrFail(Result<T> result, CallSite site, std::string_view path, std::string_view fileName) {
  Check(result.Error(), site, path, fileName);
  return std::move(*result);
}

template <class T>
T OrFailOn(Result<T> result, std::string_view path) {
  CheckPath(result.Error(), path);
  return std::move(*result);
}

// Only "no such file or folder" is an answer of no. Any other failure to look is a fatal report,
// so that a disk that cannot be read is never taken for one without the file.
inline bool FileExists(std::string_view pattern) {
  return OrFailOn(LookUpFile(pattern), pattern) == Presence::There;
}

inline bool IsMissing(std::string_view path) {
  return OrFailOn(LookUpName(path), path) == Presence::Missing;
}

inline bool IsSameFile(std::string_view a, std::string_view b) {
  return OrFailOn(LeadToOneFile(a, b), a);
}

// For a file that is to be reported otherwise than by the directory and name it was opened with.
inline File Labelled(Result<File> opened, CallSite site, FileLabel label) {
  File file = OrFail(std::move(opened), site, label.directory, label.name);
  file.label = std::move(label);
  return file;
}

inline File OpenOrFail(std::string_view directory, std::string_view name, Access access,
                       CallSite site = {}, Sharing sharing = Sharing::DenyNone) {
  return Labelled(OpenFile(JoinPath(directory, name), access, sharing), site,
                  {std::string(directory), std::string(name)});
}

// Nothing when the file is certainly not there. One that we may not look at is a fatal report, or
// it would be taken for an empty one.
inline std::optional<File> OpenUnlessMissing(std::string_view path, CallSite site,
                                             FileLabel label) {
  auto opened = OpenFile(path, Access::Read);
  if (!opened) {
    // A look-up that fails too leaves the open's own error for the report.
    const auto presence = LookUpName(path);
    if (presence && *presence == Presence::Missing) return std::nullopt;
  }
  return Labelled(std::move(opened), site, std::move(label));
}

inline File CreateOrFail(std::string_view directory, std::string_view name, CallSite site = {}) {
  return Labelled(CreateFile(JoinPath(directory, name)), site,
                  {std::string(directory), std::string(name)});
}

// Never written through a link: for the suite's markers, work files and exports.
inline File CreateNewOrFail(std::string_view directory, std::string_view name, CallSite site = {}) {
  return Labelled(CreateNewFile(JoinPath(directory, name)), site,
                  {std::string(directory), std::string(name)});
}

template <Record T>
T ReadOrFail(const File& file, int64_t n, CallSite site = {}) {
  T record;
  Check(file.ReadAt(n, record), file, site);
  return record;
}

template <Record T>
void WriteOrFail(File& file, int64_t n, const T& record, CallSite site = {}) {
  Check(file.WriteAt(n, record), file, site);
}

inline void CloseOrFail(File& file, CallSite site = {}) { Check(file.CloseFile(), file, site); }

inline int64_t LengthOrFail(const File& file) {
  return OrFail(file.FileLength(), {}, file.label.directory, file.label.name);
}

// As the host counts: rounded, so that the last record may not be whole.
template <Record T>
int64_t RecordCount(const File& file) {
  return DivideRounded(LengthOrFail(file), sizeof(T));
}

template <Record T>
int64_t WholeRecordCount(const File& file) {
  return LengthOrFail(file) / int64_t{sizeof(T)};
}
