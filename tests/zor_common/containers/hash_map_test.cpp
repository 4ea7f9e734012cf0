/*
 * Checks the hash map's observable results together with its inner state: the doubly linked chain
 * that gives iteration order, the bucket array that serves lookups, and the slabs that hold
 * entries. ProbeMap opens that state, keysOf and namesOf flatten a chain for comparison, and
 * counting allocators show which blocks are taken and returned. Tracked keys and values record
 * destruction, so their fixture can demand that nothing stays alive. The tests run from lookup
 * through insertion, removal, storage reuse and copying to a subclass that counts virtual calls.
 */
#include "zor_common/containers/hash_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "container_test_support.h"
#include "zor_common/memory/heap.h"
#include "zor_common/text/string.h"
#include "zor_common/text/wrapped_string.h"

namespace {

using zor::Allocator;
using zor::GUID_t;
using zor::HashMap;
using zor::Pair;
using zor::String;
using zor::WrappedString;

// Opens the representation to the tests.
template <typename K, typename V>
class ProbeMap : public HashMap<K, V> {
 public:
  // The using declarations below republish inherited members under public access. ProbeMap adds no
  // data and overrides nothing, so a test through it runs the same map code as a plain HashMap.
  typedef HashMap<K, V> Base;
  using Base::m_allocator;
  using Base::m_bucketCount;
  using Base::m_buckets;
  using Base::m_head;
  using Base::m_size;
  using Base::m_tail;
  typedef typename Base::HashMapEntry Entry;

  // The entries of bucket p_index, front to back.
  std::vector<const Entry*> bucket(uint64_t p_index) const {
    // There is no range check: p_index must be below m_bucketCount. A map without entries has no
    // bucket array at all, so calling this on a new or emptied map would index a null pointer.
    std::vector<const Entry*> entries;
    for (auto position = m_buckets[p_index].beginConst(); position != m_buckets[p_index].endConst(); ++position) {
      // A bucket stores pointers to entries, not entries. Each entry therefore exists once and is
      // reached both from the chain and from its bucket, which is why tests may compare these
      // pointers and read m_hash through them.
      entries.push_back(*position);
    }
    return entries;
  }
};

typedef ProbeMap<String, unsigned int> NameMap;
// An int key hashes to its own value taken as unsigned, so a test can pick a bucket by arithmetic:
// with 8 buckets 1, 9 and 17 meet in bucket 1, and -1, as 4294967295, lands in bucket 7.
typedef ProbeMap<int, int> IntMap;

// Keys in iteration order, front to back.
std::vector<int> keysOf(IntMap& p_map) {
  std::vector<int> keys;
  for (IntMap::iterator position = p_map.begin(); position != p_map.end(); ++position) {
    keys.push_back(position->m_first);
  }
  return keys;
}

std::vector<std::string> namesOf(NameMap& p_map) {
  std::vector<std::string> names;
  for (auto position = p_map.begin(); position != p_map.end(); ++position) {
    names.push_back(position->m_first.getData());
  }
  return names;
}

// Appends keys 1 to p_count, each with ten times its key as value; other tests rely on that
// factor. The function returns void because a failing ASSERT leaves it by a plain return, which
// also means the calling test carries on after such a failure.
void fillInts(IntMap& p_map, int p_count) {
  for (int i = 1; i <= p_count; ++i) {
    ASSERT_TRUE(p_map.pushBack(i, i * 10, nullptr));
  }
}

using zor_container_test::CountingAllocator;

// Records the destruction order of keys and values and counts the live ones.
std::vector<std::string> g_events;
int g_liveKeys = 0;
int g_liveValues = 0;

// Declaring the copy constructor suppresses the implicit move constructor, so passing on a
// temporary is also a copy and is counted. Every constructor raises the live count and the
// destructor lowers it, which keeps the balance exact.
struct TrackedKey {
  explicit TrackedKey(int p_id) : m_id(p_id) { ++g_liveKeys; }
  TrackedKey(const TrackedKey& p_other) : m_id(p_other.m_id) { ++g_liveKeys; }
  ~TrackedKey() {
    --g_liveKeys;
    // The prefix tells keys from values in the shared event list: destroying key 2 logs "k2",
    // destroying value 20 logs "v20". Temporaries log as well, so tests clear the list just before
    // the step they measure.
    g_events.push_back("k" + std::to_string(m_id));
  }
  bool operator==(const TrackedKey& p_other) const { return m_id == p_other.m_id; }
  int m_id;
};

struct TrackedValue {
  TrackedValue() : m_id(0) { ++g_liveValues; }
  explicit TrackedValue(int p_id) : m_id(p_id) { ++g_liveValues; }
  TrackedValue(const TrackedValue& p_other) : m_id(p_other.m_id) { ++g_liveValues; }
  // Assignment leaves the live count alone, because no object begins or ends here; just the id
  // changes.
  TrackedValue& operator=(const TrackedValue& p_other) {
    m_id = p_other.m_id;
    return *this;
  }
  ~TrackedValue() {
    --g_liveValues;
    g_events.push_back("v" + std::to_string(m_id));
  }
  int m_id;
};

}  // namespace

// Keys 0 to 2 share one hash, so they share a bucket at every size.
template <>
struct zor::Hash<TrackedKey> {
  // Integer division gives 0 for ids 0, 1 and 2 and 1 for ids 3 to 5. Equal hashes put keys into
  // one bucket whatever the array size, so the map has to tell them apart by operator==.
  uint32_t operator()(const TrackedKey& p_key) const { return static_cast<uint32_t>(p_key.m_id / 3); }
};

