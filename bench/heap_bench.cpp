// The framework heap side by side with the C library it stands on, in one run: small blocks made
// and released, and a block grown a little at a time as a buffer that is appended to.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>

#include "bench_pairs.h"
#include "zor_common/memory/heap.h"

namespace {

const size_t GROWTH_STEP = 64;

void oursMallocFree(benchmark::State& p_state) {
  const size_t size = static_cast<size_t>(p_state.range(0));
  for (auto _ : p_state) {
    void* block = zor_malloc(size);
    benchmark::DoNotOptimize(block);
    zor_free(block);
  }
}

void stdMallocFree(benchmark::State& p_state) {
  const size_t size = static_cast<size_t>(p_state.range(0));
  for (auto _ : p_state) {
    void* block = malloc(size);
    benchmark::DoNotOptimize(block);
    free(block);
  }
}

// Small steps are where a heap that never grows in place copies the whole block every time.
void oursReallocGrowInSteps(benchmark::State& p_state) {
  const size_t limit = static_cast<size_t>(p_state.range(0));
  for (auto _ : p_state) {
    void* block = nullptr;
    for (size_t size = GROWTH_STEP; size <= limit; size += GROWTH_STEP) {
      block = zor_realloc(block, size);
      benchmark::DoNotOptimize(block);
    }
    zor_free(block);
  }
  p_state.SetItemsProcessed(p_state.iterations() * static_cast<int64_t>(limit / GROWTH_STEP));
}

void stdReallocGrowInSteps(benchmark::State& p_state) {
  const size_t limit = static_cast<size_t>(p_state.range(0));
  for (auto _ : p_state) {
    void* block = nullptr;
    for (size_t size = GROWTH_STEP; size <= limit; size += GROWTH_STEP) {
      void* grown = realloc(block, size);
      if (grown == nullptr) {
        free(block);
        p_state.SkipWithError("realloc failed");
        return;
      }
      block = grown;
      benchmark::DoNotOptimize(block);
    }
    free(block);
  }
  p_state.SetItemsProcessed(p_state.iterations() * static_cast<int64_t>(limit / GROWTH_STEP));
}

const zor_bench::BenchPair MALLOC_FREE("MallocFree", oursMallocFree, stdMallocFree,
                                       [](benchmark::internal::Benchmark* p_bench) {
                                         p_bench->Arg(8)->Arg(64)->Arg(4096);
                                       });
const zor_bench::BenchPair REALLOC_GROW_IN_STEPS("ReallocGrowBy64", oursReallocGrowInSteps, stdReallocGrowInSteps,
                                                 [](benchmark::internal::Benchmark* p_bench) {
                                                   p_bench->Arg(64 * 1024);
                                                 });

// Doubling, as the containers grow: few calls, each moving a block larger than the last.
void BM_ReallocDoubling(benchmark::State& p_state) {
  for (auto _ : p_state) {
    void* block = nullptr;
    for (size_t size = 16; size <= 65536; size *= 2) {
      block = zor_realloc(block, size);
    }
    benchmark::DoNotOptimize(block);
    zor_free(block);
  }
}
BENCHMARK(BM_ReallocDoubling);

}  // namespace
