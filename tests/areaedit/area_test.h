// The fixture of the area editors' tests.
#pragma once

#include <cstring>
#include <random>

#include "areaedit/file_area_editor.h"
#include "areaedit/message_area_editor.h"
#include "lib/dos/paths.h"
#include "lib/text/strings.h"
#include "platform/file_system.h"
#include "tests/support/board_test.h"

inline const std::string kAreas = "C:\\EZY\\FILES.EZY", kPaths = "C:\\EZY\\FILEPATH.EZY",
                         kMessages = "C:\\EZY\\MESSAGES.EZY";

// The colours of the default configuration.
constexpr Attribute kFrame = 0x1E, kText = 0x17, kInput = 0x1B, kLabel = 0x1F;

constexpr int kClear = Alt('C');

class AreaTest : public BoardTest {
 protected:
  // Each gives the errorlevel, for the test to compare with the one it expects. Every step must
  // have run by the end, or the editor ended before the test saw what it meant to look at. Input
  // ends after the steps, which leaves the screen as it is.
  template <class... Steps>
  [[nodiscard]] int EditFileAreas(Steps... steps) {
    return WithEveryStepRun(TryFileAreas(steps...));
  }

  template <class... Steps>
  [[nodiscard]] int EditMessageAreas(Steps... steps) {
    return WithEveryStepRun(TryMessageAreas(steps...));
  }

  // For a fault loop, which may end the editor at any step, and which looks at the errorlevel.
  template <class... Steps>
  int TryFileAreas(Steps... steps) {
    return RunEditor([](auto&) { areaedit::FileAreaEditor(kBoardHostDir, kBoardProductDir); },
                     steps...);
  }

  template <class... Steps>
  int TryMessageAreas(Steps... steps) {
    return RunEditor(
        [](auto&) { areaedit::MessageAreaEditor(kBoardHostDir, kBoardProductDir, 65535); },
        steps...);
  }

  // Steps that look at the screen.
  auto Shows(int row, int column, std::string text, std::optional<Attribute> colours = {}) {
    return std::function([=, this] {
      EXPECT_EQ(terminal.TextAt(row, column, text.size()), text) << terminal.AllRows();
      EXPECT_EQ(terminal.AttributeAt(row, column),
                colours.value_or(terminal.AttributeAt(row, column)))
          << text;
    });
  }
  auto OnArea(int area) { return Shows(4, 66, Decimal(area) + "  "); }
  auto Bells(int count) {
    return std::function([=, this] { EXPECT_EQ(std::exchange(terminal.bells, 0), count); });
  }

  // Steps that press a key several times, and that go to an area.
  auto Times(int count, int key) { return std::vector<int>(count, key); }
  auto Goto(int area) {
    std::vector<int> keys{kAltF1};
    for (char digit : Decimal(area) + '\r') keys.push_back(digit);
    return keys;
  }

  template <Record T>
  void Change(const std::string& path, int n, const std::function<void(T&)>& change) {
    File file = std::move(*OpenFileRW(path));
    T record;
    Ignore(file.ReadAt(n, record));
    change(record);
    Ignore(file.WriteAt(n, record));
  }

  void FillWithNoise(const std::string& path) {
    std::string bytes = Read(path);
    for (char& byte : bytes) byte = noise();
    Write(path, bytes);
  }

  Snapshot SnapshotWithoutLog() const {
    Snapshot snapshot = TakeSnapshot();
    snapshot.erase("c/ORVANTA/ORVANTA.LOG");
    return snapshot;
  }

  std::mt19937 noise{7};

 private:
  template <class... Steps>
  int RunEditor(const ProgramBody& editor, Steps... steps) {
    terminal.DropScript();
    (Add(steps), ...);
    return Run(editor, "", Role::Interactive);
  }

  // A fatal report, or the end of input, before the last step fails the test.
  int WithEveryStepRun(int errorlevel) {
    EXPECT_TRUE(terminal.IsScriptDone()) << "steps left unrun, errorlevel " << errorlevel;
    return errorlevel;
  }

  void Add(auto step) { terminal.Feed(step); }
  void Add(std::vector<int> keys) {
    for (int key : keys) terminal.Feed(key);
  }
};
