// What the benchmarks share. scripts/bench starts each in an empty drive C, with ORVANTA and EZY
// set, the language file in place and the suite's programs on PATH.
#pragma once

#include <functional>
#include <string>
#include <string_view>

double Seconds(const std::function<void()>& work);

// The shortest of several runs; `prepare` runs before each and is not timed.
double BestSeconds(int runs, const std::function<void()>& work,
                   const std::function<void()>& prepare = {});

// Through the shell. A command that fails ends the benchmark.
void RunCommand(const std::string& command);

// The most memory that the command took at any one time, in megabytes. Its output is dropped.
double PeakMegabytes(const std::string& command);

// Prints a figure beside its limit. One that is over the limit fails the benchmark at its end.
void Report(std::string_view what, double figure, double limit, std::string_view unit);

// Each benchmark defines this.
void Benchmark();
