// Every file of a well-used board is damaged in turn, and all five programs run on the result.
// ORVANTA_DAMAGE_ROUNDS and ORVANTA_DAMAGE_SEED make a longer or a different run of it.
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <random>

#include "doorstat/doorstat.h"
#include "generator/generator.h"
#include "history/history.h"
#include "lib/suite/shared_files.h"
#include "lib/text/strings.h"
#include "misc/maintenance.h"
#include "platform/process.h"
#include "shell/shell.h"
#include "tests/support/board_test.h"
#include "tools/board/sample.h"

namespace {

enum class Damage { Removed, Emptied, CutShort, BytesChanged, AllRandom };

// GoogleTest calls this to print the parameter. The names are indexed by the enumerator's value,
// so they must stand in the order of Damage.
void PrintTo(Damage damage, std::ostream* name) {
  constexpr const char* kNames[] = {"Removed", "Emptied", "CutShort", "BytesChanged", "AllRandom"};
  *name << kNames[static_cast<int>(damage)];
}

// The sanitizers make a slow run, but not this slow: the alarm ends the test as a hang.
constexpr int kSecondsPerRun = 60;

constexpr int kShellKeys[] = {
    kEnter,    kEnter,    kEnter,    kEnter,     kDown,     kDown,      kDown,    kUp,
    kLeft,     kRight,    kPgUp,     kPgDn,      kHome,     kEnd,       kTab,     kShiftTab,
    kSpace,    kIns,      kDel,      kBackspace, kF1,       kF2,        kF3,      kF8,
    kF10,      kCtrlF10,  kAltF1,    kAltF2,     kAltF10,   Alt('C'),   Alt('E'), Alt('M'),
    Alt('P'),  Alt('R'),  Alt('S'),  Alt('U'),   kCtrlLeft, kCtrlRight, kCtrlEnd, kCtrlHome,
    kCtrlPgUp, kCtrlPgDn, Ctrl('N'), Ctrl('P'),  Ctrl('Y'), kEsc,       'Y',      'N',
    '0',       '1',       '9',       '.',        '\\',      '/'};

// Each as its menu's number and how often Down is pressed to reach it.
constexpr std::pair<int, int> kMenuItems[] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5},
                                              {0, 6}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4},
                                              {1, 5}, {1, 6}, {1, 7}, {2, 5}};

int64_t Setting(const char* name, int64_t otherwise) {
  return EnvironmentValue(name).empty() ? otherwise : WholeValue(EnvironmentValue(name));
}

// WithParamInterface adds the parameter to a class that is a fixture already. Only the TEST_P may
// call GetParam; the TEST_F below has no parameter.
class DamagedBoard : public BoardTest, public testing::WithParamInterface<Damage> {
 protected:
  DamagedBoard() {
    SetVariable("SHELL", "/bin/true");
    LayOutSampleBoard();
    Configure([](ConfigRecord& config) {
      for (Switch on : {UpgradesUsers, WritesDebugLog, WritesUndescribedList, WritesAreaStats}) {
        on.Set(config, true);
      }
      config.bannerFile.Set("BANNER.TXT");
    });
    Write("BANNER.TXT", "Welcome\r\n");
    Write(kNotifyListFile, "05\r\n3:640/200\r\n");
    WriteBoardRecords(kUpgradeRulesFile, std::vector{UpgradeRules{{{10, 20, 1000}}}});
    // These runs come before any snapshot is taken, so that files they write can be damaged as
    // well.
    EXPECT_EQ(Run(generator::RunGenerator), 0);
    EXPECT_EQ(Run(doorstat::RunDoorStats, "/A=Trade Winds"), 0);
    EXPECT_EQ(Run(misc::RunMaintenance, "/U=Alice"), 0);
    // Lies beside the folder of drive C; TearDown checks that it is unchanged and still alone
    // there.
    std::ofstream(root / "BESIDE.TXT") << "not on any drive";
  }

  // From 0 to limit - 1. The limit must not be 0, which is why Spoil turns empty bytes away before
  // it draws.
  int Below(size_t limit) { return random_() % limit; }

  // Takes the bytes by value, since the snapshot they come from must stay whole for later files.
  // CutShort keeps 0 to size - 1 bytes, so at least one is lost.
  void Spoil(const std::string& name, std::string bytes, Damage damage) {
    std::filesystem::remove(root / name);
    if (damage == Damage::Removed) return;
    if (damage == Damage::Emptied || bytes.empty())
      bytes.clear();
    else if (damage == Damage::CutShort)
      bytes.resize(Below(bytes.size()));
    else if (damage == Damage::AllRandom)
      std::ranges::generate(bytes, random_);
    else
      ChangeSomeBytes(bytes);
    std::ofstream(root / name) << bytes;
  }

