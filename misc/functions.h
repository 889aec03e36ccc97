// The maintenance functions, and what each is given. maintenance.cpp says which word runs which.
#pragma once

#include "lib/suite/log.h"
#include "lib/suite/startup.h"
#include "misc/command_line.h"

namespace misc {

// NEWS, PURGE and the two dumps take their directories from `config`, whatever the variables say.
struct Job : Suite {
  CommandLine commandLine;
  Log log;
};

void TrimLog(const Job& job);             // trim_log.cpp
void SendNotifyMessages(const Job& job);  // notify.cpp
void CleanAreaHeaders(const Job& job);    // orphans.cpp
void MakeDoorGraph(const Job& job);       // door_graph.cpp

// area_lists.cpp
void WriteAreaDirList(const Job& job);
void DumpFileAreas(const Job& job);
void DumpMessageAreas(const Job& job);

// clean_up/
[[noreturn]] void CleanFileBase(const Job& job);

// news/
void PurgeNews(const Job& job);
void BuildNewsScreens(const Job& job);

// uploads/
void RunUploadsList(const Job& job);
void ShowUploadsList(const Job& job);
void ExportUploadsList(const Job& job);

// users/
void MakeUserStatScreens(const Job& job);
void MakeFilePointScreens(const Job& job);
void MakeAgeGraph(const Job& job);

}  // namespace misc
