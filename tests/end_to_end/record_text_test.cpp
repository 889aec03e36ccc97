// Names and descriptions that callers and uploaders chose, with control codes in them, on their way
// into every file that the suite writes for callers and for the sysop.
#include "lib/text/record_text.h"

#include <regex>

#include "doorstat/doorstat.h"
#include "generator/generator.h"
#include "lib/suite/shared_files.h"
#include "lib/text/strings.h"
#include "misc/maintenance.h"
#include "platform/file_system.h"
#include "tests/support/board_test.h"

namespace {

using namespace std::string_view_literals;

// As stored, and as a caller's terminal may be given it: each control code a blank.
struct Hostile {
  std::string_view stored, shown;
};

// Sets a terminal's title, then clears its screen.
constexpr Hostile kTitleAndClear{"Evil\x1b]0;PWN\x07\x1b[2J"sv, "Evil ]0;PWN  [2J"sv};

constexpr Hostile kNames[] = {
    kTitleAndClear,
    {"Car\rriage"sv, "Car riage"sv},
    {"Nu\0ll"sv, "Nu ll"sv},
    {"Rub\x7f"
     "out"sv,
     "Rub out"sv},
    {"Lone\x1b"sv, "Lone "sv},
};

// Twelve characters at most.
constexpr Hostile kFileNames[] = {
    {"A\x1b[2J.ZIP"sv, "A [2J.ZIP"sv}, {"B\r.ZIP"sv, "B .ZIP"sv},   {"C\0.ZIP"sv, "C .ZIP"sv},
    {"D\x7f.ZIP"sv, "D .ZIP"sv},       {"E\x1b.ZIP"sv, "E .ZIP"sv},
};

// Its line end is taken as blanks, as it always was; the escape inside it goes out as a blank.
constexpr Hostile kBrokenDescription{"First line\r\nSecond \x1b[5mline"sv,
                                     "First line  Second  [5mline"sv};

// Undescribed and undated, so that the work list and the log name it.
constexpr Hostile kUndescribed{"N\x1b[2J.ZIP"sv, "N [2J.ZIP"sv};

const std::string kAreaOne = kBoardFileBase + "AREA1\\";

class RecordTextTest : public BoardTest {
 protected:
  RecordTextTest() {
    Board board;
    for (size_t n = 0; n < std::size(kNames); ++n) {
      const std::string name(kNames[n].stored), fileName(kFileNames[n].stored);
      BoardFileArea& area = board.fileAreas.emplace_back(BoardFileArea{name});
      area.files.push_back({.name = fileName,
                            .downloads = static_cast<int>(n) + 1,
                            .description = name,
                            .uploader = name});
      board.messageAreas.push_back({.name = name, .messages = 10, .group = "\aBCDE"[n]});
      board.users.push_back({.name = name, .kbUploaded = 5000, .filePoints = 50});
      board.downloadsToday.push_back({fileName, name, 5});
    }
    BoardFileArea& first = board.fileAreas.front();
    first.files.push_back(
        {.name = "WRAPS.TXT", .description = std::string(kBrokenDescription.stored)});
    first.files.push_back({.name = std::string(kUndescribed.stored),
                           .date = {1995, 13, 5},
                           .uploader = std::string(kTitleAndClear.stored)});
    BuildBoard(board);

    std::vector<DoorRecord> doors(std::size(kNames));
    for (size_t n = 0; n < doors.size(); ++n) {
      doors[n].doorNumber = n + 1;
      doors[n].doorName.Set(kNames[n].stored);
      doors[n].doorCalls = 10 * (n + 1);
    }
    WriteBoardRecords(kBoardProductDir + "\\" + std::string(kDoorFile), doors);
    WriteBoardRecords(kUpgradeRulesFile, std::vector{UpgradeRules{{{10, 20, 1000}}}});
    Configure([](ConfigRecord& config) {
      config.cleanMaxDownloads = 100;
      for (Switch on : {UpgradesUsers, WritesDebugLog, WritesUndescribedList, WritesOverview,
                        WritesMostDownloaded, WrapsDescriptions}) {
        on.Set(config, true);
      }
    });
  }
};

// The suite's own sequences, which are all that may stand for a control code in its files.
std::string WithoutOwnSequences(const std::string& name, const std::string& bytes) {
  static const std::regex colour("\x1b\\[[01](;0)?;3[0-7]m");
  static const std::regex hostColour("\vb[0-9]+[0-9A-F]");  // the host's, in area headers
  std::string text = bytes;
  if (name.ends_with(".ANS")) text = std::regex_replace(text, colour, "");
  if (name.starts_with("FL") && name.ends_with(".ASC"))
    text = std::regex_replace(text, hostColour, "");
  std::erase(text, '\r');
  std::erase(text, '\n');
  if (name.ends_with("DUMP.LST")) std::erase(text, '\f');  // a new page
  return text;
}

TEST_F(RecordTextTest, NoFileHoldsAControlCodeThatARecordBrought) {
  const Snapshot before = TakeSnapshot();
  ASSERT_EQ(Run(generator::RunGenerator), 0) << terminal.output;
  for (const char* words :
       {"/STAT 1", "/POINT /DOOR /FILD /MSGD", "/U=EVIL", "/UPEX", "/FBCL TEST"}) {
    ASSERT_EQ(Run(misc::RunMaintenance, words), 0) << words << terminal.output;
  }
  ASSERT_EQ(Run(doorstat::RunDoorStats, "/E"), 0) << terminal.output;

  // Each file as it must show the records that reach it.
  std::vector<std::string> names, upperNames, files;
  for (const Hostile& name : kNames) {
    names.emplace_back(name.shown);
    upperNames.push_back(UpperCase(name.shown));
  }
  for (const Hostile& file : kFileNames) files.emplace_back(file.shown);
  std::vector<std::string> fileAndNames = files;
  fileAndNames.insert(fileAndNames.end(), names.begin(), names.end());
  const struct {
    std::string path;
    std::vector<std::string> shows;
  } outputs[] = {
      {"ALLFILES.LST", fileAndNames},
      {"NEWFILES.LST", names},
      {"ORVOVER.ANS", names},
      {"ORVOVER.ASC", names},
      {"MOSTPDL.ANS", fileAndNames},
      {"MOSTPDL.ASC", fileAndNames},
      {"TODAYDWN.ANS", fileAndNames},
      {"TODAYDWN.ASC", fileAndNames},
      {"ORVSTAT.ANS", names},
      {"ORVSTAT.ASC", names},
      {"FPOINTS.ANS", names},
      {"FPOINTS.ASC", names},
      {"DOORGRPH.ANS", names},
      {"DOORGRPH.ASC", names},
      {"ORVFDUMP.LST", names},
      {"ORVMDUMP.LST", names},
      {"UPLDLIST.TXT", {files[0], names[0]}},
      {"ORVCLEAN.RES", fileAndNames},
      {"ORVDOOR.TXT", names},
      {"NODESC.LST", {std::string(kUndescribed.shown), names[0]}},
      {"ORVANTA.DBG", names},
      {"ORVANTA.LOG", upperNames},
      {kAreaOne + "FL00001.ASC", {names[0], files[0]}},
      {kAreaOne + "FL00005.ASC", {names[4], files[4]}},
  };
  for (const auto& [path, shows] : outputs) {
    const std::string bytes = Read(path);
    for (const std::string& text : shows) EXPECT_THAT(bytes, HasSubstr(text)) << path;
  }
  EXPECT_THAT(Read("ALLFILES.LST"), HasSubstr(std::string(kBrokenDescription.shown)));
  EXPECT_THAT(Read("ORVANTA.LOG"),
              HasSubstr("Unable to interpret date: " + std::string(kUndescribed.shown)));

  const Snapshot after = TakeSnapshot();
  for (const auto& [path, bytes] : after) {
    if (before.contains(path) && before.at(path) == bytes) continue;
    const std::string name = UpperCase(path.substr(path.rfind('/') + 1));
    static const std::regex text(".*\\.(ANS|ASC|LST|TXT|RES|LOG|DBG|TMP)");
    if (!std::regex_match(name, text)) continue;
    const std::string rest = WithoutOwnSequences(name, bytes);
    const size_t at = std::ranges::find_if(rest, IsControlCode) - rest.begin();
    EXPECT_EQ(at, rest.size()) << path << " after " << rest.substr(at < 20 ? 0 : at - 20, 20);
  }
}

}  // namespace