namespace {

typedef ProbeMap<TrackedKey, TrackedValue> TrackedMap;

// Clears the shared records before each test and checks the balance after it. TearDown runs when
// the test body has returned and its local maps, keys and values are gone, so a count above zero
// means an object was never destroyed and one below zero means one was destroyed twice.
class HashMapLifetime : public testing::Test {
 protected:
  void SetUp() override {
    g_events.clear();
    g_liveKeys = 0;
    g_liveValues = 0;
  }
  void TearDown() override {
    EXPECT_EQ(g_liveKeys, 0);
    EXPECT_EQ(g_liveValues, 0);
  }
};

// ---- Lookup and iteration -------------------------------------------------------------------

TEST(HashMapLookup, NewMapIsEmptyAndOwnsNothing) {
  NameMap map;
  EXPECT_TRUE(map.isEmpty());
  EXPECT_EQ(map.getSize(), 0u);
  EXPECT_EQ(map.m_buckets, nullptr);
  EXPECT_EQ(map.m_bucketCount, 0u);
  EXPECT_EQ(map.m_allocator, zor::getAllocator());
  // A position consists of its map, the current entry and the entry before it. In an empty map
  // both entry pointers are null, which makes begin and end equal.
  NameMap::iterator begin = map.begin();
  EXPECT_TRUE(begin == map.end());
  EXPECT_EQ(begin.m_container, &map);
  EXPECT_EQ(begin.m_current, nullptr);
  EXPECT_EQ(begin.m_previous, nullptr);
  // With a bucket count of 0 there is no bucket to reduce a hash to, so lookups have to answer
  // with the end position, and count with 0, before any modulo is taken.
  EXPECT_TRUE(map.find(String("a")) == map.end());
  EXPECT_TRUE(map.findConst(String("a")) == map.endConst());
  EXPECT_EQ(map.count(String("a")), 0u);
  // The operand of decltype is not evaluated, so this checks the return type at compile time
  // without calling count.
  static_assert(std::is_unsigned_v<decltype(map.count(String()))>, "count is an unsigned 0 or 1");
}

TEST(HashMapLookup, EmptyAccessorsGiveADefaultThatCallersCannotChange) {
  NameMap map;
  EXPECT_EQ(map.front(), 0u);
  // front and back return a writable reference even when the map is empty. The writes of 7 and 8
  // must not show up in later calls, or one caller could change the default that another one
  // reads.
  map.front() = 7;
  map.back() = 8;
  EXPECT_EQ(map.front(), 0u);
  EXPECT_EQ(map.back(), 0u);
  EXPECT_EQ(map.frontConst(), 0u);
  EXPECT_EQ(map.backConst(), 0u);
  // Equal addresses from two calls show that the const accessor refers to one lasting object, so
  // the reference does not dangle after the call.
  EXPECT_EQ(&map.frontConst(), &map.frontConst());

  HashMap<int, String> byNumber;
  byNumber.front() = String("written");
  EXPECT_EQ(byNumber.front().getLength(), 0u);
  EXPECT_EQ(byNumber.backConst().getLength(), 0u);

  HashMap<WrappedString, WrappedString> views;
  EXPECT_EQ(views.frontConst().getData(), nullptr);
  EXPECT_EQ(views.back().getLength(), 0u);
}

TEST(HashMapLookup, OneEntryIsTheHeadAloneAndIteratesOnce) {
  NameMap map;
  ASSERT_TRUE(map.pushBack(String("only"), 4, nullptr));
  NameMap::Entry* entry = map.m_head;
  ASSERT_NE(entry, nullptr);
  // A lone entry is recorded in m_head while m_tail stays null. Code that wants the last entry
  // must therefore fall back to m_head, as back() has to do below to return 4.
  EXPECT_EQ(map.m_tail, nullptr);
  EXPECT_EQ(map.m_bucketCount, 8u);
  EXPECT_EQ(map.getSize(), 1u);
  EXPECT_FALSE(map.isEmpty());

  NameMap::iterator position = map.begin();
  EXPECT_EQ(position.m_current, entry);
  EXPECT_EQ(position.m_previous, nullptr);
  NameMap::iterator end = map.end();
  EXPECT_EQ(end.m_current, nullptr);
  // The end position remembers the last entry as its predecessor. That is what lets the decrement
  // further down step back from the end to the entry.
  EXPECT_EQ(end.m_previous, entry);
  EXPECT_EQ(map.front(), 4u);
  EXPECT_EQ(map.back(), 4u);
  EXPECT_EQ(&map.front(), &entry->m_second);
  ++position;
  EXPECT_TRUE(position == end);
  ++position;  // advancing the end changes nothing
  EXPECT_TRUE(position == end);
  --position;
  EXPECT_EQ(position.m_current, entry);
}

TEST(HashMapLookup, IterationFollowsInsertionOrderAcrossGrowth) {
  NameMap map;
  const char* first[] = {"b", "a", "c"};
  for (unsigned int i = 0; i < 3; ++i) {
    ASSERT_TRUE(map.pushBack(String(first[i]), i, nullptr));
  }
  EXPECT_EQ(namesOf(map), (std::vector<std::string>{"b", "a", "c"}));
  std::vector<std::string> expected = {"b", "a", "c"};
  for (unsigned int i = 0; i < 100; ++i) {
    std::string name = "key" + std::to_string(i);
    ASSERT_TRUE(map.pushBack(String(name.c_str()), 3 + i, nullptr));
    expected.push_back(name);
  }
  // The map now holds 103 entries. The count went to 256 buckets at the 90th insertion and would
  // double again at the 180th.
  EXPECT_EQ(map.m_bucketCount, 256u);
  EXPECT_EQ(namesOf(map), expected);
  for (size_t i = 0; i < expected.size(); ++i) {
    NameMap::iterator found = map.find(String(expected[i].c_str()));
    ASSERT_NE(found.m_current, nullptr) << expected[i];
    // The value equals the index in the expected list: the first three names got 0 to 2, and "key"
    // followed by i got 3 + i. One comparison thus checks both the lookup and the pairing of key
    // and value.
    EXPECT_EQ(found->m_second, i);
    EXPECT_EQ(map.count(String(expected[i].c_str())), 1u);
  }
  // Walking back from the end visits the same entries in reverse.
  std::vector<std::string> backwards;
  NameMap::iterator position = map.end();
  // The loop tests for the head before it steps, so it ends on the first entry and never
  // decrements past it.
  while (position.m_current != map.m_head) {
    --position;
    backwards.push_back(position->m_first.getData());
  }
  EXPECT_EQ(backwards, std::vector<std::string>(expected.rbegin(), expected.rend()));
}

// The two keys have different hashes yet meet in bucket 6, in the order they were inserted. Each
// entry keeps its full hash, not the reduced index, so it can be filed again for another array
// size. "aBc" checks that text is matched with regard to case.
TEST(HashMapLookup, KeysAreFiledByHashModuloBucketCount) {
  NameMap map;
  ASSERT_TRUE(map.pushBack(String("abc"), 1, nullptr));  // 999494 % 8 == 6
  ASSERT_TRUE(map.pushBack(String("ABC"), 2, nullptr));  // 669798 % 8 == 6
  std::vector<const NameMap::Entry*> bucket = map.bucket(6);
  ASSERT_EQ(bucket.size(), 2u);
  EXPECT_EQ(bucket[0]->m_hash, 999494u);
  EXPECT_EQ(bucket[1]->m_hash, 669798u);
  EXPECT_EQ(map.find(String("abc"))->m_second, 1u);
  EXPECT_EQ(map.find(String("ABC"))->m_second, 2u);
  EXPECT_TRUE(map.find(String("aBc")) == map.end());

  IntMap numbers;
  ASSERT_TRUE(numbers.pushBack(-1, 0, nullptr));  // 4294967295 % 8 == 7
  EXPECT_EQ(numbers.bucket(7).size(), 1u);
}

TEST(HashMapLookup, FoundPositionIsAChainPosition) {
  IntMap map;
  // 1 and 2 lie in different buckets; 9 shares bucket 1 with 1.
  ASSERT_TRUE(map.pushBack(1, 10, nullptr));
  ASSERT_TRUE(map.pushBack(2, 20, nullptr));
  ASSERT_TRUE(map.pushBack(9, 90, nullptr));
  IntMap::iterator found = map.find(2);
  EXPECT_EQ(found.m_current->m_first, 2);
  // The predecessor in a found position comes from the chain, not from the bucket. Key 9 shows the
  // difference below: its bucket neighbour is 1, but its m_previous is 2, the entry inserted just
  // before it.
  EXPECT_EQ(found.m_previous, map.m_head);
  ++found;
  EXPECT_EQ(found->m_first, 9);
  ++found;
  EXPECT_TRUE(found == map.end());
  IntMap::const_iterator constFound = map.findConst(9);
  EXPECT_EQ(constFound.m_previous->m_first, 2);
  EXPECT_TRUE(map.findConst(17) == map.endConst());  // bucket 1 walked to its end
}

// Equal hashes must not be taken for equal keys. The expected numbers fit a step of 101 per byte:
// 97 * 101 + 98 for "ab" and 96 * 101 + 199 for the other text both give 9895. The second sum
// needs byte 0xC7 to count as 199, not as a negative char.
TEST(HashMapLookup, KeysWithEqualHashesStayDistinct) {
  NameMap map;
  // "ab" and "`\xc7" both hash to 9895.
  ASSERT_EQ(zor::Hash<String>()(String("`\xc7")), 9895u);
  ASSERT_TRUE(map.pushBack(String("ab"), 1, nullptr));
  ASSERT_TRUE(map.pushBack(String("`\xc7"), 2, nullptr));
  EXPECT_EQ(map.getSize(), 2u);
  EXPECT_EQ(map.find(String("ab"))->m_second, 1u);
  EXPECT_EQ(map.find(String("`\xc7"))->m_second, 2u);
  EXPECT_EQ(map.bucket(9895 % 8).size(), 2u);
}

// Hashes each key to itself and counts the key comparisons.
struct IdentityHash {
  uint32_t operator()(const int& p_key) const { return static_cast<uint32_t>(p_key); }
};
// The counter is static because the map works with an equality object of its own, which the test
// does not hold. Tests reset it after filling the map, so that comparisons made by the insertions
// don't count.
struct CountedEquality {
  static inline int s_calls = 0;
  bool operator()(const int& p_left, const int& p_right) const {
    ++s_calls;
    return p_left == p_right;
  }
};

TEST(HashMapLookup, StoredHashesAreComparedBeforeTheKeys) {
  zor::HashMapBase<int, int, IdentityHash, CountedEquality> map;
  // One bucket of 8 holds 1, 9 and 17; 25 would join them.
  for (int key : {1, 9, 17}) {
    ASSERT_TRUE(map.pushBack(key, key * 10, nullptr));
  }
  CountedEquality::s_calls = 0;
  EXPECT_EQ(map.find(17)->m_second, 170);
  // The walk to 17 passes 1 and 9 in the same bucket, but their stored hashes differ from 17, so
  // operator== runs for the match alone. The failed search for 25 and its insertion add no call,
  // since no stored hash equals 25.
  EXPECT_EQ(CountedEquality::s_calls, 1);
  EXPECT_TRUE(map.find(25) == map.end());
  EXPECT_TRUE(map.pushBack(25, 250, nullptr));
  int* existing = nullptr;
  EXPECT_FALSE(map.pushBack(9, 0, &existing));
  EXPECT_EQ(*existing, 90);
  EXPECT_TRUE(map.remove(1));
  EXPECT_EQ(CountedEquality::s_calls, 3) << "the present 17 and 9, the removed 1";
  EXPECT_EQ(map.getSize(), 3u);
}

// Both halves of the pair must take part in hashing and equality. The second GUID differs from the
// first in a single bit and the third name in the case of one letter, and the last lookup combines
// two known halves that were never registered together.
TEST(HashMapLookup, RegistryKeysOfGuidAndName) {
  HashMap<Pair<GUID_t, String>, int> registry;
  GUID_t guid;
  guid.fromString("00112233-4455-6677-8899-aabbccddeeff");
  GUID_t other = guid;
  other.m_bytes[7] ^= 0x10;
  ASSERT_TRUE(registry.pushBack(Pair<GUID_t, String>(guid, String("Image")), 1, nullptr));
  ASSERT_TRUE(registry.pushBack(Pair<GUID_t, String>(other, String("Image")), 2, nullptr));
  ASSERT_TRUE(registry.pushBack(Pair<GUID_t, String>(guid, String("image")), 3, nullptr));
  EXPECT_EQ(registry.getSize(), 3u);
  EXPECT_EQ(registry.find(Pair<GUID_t, String>(guid, String("Image")))->m_second, 1);
  EXPECT_EQ(registry.find(Pair<GUID_t, String>(other, String("Image")))->m_second, 2);
  EXPECT_EQ(registry.find(Pair<GUID_t, String>(guid, String("image")))->m_second, 3);
  EXPECT_EQ(registry.count(Pair<GUID_t, String>(other, String("image"))), 0u);
}

TEST(HashMapLookup, ViewKeysFindTheirText) {
  const char* text = "name=value;other=thing";
  HashMap<WrappedString, WrappedString> attributes;
  ASSERT_TRUE(attributes.pushBack(WrappedString(text, 4), WrappedString(text + 5, 5), nullptr));
  ASSERT_TRUE(attributes.pushBack(WrappedString(text + 11, 5), WrappedString(text + 17, 5), nullptr));
  // The searched view points at a different literal from the stored key, so it is found by its
  // characters and length, not by address. The stored value is still the original view at offset
  // 17, which means the text has to outlive the map.
  auto found = attributes.find(WrappedString("other", 5));
  ASSERT_NE(found.m_current, nullptr);
  EXPECT_EQ(found->m_second.getData(), text + 17);
  EXPECT_EQ(attributes.count(WrappedString("nam", 3)), 0u);
}

// ---- Insertion and growth -------------------------------------------------------------------

TEST(HashMapInsertion, LinkingKeepsTheOneEntryRule) {
  NameMap map;
  ASSERT_TRUE(map.pushBack(String("a"), 1, nullptr));
  NameMap::Entry* a = map.m_head;
  ASSERT_TRUE(map.pushBack(String("b"), 2, nullptr));
  EXPECT_EQ(a->m_next, map.m_tail);
  EXPECT_EQ(map.m_tail->m_prev, a);

  NameMap front;
  ASSERT_TRUE(front.pushBack(String("old"), 1, nullptr));
  NameMap::Entry* old = front.m_head;
  ASSERT_TRUE(front.pushFront(String("new"), 2, nullptr));
  EXPECT_EQ(front.m_tail, old);
  EXPECT_EQ(front.m_head->m_next, old);
  EXPECT_EQ(old->m_prev, front.m_head);
  EXPECT_EQ(namesOf(front), (std::vector<std::string>{"new", "old"}));
  EXPECT_EQ(front.back(), 1u);
}

TEST(HashMapInsertion, BucketArrayDoublesAtSevenTenths) {
  // The insertion (counted from 1) at which the bucket count doubles, and the count after it.
  struct Step {
    int insertion;
    uint64_t buckets;
  };
  // The array doubles when the new entry would bring the load above 0.7. With 8 buckets five
  // entries fit (0.625) and the sixth (0.75) doubles it; with 512, 358 fit (0.699) and the 359th
  // (0.701) doubles it.
  const Step steps[] = {{1, 8}, {6, 16}, {12, 32}, {23, 64}, {45, 128}, {90, 256}, {180, 512}, {359, 1024}};
  IntMap map;
  uint64_t buckets = 0;
  size_t next = 0;
  for (int i = 1; i <= 400; ++i) {
    ASSERT_TRUE(map.pushBack(i, i, nullptr));
    if (next < std::size(steps) && steps[next].insertion == i) {
      buckets = steps[next].buckets;
      ++next;
    }
    ASSERT_EQ(map.m_bucketCount, buckets) << "after insertion " << i;
  }
  // Shows that the loop went through all eight steps. Without it, a step that was never reached
  // would go unnoticed.
  EXPECT_EQ(next, std::size(steps));
}

TEST(HashMapInsertion, GrowthRefilesInChainOrderAndKeepsAddresses) {
  IntMap map;
  // Keys 3 and 19 share bucket 3 in both 8 and 16 buckets; pushFront puts 19 first in the chain.
  ASSERT_TRUE(map.pushBack(3, 30, nullptr));
  ASSERT_TRUE(map.pushBack(1, 10, nullptr));
  ASSERT_TRUE(map.pushFront(19, 190, nullptr));
  ASSERT_TRUE(map.pushBack(2, 20, nullptr));
  ASSERT_TRUE(map.pushBack(4, 40, nullptr));
  // Callers may hold the address of a value across growth. Refiling may change only the bucket
  // lists, so the same address is expected after the array has doubled.
  int* value = &map.find(3)->m_second;
  EXPECT_EQ(map.bucket(3)[0]->m_first, 3);  // filed before 19
  ASSERT_EQ(map.m_bucketCount, 8u);
  ASSERT_TRUE(map.pushBack(35, 350, nullptr));  // sixth key: 16 buckets; 35 % 16 == 3
  EXPECT_EQ(map.m_bucketCount, 16u);
  std::vector<const IntMap::Entry*> bucket = map.bucket(3);
  ASSERT_EQ(bucket.size(), 3u);
  // Growth walks the chain, not the old buckets. Before it, bucket 3 held 3 and then 19 in order
  // of insertion; afterwards 19 comes first because pushFront put it ahead in the chain. Key 35
  // follows, as it is filed after the refill.
  EXPECT_EQ(bucket[0]->m_first, 19);
  EXPECT_EQ(bucket[1]->m_first, 3);
  EXPECT_EQ(bucket[2]->m_first, 35);
  EXPECT_EQ(keysOf(map), (std::vector<int>{19, 3, 1, 2, 4, 35}));
  EXPECT_EQ(value, &map.find(3)->m_second);
  EXPECT_EQ(*value, 30);
}

TEST(HashMapInsertion, GrowthMakesOnlyTheNewBucketArray) {
  typedef CountingAllocator<7> Counting;
  Counting::reset();
  {
    // The map lives in an inner block so that its destructor has run before the live count is
    // read. The allocator is set while the map still owns nothing, so every block is taken from
    // and returned to the same record.
    IntMap map;
    map.setAllocatorUnsafe(Counting::get());
    fillInts(map, 5);
    ASSERT_EQ(Counting::s_allocations, 3);  // the array, then two slabs of four entries
    ASSERT_TRUE(map.pushBack(6, 60, nullptr));
    ASSERT_EQ(map.m_bucketCount, 16u);
    EXPECT_EQ(Counting::s_allocations, 4) << "only the new array; the entry takes a slot of the second slab";
    EXPECT_EQ(Counting::s_frees, 1) << "only the old array";
    for (int key = 1; key <= 6; ++key) {
      const std::vector<const IntMap::Entry*> bucket = map.bucket(static_cast<uint64_t>(key));
      // Six keys below 16 have a bucket each in the larger array, so one entry per bucket shows
      // that the refill neither lost an entry nor filed one twice.
      ASSERT_EQ(bucket.size(), 1u) << key;
      EXPECT_EQ(bucket[0]->m_first, key);
    }
  }
  EXPECT_EQ(Counting::live(), 0);
}

TEST(HashMapInsertion, PresentKeyKeepsFirstRegistration) {
  NameMap map;
  for (unsigned int i = 0; i < 5; ++i) {
    ASSERT_TRUE(map.pushBack(String(std::to_string(i).c_str()), i, nullptr));
  }
  // existing is pointed at a sentinel before each call. A refused insertion must redirect it to
  // the value already stored, and a successful one must leave it as it was.
  unsigned int sentinel = 0;
  unsigned int* existing = &sentinel;
  // At the limit of 8 buckets, a present key neither adds nor grows.
  EXPECT_FALSE(map.pushBack(String("3"), 99, &existing));
  EXPECT_EQ(existing, &map.find(String("3"))->m_second);
  EXPECT_EQ(*existing, 3u);
  EXPECT_EQ(map.getSize(), 5u);
  EXPECT_EQ(map.m_bucketCount, 8u);

  existing = &sentinel;
  EXPECT_FALSE(map.pushFront(String("0"), 99, &existing));
  EXPECT_EQ(*existing, 0u);
  EXPECT_EQ(namesOf(map).front(), "0");
  NameMap::iterator begin = map.begin();
  existing = &sentinel;
  EXPECT_FALSE(map.insert(String("4"), begin, 0, 99, &existing));
  EXPECT_EQ(*existing, 4u);
  EXPECT_FALSE(map.pushBack(String("1"), 99, nullptr));

  existing = &sentinel;
  EXPECT_TRUE(map.pushBack(String("new"), 5, &existing));
  EXPECT_EQ(existing, &sentinel);
  // "new" is the sixth distinct key and doubles the array. The refused keys before it also arrived
  // with five entries present but left 8 buckets, so the duplicate check has to come before the
  // growth check.
  EXPECT_EQ(map.m_bucketCount, 16u);
}

TEST(HashMapInsertion, InsertPlacesRelativeToAPosition) {
  enum class At { BEGIN, MIDDLE, LAST, END };
  struct Case {
    const char* name;
    At at;
    unsigned char after;
    std::vector<int> order;
  };
  // An after of 0 places the new key in front of the position and 1 places it behind. The end
  // position has nothing behind it, so both values append there.
  const Case cases[] = {
      {"before first", At::BEGIN, 0, {9, 1, 2, 3}},
      {"behind first", At::BEGIN, 1, {1, 9, 2, 3}},
      {"before middle", At::MIDDLE, 0, {1, 9, 2, 3}},
      {"behind middle", At::MIDDLE, 1, {1, 2, 9, 3}},
      {"before last", At::LAST, 0, {1, 2, 9, 3}},
      {"behind last", At::LAST, 1, {1, 2, 3, 9}},
      {"before end", At::END, 0, {1, 2, 3, 9}},
      {"behind end", At::END, 1, {1, 2, 3, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IntMap map;
    fillInts(map, 3);
    IntMap::iterator position = c.at == At::BEGIN ? map.begin()
                                : c.at == At::MIDDLE ? map.find(2)
                                : c.at == At::LAST   ? map.find(3)
                                                     : map.end();
    const IntMap::iterator before = position;
    EXPECT_TRUE(map.insert(9, position, c.after, 90, nullptr));
    EXPECT_EQ(keysOf(map), c.order);
    EXPECT_TRUE(position == before);  // the position is not updated
    EXPECT_EQ(map.find(9)->m_second, 90);
    // Values are ten times their keys, 9 included, so the expected ends follow from the order.
    // This catches a head or tail left unchanged when the new entry lands at either end.
    EXPECT_EQ(map.back(), c.order.back() * 10);
    EXPECT_EQ(map.front(), c.order.front() * 10);
  }
}

TEST(HashMapInsertion, InsertIntoEmptyAndOneEntryMaps) {
  IntMap empty;
  IntMap::iterator begin = empty.begin();
  // In an empty map begin is also the end, so this insertion has to work as an append and create
  // the bucket array first.
  EXPECT_TRUE(empty.insert(5, begin, 0, 50, nullptr));
  EXPECT_EQ(empty.m_bucketCount, 8u);
  EXPECT_EQ(keysOf(empty), (std::vector<int>{5}));

  IntMap one;
  ASSERT_TRUE(one.pushBack(1, 10, nullptr));
  IntMap::iterator first = one.begin();
  ASSERT_TRUE(one.insert(2, first, 0, 20, nullptr));
  EXPECT_EQ(one.m_head->m_first, 2);
  EXPECT_EQ(one.m_tail->m_first, 1);
  EXPECT_EQ(keysOf(one), (std::vector<int>{2, 1}));
}

TEST(HashMapInsertion, StaleEndPositionIsRefusedWithAWarning) {
  IntMap map;
  fillInts(map, 2);
  IntMap::iterator staleEnd = map.end();
  ASSERT_TRUE(map.pushBack(3, 30, nullptr));
  testing::internal::CaptureStdout();
  // The saved end position still names entry 2 as its predecessor, but 3 has become the last
  // entry. With no current entry to insert at and a predecessor that is no longer the tail, the
  // insertion is refused and the chain stays unchanged.
  EXPECT_FALSE(map.insert(9, staleEnd, 0, 90, nullptr));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "WARN : Unable to insert at NULL entry of the hash map\n");
  EXPECT_EQ(keysOf(map), (std::vector<int>{1, 2, 3}));
}

TEST(HashMapInsertion, EmptiedMapStartsAgainAtEightBuckets) {
  IntMap map;
  fillInts(map, 12);
  ASSERT_EQ(map.m_bucketCount, 32u);
  map.clear();
  ASSERT_TRUE(map.pushBack(1, 1, nullptr));
  // The 32 buckets reached with 12 entries are not remembered: clear and the removal of the last
  // entry both drop the array, and the next insertion starts again from the smallest size.
  EXPECT_EQ(map.m_bucketCount, 8u);
  ASSERT_TRUE(map.remove(1));
  ASSERT_TRUE(map.pushFront(2, 2, nullptr));
  EXPECT_EQ(map.m_bucketCount, 8u);
}

TEST(HashMapInsertion, NanKeysAreRefusedAndZerosAreOneKey) {
  ProbeMap<double, int> map;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  testing::internal::CaptureStdout();
  EXPECT_FALSE(map.pushBack(nan, 1, nullptr));
  EXPECT_FALSE(map.pushFront(nan, 1, nullptr));
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "WARN : Unable to insert a NaN key into the hash map, it could never be found again\n"
            "WARN : Unable to insert a NaN key into the hash map, it could never be found again\n");
  // The refusal comes before any storage is made, so a map that has seen nothing but NaN keys
  // still has no bucket array.
  EXPECT_EQ(map.m_buckets, nullptr);

  // Far more buckets than 128, where the raw bytes of -0.0 would pick another bucket.
  ASSERT_TRUE(map.pushBack(0.0, 0, nullptr));
  for (int i = 1; i < 300; ++i) {
    ASSERT_TRUE(map.pushBack(i, i, nullptr));
  }
  ASSERT_EQ(map.m_bucketCount, 512u);
  // 0.0 and -0.0 compare equal but differ in their sign bit. Their hashes must agree too, or a
  // lookup would go to the wrong bucket and the same key could be stored twice.
  EXPECT_EQ(map.find(-0.0)->m_second, 0);
  EXPECT_FALSE(map.pushBack(-0.0, 5, nullptr));
  EXPECT_TRUE(map.find(nan) == map.end());
  testing::internal::CaptureStdout();
  auto position = map.begin();
  EXPECT_FALSE(map.insert(nan, position, 0, 1, nullptr));
  EXPECT_FALSE(map.remove(nan));
  EXPECT_NE(testing::internal::GetCapturedStdout().find("NaN key"), std::string::npos);
  EXPECT_EQ(map.getSize(), 300u);
}

// ---- Removal --------------------------------------------------------------------------------

TEST(HashMapRemoval, RemoveByKey) {
  IntMap map;
  EXPECT_FALSE(map.remove(1));
  // Removing from a map without entries must not create the bucket array just to search it.
  EXPECT_EQ(map.m_buckets, nullptr);

  fillInts(map, 3);
  EXPECT_FALSE(map.remove(4));
  EXPECT_EQ(keysOf(map), (std::vector<int>{1, 2, 3}));
  IntMap::Entry* first = map.m_head;
  IntMap::Entry* last = map.m_tail;
  EXPECT_TRUE(map.remove(2));
  EXPECT_EQ(map.getSize(), 2u);
  EXPECT_EQ(first->m_next, last);
  EXPECT_EQ(last->m_prev, first);
  EXPECT_EQ(map.m_head, first);
  EXPECT_EQ(map.m_tail, last);
  EXPECT_EQ(map.back(), 30);
  EXPECT_TRUE(map.remove(3));  // two become one: m_tail cleared
  EXPECT_EQ(map.m_head, first);
  // When two entries become one, m_tail has to return to null and the remaining links have to be
  // cleared. A tail left in place would point at an entry that is gone.
  EXPECT_EQ(map.m_tail, nullptr);
  EXPECT_EQ(first->m_next, nullptr);
  EXPECT_TRUE(map.remove(1));
  EXPECT_EQ(map.m_head, nullptr);
  EXPECT_EQ(map.m_size, 0u);
  // The last removal also frees the bucket array, so an emptied map has the same representation as
  // a new one.
  EXPECT_EQ(map.m_buckets, nullptr);
  EXPECT_EQ(map.m_bucketCount, 0u);
}

TEST(HashMapRemoval, FirstOfTwoLeavesTheOtherAlone) {
  IntMap map;
  fillInts(map, 2);
  IntMap::Entry* second = map.m_tail;
  EXPECT_TRUE(map.remove(1));
  // Removing the head of two moves the former tail into m_head. Its m_prev must become null as
  // well, because a backward walk ends there.
  EXPECT_EQ(map.m_head, second);
  EXPECT_EQ(map.m_tail, nullptr);
  EXPECT_EQ(second->m_prev, nullptr);
  EXPECT_EQ(map.front(), 20);
}

TEST(HashMapRemoval, BucketArrayStaysUntilTheLastEntryGoes) {
  IntMap map;
  fillInts(map, 6);
  ASSERT_EQ(map.m_bucketCount, 16u);
  // The array does not shrink as entries go: one entry still keeps 16 buckets. It is released in a
  // single step with the last one.
  for (int i = 1; i <= 5; ++i) {
    ASSERT_TRUE(map.remove(i));
    EXPECT_EQ(map.m_bucketCount, 16u);
  }
  ASSERT_TRUE(map.remove(6));
  EXPECT_EQ(map.m_bucketCount, 0u);
  EXPECT_EQ(map.m_buckets, nullptr);
}

TEST(HashMapRemoval, OthersInTheBucketKeepTheirOrder) {
  IntMap map;
  for (int key : {1, 9, 17, 25}) {  // all in bucket 1 of 8
    ASSERT_TRUE(map.pushBack(key, key, nullptr));
  }
  // Taking 9 out of the middle must close the gap in the bucket list without moving the last entry
  // into it; 1, 17 and 25 keep their order of insertion.
  ASSERT_TRUE(map.remove(9));
  std::vector<const IntMap::Entry*> bucket = map.bucket(1);
  ASSERT_EQ(bucket.size(), 3u);
  EXPECT_EQ(bucket[0]->m_first, 1);
  EXPECT_EQ(bucket[1]->m_first, 17);
  EXPECT_EQ(bucket[2]->m_first, 25);
  for (int key : {1, 17, 25}) {
    EXPECT_EQ(map.find(key)->m_second, key);
  }
}

TEST(HashMapRemoval, PositionalRemovalsAndPops) {
  IntMap map;
  fillInts(map, 4);
  IntMap::iterator begin = map.begin();
  // The caller's position is compared with a copy taken beforehand. After the removal its current
  // entry no longer exists, so it may be compared but not followed; a new position has to be
  // fetched from the map.
  const IntMap::iterator kept = begin;
  map.removeByPosition(begin);
  EXPECT_TRUE(begin == kept);  // the position is not updated
  EXPECT_EQ(keysOf(map), (std::vector<int>{2, 3, 4}));

  IntMap::iterator end = map.end();
  map.removeByPosition(end);  // the end position holds no entry: nothing goes
  EXPECT_EQ(keysOf(map), (std::vector<int>{2, 3, 4}));

  map.popBack();
  EXPECT_EQ(keysOf(map), (std::vector<int>{2, 3}));
  map.popFront();
  EXPECT_EQ(keysOf(map), (std::vector<int>{3}));
  map.popBack();
  EXPECT_TRUE(map.isEmpty());
  EXPECT_EQ(map.m_buckets, nullptr);

  ASSERT_TRUE(map.pushBack(7, 70, nullptr));
  map.popFront();
  EXPECT_EQ(map.m_bucketCount, 0u);

  // Pops and positional removals on an empty map are valid calls that do nothing. The captured
  // output shows that they don't warn either.
  testing::internal::CaptureStdout();
  map.popFront();
  map.popBack();
  IntMap::iterator emptyEnd = map.end();
  map.removeByPosition(emptyEnd);
  map.removeRange(emptyEnd, emptyEnd);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_TRUE(map.isEmpty());
}

TEST(HashMapRemoval, RangesAreClosedAtBothEnds) {
  // Positions by key; 0 stands for the end position.
  struct Case {
    const char* name;
    int first;
    int last;
    std::vector<int> left;
  };
  // The entry at the last position is removed too, so 2 to 4 leaves 1 and 5. An end position as
  // last means everything from first onwards, and an end position as first removes nothing.
  const Case cases[] = {
      {"one entry", 3, 3, {1, 2, 4, 5}},
      {"inner run", 2, 4, {1, 5}},
      {"begin to end", 1, 0, {}},
      {"middle to end", 3, 0, {1, 2}},
      {"end to end", 0, 0, {1, 2, 3, 4, 5}},
      {"first to last entry", 1, 5, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    IntMap map;
    fillInts(map, 5);
    IntMap::iterator first = c.first == 0 ? map.end() : map.find(c.first);
    IntMap::iterator last = c.last == 0 ? map.end() : map.find(c.last);
    const IntMap::iterator firstBefore = first;
    const IntMap::iterator lastBefore = last;
    testing::internal::CaptureStdout();
    map.removeRange(first, last);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(keysOf(map), c.left);
    EXPECT_EQ(map.getSize(), c.left.size());
    EXPECT_TRUE(first == firstBefore);
    EXPECT_TRUE(last == lastBefore);
    if (c.left.empty()) {
      EXPECT_EQ(map.m_buckets, nullptr);
    }
  }
}

TEST(HashMapRemoval, RangeWhoseLastIsNeverMetStopsAtTheEnd) {
  IntMap map;
  fillInts(map, 5);
  IntMap::iterator first = map.find(3);
  IntMap::iterator last = map.find(2);  // before first
  testing::internal::CaptureStdout();
  // Walking forward from 3 never meets 2, so 3, 4 and 5 go and the chain's end stops the loop.
  // Positions given in the wrong order thus cost entries, and the warning is the sole sign of it.
  map.removeRange(first, last);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "WARN : The last position of the range was not met, removal stopped at the end of the hash map\n");
  EXPECT_EQ(keysOf(map), (std::vector<int>{1, 2}));
}

TEST(HashMapRemoval, RemovingAStringKeyFreesItsText) {
  NameMap map;
  const std::string longName(300, 'n');  // outgrows the inline buffer
  ASSERT_TRUE(map.pushBack(String(longName.c_str()), 1, nullptr));
  ASSERT_TRUE(map.pushBack(String("short"), 2, nullptr));
  NameMap::iterator position = map.find(String(longName.c_str()));
  // That key lives inside the entry being destroyed, so the removal has to finish with hash and
  // comparison before it runs the destructors.
  map.removeByPosition(position);  // the entry's own key is the one searched for
  EXPECT_EQ(namesOf(map), (std::vector<std::string>{"short"}));
  // LeakSanitizer checks that the long text went with its entry.
}

TEST(HashMapRemoval, PointerValuesOutliveTheirEntries) {
  // The map stores the pointer alone. Removing the entry or clearing the map must leave the list
  // intact, since it is a local object that a delete would corrupt.
  HashMap<String, zor::List<int>*> callbacks;
  zor::List<int> list;
  list.pushBack(5);
  ASSERT_TRUE(callbacks.pushBack(String("deflate"), &list, nullptr));
  ASSERT_TRUE(callbacks.remove(String("deflate")));
  EXPECT_EQ(list.front(), 5);
  ASSERT_TRUE(callbacks.pushBack(String("deflate"), &list, nullptr));
  callbacks.clear();
  EXPECT_EQ(list.getSize(), 1u);
}

// ---- The store: slots, slabs and their reuse -------------------------------------------------

// The map against a model of its chain: order both ways, every key's value, and every entry filed
// in the bucket of its hash, as many times as there are entries.
void expectInStep(IntMap& p_map, const std::vector<int>& p_model) {
  ASSERT_EQ(keysOf(p_map), p_model);
  ASSERT_EQ(p_map.getSize(), p_model.size());
  std::vector<int> backwards;
  // The end position's predecessor is the last entry, and at the head the predecessor is null. The
  // loop therefore visits each entry once and does not start at all on an empty map.
  for (IntMap::iterator position = p_map.end(); position.m_previous != nullptr;) {
    --position;
    backwards.push_back(position->m_first);
  }
  EXPECT_EQ(backwards, std::vector<int>(p_model.rbegin(), p_model.rend()));
  for (int key : p_model) {
    IntMap::iterator found = p_map.find(key);
    ASSERT_NE(found.m_current, nullptr) << key;
    EXPECT_EQ(found->m_second, key * 3);
  }
  uint64_t filed = 0;
  for (uint64_t index = 0; index < p_map.m_bucketCount; ++index) {
    for (const IntMap::Entry* entry : p_map.bucket(index)) {
      // Checks the bucket that each entry sits in against its stored hash. Together with the total
      // below, this finds entries left in a bucket of the old array size, filed twice or missing
      // from the buckets while still in the chain.
      EXPECT_EQ(entry->m_hash % p_map.m_bucketCount, index);
      ++filed;
    }
  }
  EXPECT_EQ(filed, p_model.size());
}

TEST(HashMapStore, ChurnKeepsChainBucketsAndValuesInStep) {
  IntMap map;
  std::vector<int> model;
  // A fixed start value makes every run draw the same sequence, so a failing step can be repeated.
  // The low bits are shifted away because, in a generator that wraps at a power of two, they
  // repeat after short periods. p_bound must not be 0, hence the checks for an empty model.
  uint64_t state = 0x2545F4914F6CDD1Dull;
  auto draw = [&state](uint64_t p_bound) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return (state >> 33) % p_bound;
  };
  // Multiples of 8 crowd a few buckets at every size; removals free slots in the middle of slabs
  // that the insertions after them take again.
  for (int step = 0; step < 6000; ++step) {
    const int key = static_cast<int>(draw(700)) * 8;
    const auto at = std::find(model.begin(), model.end(), key);
    const bool present = at != model.end();
    switch (draw(5)) {
      case 0:
        ASSERT_EQ(map.pushBack(key, key * 3, nullptr), !present);
        if (!present) {
          model.push_back(key);
        }
        break;
      case 1:
        ASSERT_EQ(map.pushFront(key, key * 3, nullptr), !present);
        if (!present) {
          model.insert(model.begin(), key);
        }
        break;
      case 2:
        if (!model.empty()) {
          // The successor may be the drawn key itself. Then the key is present, the insertion is
          // refused and the model stays unchanged, so this case needs no handling of its own.
          const int successor = model[draw(model.size())];
          IntMap::iterator position = map.find(successor);
          ASSERT_EQ(map.insert(key, position, 0, key * 3, nullptr), !present);
          if (!present) {
            model.insert(std::find(model.begin(), model.end(), successor), key);
          }
        }
        break;
      // Draws 3 and 4 both come here, so removals have two chances in five against one for each
      // kind of insertion. This keeps the map from just filling up and makes slots free up all the
      // time.
      default:
        ASSERT_EQ(map.remove(key), present);
        if (present) {
          model.erase(at);
        }
    }
    // The full comparison looks at every entry, so it runs after each 500 steps, 12 times in all.
    // The return values are checked at each step.
    if (step % 500 == 499) {
      SCOPED_TRACE("step " + std::to_string(step));
      expectInStep(map, model);
    }
  }
  // Draining in random order frees slots and relinks neighbours all over the chain. The final
  // removal has to release the bucket array.
  while (!model.empty()) {
    const size_t index = draw(model.size());
    ASSERT_TRUE(map.remove(model[index]));
    model.erase(model.begin() + static_cast<std::ptrdiff_t>(index));
  }
  EXPECT_EQ(map.m_buckets, nullptr);
  EXPECT_EQ(map.m_bucketCount, 0u);
}

