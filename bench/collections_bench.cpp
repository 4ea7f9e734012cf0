// The object collections against the standard containers of shared pointers doing the same
// reference counting: each stored item takes one reference and gives it back when it leaves. And
// the plain hash map beneath them against the standard map and Abseil's flat map.
#include <absl/container/flat_hash_map.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "bench_pairs.h"
#include "zor_common/containers/hash_map.h"
#include "zor_core/collections/hash_map_of_objects.h"
#include "zor_core/collections/list_of_objects.h"
#include "zor_core/object/object.h"

namespace {

const int64_t ONE_MILLION = 1000000;

// Distinct keys with every bit mixed, the same for every run: consecutive keys would fill
// consecutive buckets of an identity hash and flatter both maps.
std::vector<int> distinctKeys(int64_t p_count) {
  std::vector<int> keys;
  keys.reserve(static_cast<size_t>(p_count));
  std::unordered_set<int> seen;
  uint64_t state = 0x9E3779B97F4A7C15ull;
  while (static_cast<int64_t>(keys.size()) < p_count) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    uint64_t key = state >> 16;
    key ^= key >> 31;
    key *= 0xBF58476D1CE4E5B9ull;
    key ^= key >> 29;
    if (seen.insert(static_cast<int>(key)).second) {
      keys.push_back(static_cast<int>(key));
    }
  }
  return keys;
}

// The item both sides store; ours counts through the object root, the standard side through the
// shared pointer's control block.
struct Payload {
  uint64_t m_value = 0;
};

void configure(benchmark::internal::Benchmark* p_benchmark) {
  p_benchmark->Arg(ONE_MILLION)->Unit(benchmark::kMillisecond);
}

// The containers under test, filled with the one item under every key or at every position.
zor::HashMapOfObjects<int>* oursHashMapOf(const std::vector<int>& p_keys, zor::Object* p_item) {
  zor::HashMapOfObjects<int>* map = new zor::HashMapOfObjects<int>();
  for (int key : p_keys) {
    map->pushBack(key, p_item, nullptr);
  }
  return map;
}

std::unordered_map<int, std::shared_ptr<Payload>> stdHashMapOf(const std::vector<int>& p_keys,
                                                               const std::shared_ptr<Payload>& p_item) {
  std::unordered_map<int, std::shared_ptr<Payload>> map;
  for (int key : p_keys) {
    map.emplace(key, p_item);
  }
  return map;
}

zor::ListOfObjects* oursListOf(int64_t p_count, zor::Object* p_item) {
  zor::ListOfObjects* list = new zor::ListOfObjects();
  for (int64_t i = 0; i < p_count; ++i) {
    list->pushBack(p_item);
  }
  return list;
}

std::vector<std::shared_ptr<Payload>> stdListOf(int64_t p_count, const std::shared_ptr<Payload>& p_item) {
  std::vector<std::shared_ptr<Payload>> list;
  for (int64_t i = 0; i < p_count; ++i) {
    list.push_back(p_item);
  }
  return list;
}

// ---- HashMapOfObjects<int> against std::unordered_map<int, std::shared_ptr<T>> -----------------

void oursHashMapInsert(benchmark::State& p_state) {
  const std::vector<int> keys = distinctKeys(p_state.range(0));
  zor::Object* item = new zor::Object();
  for (auto _ : p_state) {
    zor::HashMapOfObjects<int>* map = oursHashMapOf(keys, item);
    benchmark::DoNotOptimize(map->getSize());
    map->release();
  }
  item->release();
  p_state.SetItemsProcessed(p_state.iterations() * p_state.range(0));
}

void stdHashMapInsert(benchmark::State& p_state) {
  const std::vector<int> keys = distinctKeys(p_state.range(0));
  const std::shared_ptr<Payload> item = std::make_shared<Payload>();
  for (auto _ : p_state) {
    const std::unordered_map<int, std::shared_ptr<Payload>> map = stdHashMapOf(keys, item);
    benchmark::DoNotOptimize(map.size());
  }
  p_state.SetItemsProcessed(p_state.iterations() * p_state.range(0));
}

void oursHashMapFind(benchmark::State& p_state) {
  const std::vector<int> keys = distinctKeys(p_state.range(0));
  zor::Object* item = new zor::Object();
  zor::HashMapOfObjects<int>* map = oursHashMapOf(keys, item);
  for (auto _ : p_state) {
    for (int key : keys) {
      benchmark::DoNotOptimize(map->find(key)->m_second);
    }
  }
  map->release();
  item->release();
  p_state.SetItemsProcessed(p_state.iterations() * p_state.range(0));
}

