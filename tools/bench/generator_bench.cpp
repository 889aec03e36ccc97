// orvanta on half a million files, against a loop that only moves the same bytes.
#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>
#include <vector>

#include "lib/dos/checked_files.h"
#include "lib/text/numbers.h"
#include "lib/text/text_file.h"
#include "lib/ui/console.h"
#include "tools/bench/bench.h"
#include "tools/board/sample.h"

namespace {

namespace fs = std::filesystem;

// Descriptions of about 100 characters; one file in ten is new.
void LayOutFileBase(int areas, int filesEach) {
  constexpr const char* kWords[] = {"a",    "the",    "for",      "with",    "disk",   "modem",
                                    "fast", "editor", "graphics", "utility", "version"};
  std::minstd_rand random(1);
  Board board;
  while (std::ssize(board.fileAreas) < areas) {
    BoardFileArea& area = board.fileAreas.emplace_back("Area " + Decimal(random() % 10'000));
    for (int n = 0; n < filesEach; ++n) {
      BoardFile& file = area.files.emplace_back("F" + Decimal(n) + ".ZIP", random() % 2'000'000,
                                                DaysAgo(random() % 300), random() % 300, "File");
      while (file.description.size() < 97) {
        file.description.append(" ").append(kWords[random() % std::size(kWords)]);
      }
    }
  }
  fs::remove_all("../EZY");
  BuildBoard(board);
}

// What a run reads of the file base, and the files it writes with their sizes.
struct Traffic {
  std::vector<fs::path> inputs;
  std::vector<std::pair<fs::path, size_t>> outputs;
};

Traffic TrafficOfLastRun() {
  Traffic traffic;
  for (const auto& entry : fs::recursive_directory_iterator("..")) {
    const std::string name = entry.path().filename(), type = entry.path().extension();
    if (name.starts_with("FLH") || name.starts_with("FLT")) traffic.inputs.push_back(entry);
    if (type == ".LST" || type == ".ASC" || type == ".ANS") {
      traffic.outputs.emplace_back(entry, entry.file_size());
    }
  }
  return traffic;
}

void BareLoop(const Traffic& traffic) {
  static char block[64 * 1024];
  for (const fs::path& path : traffic.inputs) {
    const int file = open(path.c_str(), O_RDONLY);
    while (read(file, block, sizeof block) == sizeof block) continue;
    close(file);
  }
  for (auto [path, left] : traffic.outputs) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    while (left > 0) {
      const ssize_t written = write(file, block, std::min(left, sizeof block));
      if (written <= 0) PrintErr(LastSystemError(), {}, "", path.string());
      left -= written;
    }
    close(file);
  }
}

// What a command took: from its start to its end, and of the processors, in user and system time.
struct Cost {
  double wall, processor;
};

double SecondsOf(const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; }

// Each in a process of its own, so that the system counts the processor time of each alike.
Cost CostOf(const std::function<void()>& inChild) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    inChild();
    _exit(0);
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) != child || status != 0) {
    PrintLine("A measured command failed");
    EndProgram(DosError::Other);
  }
  return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
          SecondsOf(usage.ru_utime) + SecondsOf(usage.ru_stime)};
}

void Generate() {
  const int output = open("/dev/null", O_WRONLY);
  dup2(output, STDOUT_FILENO);
  execlp("orvanta", "orvanta", nullptr);
  _exit(127);
}

void GenerateOnTerminal() {
  RunCommand(
      "tmux -u -f /dev/null -S tmux.socket new-session -d -x 80 -y 25 "
      "'orvanta; tmux wait-for -S done' \\; wait-for done");
}

// On the first of the processors that we may use, as on a small machine that runs the board.
class OneProcessor {
 public:
  OneProcessor() {
    sched_getaffinity(0, sizeof all_, &all_);
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
      if (!CPU_ISSET(cpu, &all_)) continue;
      CPU_SET(cpu, &one);
      break;
    }
    sched_setaffinity(0, sizeof one, &one);
  }
  ~OneProcessor() { sched_setaffinity(0, sizeof all_, &all_); }

 private:
  cpu_set_t all_;
};

struct Spread {
  double min, median, max;
  std::string times;  // what the two took, where they were timed
};

Spread SpreadOf(std::vector<double> ratios) {
  std::ranges::sort(ratios);
  return {ratios.front(), ratios[ratios.size() / 2], ratios.back()};
}

void ReportSpread(std::string_view what, const Spread& spread, double limit) {
  Report(what, spread.median, limit, "x");
  PrintLine("    min " + FormatRealUsing(spread.min, "#.##") + ", max " +
            FormatRealUsing(spread.max, "#.##") + " of the pairs" + spread.times);
}