TEST(HashMapStore, RemovedEntriesSlotsServeTheNextInsertions) {
  typedef CountingAllocator<8> Counting;
  Counting::reset();
  {
    IntMap map;
    map.setAllocatorUnsafe(Counting::get());
    fillInts(map, 20);
    const int64_t made = Counting::s_allocations;
    for (int round = 0; round < 50; ++round) {
      for (int key = 1; key <= 20; key += 2) {
        // Each round replaces the 20 keys of the last one, one by one: key 1 gives way to 21, then
        // to 41, and after 50 rounds to 1001. The size moves between 19 and 20, so a freed slot is
        // at hand for every insertion and 32 buckets stay enough.
        ASSERT_TRUE(map.remove(key + round * 20));
        ASSERT_TRUE(map.pushBack(key + (round + 1) * 20, 0, nullptr));
      }
      for (int key = 2; key <= 20; key += 2) {
        ASSERT_TRUE(map.remove(key + round * 20));
        ASSERT_TRUE(map.pushBack(key + (round + 1) * 20, 0, nullptr));
      }
    }
    EXPECT_EQ(map.getSize(), 20u);
    EXPECT_EQ(Counting::s_allocations, made) << "a thousand replacements take no memory";
    std::vector<int> expected;
    for (int key = 1; key <= 20; key += 2) {
      expected.push_back(key + 1000);
    }
    for (int key = 2; key <= 20; key += 2) {
      expected.push_back(key + 1000);
    }
    // New keys go to the back whichever slot they reuse, so the order is that of insertion: the
    // odd keys of the last round, then the even ones. Iterating by slot would give another order.
    EXPECT_EQ(keysOf(map), expected);
  }
  EXPECT_EQ(Counting::live(), 0);
}

