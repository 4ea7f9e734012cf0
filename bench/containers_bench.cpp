#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/sorted_map.h"

namespace {

// The same scattered keys for every run of a size: insertion order matters to the tree's
// rotations, and sequential keys would flatter both maps.
std::vector<uint64_t> scatteredKeys(int64_t p_count) {
  std::vector<uint64_t> keys;
  keys.reserve(static_cast<size_t>(p_count));
  uint64_t state = 0x9E3779B97F4A7C15ull;
  for (int64_t i = 0; i < p_count; ++i) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    keys.push_back(state >> 16);
  }
  return keys;
}

void BM_SortedMapInsert(benchmark::State& p_state) {
  const std::vector<uint64_t> keys = scatteredKeys(p_state.range(0));
  for (auto _ : p_state) {
    zor::SortedMap<uint64_t, uint64_t> map;
    for (uint64_t key : keys) {
      map.insert(key, key);
    }
    benchmark::DoNotOptimize(map.getSize());
  }
  p_state.SetItemsProcessed(p_state.iterations() * p_state.range(0));
}
BENCHMARK(BM_SortedMapInsert)->RangeMultiplier(8)->Range(64, 1 << 18);

void BM_SortedMapFind(benchmark::State& p_state) {
  const std::vector<uint64_t> keys = scatteredKeys(p_state.range(0));
  zor::SortedMap<uint64_t, uint64_t> map;
  for (uint64_t key : keys) {
    map.insert(key, key);
  }
  for (auto _ : p_state) {
    uint64_t sum = 0;
    for (uint64_t key : keys) {
      sum += map.find(key);
    }
    benchmark::DoNotOptimize(sum);
  }
  p_state.SetItemsProcessed(p_state.iterations() * p_state.range(0));
}
BENCHMARK(BM_SortedMapFind)->RangeMultiplier(8)->Range(64, 1 << 18);

void BM_HashMapInsert(benchmark::State& p_state) {
  const std::vector<uint64_t> keys = scatteredKeys(p_state.range(0));
  for (auto _ : p_state) {
    zor::HashMap<uint64_t, uint64_t> map;
    for (uint64_t key : keys) {
      map.pushBack(key, key, nullptr);
    }
    benchmark::DoNotOptimize(map.getSize());
  }
  p_state.SetItemsProcessed(p_state.iterations() * p_state.range(0));
}
BENCHMARK(BM_HashMapInsert)->RangeMultiplier(8)->Range(64, 1 << 18);

void BM_HashMapFind(benchmark::State& p_state) {
  const std::vector<uint64_t> keys = scatteredKeys(p_state.range(0));
  zor::HashMap<uint64_t, uint64_t> map;
  for (uint64_t key : keys) {
    map.pushBack(key, key, nullptr);
  }
  for (auto _ : p_state) {
    uint64_t sum = 0;
    for (uint64_t key : keys) {
      sum += map.find(key)->m_second;
    }
    benchmark::DoNotOptimize(sum);
  }
  p_state.SetItemsProcessed(p_state.iterations() * p_state.range(0));
}
BENCHMARK(BM_HashMapFind)->RangeMultiplier(8)->Range(64, 1 << 18);

}  // namespace