void stdHashMapFind(benchmark::State& p_state) {
  const std::vector<int> keys = distinctKeys(p_state.range(0));
  const std::shared_ptr<Payload> item = std::make_shared<Payload>();
  const std::unordered_map<int, std::shared_ptr<Payload>> map = stdHashMapOf(keys, item);
  for (auto _ : p_state) {
    for (int key : keys) {
      benchmark::DoNotOptimize(map.find(key)->second.get());
    }
  }
  p_state.SetItemsProcessed(p_state.iterations() * p_state.range(0));
}

// Both walks read each item without taking a reference, as the collections hand items out.
void oursHashMapIterate(benchmark::State& p_state) {
  const std::vector<int> keys = distinctKeys(p_state.range(0));
  zor::Object* item = new zor::Object();
  zor::HashMapOfObjects<int>* map = oursHashMapOf(keys, item);
  for (auto _ : p_state) {
    uint64_t sum = 0;
    for (auto position = map->beginConst(); position != map->endConst(); ++position) {
      sum += static_cast<uint64_t>(position->m_first) + reinterpret_cast<uintptr_t>(position->m_second);
    }
    benchmark::DoNotOptimize(sum);
  }
  map->release();
  item->release();
  p_state.SetItemsProcessed(p_state.iterations() * p_state.range(0));
}

void stdHashMapIterate(benchmark::State& p_state) {
  const std::vector<int> keys = distinctKeys(p_state.range(0));
  const std::shared_ptr<Payload> item = std::make_shared<Payload>();
  const std::unordered_map<int, std::shared_ptr<Payload>> map = stdHashMapOf(keys, item);
  for (auto _ : p_state) {
    uint64_t sum = 0;
    for (const auto& entry : map) {
      sum += static_cast<uint64_t>(entry.first) + reinterpret_cast<uintptr_t>(entry.second.get());
    }
    benchmark::DoNotOptimize(sum);
  }
  p_state.SetItemsProcessed(p_state.iterations() * p_state.range(0));
}

const zor_bench::BenchPair HASH_MAP_INSERT("HashMapOfObjectsInsert<int>", oursHashMapInsert, stdHashMapInsert,
                                           configure);
const zor_bench::BenchPair HASH_MAP_FIND("HashMapOfObjectsFind<int>", oursHashMapFind, stdHashMapFind, configure);
const zor_bench::BenchPair HASH_MAP_ITERATE("HashMapOfObjectsIterate<int>", oursHashMapIterate, stdHashMapIterate,
                                            configure);

// ---- HashMap<int, int> against std::unordered_map<int, int> and absl::flat_hash_map<int, int> -----

// From a map that fits the first-level cache to one that misses at every level.
void hashMapSizes(benchmark::internal::Benchmark* p_benchmark) {
  p_benchmark->Arg(1000)->Arg(64000)->Arg(ONE_MILLION);
}

// A fill from empty and the map's end, as a parser's or a registry's map lives.
void oursIntMapInsert(benchmark::State& p_state) {
  const std::vector<int> keys = distinctKeys(p_state.range(0));
  for (auto _ : p_state) {
    zor::HashMap<int, int> map;
    for (int key : keys) {
      map.pushBack(key, key, nullptr);
    }
    benchmark::DoNotOptimize(map.getSize());
  }
  p_state.SetItemsProcessed(p_state.iterations() * p_state.range(0));
}

template <typename MAP>
void otherIntMapInsert(benchmark::State& p_state) {
  const std::vector<int> keys = distinctKeys(p_state.range(0));
  for (auto _ : p_state) {
    MAP map;
    for (int key : keys) {
      map.emplace(key, key);
    }
    benchmark::DoNotOptimize(map.size());
  }
  p_state.SetItemsProcessed(p_state.iterations() * p_state.range(0));
}

// The keys in a fixed-seed shuffled order: registries, attribute maps and caches are asked in an
// order of their own, not in the order they were filled, which the insertion order flatters
// (consecutive lookups then read neighbouring entries).
std::vector<int> shuffledKeys(int64_t p_count) {
  std::vector<int> keys = distinctKeys(p_count);
  uint64_t state = 0xD1B54A32D192ED03ull;
  for (size_t i = keys.size(); i > 1; --i) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    const size_t other = static_cast<size_t>((state >> 33) % i);
    const int kept = keys[i - 1];
    keys[i - 1] = keys[other];
    keys[other] = kept;
  }
  return keys;
}