TEST(HashMapStore, AFillMakesFewBlocksThatStayPut) {
  typedef CountingAllocator<9> Counting;
  Counting::reset();
  IntMap map;
  map.setAllocatorUnsafe(Counting::get());
  ASSERT_TRUE(map.pushBack(0, 0, nullptr));
  const int* first = &map.front();
  for (int key = 1; key < 100000; ++key) {
    ASSERT_TRUE(map.pushBack(key, key, nullptr));
  }
  // The address of the first value survives 99,999 further insertions and every growth of the
  // array, so neither new slabs nor refiling move an entry.
  EXPECT_EQ(first, &map.find(0)->m_second);
  // Slabs double up to some 32 KiB each: 4, 4, 8, ... 512 entries, then about 800 a slab.
  EXPECT_LT(Counting::live(), 140);
  map.clear();
  EXPECT_EQ(Counting::live(), 0);
}

// A key whose copy can be made to fail.
struct FragileKey {
  static inline bool s_failCopies = false;
  explicit FragileKey(int p_id) : m_id(p_id) {}
  FragileKey(const FragileKey& p_other) : m_id(p_other.m_id) {
    if (s_failCopies) {
      throw std::runtime_error("copy refused");
    }
  }
  bool operator==(const FragileKey& p_other) const { return m_id == p_other.m_id; }
  int m_id;
};

}  // namespace

