#include <benchmark/benchmark.h>

#include "zor_common/memory/heap.h"

namespace {

void BM_MallocFree(benchmark::State& p_state) {
  const size_t size = static_cast<size_t>(p_state.range(0));
  for (auto _ : p_state) {
    void* block = zor_malloc(size);
    benchmark::DoNotOptimize(block);
    zor_free(block);
  }
}
BENCHMARK(BM_MallocFree)->Arg(8)->Arg(64)->Arg(4096);

void BM_ReallocGrowth(benchmark::State& p_state) {
  for (auto _ : p_state) {
    void* block = nullptr;
    for (size_t size = 16; size <= 65536; size *= 2) {
      block = zor_realloc(block, size);
    }
    benchmark::DoNotOptimize(block);
    zor_free(block);
  }
}
BENCHMARK(BM_ReallocGrowth);

}  // namespace
