// The two files that define the file areas, an area a record in each, and the table of the areas'
// file counts. The call sites are those of the file area editor, whose reports name them.
#pragma once

#include "lib/dos/checked_files.h"
#include "lib/host/file_base.h"

constexpr CallSite kReadArea{114}, kReadPath{118}, kWriteArea{132}, kWritePath{136};

struct FileArea {
  FileAreaRecord area;
  FilePathRecord path;
};

struct FileAreaFiles {
  File areas, paths;

  static FileAreaFiles ToRead(std::string_view hostDir) {
    return {OpenOrFail(hostDir, "FILES.EZY", Access::Read, CallSite{104}),
            OpenOrFail(hostDir, "FILEPATH.EZY", Access::Read, CallSite{108})};
  }

  static FileAreaFiles ToWrite(std::string_view hostDir) {
    return {
        OpenOrFail(hostDir, "FILES.EZY", Access::ReadWrite, CallSite{123}, Sharing::DenyWrite),
        OpenOrFail(hostDir, "FILEPATH.EZY", Access::ReadWrite, CallSite{127}, Sharing::DenyWrite)};
  }

  int64_t AreaCount() const { return RecordCount<FileAreaRecord>(areas); }

  FileArea Read(int64_t n, CallSite area = kReadArea, CallSite path = kReadPath) const {
    return {ReadOrFail<FileAreaRecord>(areas, n, area), ReadOrFail<FilePathRecord>(paths, n, path)};
  }
};

inline File OpenFileCounts(std::string_view fileBasePath, Access access, CallSite site) {
  return OpenOrFail("", JoinPath(fileBasePath, "FLCount.BBS"), access, site,
                    access == Access::Read ? Sharing::DenyNone : Sharing::DenyWrite);
}
