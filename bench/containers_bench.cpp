#include <benchmark/benchmark.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "bench_pairs.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/sorted_map.h"

namespace {

const int64_t ONE_MILLION = 1000000;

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

// Distinct keys of the key type whose every bit is mixed: the low bits of a linear congruential
// sequence follow short cycles, which would walk the buckets of an identity hash in a regular
// order. A key that came twice would be refused by one map and counted by the other as work.
template <typename K>
std::vector<K> distinctKeys(int64_t p_count) {
  std::vector<K> keys;
  keys.reserve(static_cast<size_t>(p_count));
  std::unordered_map<K, bool> seen;
  for (uint64_t key : scatteredKeys(p_count * 2)) {
    key ^= key >> 31;
    key *= 0xBF58476D1CE4E5B9ull;
    key ^= key >> 29;
    const K narrowed = static_cast<K>(key);
    if (seen.emplace(narrowed, true).second) {
      keys.push_back(narrowed);
      if (static_cast<int64_t>(keys.size()) == p_count) {
        break;
      }
    }
  }
  return keys;
}

// ---- Array against std::vector -----------------------------------------------------------------

void oursArrayPushBack(benchmark::State& p_state) {
  const int count = static_cast<int>(p_state.range(0));
  for (auto _ : p_state) {
    zor::Array<int> array;
    for (int i = 0; i < count; ++i) {
      array.pushBack(i);
    }
    benchmark::DoNotOptimize(array.getData());
  }
  p_state.SetItemsProcessed(p_state.iterations() * p_state.range(0));
}

void stdArrayPushBack(benchmark::State& p_state) {
  const int count = static_cast<int>(p_state.range(0));
  for (auto _ : p_state) {
    std::vector<int> array;
    for (int i = 0; i < count; ++i) {
      array.push_back(i);
    }
    benchmark::DoNotOptimize(array.data());
  }
  p_state.SetItemsProcessed(p_state.iterations() * p_state.range(0));
}

// Fills, then empties from the back reading every value: the array gives its buffer back in
// halves on the way down, the vector keeps it.
void oursArrayPushPop(benchmark::State& p_state) {
  const int count = static_cast<int>(p_state.range(0));
  for (auto _ : p_state) {
    zor::Array<int> array;
    for (int i = 0; i < count; ++i) {
      array.pushBack(i);
    }
    int64_t sum = 0;
    for (int i = 0; i < count; ++i) {
      sum += array.popBack();
    }
    benchmark::DoNotOptimize(sum);
  }
  p_state.SetItemsProcessed(p_state.iterations() * p_state.range(0));
}

void stdArrayPushPop(benchmark::State& p_state) {
  const int count = static_cast<int>(p_state.range(0));
  for (auto _ : p_state) {
    std::vector<int> array;
    for (int i = 0; i < count; ++i) {
      array.push_back(i);
    }
    int64_t sum = 0;
    for (int i = 0; i < count; ++i) {
      sum += array.back();
      array.pop_back();
    }
    benchmark::DoNotOptimize(sum);
  }
  p_state.SetItemsProcessed(p_state.iterations() * p_state.range(0));
}

// At 100,000 ints both buffers stay in memory the process already holds; at a million both sides
// also pay the page faults of fresh memory.
const zor_bench::BenchPair ARRAY_PUSH_BACK("ArrayPushBack", oursArrayPushBack, stdArrayPushBack,
                                           [](benchmark::internal::Benchmark* p_bench) {
                                             p_bench->Arg(100000)->Arg(ONE_MILLION);
                                           });
const zor_bench::BenchPair ARRAY_PUSH_POP("ArrayPushPop", oursArrayPushPop, stdArrayPushPop,
                                          [](benchmark::internal::Benchmark* p_bench) { p_bench->Arg(ONE_MILLION); });

// ---- HashMap against std::unordered_map --------------------------------------------------------

void hashSizes(benchmark::internal::Benchmark* p_bench) { p_bench->Arg(1024)->Arg(1 << 16)->Arg(1 << 20); }

template <typename K>
void oursHashMapInsert(benchmark::State& p_state) {
  const std::vector<K> keys = distinctKeys<K>(p_state.range(0));
  for (auto _ : p_state) {
    zor::HashMap<K, K> map;
    for (K key : keys) {
      map.pushBack(key, key, nullptr);
    }
    benchmark::DoNotOptimize(map.getSize());
  }
  p_state.SetItemsProcessed(p_state.iterations() * p_state.range(0));
}

template <typename K>
void stdHashMapInsert(benchmark::State& p_state) {
  const std::vector<K> keys = distinctKeys<K>(p_state.range(0));
  for (auto _ : p_state) {
    std::unordered_map<K, K> map;
    for (K key : keys) {
      map.emplace(key, key);
    }
    benchmark::DoNotOptimize(map.size());
  }
  p_state.SetItemsProcessed(p_state.iterations() * p_state.range(0));
}

template <typename K>
void oursHashMapFind(benchmark::State& p_state) {
  const std::vector<K> keys = distinctKeys<K>(p_state.range(0));
  zor::HashMap<K, K> map;
  for (K key : keys) {
    map.pushBack(key, key, nullptr);
  }
  for (auto _ : p_state) {
    K sum = 0;
    for (K key : keys) {
      sum += map.find(key)->m_second;
    }
    benchmark::DoNotOptimize(sum);
  }
  p_state.SetItemsProcessed(p_state.iterations() * p_state.range(0));
}

template <typename K>
void stdHashMapFind(benchmark::State& p_state) {
  const std::vector<K> keys = distinctKeys<K>(p_state.range(0));
  std::unordered_map<K, K> map;
  for (K key : keys) {
    map.emplace(key, key);
  }
  for (auto _ : p_state) {
    K sum = 0;
    for (K key : keys) {
      sum += map.find(key)->second;
    }
    benchmark::DoNotOptimize(sum);
  }
  p_state.SetItemsProcessed(p_state.iterations() * p_state.range(0));
}

const zor_bench::BenchPair HASH_MAP_INSERT_INT("HashMapInsert<int>", oursHashMapInsert<int>, stdHashMapInsert<int>,
                                               hashSizes);
const zor_bench::BenchPair HASH_MAP_INSERT_U64("HashMapInsert<uint64>", oursHashMapInsert<uint64_t>,
                                               stdHashMapInsert<uint64_t>, hashSizes);
const zor_bench::BenchPair HASH_MAP_FIND_INT("HashMapFind<int>", oursHashMapFind<int>, stdHashMapFind<int>,
                                             hashSizes);
const zor_bench::BenchPair HASH_MAP_FIND_U64("HashMapFind<uint64>", oursHashMapFind<uint64_t>,
                                             stdHashMapFind<uint64_t>, hashSizes);

// ---- SortedMap on its own ----------------------------------------------------------------------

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

}  // namespace