// The two take turns, so that whatever else the machine is doing hits both alike. The median of the
// pairs' ratios: one pair caught by a burst of other work moves it no further than one place.
struct Ratios {
  std::vector<double> wall, processor;
  std::vector<double> ourWall, theirWall, ourProcessor, theirProcessor;  // in seconds
};

Ratios RatiosOf(const std::function<void()>& work, const std::function<void()>& yardstick,
                const std::function<void()>& prepare) {
  constexpr int kPairs = 11;
  Ratios ratios;
  for (int pair = 0; pair < kPairs; ++pair) {
    if (prepare) prepare();
    const Cost ours = CostOf(work);
    if (prepare) prepare();
    const Cost theirs = CostOf(yardstick);
    ratios.wall.push_back(ours.wall / theirs.wall);
    ratios.processor.push_back(ours.processor / theirs.processor);
    ratios.ourWall.push_back(ours.wall);
    ratios.theirWall.push_back(theirs.wall);
    ratios.ourProcessor.push_back(ours.processor);
    ratios.theirProcessor.push_back(theirs.processor);
  }
  return ratios;
}

double Ratio(const std::function<void()>& work, const std::function<void()>& yardstick,
             const std::function<void()>& prepare) {
  std::vector<double> ratios;
  for (int round = 0; round < 9; ++round) {
    const double seconds = BestSeconds(1, work, prepare);
    ratios.push_back(seconds / BestSeconds(1, yardstick, prepare));
  }
  return SpreadOf(ratios).median;
}

struct Limits {
  double oneProcessor, processorTime, wallTime;
};

// A first run, with no outputs there, on one processor and on all.
void MeasureFirstRuns(std::string_view board, const Limits& limits, bool onAll) {
  Report("Generator: peak memory, " + std::string(board), PeakMegabytes("orvanta"), 16, "MB");
  const Traffic traffic = TrafficOfLastRun();
  const auto bareLoop = [&traffic] { BareLoop(traffic); };
  const auto removeOutputs = [&traffic] {
    for (const auto& [path, size] : traffic.outputs) fs::remove(path);
  };
  const auto milliseconds = [](const std::vector<double>& seconds) {
    return FormatRealUsing(1000 * SpreadOf(seconds).median, "#####", Overflow::Widen);
  };
  const auto withTimes = [&](Spread spread, const std::vector<double>& ours,
                             const std::vector<double>& theirs) {
    spread.times = "; medians " + milliseconds(ours) + " and " + milliseconds(theirs) + " ms";
    return spread;
  };
  {
    const OneProcessor one;
    const Ratios alone = RatiosOf(Generate, bareLoop, removeOutputs);
    ReportSpread("Generator: on one processor, against the bare loop",
                 withTimes(SpreadOf(alone.wall), alone.ourWall, alone.theirWall),
                 limits.oneProcessor);
  }
  if (!onAll) return;
  const Ratios all = RatiosOf(Generate, bareLoop, removeOutputs);
  ReportSpread("Generator: processor time, against the bare loop's",
               withTimes(SpreadOf(all.processor), all.ourProcessor, all.theirProcessor),
               limits.processorTime);
  ReportSpread("Generator: wall time on all processors, against it",
               withTimes(SpreadOf(all.wall), all.ourWall, all.theirWall), limits.wallTime);
}

}  // namespace

void Benchmark() {
  ConfigRecord config = DefaultConfig(kBoardProductDir);
  WrapsDescriptions.Set(config, true);
  WriteBoardConfig(config);
  // Other work on the machine moves the wall times most, and the processor times a little.
  double load = 0;
  getloadavg(&load, 1);
  PrintLine("Each ratio is the median of pairs taken in turn. Processors: " +
            Decimal(std::thread::hardware_concurrency()) + ", load " +
            FormatRealUsing(load, "#.#", Overflow::Widen));

  LayOutFileBase(2000, 250);
  MeasureFirstRuns("2,000 areas of 250 files", {1.5, 1.6, 1.5}, true);
  const Traffic traffic = TrafficOfLastRun();
  const auto bareLoop = [&traffic] { BareLoop(traffic); };
  const auto removeOutputs = [&traffic] {
    for (const auto& [path, size] : traffic.outputs) fs::remove(path);
  };
  const auto generate = [] { RunCommand("orvanta >/dev/null"); };
  Report("Generator: a later run against the bare loop", Ratio(generate, bareLoop, {}), 3, "x");
  Report("Generator: on a terminal against redirected",
         Ratio(GenerateOnTerminal, generate, removeOutputs), 1.5, "x");

  LayOutFileBase(20, 25'000);
  MeasureFirstRuns("20 areas of 25,000 files", {2.0, 0, 0}, false);

  LayOutFileBase(1, 100'000);
  Report("Generator: peak memory, one area of 100,000 files", PeakMegabytes("orvanta"), 16, "MB");
}
