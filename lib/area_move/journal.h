// The note that a file area move keeps while it runs, so that a move that was stopped is finished
// before the file base is read or the areas are edited again. It lies among the suite's files,
// where the board's programs do not look.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "lib/host/file_area_files.h"
#include "lib/suite/shared_files.h"
#include "platform/file.h"

// The header file, the description store and the header text file.
constexpr size_t kAreaFileCount = 3;

// All that the move takes from the source, as it was before the move changed anything. A journal
// of this much alone comes from an earlier build of the editor.
struct MoveJournalStart {
  Le<uint32_t> source, target;
  FileCount sourceCount;
  uint8_t hasCount;                             // 1 when FLCount.BBS reaches the source
  uint8_t isCleanArea;                          // 1 when the clean-up takes the source
  std::array<uint8_t, kAreaFileCount> hadFile;  // 1 for each of its files that the source had
  FileAreaRecord area;
  FilePathRecord path;
};
static_assert(sizeof(MoveJournalStart) == 399);

// What tells this board's move from another's: where the board is, and the target as it was.
struct MoveJournalRecord : MoveJournalStart {
  HostString<255> hostDir;
  FileAreaRecord targetArea;
  FilePathRecord targetPath;
};
static_assert(sizeof(MoveJournalRecord) == 1039);

// A journal while its move runs, held open so that no other program reads the areas meanwhile.
struct HeldJournal {
  File file;
  MoveJournalRecord record;
  bool knowsBoard;  // false for a journal of the earlier layout, which has no board in it
  bool isTooLong;   // which no move of ours writes
};

// On the disk, whole, before it returns, so that no change of the move can be there without it.
// Refused with error 58 while another move's journal is there.
File WriteMoveJournal(std::string_view productDir, const MoveJournalRecord& journal);

// Whether the journal is read to finish its move, or only to look at the board as the move leaves
// it, by a program that changes nothing.
enum class JournalUse { Finish, Look };

// Nothing when no move has begun. A move that another program holds is waited for. A journal cut
// short before its start was whole is deleted when it is read to finish its move, as nothing else
// had been changed yet.
std::optional<HeldJournal> ReadMoveJournal(std::string_view productDir,
                                           JournalUse use = JournalUse::Finish);

// Lets go of the journal and deletes it.
void ForgetMove(std::string_view productDir, File& journal);
