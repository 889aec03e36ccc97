// The fixture of the maintenance program's tests.
#pragma once

#include "lib/text/numbers.h"
#include "lib/text/strings.h"
#include "misc/maintenance.h"
#include "platform/file_system.h"
#include "tests/support/board_test.h"

using testing::ElementsAreArray;
using testing::EndsWith;

class MiscTest : public BoardTest {
 protected:
  int Misc(const std::string& commandLine) { return Run(misc::RunMaintenance, commandLine); }

  // What the last run logged, without the times.
  static Lines Logged() {
    Lines texts;
    for (const std::string& line : ReadLines("ORVANTA.LOG")) {
      if (line.starts_with("-----")) texts.clear();
      if (line.starts_with("* ")) texts.push_back(line.substr(9));
    }
    return texts;
  }

  // With "~" for the escape character, to keep the expected lines readable.
  static Lines ReadAnsi(std::string_view path) {
    std::string bytes = Read(path);
    ReplaceChar(bytes, '\x1b', '~');
    return BufferToArray(bytes);
  }
};
