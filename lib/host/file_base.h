// The host's file areas and the files in them.
#pragma once

#include "lib/host/system.h"
#include "lib/text/dates.h"

// One area in FILES.EZY. An area without a name is unused.
struct FileAreaRecord {
  HostString<30> areaName;
  uint8_t listFlags = 0;
  Reserved<1> reserved1{};
  uint8_t conversionMethod = 0;
  char areaGroup = 0;
  Reserved<3> reserved2{};
  uint8_t dumpedMinAge = 0;  // "MinAge" of the area dump; the editor's is in FilePathRecord
  Le<uint16_t> uploadArea;
  Le<uint16_t> areaLink;
  Le<uint16_t> viewSecurity;
  FlagSets viewFlags{};
  Reserved<14> reserved3{};
  Le<uint16_t> sysopSecurity;
  FlagSets sysopFlags{};
  Reserved<59> reserved4{};
};
static_assert(sizeof(FileAreaRecord) == 128);

using ListFlag = Flag<FileAreaRecord>;
constexpr ListFlag HasEzymastList{&FileAreaRecord::listFlags, 0x80};
constexpr ListFlag AsksNoDescription{&FileAreaRecord::listFlags, 0x40};
constexpr ListFlag HasHostListOption{&FileAreaRecord::listFlags, 0x20};
constexpr ListFlag HasOnlineList{&FileAreaRecord::listFlags, 0x10};
constexpr ListFlag SortsByName{&FileAreaRecord::listFlags, 0x08};  // only these areas are listed
constexpr ListFlag SortsByDate{&FileAreaRecord::listFlags, 0x04};
constexpr ListFlag PermitsOfflineFiles{&FileAreaRecord::listFlags, 0x02};
constexpr ListFlag KeepsFilesOffline{&FileAreaRecord::listFlags, 0x01};

constexpr char kGlobalGroup = '*';

// By conversionMethod.
constexpr std::array<std::string_view, 9> kConversionMethods = {
    "None", "ZIP ", "LZH ", "ARJ ", "PAK ", "ARC ", "ZOO ", "SQZ ", "RAR "};

// One area in FILEPATH.EZY.
struct FilePathRecord {
  HostString<60> downloadPath;
  HostString<60> fileListPath;
  Reserved<1> reserved1{};
  Le<uint16_t> pathSecurity;
  FlagSets pathSecurityFlags{};
  Reserved<4> reserved2{};
  Le<uint16_t> areaLink;
  HostString<8> areaPassword;
  uint8_t minimumAge = 0;
  uint8_t pathFlags = 0;
  uint8_t cdromStack = 0;
  Reserved<109> reserved3{};
};
static_assert(sizeof(FilePathRecord) == 256);

using PathFlag = Flag<FilePathRecord>;
constexpr PathFlag AdoptsFiles{&FilePathRecord::pathFlags, 0x08};
constexpr PathFlag IsFreeArea{&FilePathRecord::pathFlags, 0x04};
constexpr PathFlag SaysNotEnoughSecurity{&FilePathRecord::pathFlags, 0x02};
constexpr PathFlag IsCdromArea{&FilePathRecord::pathFlags, 0x01};

// One area's entry in the FileCountTable, FLCount.BBS under the file base path.
using FileCount = Le<int16_t>;

// One file in an area's header file.
struct FileListHeaderRecord {
  Le<int32_t> descOffset;  // in the area's description store
  Le<int16_t> descLength;  // one more than the description has characters
  uint8_t fileFlags = 0;
  HostString<12> fileName;
  Le<uint16_t> areaNumber;
  Le<int32_t> fileSize;
  Le<PackedDate> fileDate;
  Le<PackedDate> secondDate;
  Le<uint16_t> downloads;
  Le<PackedDate> thirdDate;
  Reserved<1> reserved1{};
  HostString<35> uploader;
  Reserved<57> reserved2{};
};
static_assert(sizeof(FileListHeaderRecord) == 128);

using FileFlag = Flag<FileListHeaderRecord>;
constexpr FileFlag IsDeleted{&FileListHeaderRecord::fileFlags, 0x20};
constexpr FileFlag IsLeftOut{&FileListHeaderRecord::fileFlags, 0x10};
constexpr FileFlag IsOffline{&FileListHeaderRecord::fileFlags, 0x04};

// Whole kilobytes, where a small file still counts as one.
inline int64_t KilobytesOf(const FileListHeaderRecord& file) {
  return file.fileSize < 1024 ? 1 : file.fileSize / 1024;
}

// The three files of an area: its FileListHeaderRecords, its descriptions, and the text that the
// host shows above its file list.
inline std::string FileAreaHeaderName(std::string_view fileBasePath, int64_t area) {
  return AreaFileName(fileBasePath, area, "FLH", ".BBS");
}
inline std::string FileTextStoreName(std::string_view fileBasePath, int64_t area) {
  return AreaFileName(fileBasePath, area, "FLT", ".BBS");
}
inline std::string AreaHeaderFileName(std::string_view fileBasePath, int64_t area) {
  return AreaFileName(fileBasePath, area, "FL", ".ASC");
}

// One of today's downloads in Maint1.BBS.
struct DownloadTransaction {
  HostString<12> fileName;
  Reserved<4> reserved1{};
  Le<uint16_t> cost;
  HostString<35> userName;
  Reserved<36> reserved2{};
};
static_assert(sizeof(DownloadTransaction) == 91);
