// What the generator's tests share.
#pragma once

#include "generator/generator.h"
#include "lib/suite/language.h"
#include "lib/text/strings.h"
#include "platform/file_system.h"
#include "tests/support/board_test.h"

class GeneratorTest : public BoardTest {
 protected:
  GeneratorTest() { Write("ORVANTA.HDR", ""); }

  int Generate(const std::string& commandLine = "") {
    return Run(generator::RunGenerator, commandLine);
  }

  void SetSwitches(std::initializer_list<Switch> switches, bool on = true) {
    Configure([&](ConfigRecord& config) {
      for (Switch each : switches) each.Set(config, on);
    });
  }

  // Makes language lines all dots, so that a test sees the program's columns and not the texts.
  static void DotLanguageLines(int first, int last, int length) {
    File file = OpenOrFail("", kLanguageFile, Access::ReadWrite);
    LanguageLine line;
    line.text.Set(Repeat('.', length));
    for (int n = first; n <= last; ++n) WriteOrFail(file, n, line);
  }

  // Rewrites the records of a file.
  template <Record T>
  static void Change(const std::string& path, const std::function<void(std::vector<T>&)>& change) {
    std::vector<T> records = ReadRecords<T>(path);
    change(records);
    WriteBoardRecords(path, records);
  }

  // The lines of a log without the run headings and the times.
  static Lines Logged(std::string_view path = "ORVANTA.LOG") {
    Lines texts;
    for (const std::string& line : ReadLines(path)) {
      if (line.starts_with("* 09:05  ")) texts.push_back(line.substr(9));
    }
    return texts;
  }
};

inline const std::string kAreaDir = kBoardFileBase + "AREA1\\";