  // Extreme values and the characters of paths find more than evenly spread bytes do.
  void ChangeSomeBytes(std::string& bytes) {
    // The length is given because the first character is a NUL, at which a view of the bare
    // literal would end.
    constexpr std::string_view kTelling("\0\xFF\x7F\x80\\.:/\r", 9);
    // A file of 200 bytes gets 1 to 11 changes, and even the smallest gets one.
    for (int count = 1 + Below(1 + bytes.size() / 20); count > 0; --count) {
      // One to four bytes, clipped at the end: from offset 198 of 200 at most two. The replacement
      // is as long, so the file keeps its size.
      const size_t at = Below(bytes.size()),
                   length = std::min<size_t>(1 + Below(4), bytes.size() - at);
      bytes.replace(at, length, length, Below(2) ? kTelling[Below(kTelling.size())] : random_());
    }
  }

  // A program may fail, but not silently: an errorlevel other than 0 needs some output with it.
  // Keys left over are dropped before the next run.
  void Survive(const ProgramBody& body, const std::string& commandLine, Role role = Role::Batch) {
    alarm(kSecondsPerRun);
    const int errorlevel = Run(body, commandLine, role);
    alarm(0);
    terminal.DropScript();
    ++runs_;
    EXPECT_TRUE(errorlevel == 0 || !terminal.output.empty()) << commandLine;
  }

  // The board is not restored between these runs, so each program also meets what the ones before
  // it made of the damage.
  void RunAllPrograms() {
    Survive(generator::RunGenerator, "");
    Survive(history::RunHistory, "");
    for (const char* words : {"/S", "/E", "/P1", "/A=New", "/R"})
      Survive(doorstat::RunDoorStats, words);
    for (const char* words :
         {"", "/STAT 3", "/POINT", "/AGE", "/DIRS DOOR LIST", "/PURGE", "/MSGD", "/FILD", "/UPEX",
          "/VIEW", "/U=A", "/TRIM 7", "/FBCL TEST", "/FBCL", "/CLEAN"}) {
      terminal.Feed("YYY");
      Survive(misc::RunMaintenance, words);
    }
    for (const auto& [menu, downs] : kMenuItems) RunShellItem(menu, downs, 40);
  }

  // All keys are queued before the shell starts. For menu 1 and 2 downs that is Right, Down, Down,
  // Enter, and then the random ones.
  void RunShellItem(int menu, int downs, int randomKeys) {
    while (menu-- > 0) terminal.Feed(kRight);
    while (downs-- > 0) terminal.Feed(kDown);
    terminal.Feed(kEnter);
    for (keys_ += randomKeys; randomKeys > 0; --randomKeys) {
      const int code = Below(8) ? kShellKeys[Below(std::size(kShellKeys))] : 1 + Below(255);
      terminal.Feed(Key{code, Below(5) == 0});
    }
    Survive(shell::RunShell, "", Role::Interactive);
  }

  // Maps each entry's name to its first line. A folder gives an empty line but is still listed, so
  // a stray one shows up too.
  Snapshot OutsideTheDrive() const {
    Snapshot outside;
    for (const auto& entry : std::filesystem::directory_iterator(root)) {
      if (entry.path().filename() == "c") continue;
      std::getline(std::ifstream(entry.path()), outside[entry.path().filename()]);
    }
    return outside;
  }

  void TearDown() override {
    EXPECT_EQ(OutsideTheDrive(), (Snapshot{{"BESIDE.TXT", "not on any drive"}}));
    std::cout << boards_ << " boards, " << runs_ << " runs, " << keys_ << " random keys\n";
  }

  const int rounds_ = Setting("ORVANTA_DAMAGE_ROUNDS", 1);
  // GoogleTest makes a new fixture for each test, so each starts from this seed, whichever tests
  // ran before it.
  std::mt19937 random_{static_cast<unsigned>(Setting("ORVANTA_DAMAGE_SEED", 1))};
  int64_t boards_ = 0, runs_ = 0, keys_ = 0;
};

// What the programs only write, or only move, cannot mislead them.
bool IsRead(const std::string& name) {
  // BESIDE is here because spoiling that file would itself fail the check in TearDown.
  for (const char* other : {"c/FILES/", "/SCREENS/", ".LST", ".BAK", ".DBG", ".TMP", "BESIDE"}) {
    if (Contains(name, other)) return false;
  }
  return !name.ends_with('/');
}

TEST_P(DamagedBoard, HarmsNoProgram) {
  const Snapshot whole = TakeSnapshot();
  for (int round = 0; round < rounds_; ++round) {
    for (const auto& [name, bytes] : whole) {
      if (!IsRead(name)) continue;
      SCOPED_TRACE(name);
      RestoreSnapshot(whole);
      Spoil(name, bytes, GetParam());
      ++boards_;
      RunAllPrograms();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EachFile, DamagedBoard,
                         testing::Values(Damage::Removed, Damage::Emptied, Damage::CutShort,
                                         Damage::BytesChanged, Damage::AllRandom));

// No file is damaged here. By default five rounds of 16 items with 400 keys make 32,000 keys. The
// board is restored once a round, so later items meet what earlier keys changed.
TEST_F(DamagedBoard, TheShellTakesLongRunsOfRandomKeys) {
  const Snapshot whole = TakeSnapshot();
  for (int round = 0; round < 5 * rounds_; ++round, ++boards_) {
    RestoreSnapshot(whole);
    for (const auto& [menu, downs] : kMenuItems) RunShellItem(menu, downs, 400);
  }
}

}  // namespace