// Every key found once, in the order of insertion or in the shuffled order.
template <bool SHUFFLED>
void oursIntMapFind(benchmark::State& p_state) {
  const std::vector<int> keys = distinctKeys(p_state.range(0));
  const std::vector<int> order = SHUFFLED ? shuffledKeys(p_state.range(0)) : keys;
  zor::HashMap<int, int> map;
  for (int key : keys) {
    map.pushBack(key, key, nullptr);
  }
  for (auto _ : p_state) {
    int sum = 0;
    for (int key : order) {
      sum += map.find(key)->m_second;
    }
    benchmark::DoNotOptimize(sum);
  }
  p_state.SetItemsProcessed(p_state.iterations() * p_state.range(0));
}

template <typename MAP, bool SHUFFLED>
void otherIntMapFind(benchmark::State& p_state) {
  const std::vector<int> keys = distinctKeys(p_state.range(0));
  const std::vector<int> order = SHUFFLED ? shuffledKeys(p_state.range(0)) : keys;
  MAP map;
  for (int key : keys) {
    map.emplace(key, key);
  }
  for (auto _ : p_state) {
    int sum = 0;
    for (int key : order) {
      sum += map.find(key)->second;
    }
    benchmark::DoNotOptimize(sum);
  }
  p_state.SetItemsProcessed(p_state.iterations() * p_state.range(0));
}

typedef std::unordered_map<int, int> StdIntMap;
typedef absl::flat_hash_map<int, int> FlatIntMap;

const zor_bench::BenchPair INT_MAP_INSERT("HashMapInsert<int,int>", oursIntMapInsert, otherIntMapInsert<StdIntMap>,
                                          hashMapSizes);
const zor_bench::BenchPair INT_MAP_FIND("HashMapFind<int,int>", oursIntMapFind<false>,
                                        otherIntMapFind<StdIntMap, false>, hashMapSizes);
// The "std" half of these three is Abseil's flat map; the last asks for the keys in the shuffled
// order.
const zor_bench::BenchPair INT_MAP_INSERT_FLAT("HashMapInsertFlat<int,int>", oursIntMapInsert,
                                               otherIntMapInsert<FlatIntMap>, hashMapSizes);
const zor_bench::BenchPair INT_MAP_FIND_FLAT("HashMapFindFlat<int,int>", oursIntMapFind<false>,
                                             otherIntMapFind<FlatIntMap, false>, hashMapSizes);
const zor_bench::BenchPair INT_MAP_FIND_FLAT_SHUFFLED("HashMapFindFlatShuffled<int,int>", oursIntMapFind<true>,
                                                      otherIntMapFind<FlatIntMap, true>, hashMapSizes);

// ---- ListOfObjects against std::vector<std::shared_ptr<T>> -------------------------------------

void oursListPushBack(benchmark::State& p_state) {
  const int64_t count = p_state.range(0);
  zor::Object* item = new zor::Object();
  for (auto _ : p_state) {
    zor::ListOfObjects* list = oursListOf(count, item);
    benchmark::DoNotOptimize(list->getSize());
    list->release();
  }
  item->release();
  p_state.SetItemsProcessed(p_state.iterations() * count);
}

void stdListPushBack(benchmark::State& p_state) {
  const int64_t count = p_state.range(0);
  const std::shared_ptr<Payload> item = std::make_shared<Payload>();
  for (auto _ : p_state) {
    const std::vector<std::shared_ptr<Payload>> list = stdListOf(count, item);
    benchmark::DoNotOptimize(list.size());
  }
  p_state.SetItemsProcessed(p_state.iterations() * count);
}

void oursListIterate(benchmark::State& p_state) {
  const int64_t count = p_state.range(0);
  zor::Object* item = new zor::Object();
  zor::ListOfObjects* list = oursListOf(count, item);
  for (auto _ : p_state) {
    uint64_t sum = 0;
    for (auto position = list->beginConst(); position != list->endConst(); ++position) {
      sum += reinterpret_cast<uintptr_t>(*position);
    }
    benchmark::DoNotOptimize(sum);
  }
  list->release();
  item->release();
  p_state.SetItemsProcessed(p_state.iterations() * count);
}

void stdListIterate(benchmark::State& p_state) {
  const int64_t count = p_state.range(0);
  const std::shared_ptr<Payload> item = std::make_shared<Payload>();
  const std::vector<std::shared_ptr<Payload>> list = stdListOf(count, item);
  for (auto _ : p_state) {
    uint64_t sum = 0;
    for (const std::shared_ptr<Payload>& entry : list) {
      sum += reinterpret_cast<uintptr_t>(entry.get());
    }
    benchmark::DoNotOptimize(sum);
  }
  p_state.SetItemsProcessed(p_state.iterations() * count);
}

const zor_bench::BenchPair LIST_PUSH_BACK("ListOfObjectsPushBack", oursListPushBack, stdListPushBack, configure);
const zor_bench::BenchPair LIST_ITERATE("ListOfObjectsIterate", oursListIterate, stdListIterate, configure);

}  // namespace