// The unnamed namespace is closed for this because a specialisation of zor::Hash must stand in a
// namespace that encloses zor. It also has to come before the first map with this key type is
// instantiated.
template <>
struct zor::Hash<FragileKey> {
  uint32_t operator()(const FragileKey& p_key) const { return static_cast<uint32_t>(p_key.m_id); }
};

namespace {

TEST(HashMapStore, AKeyCopyThatThrowsLeavesTheMapAsItWas) {
  typedef CountingAllocator<10> Counting;
  Counting::reset();
  {
    ProbeMap<FragileKey, int> map;
    map.setAllocatorUnsafe(Counting::get());
    FragileKey::s_failCopies = true;
    // The temporary key is built from an int, which cannot throw here, so the exception comes from
    // copying the key into the map. The bucket array and slab made for this first entry have to be
    // given back, leaving the map as new.
    EXPECT_THROW(map.pushBack(FragileKey(1), 1, nullptr), std::runtime_error);
    EXPECT_EQ(map.m_buckets, nullptr);
    EXPECT_EQ(Counting::live(), 0);

    FragileKey::s_failCopies = false;
    for (int id = 1; id <= 4; ++id) {
      ASSERT_TRUE(map.pushBack(FragileKey(id), id, nullptr));
    }
    FragileKey::s_failCopies = true;
    // Four entries fill the first slab, so this fifth one needs another before its key is copied.
    // The insertion of 5 afterwards shows that the failed attempt left the chain, the buckets and
    // the free slots usable.
    EXPECT_THROW(map.pushFront(FragileKey(9), 9, nullptr), std::runtime_error);  // in a new slab
    FragileKey::s_failCopies = false;
    EXPECT_EQ(map.getSize(), 4u);
    EXPECT_TRUE(map.find(FragileKey(9)) == map.end());
    ASSERT_TRUE(map.pushBack(FragileKey(5), 5, nullptr));
    std::vector<int> ids;
    for (auto position = map.begin(); position != map.end(); ++position) {
      ids.push_back(position->m_first.m_id);
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5}));
  }
  EXPECT_EQ(Counting::live(), 0);
}

