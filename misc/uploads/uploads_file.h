// UPLDLIST.DAT: the files that one user uploaded, as U= leaves them for VIEW and UPEX.
#pragma once

#include <cstdint>
#include <vector>

#include "lib/host/system.h"

namespace misc {

// Record 1.
struct UploadsHeader {
  Reserved<12> reserved1{};
  PaddedText<35> userName;
  Le<int32_t> totalSize;
  Reserved<4> reserved2{};
  Le<int16_t> fileCount;
};
static_assert(sizeof(UploadsHeader) == 57);

struct UploadRecord {
  PaddedText<12> fileName;
  PaddedText<35> areaName;
  Le<int32_t> fileSize;
  Le<int32_t> fileDate;  // ddmmyyyy, or 0
  Le<uint16_t> downloads;
};
static_assert(sizeof(UploadRecord) == 57);

struct UploadsList {
  UploadsHeader header;
  std::vector<UploadRecord> files;

  // The header's count holds no more than 32,767; past that, the records are counted.
  int64_t FileCount() const {
    return std::ssize(files) > INT16_MAX ? std::ssize(files) : int64_t{header.fileCount};
  }
};

// These two end the program with a message when the file is not there.
HostConfigRecord RequireHostConfig(std::string_view hostDir);
UploadsList OpenUploadsList(std::string_view productDir);

// For the screen and the export alike.
constexpr std::string_view kListHeading =
    "Filename....  Area Name.........................  DLoads  Size.....  Date....";
std::string ListLine(const UploadRecord& file);

}  // namespace misc
