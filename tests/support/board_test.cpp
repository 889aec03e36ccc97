/*
 * Gives each test a temporary folder that stands in for the DOS drives, and undoes all of it
 * afterwards. The constructor points the environment, the current directory and the file seam at
 * that folder, and the destructor puts them back. The fault runner builds on the snapshots: it
 * restores the files, arms the seam to hit one operation, runs the program and has the result
 * checked, moving the target on until a run is no longer hit.
 */
#include "tests/support/board_test.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "lib/text/strings.h"

namespace fs = std::filesystem;

namespace {

constexpr int kStoppedDead = 99;

}  // namespace

fs::path BuiltSuiteDir() {
  // Goes up from the folder of the running test program, so the current directory, which the
  // fixture changes, does not matter.
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "bin";
}

BoardTest::BoardTest() {
  std::string folder = fs::temp_directory_path() / "orvanta-test-XXXXXX";
  // mkdtemp writes the final name over the X's in place, so it needs a string that can be changed.
  root = fs::canonical(mkdtemp(folder.data()));
  // Drives set in the environment of whoever runs the tests must not be reachable from a test.
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    SetVariable(std::string("ORVANTA_DRIVE_") + letter, "");
  }
  fs::create_directories(Native("ORVANTA"));
  fs::create_directories(Native("EZY"));
  fs::current_path(Native("ORVANTA"));
  AddDrive('C');
  SetVariable("ORVANTA", kBoardProductDir);
  SetVariable("EZY", kBoardHostDir);
  seam = {.now = kTestTime};
  fs::copy_file(BuiltSuiteDir() / "ORVANTA.LNG", Native("ORVANTA/ORVANTA.LNG"));
  WriteBoardConfig(DefaultConfig(kBoardProductDir));
}

BoardTest::~BoardTest() {
  seam = {};
  for (const auto& [name, value] : earlierVariables_) SetVariable(name, value);
  // Leaves the folder before it is removed.
  fs::current_path(root.parent_path());
  fs::remove_all(root);
}

fs::path BoardTest::AddDrive(char letter) {
  const fs::path folder = root / std::string(1, std::tolower(letter));
  fs::create_directories(folder);
  SetVariable(std::string("ORVANTA_DRIVE_") + letter, folder);
  MountDrives();
  return folder;
}

void BoardTest::SetVariable(const std::string& name, const std::string& value) {
  const char* earlier = std::getenv(name.c_str());
  // emplace keeps the first value stored, so a variable set twice still goes back to what it was
  // before the test.
  earlierVariables_.emplace(name, earlier ? earlier : "");
  value.empty() ? unsetenv(name.c_str()) : setenv(name.c_str(), value.c_str(), 1);
}

void BoardTest::Configure(const std::function<void(ConfigRecord&)>& change) {
  ConfigRecord config = ReadConfig(kBoardProductDir);
  change(config);
  WriteBoardConfig(config);
}

std::string BoardTest::Read(std::string_view path) {
  const auto bytes = LoadFile(path);
  EXPECT_TRUE(bytes) << path << " cannot be read";
  return bytes ? *bytes : "";
}

Snapshot BoardTest::TakeSnapshot() const {
  Snapshot snapshot;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string name = entry.path().lexically_relative(root);
    std::ostringstream bytes;
    if (entry.is_regular_file()) bytes << std::ifstream(entry.path()).rdbuf();
    snapshot[entry.is_directory() ? name + '/' : name] = bytes.str();
  }
  return snapshot;
}

void BoardTest::RestoreSnapshot(const Snapshot& snapshot) const {
  const Snapshot present = TakeSnapshot();
  for (const auto& [name, bytes] : present) {
    // A folder takes its contents along; their own turn then finds nothing, which remove_all
    // accepts.
    if (!snapshot.contains(name)) fs::remove_all(root / name);
  }
  // The map is sorted, so "a/" comes before "a/b" and a folder exists before its files are
  // written.
  for (const auto& [name, bytes] : snapshot) {
    if (present.contains(name) && present.at(name) == bytes) continue;
    if (name.ends_with('/')) {
      fs::create_directories(root / name);
    } else {
      std::ofstream(root / name) << bytes;
    }
  }
}

int BoardTest::Run(const ProgramBody& body, const std::string& commandLine, Role role) {
  terminal.output.clear();
  return RunProgram(body, commandLine, role);
}

void BoardTest::FailOn(FileOperation operation, std::string_view pathEnd, DosError error) {
  // The hook outlives this call, so it holds its own copy of the path's end instead of the view.
  seam.beforeFileOperation = [=, end = UpperCase(pathEnd)](FileOperation done, auto path) {
    return done == operation && UpperCase(path).ends_with(end) ? error : DosError::None;
  };
}

void BoardTest::ForEachFault(const std::function<int()>& run,
                             const std::function<void(const Outcome&)>& check) {
  struct Fault {
    bool changes;  // which operations are counted: the ones that change files, or the others
    DosError error;
    bool alsoStop;
  };
  constexpr Fault kFaults[] = {
      {true, DosError::DeviceIoError, true},
      {false, DosError::DeviceIoError, false},
      {false, DosError::AccessDenied, false},
  };
  const Snapshot before = TakeSnapshot();
  const auto hitAt = [this, &before](const Fault& fault, int target,
                                     std::function<void(std::string)> onHit) {
    RestoreSnapshot(before);
    terminal.DropScript();
    seam.beforeFileOperation = [=, count = 0](FileOperation operation, auto path) mutable {
      // The order matters: operations of the other kind return before the count goes up. Later
      // ones pass too, as the count is then beyond the target.
      if (ChangesFiles(operation) != fault.changes || ++count != target) return DosError::None;
      onHit("operation " + Decimal(target) + ", on " + std::string(path));
      return fault.error;
    };
  };
  const auto checkWith = [this, &check](const Outcome& outcome) {
    SCOPED_TRACE((outcome.killed ? "stopped dead at " : "failing ") + outcome.where);
    seam.beforeFileOperation = {};
    terminal.DropScript();
    check(outcome);
  };

  for (const Fault& fault : kFaults) {
    const std::string kind = fault.changes ? "changing " : "reading ";
    // If a run does three such operations, targets 1 to 3 are hit and target 4 is not; `where`
    // then stays empty and ends the loop.
    for (int target = 1; !HasFailure(); ++target) {
      std::string where;
      // The hook refers to `where`, so it must be replaced before this round ends; checkWith does
      // that, or the last line after a break.
      hitAt(fault, target, [&](std::string hit) { where = kind + hit; });
      const int errorlevel = run();
      if (where.empty()) {
        EXPECT_GT(target, 1) << "the run did no " << kind << "file operation";
        break;
      }
      checkWith({false, errorlevel, where, fault.error});
      if (!fault.alsoStop) continue;

      // _exit runs no destructors, so the child ends in mid-operation and does not remove the
      // folder it shares with the parent.
      hitAt(fault, target, [](std::string) { _exit(kStoppedDead); });
      const pid_t child = fork();
      if (child == 0) {
        MountDrives();  // or it would take the reports on our watched folders
        run();
        // Reached only if the operation was not met again, which the parent sees as a wrong
        // status.
        _exit(0);
      }
      int status = 0;
      waitpid(child, &status, 0);
      EXPECT_EQ(WEXITSTATUS(status), kStoppedDead) << where;
      checkWith({true, 0, where, DosError::None});
    }
  }
  seam.beforeFileOperation = {};
}