// A removed entry's slot stays in its slab for the next insertion: it is poisoned, so a write
// through an address taken before the removal is still reported as on the heap.
TEST(HashMapStore, AUseOfARemovedEntryIsReportedInSanitizerBuilds) {
  if (!ZOR_HEAP_EXACT_BLOCKS) {
    GTEST_SKIP() << "only sanitizer builds poison";
  }
  // The statement runs in a child process, so the abort does not end the test program. The
  // volatile pointer keeps the compiler from dropping a write whose result nobody reads.
  EXPECT_DEATH(
      {
        IntMap map;
        fillInts(map, 3);
        volatile int* value = &map.find(2)->m_second;
        map.remove(2);
        *value = 1;
      },
      "use-after-(poison|free)");
}

// ---- Copy, swap, clear, lifetime ------------------------------------------------------------

TEST(HashMapCopy, ClearReturnsToNoBucketArrayAndKeepsTheAllocator) {
  typedef CountingAllocator<1> Counting;
  Counting::reset();
  IntMap map;
  map.clear();
  EXPECT_EQ(map.m_buckets, nullptr);

  map.setAllocatorUnsafe(Counting::get());
  ASSERT_TRUE(map.pushBack(1, 10, nullptr));
  EXPECT_EQ(Counting::s_allocations, 2);  // bucket array, slab
  map.clear();
  // Clearing returns the slabs as well as the bucket array; no slot is kept for later. The
  // allocator stays, so the insertions below are counted by the same record.
  EXPECT_EQ(Counting::live(), 0);
  EXPECT_TRUE(map.begin() == map.end());
  EXPECT_EQ(map.begin().m_previous, nullptr);
  EXPECT_EQ(map.m_bucketCount, 0u);
  EXPECT_EQ(map.m_allocator, Counting::get());

  fillInts(map, 6);
  EXPECT_EQ(Counting::live(), 3);  // two slabs of four entries, one array of 16 buckets
  map.clear();
  EXPECT_EQ(Counting::live(), 0);
  EXPECT_TRUE(map.isEmpty());
}

