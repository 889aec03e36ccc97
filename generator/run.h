// What the start-up prepares for the rest of a run.
#pragma once

#include "generator/debug_log.h"
#include "lib/suite/language.h"
#include "lib/suite/startup.h"
#include "lib/text/text_file.h"

namespace generator {

constexpr std::string_view kTitle = "Orvanta v1.00ß";

// How many areas a run with the word DEBUG looks at.
constexpr int kDebugAreaCount = 15;

struct CommandWords {
  bool noLists, noScreens, noHeaders, debug;
};

// The start-up replaces unusable values in `config`, which therefore is never written back.
struct Run : Suite {
  CommandWords words;
  int areaCount;
  Log log;
  LanguageFile language;
  DebugLog debug;
  std::string screensDir;
  std::string fileBasePath;
  File areas, areaPaths;
  Lines headerTextLines, areaFooterLines, headerTemplate;

  DateOrder Order() const { return DateOrderOf(config); }
  bool WantsScreen(Switch screen) const { return screen(config) && !words.noScreens; }

  std::string LoadLanguageLine(int n) const { return language.Line(n, kLanguageRead); }
  std::string WholeLanguageLine(int n) const { return language.WholeLine(n, kLanguageRead); }

  void DebugLanguageLine(int n) {
    if (debug.IsOn()) debug.WriteDebugLine(LoadLanguageLine(n));
  }

  static constexpr CallSite kLanguageRead{1395};
};

// Ends the program when the run cannot be made. Writes no file but the two logs.
Run StartRun(CommandWords words);

}  // namespace generator
