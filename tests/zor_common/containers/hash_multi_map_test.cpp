/*
 * Checks a reference-counted hash multi-map in which one entry holds a key and an array with its
 * values. The tests drive the map through its public operations and then compare the results with
 * its internals: the chain of entries that gives iteration order, the bucket array that serves
 * lookup, and the remembered entry that shortens repeated insertion under one key. Small helpers
 * turn arrays and whole maps into standard vectors, so that one comparison covers content and
 * order together. Counting hashes, counting allocators and a recording subclass show work that the
 * results alone would not reveal. The allocation counters and the hash counter are static and
 * outlive a test, so a test that reads them resets them first.
 */
#include "zor_common/containers/hash_multi_map.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "container_test_support.h"
#include "zor_common/memory/heap.h"
#include "zor_common/text/string.h"
#include "zor_common/text/wrapped_string.h"

namespace {

using zor::Allocator;
using zor::Array;
using zor::HashMultiMap;
using zor::String;
using zor::WrappedString;

// Counts every hash computed, so the tests can tell a remembered-entry hit from a lookup.
struct CountingHash {
  // Static because the map receives this functor as a type, not as an object, so a test has no
  // instance to ask. It also lets the const call operator count.
  static inline int s_calls = 0;
  uint32_t operator()(const int& p_key) const {
    ++s_calls;
    return static_cast<uint32_t>(p_key);
  }
};

// Opens the representation to the tests.
template <typename K, typename V, typename H = zor::Hash<K>>
class ProbeMultiMap : public zor::HashMultiMapBase<K, V, H, zor::EqualTo<K>> {
 public:
  // The using declarations below make these inherited members public in this class. They add no
  // state, so the probe behaves as its base does.
  typedef zor::HashMultiMapBase<K, V, H, zor::EqualTo<K>> Base;
  using Base::m_allocator;
  using Base::m_bucketCount;
  using Base::m_buckets;
  using Base::m_head;
  using Base::m_lastInsertedEntry;
  using Base::m_size;
  using Base::m_tail;
  typedef typename Base::HashMultiMapEntry Entry;

