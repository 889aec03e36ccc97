// ORVANTA.LNG: the labels, help pages and messages, read by line number. Its source is in data/.
#pragma once

#include <string>
#include <string_view>

#include "lib/dos/checked_files.h"
#include "lib/dos/fields.h"
#include "lib/dos/records.h"

constexpr std::string_view kLanguageFile = "ORVANTA.LNG";
constexpr int kLanguageLines = 562;

struct LanguageLine {
  PaddedText<79> text;
  std::array<char, 2> lineEnd{'\r', '\n'};
};
static_assert(sizeof(LanguageLine) == 81);

// Failures are fatal reports, which spell the file's name as it is given here.
class LanguageFile {
 public:
  LanguageFile(std::string_view directory, CallSite open, std::string_view name = kLanguageFile)
      : file_(OpenOrFail(directory, name, Access::Read, open)) {}

  // Without trailing blanks.
  std::string Line(int n, CallSite read = {}) const { return Read(n, read).text.Text(); }

  // All 79 characters.
  std::string WholeLine(int n, CallSite read = {}) const {
    return std::string(Read(n, read).text.Whole());
  }

  // For a screen that can do without a line beyond the end; a file that cannot be read is still
  // a fatal report.
  std::string LineOrEmpty(int n, CallSite read = {}) const {
    LanguageLine line;
    return ReadOrEnd(file_, n, line, read) == ReadResult::Read ? line.text.Text() : "";
  }

 private:
  LanguageLine Read(int n, CallSite read) const { return ReadOrFail<LanguageLine>(file_, n, read); }

  File file_;
};
