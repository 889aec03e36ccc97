// orvanta on half a million files, against a loop that only moves the same bytes.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <vector>

#include "lib/dos/checked_files.h"
#include "lib/text/text_file.h"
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

void Generate() { RunCommand("orvanta >/dev/null"); }

void GenerateOnTerminal() {
  RunCommand(
      "tmux -u -f /dev/null -S tmux.socket new-session -d -x 80 -y 25 "
      "'orvanta; tmux wait-for -S done' \\; wait-for done");
}

// The two take turns, so that whatever else the machine is doing hits both alike. The median of the
// pairs' ratios: one pair caught by a burst of other work moves it no further than one place.
double Ratio(const std::function<void()>& work, const std::function<void()>& yardstick,
             const std::function<void()>& prepare) {
  std::vector<double> ratios;
  for (int round = 0; round < 9; ++round) {
    const double seconds = BestSeconds(1, work, prepare);
    ratios.push_back(seconds / BestSeconds(1, yardstick, prepare));
  }
  std::ranges::nth_element(ratios, ratios.begin() + ratios.size() / 2);
  return ratios[ratios.size() / 2];
}

}  // namespace

void Benchmark() {
  constexpr double kMemoryLimit = 16;
  ConfigRecord config = DefaultConfig(kBoardProductDir);
  WrapsDescriptions.Set(config, true);
  WriteBoardConfig(config);

  LayOutFileBase(2000, 250);
  Report("Generator: peak memory, 2,000 areas of 250 files", PeakMegabytes("orvanta"), kMemoryLimit,
         "MB");
  const Traffic traffic = TrafficOfLastRun();
  const auto bareLoop = [&traffic] { BareLoop(traffic); };
  const auto removeOutputs = [&traffic] {
    for (const auto& [path, size] : traffic.outputs) fs::remove(path);
  };
  Report("Generator: a first run against the bare loop", Ratio(Generate, bareLoop, removeOutputs),
         1.5, "x");
  Report("Generator: a later run against the bare loop", Ratio(Generate, bareLoop, {}), 3, "x");
  Report("Generator: on a terminal against redirected",
         Ratio(GenerateOnTerminal, Generate, removeOutputs), 1.5, "x");

  LayOutFileBase(1, 100'000);
  Report("Generator: peak memory, one area of 100,000 files", PeakMegabytes("orvanta"),
         kMemoryLimit, "MB");
}
