// U=: searches the file base for one user's uploads.
#include <algorithm>
#include <limits>

#include "lib/host/file_base.h"
#include "lib/suite/shared_files.h"
#include "misc/common.h"
#include "misc/functions.h"
#include "misc/uploads/uploads_file.h"
#include "platform/file_system.h"
#include "platform/replacement.h"
#include "platform/screen.h"

namespace misc {
namespace {

using Uploads = std::vector<UploadRecord>;

// A part of the name will do. The padding lets a name that is typed with a blank behind it match.
bool IsUploadedBy(const FileListHeaderRecord& file, std::string_view user) {
  // Only the stored name is raised to upper case here; user is compared as the caller gives it.
  return Contains(UpperCase(Pad(file.uploader.View(), file.uploader.kWidth)), user);
}

constexpr std::string_view kSearching = "■ Processing uploads for: ";

// The count stands at column 65, but one of 100,000 or more begins further left, in the blanks
// after the area's name, so that the line ends within the screen.
void PrintAreaCount(int64_t count) {
  const std::string text = PrintedNumber(count) + "  uploads";
  constexpr int kAfterLongestName =
      static_cast<int>(kSearching.size()) + decltype(FileAreaRecord::areaName)::kWidth + 2;
  // A text that starts here ends in the last column: on 80 columns, 17 characters start at 64 and
  // 16 at 65. The end of the longest area name still takes precedence, so the count cannot run
  // into the name.
  const int fitting = kScreenColumns + 1 - static_cast<int>(text.size());
  PrintToColumn(std::max(kAfterLongestName, std::min(65, fitting)));
  PrintLine(text);
}

// The area's name is printed without ending its line; the count ends it, or the bare PrintLine
// when the area has no header file, which is no error.
void SearchArea(std::string_view areaName, const std::string& headerPath, std::string_view user,
                Uploads& uploads) {
  Print(std::string(kSearching) + std::string(areaName));
  if (!FileExists(headerPath)) return PrintLine();
  const auto header = OpenFile(headerPath, Access::Read);
  CheckPath(header.Error(), headerPath);

  // uploads collects the files of all areas, so this area's count is the growth: 12 before and 15
  // after prints 3.
  const size_t before = uploads.size();
  ForEachRecord<FileListHeaderRecord>(*header, [&](const FileListHeaderRecord& file) {
    if (!IsUploadedBy(file, user)) return;
    UploadRecord& upload = uploads.emplace_back();
    upload.fileName.Set(file.fileName.View());
    upload.areaName.Set(areaName);
    upload.fileSize = file.fileSize;
    upload.fileDate = ConvertPackedDate(file.fileDate);
    upload.downloads = file.downloads;
  });
  PrintAreaCount(static_cast<int64_t>(uploads.size() - before));
}

// Limits the value while it still has 64 bits, since plain narrowing would wrap: 40,000 files are
// stored as 32,767 in an int16_t.
template <class T>
T Capped(int64_t value) {
  return std::clamp<int64_t>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
}

// The header comes first in the file but is filled last, when the total is known. It is as long as
// a record, 57 bytes, which lets OpenUploadsList read the whole file as records and drop the
// first.
std::string FileBytes(std::string_view user, const Uploads& uploads) {
  int64_t totalSize = 0;
  std::string records;
  for (const UploadRecord& upload : uploads) {
    totalSize += upload.fileSize;
    records += BytesOf(upload);
  }
  UploadsHeader header{.totalSize = Capped<int32_t>(totalSize),
                       .fileCount = Capped<int16_t>(uploads.size())};
  header.userName.Set(user);
  return std::string(BytesOf(std::as_const(header))) + records;
}

// Gives the number of files found.
int64_t BuildUploadsList(const Job& job, std::string_view user, std::string_view fileBase) {
  const auto areas =
      WholeRecords<FileAreaRecord>(OpenOrFail(job.hostDir, "FILES.EZY", Access::Read));
  const HostConstantsRecord constants = ReadHostConstants(job.hostDir);
  const std::string path = JoinPath(job.productDir, kUploadsFile);
  // On an older host an empty file replaces the list, so that no earlier user's list is left
  // behind; OpenUploadsList accepts a file without records.
  if (!IsSupportedVersion(constants)) {
    CheckPath(ReplaceFile(path, ""), path);
    PrintLine("■ This function requires Ezycom Version 1.10g0 or greater");
    return 0;
  }
  Uploads uploads;
  // Area numbers start at 1 and go into the header file's name, so an unnamed area is skipped
  // without renumbering those after it.
  for (int n = 1; n <= constants.maxFileAreas && n <= std::ssize(areas); ++n) {
    const std::string_view name = areas[n - 1].areaName.View();
    if (!name.empty()) SearchArea(name, FileAreaHeaderName(fileBase, n), user, uploads);
  }
  CheckPath(ReplaceFile(path, FileBytes(user, uploads)), path);
  return uploads.size();
}

}  // namespace

void RunUploadsList(const Job& job) {
  const HostConfigRecord host = RequireHostConfig(job.hostDir);
  job.log.WriteLogLine("■ UPLOAD: Begin creation of Uploads search file");
  // Dereferenced without a test, so the caller must have a user name from the command line.
  const std::string& user = *job.commandLine.userName;
  const int64_t count = BuildUploadsList(job, user, host.fileBasePath.View());
  job.log.WriteLogLine("■ UPLOAD: " + Decimal(count) + " Files uploaded by " + user);
  job.log.WriteLogLine("■ UPLOAD: Finished creation of uploads data file");
}

}  // namespace misc
