/*
 * Times commands, measures their memory and holds the figures against limits. Report prints and
 * remembers, and main turns what it remembered into the errorlevel once Benchmark has returned.
 */
#include "tools/bench/bench.h"

#include <chrono>
#include <cmath>
#include <cstdlib>

#include "lib/dos/checked_files.h"
#include "lib/suite/program.h"
#include "lib/text/numbers.h"
#include "lib/text/strings.h"
#include "lib/text/text_file.h"
#include "lib/ui/console.h"

namespace {

bool overLimit = false;

}  // namespace

double Seconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double BestSeconds(int runs, const std::function<void()>& work,
                   const std::function<void()>& prepare) {
  // Above any real time, so the first run always replaces it.
  double best = HUGE_VAL;
  for (int run = 0; run < runs; ++run) {
    if (prepare) prepare();
    best = std::min(best, Seconds(work));
  }
  return best;
}

void RunCommand(const std::string& command) {
  if (std::system(command.c_str()) == 0) return;
  PrintLine("Failed: " + command);
  EndProgram(DosError::Other);
}

double PeakMegabytes(const std::string& command) {
  // With -o the figure stays apart from the command's own error output. Give a simple command: in
  // a pipeline, only its first part would be measured.
  RunCommand("/usr/bin/time -f %M -o PEAK.TXT " + command + " >/dev/null");
  // %M counts in kilobytes: 16384 gives 16.
  return NumericValue(OrFail(LoadFile("PEAK.TXT"), {}, "", "PEAK.TXT")) / 1024;
}

void Report(std::string_view what, double figure, double limit, std::string_view unit) {
  // Stays set once a figure is over; one equal to its limit passes.
  overLimit |= figure > limit;
  PrintLine(Pad(what, 56) + FormatRealUsing(figure, "####.## ", Overflow::Widen) + Pad(unit, 6) +
            "limit" + RealText(limit) + (figure > limit ? "  OVER" : ""));
}

int main(int argc, char** argv) {
  const int errorlevel = ProgramMain(argc, argv, [](const std::string&) { Benchmark(); });
  // A program error goes first; otherwise a figure over its limit gives 1.
  return errorlevel != 0 ? errorlevel : overLimit;
}
