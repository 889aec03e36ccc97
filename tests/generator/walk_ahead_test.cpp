// Areas walked ahead on other threads: the run writes what one thread alone would have written.
#include <climits>
#include <map>
#include <mutex>
#include <regex>
#include <set>
#include <thread>

#include "platform/threads.h"
#include "tests/generator/generator_test.h"

namespace {

class WalkAheadTest : public GeneratorTest {
 protected:
  // Areas of every kind, plain ones between them: some the run must log, warn of or leave out.
  WalkAheadTest() {
    Board board;
    const auto plain = [&board](int n) {
      BoardFileArea& area = board.fileAreas.emplace_back("Plain " + Decimal(n));
      area.group = n % 2 ? 'A' : 'B';
      for (int file = 0; file < 30; ++file) {
        area.files.push_back({"P" + Decimal(file) + ".ZIP",
                              1000 * file,
                              {2026, 3, file % 5 + 1},
                              file,
                              file % 7 ? "A file of the area " + Decimal(n) : ""});
      }
    };
    for (int n = 1; n <= 3; ++n) plain(n);
    board.fileAreas.push_back({"Pointers", {{"NEGATIVE"}, {"BEYOND"}, {"NODATE"}, {"FINE"}}});
    plain(5);
    board.fileAreas.push_back({"No store", {{"ONE"}}});
    board.fileAreas.push_back({"Guarded", {{"TWO"}}, 'A', 30'000});
    board.fileAreas.emplace_back();  // an unused slot
    plain(9);
    board.fileAreas.push_back({.name = "Disc", .files = {{"CD.ZIP"}}, .pathFlags = 0x01});
    board.fileAreas.push_back({"Offline", {{.name = "GONE.ZIP", .fileFlags = 0x01}, {"HERE"}}});
    for (int n = 12; n <= 38; ++n) plain(n);
    // Longer than a walk takes: a full area, and one of long entries.
    BoardFileArea& wordy = board.fileAreas.emplace_back("Wordy");
    std::string words;
    while (words.size() < 1900) words += "word ";
    for (int file = 0; file < 150; ++file) {
      wordy.files.push_back({.name = "W" + Decimal(file), .description = words});
    }
    BoardFileArea& big = board.fileAreas.emplace_back("Big");
    for (int file = 0; file < 2100; ++file) big.files.push_back({"B" + Decimal(file) + ".ZIP"});
    BuildBoard(board);

    Change<FileListHeaderRecord>(kAreaDir + "FLH00004.BBS", [](auto& files) {
      files[0].descOffset = -5;
      files[1].descOffset = 1'000'000;
      files[2].fileDate = 0;
    });
    Ignore(DeleteFile(kAreaDir + "FLT00006.BBS"));
    SetSwitches({WrapsDescriptions, WritesUndescribedList, WritesAreaStats, ListsOfflineFiles});
    Configure([](ConfigRecord& config) {
      config.groupLists[0].name.Set("GROUPB.LST");
      config.groupLists[0].letters.Set("B");
    });
  }

  struct Outcome {
    int errorlevel;
    std::string screen;
    Snapshot files;
  };

  // With `fault` set, which picks its operations by name; on one thread when `alone`.
  Outcome RunWith(const std::function<void()>& fault, bool alone) {
    seam.beforeFileOperation = [](FileOperation, std::string_view) { return DosError::None; };
    if (fault) fault();
    seam.countsOperations = alone;
    const int errorlevel = Generate();
    seam.beforeFileOperation = {};
    return {errorlevel, terminal.output, TakeSnapshot()};
  }
};

// The header file of the area where a run stopped, or of one past it, may already be written by a
// walker.
int LastAreaShown(const std::string& screen) {
  int last = 0;
  const std::regex area("■ Area +([0-9]+):");
  for (auto found = std::sregex_iterator(screen.begin(), screen.end(), area);
       found != std::sregex_iterator(); ++found) {
    last = std::stoi((*found)[1]);
  }
  return last;
}

bool IsHeaderFrom(const std::string& name, int area) {
  std::smatch found;
  static const std::regex header(".*/FL([0-9]{5})\\.ASC");
  return std::regex_match(name, found, header) && std::stoi(found[1]) >= area;
}

TEST_F(WalkAheadTest, WritesWhatOneThreadWritesAlsoWhenTheRunFails) {
  const struct {
    const char* what;
    std::function<void()> fault;
    int errorlevel;
  } cases[] = {
      {"no fault", {}, 0},
      {"a description store that cannot be read",
       [] { FailOn(FileOperation::Read, "FLT00030.BBS", DosError::DeviceIoError); }, 57},
      {"a full disk under a list",
       [] { FailOn(FileOperation::Write, "ALLFILES.LST", DosError::DiskFull); }, 61},
      {"a header file that cannot be made",
       [] { FailOn(FileOperation::Create, "FL00020.ASC", DosError::DiskFull); }, 0},
  };
  const Snapshot before = TakeSnapshot();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RestoreSnapshot(before);
    const Outcome alone = RunWith(c.fault, true);
    RestoreSnapshot(before);
    const Outcome walked = RunWith(c.fault, false);
    EXPECT_EQ(alone.errorlevel, c.errorlevel);
    EXPECT_EQ(walked.errorlevel, alone.errorlevel);
    EXPECT_EQ(walked.screen, alone.screen);
    const int last = alone.errorlevel == 0 ? INT_MAX : LastAreaShown(alone.screen);
    for (const Snapshot* one : {&alone.files, &walked.files}) {
      const Snapshot& other = one == &alone.files ? walked.files : alone.files;
      for (const auto& [name, bytes] : *one) {
        if (IsHeaderFrom(name, last)) continue;
        EXPECT_TRUE(other.contains(name) && other.at(name) == bytes) << name;
      }
    }
  }
}

// Which threads open the areas' files, where the machine has more than one: a plain area is walked
// ahead, one too long for a walk is walked by the run itself.
TEST_F(WalkAheadTest, WalksOnOtherThreadsAllButTheAreasTooLongForAWalk) {
  if (UsableThreads() < 2) GTEST_SKIP() << "one processor";
  std::mutex mutex;
  std::map<std::string, std::set<std::thread::id>> openers;
  seam.beforeFileOperation = [&](FileOperation operation, std::string_view path) {
    if (operation == FileOperation::Open) {
      const std::scoped_lock hold(mutex);
      openers[std::string(path.substr(path.find_last_of('\\') + 1))].insert(
          std::this_thread::get_id());
    }
    return DosError::None;
  };
  seam.countsOperations = false;
  ASSERT_EQ(Generate(), 0);
  const std::thread::id run = std::this_thread::get_id();
  EXPECT_FALSE(openers["FLH00020.BBS"].contains(run));
  EXPECT_FALSE(openers["FLT00020.BBS"].contains(run));
  for (const char* tooLong : {"FLT00039.BBS", "FLH00040.BBS", "FLT00040.BBS"}) {
    EXPECT_TRUE(openers[tooLong].contains(run)) << tooLong;
  }
  EXPECT_THAT(Logged(), testing::IsSupersetOf(Lines{
                            "■ WARNING: Bad pointer " + kAreaDir + "FLT00004.BBS",
                            "■ WARNING: Could not open " + kAreaDir + "FLT00006.BBS Error=53",
                        }));
  EXPECT_THAT(Read("ALLFILES.LST"), HasSubstr("B2099.ZIP"));
  EXPECT_THAT(Read("NODESC.LST"), HasSubstr("Area :   38, [Plain 38]"));
}

}  // namespace
