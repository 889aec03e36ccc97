// Lays out a board's files from a short description, for the tests, the demo and the benchmarks.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lib/host/file_base.h"
#include "lib/host/message_base.h"
#include "lib/host/users.h"
#include "lib/suite/config.h"

struct BoardFile {
  std::string name;
  int32_t size = 2048;
  Date date{1995, 3, 5};
  int downloads = 0;
  std::string description;
  std::string uploader;
  std::optional<Date> lastUsed;  // the date the clean-up ages it from; else `date`
  uint8_t fileFlags = 0;
};

// One without a name is an unused slot, and has no files on disk.
struct BoardFileArea {
  std::string name;
  std::vector<BoardFile> files;
  char group = 'A';
  int security = 10;
  std::optional<std::string> downloadPath;  // else C:\FILES\ and the area's number
  uint8_t listFlags = SortsByName.mask;
  uint8_t pathFlags = 0;
};

struct BoardMessageArea {
  std::string name;
  std::optional<int> messages;  // without it there is no header file
  int maxMessages = 200;
  AreaType type = kLocal;
  char group = 'A';
};

struct BoardUser {
  std::string name;
  int level = 10;
  Date born{1970, 7, 4};
  int calls = 0;
  int messages = 0;
  int32_t kbUploaded = 0;
  int32_t kbDownloaded = 0;
  int filePoints = 0;
  int counter38 = 0;
  uint8_t userFlags = 0;
};

struct BoardCall {
  int node = 1;
  int speed = 14400;
  int from = 1200, until = 1230;  // hhmm
};

struct BoardDownload {
  std::string fileName;
  std::string userName;
  int cost = 0;
};

struct Board {
  std::vector<BoardFileArea> fileAreas;
  std::vector<BoardMessageArea> messageAreas;
  std::vector<BoardUser> users;
  std::vector<BoardCall> callsYesterday;
  std::vector<BoardDownload> downloadsToday;
  std::vector<NetAddress> addresses;
  std::vector<NetAddress> echoLinks;
  std::string version = "1.10";

  // Whether the files that the areas list are put into their download paths too.
  bool withDownloads = false;
};

// Where the board is put, on the drives that are mounted.
inline const std::string kBoardHostDir = "C:\\EZY";
inline const std::string kBoardFileBase = "C:\\EZY\\FILEBASE\\";
inline const std::string kBoardMessageBase = "C:\\EZY\\MSGBASE\\";
inline const std::string kBoardProductDir = "C:\\ORVANTA";

// Failures are fatal reports.
void BuildBoard(const Board& board);

// Makes the directories that lead to the file as well.
void WriteBoardFile(std::string_view path, std::string_view bytes);
void MakeDirectories(std::string_view path);

template <class T>
void WriteBoardRecords(std::string_view path, const std::vector<T>& records) {
  WriteBoardFile(path, {reinterpret_cast<const char*>(records.data()), records.size() * sizeof(T)});
}

inline void WriteBoardConfig(const ConfigRecord& config) {
  WriteBoardRecords(kBoardProductDir + "\\ORVANTA.CFG", std::vector{config});
}