  // Lists the entries of one bucket in stored order. The index is not checked and the bucket array
  // is null while the map is empty, so call it only after an insertion and with an index below
  // m_bucketCount. The pointers refer to the map's own entries and end with them.
  std::vector<const Entry*> bucket(uint64_t p_index) const {
    std::vector<const Entry*> entries;
    for (auto position = m_buckets[p_index].beginConst(); position != m_buckets[p_index].endConst(); ++position) {
      entries.push_back(*position);
    }
    return entries;
  }
};

typedef ProbeMultiMap<int, int> IntMultiMap;
typedef ProbeMultiMap<String, String> NameMultiMap;

// Copies the values out, so the result stays valid when the array later grows or its key is
// removed. Null gives an empty vector, the same as an array without values; a test that must tell
// the two apart has to look at the pointer itself.
template <typename T>
std::vector<T> valuesOf(const Array<T>* p_values) {
  std::vector<T> values;
  if (p_values != nullptr) {
    for (size_t i = 0; i < p_values->getSize(); ++i) {
      values.push_back((*p_values)[i]);
    }
  }
  return values;
}

// Keys in iteration order, each with its values: {key, v1, v2, ...}.
template <typename M>
std::vector<std::vector<int>> contentOf(M& p_map) {
  // A row is a vector of int, so this helper suits maps with int keys and int values. A key whose
  // array is empty still gives a row, holding the key alone.
  std::vector<std::vector<int>> content;
  for (auto position = p_map.beginConst(); position != p_map.endConst(); ++position) {
    std::vector<int> row = {position->m_first};
    for (int value : valuesOf(&position->m_second)) {
      row.push_back(value);
    }
    content.push_back(row);
  }
  return content;
}

std::vector<std::string> texts(const Array<String>* p_values) {
  std::vector<std::string> result;
  for (const String& value : valuesOf(p_values)) {
    // Converting to std::string makes the comparisons work on the text. Comparing the getData()
    // pointers would compare addresses.
    result.push_back(value.getData());
  }
  return result;
}

typedef zor_container_test::CountingAllocator<1> CountingAllocator;

// ---- Adding values --------------------------------------------------------------------------

TEST(HashMultiMapInsertion, ValuesOfOneKeyStandInCallOrder) {
  NameMultiMap map;
  // 7 is neither of the two results, so the check for 0 proves that the call wrote the flag.
  unsigned char existed = 7;
  Array<String>* values = map.pushBack(String("k"), String("a"), &existed);
  EXPECT_EQ(existed, 0);
  // The same address must come back: the array is a member of the entry, and adding values may
  // move their storage but not the array object.
  EXPECT_EQ(map.pushBack(String("k"), String("b"), &existed), values);
  EXPECT_EQ(existed, 1);
  existed = 7;
  // Front and back choose the place of a new key in the chain, not the place of a value. Under a
  // present key, pushFront appends as pushBack does, which is why "c" ends up last.
  EXPECT_EQ(map.pushFront(String("k"), String("c"), &existed), values);
  EXPECT_EQ(existed, 1);
  EXPECT_EQ(map.getSize(), 1u);
  EXPECT_EQ(map.count(String("k")), 3u);
  EXPECT_EQ(texts(values), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(values, &map.m_head->m_second);
  // Equal values under one key stand side by side.
  map.pushBack(String("k"), String("a"), nullptr);
  EXPECT_EQ(texts(values), (std::vector<std::string>{"a", "b", "c", "a"}));
}

TEST(HashMultiMapInsertion, NewKeysEnterTheChainAtTheirEndOnly) {
  IntMultiMap map;
  map.pushBack(1, 10, nullptr);
  map.pushFront(2, 20, nullptr);
  EXPECT_EQ(contentOf(map), (std::vector<std::vector<int>>{{2, 20}, {1, 10}}));
  // A present key keeps its place whichever operation adds to it.
  map.pushFront(1, 11, nullptr);
  // Key 2 is at the front and stays there, although this is a pushBack. Only the new keys 3 and 4
  // extend the chain, one at each end.
  map.pushBack(2, 21, nullptr);
  map.pushBack(3, 30, nullptr);
  map.pushFront(4, 40, nullptr);
  EXPECT_EQ(contentOf(map), (std::vector<std::vector<int>>{{4, 40}, {2, 20, 21}, {1, 10, 11}, {3, 30}}));
  // The one-entry rule and the links.
  EXPECT_EQ(map.m_head->m_first, 4);
  EXPECT_EQ(map.m_tail->m_first, 3);
  EXPECT_EQ(map.m_head->m_prev, nullptr);
  EXPECT_EQ(map.m_tail->m_next, nullptr);
  // A single entry is held by m_head alone and m_tail is null. Code that wants the last entry must
  // therefore fall back to m_head when m_tail is null.
  IntMultiMap one;
  one.pushFront(5, 50, nullptr);
  EXPECT_EQ(one.m_tail, nullptr);
  one.pushFront(6, 60, nullptr);
  EXPECT_EQ(one.m_tail->m_first, 5) << "pushFront onto one entry makes the former entry m_tail";
}

TEST(HashMultiMapInsertion, BucketArrayGrowsWithDistinctKeysOnly) {
  // Distinct keys at which the bucket count doubles, and the count reached.
  const struct {
    // A limit of 0.7 keys per bucket fits every row. For 8 buckets it is 5.6, so the sixth key
    // doubles them; for 16 it is 11.2, so the twelfth does; for 32 it is 22.4 and for 64 it is
    // 44.8, which gives the rows with 23 and 45 keys.
    int keys;
    uint64_t buckets;
  } cases[] = {{1, 8}, {5, 8}, {6, 16}, {11, 16}, {12, 32}, {22, 32}, {23, 64}, {45, 128}};
  for (const auto& c : cases) {
    IntMultiMap map;
    for (int key = 0; key < c.keys; ++key) {
      map.pushBack(key, key, nullptr);
    }
    EXPECT_EQ(map.m_bucketCount, c.buckets) << c.keys << " keys";
    EXPECT_EQ(map.getSize(), static_cast<uint64_t>(c.keys));
  }
  IntMultiMap map;
  for (int key = 0; key < 5; ++key) {
    map.pushBack(key, key, nullptr);
  }
  // Key 0 gets rounds 0, 5, 10 and 15 on top of its first value, which makes the 5 values counted
  // below. The table then holds 25 values in 8 buckets, because the limit counts keys and not
  // values.
  for (int round = 0; round < 20; ++round) {
    map.pushBack(round % 5, round, nullptr);
  }
  EXPECT_EQ(map.m_bucketCount, 8u) << "values under present keys never grow the table";
  EXPECT_EQ(map.count(0), 5u);
}

TEST(HashMultiMapInsertion, GrowthRefilesByStoredHashInChainOrder) {
  IntMultiMap map;
  // 3, 11 and 19 share bucket 3 of 8; 19 and 3 share bucket 3 of 16, 11 goes to 11.
  const int keys[] = {19, 11, 3, 0, 1, 2};
  for (int key : keys) {
    map.pushBack(key, key, nullptr);
  }
  // The sixth key, 2, caused the doubling, so the five keys before it were filed again from 8
  // buckets into 16.
  ASSERT_EQ(map.m_bucketCount, 16u);
  std::vector<const IntMultiMap::Entry*> three = map.bucket(3);
  ASSERT_EQ(three.size(), 2u);
  // 19 comes before 3 because it was inserted first and stands earlier in the chain.
  EXPECT_EQ(three[0]->m_first, 19);
  EXPECT_EQ(three[1]->m_first, 3);
  ASSERT_EQ(map.bucket(11).size(), 1u);
  // The int hash is the key itself, which is what makes the bucket numbers in this test
  // predictable: 11 modulo 16 is 11.
  EXPECT_EQ(map.bucket(11)[0]->m_hash, 11u);
  for (int key : keys) {
    EXPECT_EQ(valuesOf(&map.find(key)->m_second), std::vector<int>{key});
  }
}

TEST(HashMultiMapInsertion, RunUnderOneKeySkipsTheHash) {
  ProbeMultiMap<int, int, CountingHash> map;
  CountingHash::s_calls = 0;
  map.pushBack(7, 1, nullptr);
  EXPECT_EQ(CountingHash::s_calls, 1);
  // The remembered entry is matched by key equality, not by the address of the argument.
  const int sameKey = 7;  // an equal key given as another object
  unsigned char existed = 0;
  map.pushBack(sameKey, 2, &existed);
  map.pushFront(7, 3, nullptr);
  EXPECT_EQ(CountingHash::s_calls, 1) << "the remembered entry is compared before anything is hashed";
  EXPECT_EQ(existed, 1);
  EXPECT_EQ(valuesOf(&map.m_head->m_second), (std::vector<int>{1, 2, 3}));

  // Another key moves the memory; coming back to 7 takes a lookup, then remembers it again.
  map.pushBack(8, 1, nullptr);
  EXPECT_EQ(map.m_lastInsertedEntry->m_first, 8);
  map.pushBack(7, 4, nullptr);
  // The memory follows the entry last added to, not just the last one created: key 7 already
  // existed and a lookup found it.
  EXPECT_EQ(map.m_lastInsertedEntry->m_first, 7);
  // Taken as a baseline, so the test does not depend on how many hashes the return to key 7
  // needed.
  const int calls = CountingHash::s_calls;
  map.pushBack(7, 5, nullptr);
  EXPECT_EQ(CountingHash::s_calls, calls);

  // Lookups neither read nor change the memory.
  map.find(8);
  map.count(8);
  EXPECT_EQ(map.m_lastInsertedEntry->m_first, 7);
}

// NaN is unequal to itself, so an entry under it could not be matched again. The refusal returns
// null, leaves the caller's flag as it was and comes before the bucket array is allocated. A
// caller must therefore be ready for a null array from either push operation.
TEST(HashMultiMapInsertion, NanKeysAreRefused) {
  ProbeMultiMap<double, int> map;
  unsigned char existed = 7;
  testing::internal::CaptureStdout();
  EXPECT_EQ(map.pushBack(std::numeric_limits<double>::quiet_NaN(), 1, &existed), nullptr);
  EXPECT_EQ(map.pushFront(std::numeric_limits<double>::quiet_NaN(), 1, nullptr), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "WARN : Unable to insert a NaN key into the hash multi-map, it could never be found again\n"
            "WARN : Unable to insert a NaN key into the hash multi-map, it could never be found again\n");
  EXPECT_EQ(existed, 7);
  EXPECT_TRUE(map.isEmpty());
  EXPECT_EQ(map.m_buckets, nullptr);
  // The zeros are one key.
  map.pushBack(0.0, 1, nullptr);
  // The two zeros compare equal although their bits differ, so -0.0 matches the remembered entry
  // and its value joins those of 0.0.
  map.pushBack(-0.0, 2, &existed);
  EXPECT_EQ(existed, 1);
  EXPECT_EQ(map.count(0.0), 2u);
}

// ---- Lookup and positions -------------------------------------------------------------------

TEST(HashMultiMapLookup, EmptyMapHasNoArraysAndEndPositions) {
  NameMultiMap map;
  EXPECT_TRUE(map.isEmpty());
  EXPECT_EQ(map.m_buckets, nullptr);
  EXPECT_EQ(map.m_bucketCount, 0u);
  EXPECT_EQ(map.m_lastInsertedEntry, nullptr);
  EXPECT_EQ(map.m_allocator, zor::getAllocator());
  EXPECT_EQ(map.front(), nullptr);
  EXPECT_EQ(map.back(), nullptr);
  EXPECT_EQ(map.frontConst(), nullptr);
  EXPECT_EQ(map.backConst(), nullptr);
  // A position in an empty map still names its container; only the two entry pointers are null.
  // Begin and end are then equal, so a loop over the map does not run.
  NameMultiMap::iterator begin = map.begin();
  EXPECT_TRUE(begin == map.end());
  EXPECT_EQ(begin.m_container, &map);
  EXPECT_EQ(begin.m_current, nullptr);
  EXPECT_EQ(begin.m_previous, nullptr);
  EXPECT_TRUE(map.find(String("a")) == map.end());
  EXPECT_TRUE(map.findConst(String("a")) == map.endConst());
  EXPECT_EQ(map.count(String("a")), 0u);
}

// A position consists of the container, the current entry and the previous one. The chain here is
// 1, 9, 2, while 1 and 9 also share bucket 1 of 8, so the test can tell a walk along the chain
// from a walk along a bucket.
TEST(HashMultiMapLookup, PositionsAreChainTriples) {
  IntMultiMap map;
  map.pushBack(1, 10, nullptr);
  EXPECT_EQ(map.front(), map.back()) << "one key: both ends are the same array";
  map.pushBack(9, 90, nullptr);  // shares bucket 1 with 1
  map.pushBack(9, 91, nullptr);
  map.pushBack(2, 20, nullptr);
  EXPECT_EQ(valuesOf(map.front()), std::vector<int>{10});
  EXPECT_EQ(valuesOf(map.backConst()), std::vector<int>{20});

  IntMultiMap::iterator found = map.find(9);
  EXPECT_EQ(found.m_container, &map);
  EXPECT_EQ(found.m_current->m_first, 9);
  // The previous entry is the chain neighbour, key 1, even though the position came from a lookup
  // and not from iteration.
  EXPECT_EQ(found.m_previous, map.m_head);
  EXPECT_EQ(valuesOf(&found->m_second), (std::vector<int>{90, 91}));
  ++found;
  EXPECT_EQ(found->m_first, 2) << "a found position walks on in chain order";
  ++found;
  EXPECT_TRUE(found == map.end());
  // The end position has no current entry, so its previous pointer is what allows stepping back
  // from the end to the last entry.
  EXPECT_EQ(found.m_previous, map.m_tail);
  --found;
  EXPECT_EQ(found->m_first, 2);
  // 17 modulo 8 is 1, so the lookup meets 1 and 9 in that bucket and must reject both by comparing
  // keys.
  EXPECT_TRUE(map.findConst(17) == map.endConst()) << "bucket 1 walked to its end";
  IntMultiMap::const_iterator fromMutable = map.begin();
  EXPECT_TRUE(fromMutable == map.beginConst());
}

// The views at offsets 0 and 5 have different addresses but the same text, so they must fall under
// one key. The view at offset 10 reads "list" and becomes the second key.
TEST(HashMultiMapLookup, ViewKeysFindTheirText) {
  const char* text = "item item list";
  HashMultiMap<WrappedString, int> children;
  children.pushBack(WrappedString(text, 4), 1, nullptr);
  children.pushBack(WrappedString(text + 5, 4), 2, nullptr);
  children.pushBack(WrappedString(text + 10, 4), 3, nullptr);
  EXPECT_EQ(children.getSize(), 2u);
  EXPECT_EQ(children.count(WrappedString("item", 4)), 2u);
  // This compares addresses, not text: the stored key still points into the caller's buffer. That
  // buffer must outlive the map.
  EXPECT_EQ(children.find(WrappedString("item", 4))->m_first.getData(), text) << "the first view is kept";
}

// ---- Removal --------------------------------------------------------------------------------

TEST(HashMultiMapRemoval, RemoveTakesTheKeyWithAllItsValues) {
  IntMultiMap map;
  map.pushBack(1, 10, nullptr);
  map.pushBack(1, 11, nullptr);
  map.pushBack(1, 12, nullptr);
  map.pushBack(2, 20, nullptr);
  EXPECT_EQ(map.remove(3), 0u);
  // The result counts values, not entries: one key goes and 3 is returned.
  EXPECT_EQ(map.remove(1), 3u);
  EXPECT_EQ(map.count(1), 0u);
  EXPECT_TRUE(map.find(1) == map.end());
  EXPECT_EQ(map.m_head->m_first, 2);
  EXPECT_EQ(map.m_tail, nullptr) << "two entries became one";
  EXPECT_EQ(map.remove(1), 0u);
  // Removing a key does not shrink the table while others remain.
  EXPECT_EQ(map.m_bucketCount, 8u);
  EXPECT_EQ(map.remove(2), 1u);
  EXPECT_EQ(map.m_buckets, nullptr) << "the last key gives the bucket array back";
  EXPECT_EQ(map.m_bucketCount, 0u);
  // At this point there is no bucket array at all, and removal must cope with that as it does with
  // an absent key.
  EXPECT_EQ(map.remove(2), 0u);
}

TEST(HashMultiMapRemoval, RemovingTheRememberedEntryForgetsIt) {
  // Key 2 is the entry last added to. If its pointer survived the removal, the next push would
  // compare its key with an entry that is gone.
  IntMultiMap map;
  map.pushBack(1, 10, nullptr);
  map.pushBack(2, 20, nullptr);
  EXPECT_EQ(map.remove(2), 1u);
  EXPECT_EQ(map.m_lastInsertedEntry, nullptr);
  unsigned char existed = 7;
  map.pushBack(2, 21, &existed);
  EXPECT_EQ(existed, 0) << "a new entry is made";
  EXPECT_EQ(contentOf(map), (std::vector<std::vector<int>>{{1, 10}, {2, 21}}));
  // Removing another key keeps the memory.
  map.pushBack(3, 30, nullptr);
  map.remove(1);
  EXPECT_EQ(map.m_lastInsertedEntry->m_first, 3);
}

TEST(HashMultiMapRemoval, KeyEmptiedThroughItsArrayStays) {
  IntMultiMap map;
  Array<int>* values = map.pushBack(1, 10, nullptr);
  map.pushBack(1, 11, nullptr);
  // The array belongs to the map but can be changed through the returned pointer, without the map
  // taking notice. The key then remains with a count of 0 and still adds to getSize().
  values->remove(0, 2, FALSE);
  EXPECT_EQ(map.count(1), 0u);
  EXPECT_FALSE(map.find(1) == map.end());
  EXPECT_EQ(map.getSize(), 1u);
  // The result is 0 although the key was present and is now gone, so 0 does not prove that a key
  // was absent.
  EXPECT_EQ(map.remove(1), 0u);
  EXPECT_TRUE(map.isEmpty());
}

TEST(HashMultiMapRemoval, PopsAndPositions) {
  IntMultiMap empty;
  testing::internal::CaptureStdout();
  empty.popFront();
  empty.popBack();
  // The removal functions take positions by non-const reference, so a named variable is needed; a
  // temporary from end() would not bind.
  IntMultiMap::iterator end = empty.end();
  empty.removeByPosition(end);
  empty.removeRange(end, end);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "removing nothing logs nothing";

  IntMultiMap map;
  for (int key = 1; key <= 4; ++key) {
    map.pushBack(key, key * 10, nullptr);
    map.pushBack(key, key * 10 + 1, nullptr);
  }
  // Each pop takes a whole key with both its values, not a single value.
  map.popFront();
  map.popBack();
  EXPECT_EQ(contentOf(map), (std::vector<std::vector<int>>{{2, 20, 21}, {3, 30, 31}}));
  IntMultiMap::iterator first = map.begin();
  const IntMultiMap::iterator kept = first;
  map.removeByPosition(first);
  // The position still refers to the removed entry. It may be compared, as here, but must not be
  // followed or advanced; fetch a new one instead.
  EXPECT_TRUE(first == kept) << "the position is not updated";
  IntMultiMap::iterator atEnd = map.end();
  map.removeByPosition(atEnd);
  EXPECT_EQ(contentOf(map), (std::vector<std::vector<int>>{{3, 30, 31}}));
}

TEST(HashMultiMapRemoval, RangesAreClosedAtBothEnds) {
  IntMultiMap map;
  for (int key = 1; key <= 5; ++key) {
    map.pushBack(key, key, nullptr);
    map.pushBack(key, -key, nullptr);
  }
  IntMultiMap::iterator second = map.find(2);
  // Equal positions remove one entry. A range that left out its last position would remove nothing
  // here.
  map.removeRange(second, second);
  EXPECT_EQ(contentOf(map), (std::vector<std::vector<int>>{{1, 1, -1}, {3, 3, -3}, {4, 4, -4}, {5, 5, -5}}));
  IntMultiMap::iterator from = map.find(3);
  IntMultiMap::iterator to = map.find(4);
  map.removeRange(from, to);
  EXPECT_EQ(contentOf(map), (std::vector<std::vector<int>>{{1, 1, -1}, {5, 5, -5}}));
  IntMultiMap::iterator begin = map.begin();
  IntMultiMap::iterator end = map.end();
  map.removeRange(begin, end);
  EXPECT_TRUE(map.isEmpty());
  EXPECT_EQ(map.m_buckets, nullptr);
}

TEST(HashMultiMapRemoval, RangeWhoseLastIsNeverMetStopsAtTheEnd) {
  IntMultiMap map;
  for (int key = 1; key <= 3; ++key) {
    map.pushBack(key, key, nullptr);
  }
  IntMultiMap::iterator first = map.find(2);
  IntMultiMap::iterator before = map.begin();
  testing::internal::CaptureStdout();
  // Key 1 lies before the start, so the walk takes 2 and then 3 and reaches the end without
  // meeting it. Positions given in the wrong order are not rejected beforehand: the entries are
  // gone by the time the warning appears.
  map.removeRange(first, before);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "WARN : The last position of the range was not met, removal stopped at the end of the hash multi-map\n");
  EXPECT_EQ(contentOf(map), (std::vector<std::vector<int>>{{1, 1}}));
}

// ---- Copy, swap, clear and allocators -------------------------------------------------------

TEST(HashMultiMapCopy, CopyRepeatsKeysAndValuesInOrder) {
  NameMultiMap source;
  source.pushBack(String("k1"), String("a"), nullptr);
  source.pushBack(String("k2"), String("c"), nullptr);
  // Adding to k1 last makes k1 the remembered entry of the source. The copy goes key by key, a, b,
  // then c, so the target remembers k2, its tail.
  source.pushBack(String("k1"), String("b"), nullptr);
  NameMultiMap target;
  target.pushBack(String("old"), String("x"), nullptr);
  target.copy(source);
  ASSERT_EQ(target.getSize(), 2u);
  EXPECT_EQ(std::string(target.m_head->m_first.getData()), "k1");
  EXPECT_EQ(texts(target.front()), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(texts(target.back()), (std::vector<std::string>{"c"}));
  EXPECT_EQ(target.count(String("old")), 0u);
  EXPECT_NE(target.front(), source.front()) << "the copy has arrays of its own";
  EXPECT_EQ(target.m_lastInsertedEntry, target.m_tail) << "filled through pushBack";

  // Copying starts by clearing the target, so without a check for the same object this would lose
  // all entries.
  target.copy(target);
  EXPECT_EQ(target.getSize(), 2u) << "a copy onto itself changes nothing";

  NameMultiMap empty;
  target.copy(empty);
  EXPECT_TRUE(target.isEmpty());
  EXPECT_EQ(target.m_buckets, nullptr);
  EXPECT_EQ(target.m_lastInsertedEntry, nullptr);

  HashMultiMap<int, int> original;
  original.pushBack(1, 2, nullptr);
  HashMultiMap<int, int> constructed(original);
  original.clear();
  EXPECT_EQ(constructed.count(1), 1u);
}

// The array copies the pointers, so both maps refer to the same two ints. These are local
// variables here, and neither map may free them.
TEST(HashMultiMapCopy, PointerValuesAreSharedNotDuplicated) {
  int a = 1;
  int b = 2;
  HashMultiMap<int, int*> source;
  source.pushBack(1, &a, nullptr);
  source.pushBack(1, &b, nullptr);
  HashMultiMap<int, int*> target;
  target.copy(source);
  EXPECT_EQ(valuesOf(target.front()), (std::vector<int*>{&a, &b}));
}

TEST(HashMultiMapCopy, SwapExchangesContentsMemoryAndAllocators) {
  IntMultiMap left;
  left.pushBack(1, 10, nullptr);
  left.pushBack(2, 20, nullptr);
  IntMultiMap right;
  right.setAllocatorUnsafe(CountingAllocator::get());
  right.pushBack(3, 30, nullptr);
  IntMultiMap::Entry* leftLast = left.m_lastInsertedEntry;
  IntMultiMap::Entry* rightLast = right.m_lastInsertedEntry;
  const unsigned int leftCount = left.getRefCount();
  // The extra reference makes the count of left differ from its starting value, so a swap that
  // exchanged counts would show. It is given back before left goes out of scope.
  left.addRef();
  left.swap(right);
  EXPECT_EQ(contentOf(left), (std::vector<std::vector<int>>{{3, 30}}));
  EXPECT_EQ(contentOf(right), (std::vector<std::vector<int>>{{1, 10}, {2, 20}}));
  // The entries are not copied: the same objects change owner, and the remembered pointers go with
  // them. The allocators must move too, since each block has to return to the one it came from.
  EXPECT_EQ(left.m_lastInsertedEntry, rightLast);
  EXPECT_EQ(right.m_lastInsertedEntry, leftLast);
  EXPECT_EQ(left.m_allocator, CountingAllocator::get());
  EXPECT_EQ(right.m_allocator, zor::getAllocator());
  EXPECT_EQ(left.getRefCount(), leftCount + 1) << "reference counts stay with their objects";
  left.release();
  // The remembered entry still works after the swap.
  left.pushBack(3, 31, nullptr);
  EXPECT_EQ(left.count(3), 2u);

  left.swap(left);
  EXPECT_EQ(contentOf(left), (std::vector<std::vector<int>>{{3, 30, 31}}));
  left.clear();
}

TEST(HashMultiMapCopy, EntriesAndBucketsUseTheMapsAllocatorValuesTheDefault) {
  CountingAllocator::s_allocations = 0;
  CountingAllocator::s_frees = 0;
  {
    IntMultiMap map;
    map.setAllocatorUnsafe(CountingAllocator::get());
    map.pushBack(1, 10, nullptr);
    // One bucket array, one slab for the entries; the values' storage comes from elsewhere.
    EXPECT_EQ(CountingAllocator::s_allocations, 2);
    // With the first value this makes 101, and the next power of two is 128. The growth on the way
    // does not touch the map's own allocator, so the count stays at 2.
    for (int value = 0; value < 100; ++value) {
      map.pushBack(1, value, nullptr);
    }
    EXPECT_EQ(CountingAllocator::s_allocations, 2);
    EXPECT_EQ(map.m_head->m_second.getAllocatedSize(), 128u) << "the array's default power-of-two model";
    map.clear();
    EXPECT_EQ(CountingAllocator::s_frees, 2);
    EXPECT_EQ(map.m_allocator, CountingAllocator::get()) << "clear keeps the allocator";
    map.pushBack(2, 20, nullptr);
  }
  // Checked outside the block, because the destructor must have run before the two counters can
  // agree.
  EXPECT_EQ(CountingAllocator::s_allocations, CountingAllocator::s_frees) << "the destructor gives everything back";
}

// Live counts: a growing array takes a new block and gives the old one back.
TEST(HashMultiMapCopy, AValueAllocatorTakesTheArraysOfNewEntriesOnly) {
  CountingAllocator::reset();
  {
    IntMultiMap map;
    map.pushBack(1, 10, nullptr);
    map.setValueAllocatorUnsafe(CountingAllocator::get());
    map.pushBack(1, 11, nullptr);
    EXPECT_EQ(CountingAllocator::s_allocations, 0) << "an array made before keeps its allocator";
    map.pushBack(2, 20, nullptr);
    map.pushBack(2, 21, nullptr);
    EXPECT_EQ(CountingAllocator::live(), 1) << "the new key's array";
    EXPECT_EQ(contentOf(map), (std::vector<std::vector<int>>{{1, 10, 11}, {2, 20, 21}}));

    // A copy takes the default for its arrays; a swap exchanges the value allocators too.
    IntMultiMap copied(map);
    EXPECT_EQ(CountingAllocator::live(), 1);
    IntMultiMap other;
    // Now other holds keys 1 and 2 with the counting value allocator, and map is empty with the
    // default one. Key 3 in map therefore adds nothing to the live count, key 4 in other raises it
    // to 2, and removing key 2 lowers it to 1.
    other.swap(map);
    map.pushBack(3, 30, nullptr);
    EXPECT_EQ(CountingAllocator::live(), 1);
    other.pushBack(4, 40, nullptr);
    EXPECT_EQ(CountingAllocator::live(), 2);
    other.remove(2);
    EXPECT_EQ(CountingAllocator::live(), 1) << "a removed key's array goes back to its allocator";
  }
  EXPECT_EQ(CountingAllocator::live(), 0) << "the destructor gives everything back";
}

TEST(HashMultiMapCopy, HeapMapGoesWithItsLastReference) {
  HashMultiMap<String, String>* map = new HashMultiMap<String, String>();
  map->pushBack(String("key with a text longer than the inline buffer of a string record, so it is on the heap"),
                String("value"), nullptr);
  // A new map starts with one reference belonging to its creator. The count goes to 2, back to 1,
  // and the last release destroys the map, so there is no delete and the pointer must not be used
  // afterwards.
  map->addRef();
  map->release();
  EXPECT_EQ(map->getSize(), 1u);
  map->release();  // LeakSanitizer checks that entries, texts and arrays went with it
}

// ---- Table of operations --------------------------------------------------------------------

class RecordingMultiMap : public HashMultiMap<int, int> {
 public:
  Array<int>* pushBack(const int& p_key, const int& p_value, unsigned char* p_existed) override {
    ++m_pushBacks;
    // The qualified name calls the base version directly. An unqualified call would come back to
    // this override and recurse without end; the same holds for the other overrides.
    return HashMultiMap<int, int>::pushBack(p_key, p_value, p_existed);
  }
  void clear() override {
    ++m_clears;
    HashMultiMap<int, int>::clear();
  }
  void removeByPosition(iterator& p_position) override {
    ++m_removeByPositions;
    HashMultiMap<int, int>::removeByPosition(p_position);
  }
  uint64_t remove(const int& p_key) override {
    ++m_removes;
    return HashMultiMap<int, int>::remove(p_key);
  }
  const_iterator findConst(const int& p_key) const override {
    ++m_findConsts;
    return HashMultiMap<int, int>::findConst(p_key);
  }

  int m_pushBacks = 0;
  int m_clears = 0;
  int m_removeByPositions = 0;
  int m_removes = 0;
  // Mutable because findConst is const and still has to count.
  mutable int m_findConsts = 0;
};

TEST(HashMultiMapTable, CompositesCallThePrimitivesThroughTheTable) {
  HashMultiMap<int, int> source;
  source.pushBack(1, 10, nullptr);
  source.pushBack(1, 11, nullptr);
  source.pushBack(2, 20, nullptr);
  RecordingMultiMap map;
  // Calling through the base type shows that the counters rise by virtual dispatch from inside the
  // base class, not because the test names the subclass.
  HashMultiMap<int, int>& asBase = map;
  asBase.copy(source);
  EXPECT_EQ(map.m_clears, 1);
  EXPECT_EQ(map.m_pushBacks, 3) << "one pushBack per value";
  EXPECT_EQ(asBase.count(1), 2u);
  EXPECT_EQ(map.m_findConsts, 1);
  asBase.popFront();
  asBase.popBack();
  EXPECT_EQ(map.m_removeByPositions, 2);
  // Each pop calls removeByPosition, which in turn calls remove, so overriding remove also reaches
  // both pops. The second pop works on a map with a single entry.
  EXPECT_EQ(map.m_removes, 2);
  EXPECT_TRUE(asBase.isEmpty());
}

}  // namespace