TEST(HashMapCopy, CopyRebuildsInSourceOrderFromItsOwnAllocator) {
  typedef CountingAllocator<2> SourceHeap;
  typedef CountingAllocator<3> TargetHeap;
  SourceHeap::reset();
  TargetHeap::reset();
  NameMap source;
  source.setAllocatorUnsafe(SourceHeap::get());
  ASSERT_TRUE(source.pushBack(String("a"), 1, nullptr));
  ASSERT_TRUE(source.pushBack(String("b"), 2, nullptr));
  ASSERT_TRUE(source.pushFront(String("c"), 3, nullptr));
  // Remembered so that the test can show that copying takes nothing from the source's allocator:
  // all new blocks must come from the target's own.
  const int64_t sourceAllocations = SourceHeap::s_allocations;

  NameMap target;
  target.setAllocatorUnsafe(TargetHeap::get());
  ASSERT_TRUE(target.pushBack(String("old1"), 9, nullptr));
  ASSERT_TRUE(target.pushBack(String("old2"), 9, nullptr));
  target.copy(source);
  EXPECT_EQ(namesOf(target), (std::vector<std::string>{"c", "a", "b"}));
  EXPECT_EQ(namesOf(source), (std::vector<std::string>{"c", "a", "b"}));
  EXPECT_EQ(target.find(String("a"))->m_second, 1u);
  EXPECT_EQ(target.m_allocator, TargetHeap::get());
  EXPECT_EQ(SourceHeap::s_allocations, sourceAllocations);
  // The blocks for "old1" and "old2" must be gone by now. Had they been kept next to the copy's,
  // more than two would be live.
  EXPECT_EQ(TargetHeap::live(), 2);  // 1 slab for the 3 entries, 1 array

  // The copy's keys own their text.
  source.clear();
  EXPECT_EQ(namesOf(target), (std::vector<std::string>{"c", "a", "b"}));
  target.clear();
  EXPECT_EQ(TargetHeap::live(), 0);
  EXPECT_EQ(SourceHeap::live(), 0);
}

TEST(HashMapCopy, BucketCountFollowsTheCopysOwnInsertions) {
  IntMap source;
  fillInts(source, 20);
  ASSERT_EQ(source.m_bucketCount, 32u);
  for (int i = 1; i <= 20; ++i) {
    if (i != 4 && i != 11 && i != 7) {
      ASSERT_TRUE(source.remove(i));
    }
  }
  ASSERT_EQ(source.m_bucketCount, 32u);
  IntMap copy;
  copy.copy(source);
  EXPECT_EQ(keysOf(copy), (std::vector<int>{4, 7, 11}));
  // The copy inserts three entries into a map that starts with no array, so it ends at 8 buckets,
  // while the source keeps the 32 it reached with twenty entries.
  EXPECT_EQ(copy.m_bucketCount, 8u);

  IntMap empty;
  copy.copy(empty);
  EXPECT_TRUE(copy.isEmpty());
  EXPECT_EQ(copy.m_buckets, nullptr);
  EXPECT_EQ(copy.m_bucketCount, 0u);
}

