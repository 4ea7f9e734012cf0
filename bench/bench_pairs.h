// Side-by-side benchmarks: each operation is measured twice in the same run, once through the
// framework and once through the standard library doing the same work, and the program ends by
// printing one "name: ours X ns, std Y ns, ratio R" line per pair, so a comparison never mixes
// machines, loads or builds.
//
// A pair registers as "ours/<name>" and "std/<name>"; both halves get the same arguments, and the
// part of a run's name after the first component pairs them. A program that holds pairs links the
// zor_bench_pairs library, which brings its main.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace zor_bench {

typedef void (*BenchFunction)(benchmark::State& p_state);

// Registers the pair at static initialisation; p_configure (may be empty) sets arguments, units
// and time measurement, and is applied to both halves alike.
class BenchPair {
 public:
  BenchPair(const std::string& p_name, BenchFunction p_ours, BenchFunction p_standard,
            const std::function<void(benchmark::internal::Benchmark*)>& p_configure = {});
};

// Runs every registered benchmark with the usual command line, then prints the pairs' ratios.
int runBenchPairs(int p_argc, char** p_argv);

}  // namespace zor_bench
