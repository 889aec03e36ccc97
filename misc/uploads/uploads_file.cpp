/*
 * Loads the saved uploads list and turns its records into lines of text. OpenUploadsList reads the
 * whole file as 57-byte records, reads the first slot again as the header and keeps the rest,
 * which ListLine lays out one at a time to match kListHeading. A missing list or host
 * configuration ends the program through EndWith.
 */
#include "misc/uploads/uploads_file.h"

#include "lib/suite/shared_files.h"
#include "lib/text/strings.h"
#include "misc/common.h"
#include "platform/file_system.h"

namespace misc {
namespace {

std::string DateColumn(int32_t ddmmyyyy) {
  if (ddmmyyyy == 0) return "?\?/?\?/??";
  // The padding restores a lost leading zero: 5031997 becomes 05031997 and then 05/03/97.
  const std::string digits = ZeroPadded(ddmmyyyy, 8);
  return digits.substr(0, 2) + '/' + digits.substr(2, 2) + '/' + digits.substr(digits.size() - 2);
}

}  // namespace

HostConfigRecord RequireHostConfig(std::string_view hostDir) {
  const auto config = ReadHostConfig(hostDir);
  if (!config) EndWith("■ Unable to locate Ezycom Configuration file");
  return *config;
}

UploadsList OpenUploadsList(std::string_view productDir) {
  if (!FileExists(JoinPath(productDir, kUploadsFile))) {
    PrintLine("■ User uploads data file does not exist.");
    PrintLine("  To create a list of files uploaded by a particular user");
    EndWith("  type ORVMISC /U=<user_name>");
  }
  const File file = OpenOrFail(productDir, kUploadsFile, Access::Read);
  UploadsList list{.files = WholeRecords<UploadRecord>(file)};
  if (list.files.empty()) {
    list.header.userName.Set("");  // U= leaves an empty file on a host that is too old
  } else {
    list.header = ReadOrFail<UploadsHeader>(file, 1);
    list.files.erase(list.files.begin());
  }
  return list;
}

std::string ListLine(const UploadRecord& file) {
  return std::string(file.fileName.Whole()) + "  " + std::string(file.areaName.Whole()) + "  " +
         FormatUsing(file.downloads, "#####  ") +
         FormatSizeUsing(file.fileSize, SizeUnit::Bytes, "#,###,###  ") + DateColumn(file.fileDate);
}

}  // namespace misc
