/*
 * Turns separately registered benchmarks back into comparisons. BenchPair registers each half
 * under its own prefix, and static pair objects do so before main enters runBenchPairs. The
 * reporter handed to the library there receives the finished runs, strips the prefix and files
 * each time under the name the halves share. The ratios are printed from Finalize, once the
 * results have been collected.
 */
#include "bench_pairs.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

namespace zor_bench {

namespace {

const char* const OURS_PREFIX = "ours/";
const char* const STD_PREFIX = "std/";

// The time one iteration took, in nanoseconds, as the console shows it.
double nanosecondsOf(const benchmark::BenchmarkReporter::Run& p_run) {
  // The adjusted time is in the run's own unit and the multiplier is that unit's count per second:
  // 2.5 ms gives 2.5 * 1e9 / 1e3 = 2,500,000 ns.
  return p_run.GetAdjustedRealTime() * 1e9 / benchmark::GetTimeUnitMultiplier(p_run.time_unit);
}

// Shows the runs as the console does and keeps each half's time under the pair's name. With
// repetitions, the median stands for the pair; without, the single run does.
class PairReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& p_runs) override {
    ConsoleReporter::ReportRuns(p_runs);
    for (const Run& run : p_runs) {
      // A failed run records nothing, so its half keeps the -1 that Finalize reports as not run.
      if (run.error_occurred) {
        continue;
      }
      const bool isMedian = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type == Run::RT_Aggregate && !isMedian) {
        continue;
      }
      std::string name = run.run_name.str();
      Times* times = nullptr;
      if (name.rfind(OURS_PREFIX, 0) == 0) {
        // Indexing creates the entry on first sight, whichever half comes first:
        // "ours/cairo_frame" lands in "cairo_frame".
        times = &m_pairs[name.substr(strlen(OURS_PREFIX))];
        record(times->m_ours, times->m_oursIsMedian, isMedian, nanosecondsOf(run));
      } else if (name.rfind(STD_PREFIX, 0) == 0) {
        times = &m_pairs[name.substr(strlen(STD_PREFIX))];
        record(times->m_standard, times->m_standardIsMedian, isMedian, nanosecondsOf(run));
      }
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    if (m_pairs.empty()) {
      return;
    }
    printf("\nSide by side (time per iteration):\n");
    for (const auto& [name, times] : m_pairs) {
      if (times.m_ours < 0 || times.m_standard < 0) {
        printf("%s: one half did not run\n", name.c_str());
        continue;
      }
      printf("%s: ours %.1f ns, std %.1f ns, ratio %.2f\n", name.c_str(), times.m_ours, times.m_standard,
             times.m_standard > 0 ? times.m_ours / times.m_standard : 0.0);
    }
    fflush(stdout);
  }

 private:
  struct Times {
    double m_ours = -1;
    double m_standard = -1;
    bool m_oursIsMedian = false;
    bool m_standardIsMedian = false;
  };

  // A median replaces single runs and is never replaced by one; between equals the latest wins.
  static void record(double& p_time, bool& p_timeIsMedian, bool p_isMedian, double p_value) {
    if (p_timeIsMedian && !p_isMedian) {
      return;
    }
    p_time = p_value;
    p_timeIsMedian = p_isMedian;
  }

  // Ordered by name, so the summary reads the same on every run.
  std::map<std::string, Times> m_pairs;
};

}  // namespace

BenchPair::BenchPair(const std::string& p_name, BenchFunction p_ours, BenchFunction p_standard,
                     const std::function<void(benchmark::internal::Benchmark*)>& p_configure) {
  benchmark::internal::Benchmark* ours = benchmark::RegisterBenchmark((OURS_PREFIX + p_name).c_str(), p_ours);
  benchmark::internal::Benchmark* standard =
      benchmark::RegisterBenchmark((STD_PREFIX + p_name).c_str(), p_standard);
  if (p_configure) {
    p_configure(ours);
    p_configure(standard);
  }
}

int runBenchPairs(int p_argc, char** p_argv) {
  // Initialize removes the flags it knows from the arguments, so whatever remains is unrecognised.
  benchmark::Initialize(&p_argc, p_argv);
  if (benchmark::ReportUnrecognizedArguments(p_argc, p_argv)) {
    return 1;
  }
  PairReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace zor_bench

int main(int p_argc, char** p_argv) { return zor_bench::runBenchPairs(p_argc, p_argv); }
