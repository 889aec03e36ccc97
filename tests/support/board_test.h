// The fixture of most tests: a drive C of its own with the suite's default configuration and
// language file in C:\ORVANTA, which is the current directory; a stopped clock; a scripted
// terminal.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <map>

#include "lib/dos/checked_files.h"
#include "lib/suite/program.h"
#include "lib/text/text_file.h"
#include "platform/file.h"
#include "platform/seam.h"
#include "tests/support/scripted_terminal.h"
#include "tools/board/board.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// A Thursday.
constexpr DateTime kTestTime{{2026, 3, 5}, {9, 5, 7}};

// Where the build put the suite's programs and language file.
std::filesystem::path BuiltSuiteDir();

// All the files under a folder, by their native paths relative to it. A folder's ends in "/".
using Snapshot = std::map<std::string, std::string>;

class BoardTest : public testing::Test {
 protected:
  BoardTest();
  ~BoardTest() override;

  // The native path of something on drive C, spelled as given: Native("ORVANTA/NEWS.TXT").
  std::filesystem::path Native(const std::string& path = "") const { return root / "c" / path; }

  // Makes a new folder a further drive.
  std::filesystem::path AddDrive(char letter);

  // An empty value unsets the variable. All is undone after the test.
  void SetVariable(const std::string& name, const std::string& value);

  void Configure(const std::function<void(ConfigRecord&)>& change);

  // These take DOS paths. Reading a file that is not there fails the test.
  static void Write(std::string_view path, std::string_view bytes) { WriteBoardFile(path, bytes); }
  static std::string Read(std::string_view path);
  static Lines ReadLines(std::string_view path) { return BufferToArray(Read(path)); }

  template <Record T>
  static std::vector<T> ReadRecords(std::string_view path) {
    const std::string bytes = Read(path);
    std::vector<T> records(bytes.size() / sizeof(T));
    bytes.copy(reinterpret_cast<char*>(records.data()), records.size() * sizeof(T));
    return records;
  }

  Snapshot TakeSnapshot() const;
  void RestoreSnapshot(const Snapshot& snapshot) const;

  // Runs a program's body in this process and gives its errorlevel. terminal.output starts afresh.
  int Run(const ProgramBody& body, const std::string& commandLine = "", Role role = Role::Batch);

  // Every operation of the kind on a path that ends so, whatever its case, fails from now on.
  static void FailOn(FileOperation operation, std::string_view pathEnd, DosError error);

  struct Outcome {
    bool killed;
    int errorlevel;     // unless killed
    std::string where;  // the operation that was hit
    DosError injected;  // what it failed with, unless killed
  };

  // Calls `run` with the first changing file operation failing with an I/O error, then with the
  // second, and so on until it gets through; then again, stopping it dead at each. Then it fails
  // each open, read, stat and directory read in turn, with an I/O error and with access denied;
  // a stop there would be one at the change before. The board is put back before every run, and
  // `check` is called after every run that was hit, with all operations working again.
  void ForEachFault(const std::function<int()>& run,
                    const std::function<void(const Outcome&)>& check);

  std::filesystem::path root;
  ScriptedTerminal terminal;

 private:
  std::map<std::string, std::string> earlierVariables_;
};
