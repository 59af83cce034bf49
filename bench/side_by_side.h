// A console reporter that also keeps each benchmark's time per iteration (the median when there
// are repetitions), so that a program can print ratios between benchmarks measured in one run.
#ifndef VISTREL_BENCH_SIDE_BY_SIDE_H
#define VISTREL_BENCH_SIDE_BY_SIDE_H

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

class SideBySideReporter : public benchmark::ConsoleReporter {
 public:
  SideBySideReporter()
      : benchmark::ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    benchmark::ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) {
        continue;
      }
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
      if (!median && !single) {
        continue;
      }
      std::string name = run.run_name.function_name;
      if (!run.run_name.args.empty()) {
        name += "/" + run.run_name.args;
      }
      seconds_[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
  }

  bool has(const std::string& name) const { return seconds_.count(name) != 0; }
  double seconds(const std::string& name) const { return seconds_.at(name); }

 private:
  std::map<std::string, double> seconds_;
};

// Prints "what  ratio  (target <= limit: met)". Callers print only ratios whose two benchmarks
// both ran, so that a --benchmark_filter run stays quiet about what it left out.
inline void printRatio(const char* what, double numerator, double denominator, double limit) {
  const double ratio = numerator / denominator;
  std::printf("%-64s %7.3f  (target <= %.2f: %s)\n", what, ratio, limit,
              ratio <= limit ? "met" : "NOT met");
}

// Prints the ratio of two benchmarks' times when both ran.
inline void printRatioOf(const SideBySideReporter& reporter, const char* what,
                         const std::string& numerator, const std::string& denominator,
                         double limit) {
  if (reporter.has(numerator) && reporter.has(denominator)) {
    printRatio(what, reporter.seconds(numerator), reporter.seconds(denominator), limit);
  }
}

// Prints the cost per item of `benchmark`/`large` over that of `benchmark`/`small` when both ran,
// where the argument is the number of items: a cost that grows no faster than the scene is 1.
inline void printGrowth(const SideBySideReporter& reporter, const char* what,
                        const std::string& benchmark, int small, int large) {
  const std::string a = benchmark + "/" + std::to_string(small);
  const std::string b = benchmark + "/" + std::to_string(large);
  if (reporter.has(a) && reporter.has(b)) {
    std::printf("%s: %.3f us at %d, %.3f us at %d\n", what, reporter.seconds(a) / small * 1e6,
                small, reporter.seconds(b) / large * 1e6, large);
    const std::string title =
        std::string(what) + ", " + std::to_string(large) + " over " + std::to_string(small);
    printRatio(title.c_str(), reporter.seconds(b) / large, reporter.seconds(a) / small, 1.2);
  }
}

// Google Benchmark's own arguments with defaults put first, so that flags the caller gives win:
// `repetitions` of each benchmark with only their aggregates reported, and the repetitions of
// different benchmarks interleaved in random order, so that a slow spell of the machine falls on
// both sides of a ratio alike.
inline std::vector<char*> sideBySideArguments(int argc, char** argv, int repetitions) {
  static std::vector<std::string> defaults;
  defaults = {"--benchmark_enable_random_interleaving=true",
              "--benchmark_repetitions=" + std::to_string(repetitions),
              "--benchmark_report_aggregates_only=true"};
  std::vector<char*> args(argv, argv + argc);
  for (std::size_t i = 0; i < defaults.size(); ++i) {
    args.insert(args.begin() + 1 + static_cast<std::ptrdiff_t>(i), &defaults[i][0]);
  }
  return args;
}

// Initializes Google Benchmark with those arguments; false, once it has named them, when some are
// left that it does not know.
inline bool initializeSideBySide(int argc, char** argv, int repetitions) {
  static std::vector<char*> args;
  args = sideBySideArguments(argc, argv, repetitions);
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  return !benchmark::ReportUnrecognizedArguments(count, args.data());
}

#endif