TEST(HashMapCopy, CopyOntoItselfChangesNothing) {
  IntMap map;
  fillInts(map, 3);
  IntMap::Entry* head = map.m_head;
  // A copy replaces what the target holds, so without a check for the same object it would destroy
  // its own source. The unchanged head address shows that the entries were not even rebuilt.
  map.copy(map);
  EXPECT_EQ(keysOf(map), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(map.m_head, head);
}

TEST(HashMapCopy, CopiedViewsAndPointersShareWhatTheyReferTo) {
  const char* text = "keyvalue";
  HashMap<WrappedString, WrappedString> source;
  ASSERT_TRUE(source.pushBack(WrappedString(text, 3), WrappedString(text + 3, 5), nullptr));
  HashMap<WrappedString, WrappedString> copy;
  copy.copy(source);
  // Clearing the source removes its entries but not the characters they refer to. The copied views
  // hold the same addresses and stay valid as long as the text does.
  source.clear();
  ASSERT_EQ(copy.getSize(), 1u);
  EXPECT_EQ(copy.begin()->m_first.getData(), text);
  EXPECT_EQ(copy.begin()->m_second.getData(), text + 3);

  int shared = 1;
  HashMap<int, int*> pointers;
  ASSERT_TRUE(pointers.pushBack(1, &shared, nullptr));
  HashMap<int, int*> pointerCopy(pointers);
  EXPECT_EQ(pointerCopy.front(), &shared);
}

TEST(HashMapCopy, SwapExchangesContentAndAllocators) {
  typedef CountingAllocator<4> FilledHeap;
  typedef CountingAllocator<5> EmptyHeap;
  FilledHeap::reset();
  EmptyHeap::reset();
  IntMap filled;
  filled.setAllocatorUnsafe(FilledHeap::get());
  fillInts(filled, 6);
  IntMap::Entry* head = filled.m_head;
  IntMap fresh;
  fresh.setAllocatorUnsafe(EmptyHeap::get());
  const unsigned int filledCount = filled.getRefCount();
  // Gives the two maps different counts, since a fresh object starts at 0. If swap exchanged the
  // counts too, the later checks would find them reversed.
  fresh.addRef();

  fresh.swap(filled);
  EXPECT_EQ(fresh.m_head, head);
  EXPECT_EQ(fresh.getSize(), 6u);
  EXPECT_EQ(fresh.m_bucketCount, 16u);
  // The allocator has to travel with the entries. If it stayed behind, the final clear would hand
  // blocks from one record to the release function of the other.
  EXPECT_EQ(fresh.m_allocator, FilledHeap::get());
  EXPECT_TRUE(filled.isEmpty());
  EXPECT_EQ(filled.m_bucketCount, 0u);
  EXPECT_EQ(filled.m_buckets, nullptr);
  EXPECT_EQ(filled.m_allocator, EmptyHeap::get());
  EXPECT_EQ(fresh.getRefCount(), 1u);  // reference counts stay with their objects
  EXPECT_EQ(filled.getRefCount(), filledCount);
  // Takes back the one addRef above. A further release would destroy the map, as it does for a map
  // made with new, and this one is a local variable.
  fresh.release();

  fresh.swap(fresh);
  EXPECT_EQ(keysOf(fresh), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  fresh.clear();  // frees through the allocator the entries came from
  EXPECT_EQ(FilledHeap::live(), 0);
  EXPECT_EQ(EmptyHeap::s_allocations, 0);
}

TEST_F(HashMapLifetime, EntriesAreDestroyedValueFirstInChainOrder) {
  {
    TrackedMap map;
    ASSERT_TRUE(map.pushBack(TrackedKey(1), TrackedValue(10), nullptr));
    ASSERT_TRUE(map.pushFront(TrackedKey(2), TrackedValue(20), nullptr));
    ASSERT_TRUE(map.pushBack(TrackedKey(4), TrackedValue(40), nullptr));
    EXPECT_EQ(g_liveKeys, 3);
    EXPECT_EQ(g_liveValues, 3);
    // Drops the events of the temporaries passed to the insertions, so that the list holds just
    // what clear destroys.
    g_events.clear();
    map.clear();
    // Entries go in chain order, with the value before the key in each. Key 2 was inserted second
    // but comes first, because pushFront made it the head.
    EXPECT_EQ(g_events, (std::vector<std::string>{"v20", "k2", "v10", "k1", "v40", "k4"}));
    ASSERT_TRUE(map.pushBack(TrackedKey(5), TrackedValue(50), nullptr));
    g_events.clear();
  }
  EXPECT_EQ(g_events, (std::vector<std::string>{"v50", "k5"}));
}

TEST_F(HashMapLifetime, RefusedDuplicateCopiesNothing) {
  TrackedMap map;
  ASSERT_TRUE(map.pushBack(TrackedKey(1), TrackedValue(10), nullptr));
  TrackedKey key(1);  // 0, 1 and 2 share one hash and one bucket
  TrackedValue value(99);
  TrackedValue* existing = nullptr;
  EXPECT_FALSE(map.pushBack(key, value, &existing));
  EXPECT_EQ(existing->m_id, 10);
  // One key is in the map and one is the local variable, and likewise for the values. A higher
  // count would mean that the refused insertion had kept a copy.
  EXPECT_EQ(g_liveKeys, 2);
  EXPECT_EQ(g_liveValues, 2);
  ASSERT_TRUE(map.pushBack(TrackedKey(0), TrackedValue(0), nullptr));
  ASSERT_TRUE(map.pushBack(TrackedKey(2), TrackedValue(20), nullptr));
  EXPECT_EQ(map.bucket(0).size(), 3u);
  g_events.clear();
  EXPECT_TRUE(map.remove(TrackedKey(0)));
  // The searched temporary key is destroyed after the entry's value and key.
  EXPECT_EQ(g_events, (std::vector<std::string>{"v0", "k0", "k0"}));
  EXPECT_EQ(map.find(TrackedKey(2))->m_second.m_id, 20);
}

TEST_F(HashMapLifetime, HeapMapGoesWithItsLastReference) {
  typedef CountingAllocator<6> Counting;
  Counting::reset();
  HashMap<TrackedKey, TrackedValue>* map = new HashMap<TrackedKey, TrackedValue>();
  map->setAllocatorUnsafe(Counting::get());
  for (int i = 0; i < 30; ++i) {
    ASSERT_TRUE(map->pushBack(TrackedKey(i), TrackedValue(i), nullptr));
  }
  map->addRef();
  // Gives back the added reference, so the map and its 30 entries must still be there. The second
  // release finds no further reference and deletes the map, after which no counted block may
  // remain.
  map->release();
  EXPECT_EQ(g_liveKeys, 30);
  map->release();
  EXPECT_EQ(Counting::live(), 0);
}

TEST_F(HashMapLifetime, CopyConstructionIsIndependent) {
  HashMap<TrackedKey, TrackedValue> source;
  ASSERT_TRUE(source.pushBack(TrackedKey(1), TrackedValue(10), nullptr));
  HashMap<TrackedKey, TrackedValue> copy(source);
  HashMap<TrackedKey, TrackedValue> assigned;
  assigned = source;
  source.clear();
  EXPECT_EQ(copy.front().m_id, 10);
  EXPECT_EQ(assigned.front().m_id, 10);
  // The source has been cleared, so the two live values belong to the constructed and the assigned
  // map. Each made a copy of its own instead of sharing entries.
  EXPECT_EQ(g_liveValues, 2);
}

// Composite operations reach the primitives through the table of operations.
class CountingMap : public IntMap {
 public:
  zor::bool_t remove(const int& p_key) override {
    ++m_removes;
    return IntMap::remove(p_key);
  }
  zor::bool_t pushBack(const int& p_key, const int& p_value, int** p_existing) override {
    ++m_pushBacks;
    return IntMap::pushBack(p_key, p_value, p_existing);
  }
  iterator end() override {
    ++m_ends;
    return IntMap::end();
  }
  int m_removes = 0;
  int m_pushBacks = 0;
  int m_ends = 0;
};

TEST(HashMapTable, CompositesCallThePrimitivesThroughTheTable) {
  CountingMap map;
  fillInts(map, 5);
  IntMap source;
  fillInts(source, 3);
  // fillInts reaches the override through a reference to IntMap, so its five calls were counted
  // too. The counter is cleared to leave just the three that copy makes.
  map.m_pushBacks = 0;
  map.copy(source);
  EXPECT_EQ(map.m_pushBacks, 3);

  map.m_ends = 0;
  map.m_pushBacks = 0;
  IntMap::iterator last = map.find(3);
  EXPECT_TRUE(map.insert(4, last, 1, 40, nullptr));  // behind the last entry: end, then pushBack
  EXPECT_GE(map.m_ends, 1);
  EXPECT_EQ(map.m_pushBacks, 1);
  map.m_ends = 0;
  EXPECT_TRUE(map.find(99) == map.end());
  // One call comes from the comparison itself; the other must come from find, which gets its
  // result for a missing key by calling end.
  EXPECT_GE(map.m_ends, 2);

  map.m_removes = 0;
  map.popFront();
  map.popBack();
  IntMap::iterator first = map.begin();
  IntMap::iterator end = map.end();
  map.removeRange(first, end);
  // Each pop makes one call, leaving keys 2 and 3 of the four, and the range removes these with
  // two more. Removing the range by some other route would leave the count at 2.
  EXPECT_EQ(map.m_removes, 4);
  EXPECT_TRUE(map.isEmpty());
}

}  // namespace
