/*
 * Writes the host's data files for a described board by filling fixed-layout records and putting
 * their bytes on disk. BuildBoard hands the same const Board to five writers, which share no other
 * state and do not depend on each other's order, since WriteBoardFile makes the directories it
 * needs. A record's place in an area file is the area's number, counted from 1, so unused areas
 * still take up a record. Nothing is returned to the caller: errors go to Check, CreateOrFail and
 * CloseOrFail.
 */
#include "tools/board/board.h"

#include "lib/dos/checked_files.h"
#include "lib/text/strings.h"
#include "platform/drives.h"
#include "platform/file_system.h"

namespace {

std::string InHostDir(std::string_view name) { return JoinPath(kBoardHostDir, name); }

void WriteSystemFiles(const Board& board) {
  HostConstantsRecord constants;
  constants.hostVersion.Set(board.version);
  constants.maxFileAreas = board.fileAreas.size();
  constants.messageAreaSlots = board.messageAreas.size();
  // The copy below does not check the size, so the board may give at most as many addresses as
  // AkaTable holds. The {} clears the entries after them.
  AkaTable addresses{};
  std::ranges::copy(board.addresses, addresses.begin());
  std::string bytes(BytesOf(std::as_const(constants)));
  // Zero bytes fill the gap after the record, so that the address table begins exactly at
  // kAkaTableOffset.
  bytes.resize(kAkaTableOffset);
  WriteBoardFile(InHostDir("CONSTANT.EZY"), bytes.append(BytesOf(std::as_const(addresses))));

  HostConfigRecord config;
  config.fileBasePath.Set(kBoardFileBase);
  config.messageBasePath.Set(kBoardMessageBase);
  constexpr int kHostConfigLength = 6144;
  bytes = BytesOf(std::as_const(config));
  bytes.resize(kHostConfigLength);
  WriteBoardFile(InHostDir("CONFIG.EZY"), bytes);

  std::vector<EchoManagerRecord> links;
  for (const NetAddress& address : board.echoLinks) links.push_back({address});
  // Without links there is no file at all, unlike the user and call lists, which are written even
  // when empty.
  if (!links.empty()) WriteBoardRecords(InHostDir("ECHOMGR.EZY"), links);
}

void WriteAreaFiles(const BoardFileArea& area, int number) {
  std::vector<FileListHeaderRecord> headers;
  std::string descriptions;
  for (const BoardFile& file : area.files) {
    FileListHeaderRecord& header = headers.emplace_back();
    // Offset and length tie the header to its text in the area's text store, so the offset must be
    // taken before the text is appended below. "Our logon screen" has 16 characters: as the first
    // file it gets offset 0 and length 17, counting the closing NUL, and the next file starts at
    // 17. An empty description still takes one byte.
    header.descOffset = descriptions.size();
    header.descLength = file.description.size() + 1;
    header.fileFlags = file.fileFlags;
    header.fileName.Set(file.name);
    header.areaNumber = number;
    header.fileSize = file.size;
    header.fileDate = header.secondDate = PackDate(file.date);
    header.thirdDate = PackDate(file.lastUsed.value_or(file.date));
    header.downloads = file.downloads;
    header.uploader.Set(file.uploader);
    descriptions += file.description + '\0';
  }
  WriteBoardRecords(FileAreaHeaderName(kBoardFileBase, number), headers);
  WriteBoardFile(FileTextStoreName(kBoardFileBase, number), descriptions);
}

void WriteFileBase(const Board& board) {
  std::vector<FileAreaRecord> areas;
  std::vector<FilePathRecord> paths;
  std::vector<FileCount> counts;
  for (const BoardFileArea& area : board.fileAreas) {
    FileAreaRecord& record = areas.emplace_back();
    FilePathRecord& path = paths.emplace_back();
    counts.emplace_back(area.files.size());
    const int number = areas.size();
    record.areaName.Set(area.name);
    record.areaGroup = area.name.empty() ? kGlobalGroup : area.group;
    // An unused slot keeps its blank records in all three lists, because leaving it out would
    // renumber the areas behind it: with slot 5 unused, the next area is still 6.
    if (area.name.empty()) continue;
    record.listFlags = area.listFlags;
    record.viewSecurity = area.security;
    record.sysopSecurity = 1000;
    record.uploadArea = record.areaLink = path.areaLink = number;
    path.downloadPath.Set(area.downloadPath.value_or("C:\\FILES\\" + Decimal(number)));
    path.pathFlags = area.pathFlags;
    WriteAreaFiles(area, number);
    // A path that is given but empty replaces the default one, and such an area gets no files on
    // disk.
    if (!board.withDownloads || path.downloadPath.IsEmpty()) continue;
    // Needed for an area without files, where the loop below makes no call that would create the
    // directory.
    MakeDirectories(path.downloadPath.View());
    for (const BoardFile& file : area.files) {
      WriteBoardFile(JoinPath(path.downloadPath.View(), file.name), Fit(file.name, file.size));
    }
  }
  WriteBoardRecords(InHostDir("FILES.EZY"), areas);
  WriteBoardRecords(InHostDir("FILEPATH.EZY"), paths);
  WriteBoardRecords(JoinPath(kBoardFileBase, "FLCOUNT.BBS"), counts);
}

void WriteMessageBase(const Board& board) {
  std::vector<MessageAreaRecord> areas;
  for (const BoardMessageArea& area : board.messageAreas) {
    MessageAreaRecord& record = areas.emplace_back();
    record.areaName.Set(area.name);
    record.areaType = area.type;
    record.maxMessages = area.maxMessages;
    record.areaGroup = record.managerGroup = area.group;
    record.readSecurity = record.writeSecurity = 10;
    record.akaIndex = 1;
    // Tests whether a count is given, not whether it is above zero: a count of 0 still writes a
    // header file, with no records in it.
    if (!area.messages) continue;
    std::vector<MessageHeaderRecord> headers(*area.messages);
    for (int i = 0; i < *area.messages; ++i) headers[i].headerValue = i + 1;
    WriteBoardRecords(MessageHeaderFileName(kBoardMessageBase, areas.size()), headers);
  }
  WriteBoardRecords(InHostDir("MESSAGES.EZY"), areas);
}

void WriteUsers(const Board& board) {
  std::vector<UserRecord> users;
  std::vector<UserExtRecord> extensions;
  // Each pass adds one record to both lists, so the nth records of the two files belong to the
  // same user.
  for (const BoardUser& user : board.users) {
    UserRecord& record = users.emplace_back();
    record.userName.Set(user.name);
    record.securityLevel = user.level;
    record.userFlags = user.userFlags;
    UserExtRecord& more = extensions.emplace_back();
    more.birthDate = {static_cast<uint16_t>(user.born.year), static_cast<uint8_t>(user.born.month),
                      static_cast<uint8_t>(user.born.day)};
    more.calls = user.calls;
    more.messagesPosted = user.messages;
    more.kbUploaded = user.kbUploaded;
    more.kbDownloaded = user.kbDownloaded;
    more.filePoints = user.filePoints;
    more.counter38 = user.counter38;
  }
  WriteBoardRecords(InHostDir("USERS.BBS"), users);
  WriteBoardRecords(InHostDir("USERSEXT.BBS"), extensions);
}

void WriteActivity(const Board& board) {
  std::vector<YesterdayCallerRecord> calls;
  for (const BoardCall& call : board.callsYesterday) {
    YesterdayCallerRecord& record = calls.emplace_back();
    record.node = call.node;
    record.connectSpeed = call.speed;
    record.firstTime = call.from;
    record.secondTime = call.until;
  }
  WriteBoardRecords(InHostDir("YESTER.BBS"), calls);

  std::vector<DownloadTransaction> downloads;
  for (const BoardDownload& download : board.downloadsToday) {
    DownloadTransaction& record = downloads.emplace_back();
    record.fileName.Set(download.fileName);
    record.userName.Set(download.userName);
    record.cost = download.cost;
  }
  WriteBoardRecords(InHostDir("MAINT1.BBS"), downloads);
}

}  // namespace

void BuildBoard(const Board& board) {
  WriteSystemFiles(board);
  WriteFileBase(board);
  WriteMessageBase(board);
  WriteUsers(board);
  WriteActivity(board);
}

// Calls itself for the parent first, so that each MakeDir finds the level above in place. Only
// PathNotFound leads to a new directory; any other answer, such as that it exists, ends the
// recursion. For C:\EZY\FILEBASE on a bare drive, C:\EZY is made first and FILEBASE after it.
void MakeDirectories(std::string_view path) {
  if (path.empty() || DirExists(path) != DosError::PathNotFound) return;
  MakeDirectories(WithoutBackslash(LabelOf(path).directory));
  Check(MakeDir(path), {}, path, "");
}

// The directories must be there before the file is created. The close is checked as well as the
// write, so an error that shows up only at the end is still reported.
void WriteBoardFile(std::string_view path, std::string_view bytes) {
  const FileLabel label = LabelOf(path);
  MakeDirectories(WithoutBackslash(label.directory));
  File file = CreateOrFail(label.directory, label.name);
  Check(file.WriteString(bytes), file);
  CloseOrFail(file);
}
