/*
 * Exercises an insertion-ordered hash set through both its public calls and its internal links.
 * Each key lives in one entry that sits in a doubly linked list, which gives the iteration order,
 * and in a bucket picked from its stored hash, which serves lookup. ProbeSet opens the protected
 * fields so that tests can check bucket counts, links and allocators, while RecordingSet counts
 * virtual calls to show which operations are built on others. The tests run from insertion and
 * growth through lookup and removal to copy, swap and release.
 */
#include "zor_common/containers/hash_set.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "zor_common/base/guid.h"
#include "zor_common/math/rational.h"
#include "zor_common/memory/heap.h"
#include "zor_common/text/string.h"

namespace {

using zor::HashSet;
using zor::Rational;
using zor::String;

// Opens the representation to the tests.
template <typename K, typename H = zor::Hash<K>>
class ProbeSet : public zor::HashSetBase<K, H, zor::EqualTo<K>> {
 public:
  typedef zor::HashSetBase<K, H, zor::EqualTo<K>> Base;
  using Base::m_allocator;
  using Base::m_bucketCount;
  using Base::m_buckets;
  using Base::m_first;
  using Base::m_last;
  using Base::m_size;
  typedef typename Base::HashSetEntry Entry;

  // Collects the entries of one bucket in filing order. The index must be below m_bucketCount, and
  // the set must hold a key, because an empty set has a null m_buckets. The returned pointers are
  // borrowed from the set and last only as long as their entries.
  std::vector<const Entry*> bucket(uint64_t p_index) const {
    std::vector<const Entry*> entries;
    for (auto position = m_buckets[p_index].beginConst(); position != m_buckets[p_index].endConst(); ++position) {
      entries.push_back(*position);
    }
    return entries;
  }
};

typedef ProbeSet<String> NameSet;
typedef ProbeSet<int> IntSet;

// Walks the const positions from first to last, so the result shows the linked order, not the
// bucket order. It is a template so that plain, probing and recording sets of int can share it.
template <typename S>
std::vector<int> keysOf(const S& p_set) {
  std::vector<int> keys;
  for (auto position = p_set.beginConst(); position != p_set.endConst(); ++position) {
    keys.push_back(*position);
  }
  return keys;
}

std::vector<std::string> namesOf(const NameSet& p_set) {
  std::vector<std::string> names;
  for (auto position = p_set.beginConst(); position != p_set.endConst(); ++position) {
    names.push_back(position->getData());
  }
  return names;
}

// ASSERT_TRUE needs a void function and returns only from fill, so a refused key marks the test as
// failed but the caller still runs on. The keys must therefore be distinct and new to the set.
void fill(IntSet& p_set, std::initializer_list<int> p_keys) {
  for (int key : p_keys) {
    ASSERT_TRUE(p_set.pushBack(key, nullptr)) << key;
  }
}

// The byte hash over the numerator's four bytes, then the denominator's.
struct RationalHash {
  uint32_t operator()(const Rational<int>& p_key) const {
    // The numerator's hash is the seed of the second call, which continues one polynomial over
    // eight bytes. Order thus matters: 1/2 and 2/1 hash differently, which a plain sum of two
    // hashes would not achieve.
    return zor_hashBytes(&p_key.m_denominator, 4, zor_hashBytes(&p_key.m_numerator, 4));
  }
};

// ---- Insertion and order --------------------------------------------------------------------

TEST(HashSetInsertion, KeysKeepInsertionOrderWithFrontKeysFirst) {
  NameSet set;
  ASSERT_TRUE(set.pushBack(String("a"), nullptr));
  ASSERT_TRUE(set.pushBack(String("b"), nullptr));
  ASSERT_TRUE(set.pushBack(String("c"), nullptr));
  EXPECT_EQ(namesOf(set), (std::vector<std::string>{"a", "b", "c"}));
  ASSERT_TRUE(set.pushFront(String("z"), nullptr));
  EXPECT_EQ(namesOf(set), (std::vector<std::string>{"z", "a", "b", "c"}));
  EXPECT_EQ(std::string(set.front().getData()), "z");
  EXPECT_EQ(std::string(set.backConst().getData()), "c");
  EXPECT_EQ(set.getSize(), 4u);
  // The outer links of the list must stay null, also after pushFront has put a new entry before
  // the old first one.
  EXPECT_EQ(set.m_first->m_previous, nullptr);
  EXPECT_EQ(set.m_last->m_next, nullptr);

  IntSet one;
  // With a single key m_last stays null, so back() has to fall back to m_first. Code that reads
  // m_last must allow for null even when the set is not empty.
  ASSERT_TRUE(one.pushFront(1, nullptr));
  EXPECT_EQ(one.m_last, nullptr) << "one key lives in m_first alone";
  EXPECT_EQ(&one.front(), &one.back());
  ASSERT_TRUE(one.pushFront(2, nullptr));
  EXPECT_EQ(one.m_last->m_key, 1) << "pushFront onto one key makes the former key m_last";
}

TEST(HashSetInsertion, DuplicatesAreRefusedAndPointAtTheStoredKey) {
  NameSet set;
  ASSERT_TRUE(set.pushBack(String("cert"), nullptr));
  ASSERT_TRUE(set.pushBack(String("other"), nullptr));
  // Address of the key inside its entry. A refused insertion must report this stored key, not the
  // caller's temporary.
  const String* stored = &set.m_first->m_key;
  String* existing = nullptr;
  EXPECT_FALSE(set.pushBack(String("cert"), &existing));
  EXPECT_EQ(existing, stored);
  // Reset so that the pushFront check cannot pass on the pointer left by pushBack.
  existing = nullptr;
  EXPECT_FALSE(set.pushFront(String("cert"), &existing));
  EXPECT_EQ(existing, stored);
  EXPECT_FALSE(set.pushBack(String("cert"), nullptr));
  EXPECT_EQ(namesOf(set), (std::vector<std::string>{"cert", "other"}));
  EXPECT_EQ(set.getSize(), 2u);

  // A refused key never grows the table, and a success leaves the out-pointer alone.
  IntSet numbers;
  // Five keys are the most that 8 buckets take, so a duplicate sixth push would show up as 16
  // buckets if growth came before the duplicate check.
  fill(numbers, {1, 2, 3, 4, 5});
  EXPECT_FALSE(numbers.pushBack(5, nullptr));
  EXPECT_EQ(numbers.m_bucketCount, 8u);
  int* untouched = nullptr;
  EXPECT_TRUE(numbers.pushBack(6, &untouched));
  EXPECT_EQ(untouched, nullptr);
  EXPECT_EQ(numbers.m_bucketCount, 16u);
}

// A new key that would bring the load above 0.7 doubles the array first. For 8 buckets the limit
// is 5.6, so 5 keys fit and the sixth gives 16; for 16 it is 11.2, so the twelfth gives 32; for 64
// it is 44.8, so the forty-fifth gives 128.
TEST(HashSetInsertion, BucketArrayDoublesAtSevenTenths) {
  const struct {
    int keys;
    uint64_t buckets;
  } cases[] = {{1, 8}, {5, 8}, {6, 16}, {11, 16}, {12, 32}, {22, 32}, {23, 64}, {44, 64}, {45, 128}};
  for (const auto& c : cases) {
    IntSet set;
    for (int key = 0; key < c.keys; ++key) {
      ASSERT_TRUE(set.pushBack(key, nullptr));
    }
    EXPECT_EQ(set.m_bucketCount, c.buckets) << c.keys << " keys";
  }
  IntSet set;
  fill(set, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
  ASSERT_EQ(set.m_bucketCount, 32u);
  for (int key = 0; key < 12; ++key) {
    ASSERT_TRUE(set.remove(key));
  }
  EXPECT_EQ(set.m_buckets, nullptr) << "the last key gives the bucket array back";
  EXPECT_EQ(set.m_bucketCount, 0u);
  // After the array is given back, growth starts over at 8 buckets and not at the former 32.
  ASSERT_TRUE(set.pushBack(3, nullptr));
  EXPECT_EQ(set.m_bucketCount, 8u);
}

TEST(HashSetInsertion, GrowthRefilesByStoredHashInInsertionOrder) {
  IntSet set;
  // 19 and 3 share bucket 3 of both 8 and 16 buckets; 11 leaves it at 16.
  fill(set, {19, 11, 3, 0, 1});
  EXPECT_EQ(set.bucket(3).size(), 3u);
  // The sixth key triggers the growth. Modulo 16, 19 and 3 still give 3, while 11 moves to its own
  // bucket. Refiling follows the linked list, so 19 stays ahead of 3.
  ASSERT_TRUE(set.pushFront(2, nullptr));
  ASSERT_EQ(set.m_bucketCount, 16u);
  std::vector<const IntSet::Entry*> three = set.bucket(3);
  ASSERT_EQ(three.size(), 2u);
  EXPECT_EQ(three[0]->m_key, 19);
  EXPECT_EQ(three[1]->m_key, 3);
  EXPECT_EQ(set.bucket(11)[0]->m_hash, 11u);
  EXPECT_EQ(set.bucket(2)[0]->m_key, 2) << "a front key is filed at the back of its bucket";
  EXPECT_EQ(keysOf(set), (std::vector<int>{2, 19, 11, 3, 0, 1}));
}

TEST(HashSetInsertion, KeyTypesOfTheProgram) {
  // The empty text hashes to 0 and is a key like any other.
  NameSet names;
  ASSERT_TRUE(names.pushBack(String(), nullptr));
  EXPECT_EQ(names.m_first->m_hash, 0u);
  EXPECT_EQ(names.bucket(0).size(), 1u);
  EXPECT_TRUE(names.check(String("")));
  // "x" hashes to 120, which is bucket 0 of 8, the bucket that holds the empty text. The lookup
  // has to tell the keys apart there rather than trust the bucket alone.
  EXPECT_EQ(names.count(String("x")), 0u);

  // Refresh rates: terms are compared as given, so 1/2 and 2/4 are two keys.
  ProbeSet<Rational<int>, RationalHash> rates;
  EXPECT_TRUE(rates.pushBack(Rational<int>(1, 2), nullptr));
  EXPECT_TRUE(rates.pushBack(Rational<int>(2, 4), nullptr));
  EXPECT_FALSE(rates.pushBack(Rational<int>(1, 2), nullptr));
  EXPECT_EQ(rates.getSize(), 2u);

  HashSet<zor::GUID_t> guids;
  zor::GUID_t guid;
  guid.fromString("00112233-4455-6677-8899-aabbccddeeff");
  EXPECT_TRUE(guids.pushBack(guid, nullptr));
  EXPECT_FALSE(guids.pushFront(guid, nullptr));
  EXPECT_EQ(guids.count(guid), 1u);

  // The pointer itself is the key, so the set neither reads nor owns the object.
  int object = 0;
  HashSet<int*> pointers;
  EXPECT_TRUE(pointers.pushBack(&object, nullptr));
  EXPECT_TRUE(pointers.check(&object));
}

TEST(HashSetInsertion, NanKeysAreRefusedAndZerosAreOneKey) {
  ProbeSet<float> set;
  // NaN differs from itself, so a stored NaN could not be matched by a later lookup. Each refused
  // insertion prints one warning, from the front as well as from the back.
  testing::internal::CaptureStdout();
  EXPECT_FALSE(set.pushBack(std::numeric_limits<float>::quiet_NaN(), nullptr));
  float* existing = nullptr;
  EXPECT_FALSE(set.pushFront(std::numeric_limits<float>::quiet_NaN(), &existing));
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "WARN : Unable to insert a NaN key into the hash set, it could never be found again\n"
            "WARN : Unable to insert a NaN key into the hash set, it could never be found again\n");
  EXPECT_EQ(existing, nullptr);
  EXPECT_TRUE(set.isEmpty());
  // The refusal comes before any bucket array is allocated, and the out-pointer stays null because
  // there is no stored key to point at.
  EXPECT_EQ(set.m_buckets, nullptr);
  EXPECT_TRUE(set.pushBack(0.0f, nullptr));
  // 0.0f and -0.0f compare equal and share hash 0, so the second is a duplicate of the first even
  // though their bytes differ.
  EXPECT_FALSE(set.pushBack(-0.0f, &existing));
  EXPECT_EQ(existing, &set.m_first->m_key);
}

// ---- Lookup, positions and accessors --------------------------------------------------------

TEST(HashSetLookup, EmptySetHasEndPositionsAndDefaultKeys) {
  NameSet set;
  EXPECT_TRUE(set.isEmpty());
  EXPECT_EQ(set.m_buckets, nullptr);
  EXPECT_EQ(set.m_allocator, zor::getAllocator());
  NameSet::iterator begin = set.begin();
  EXPECT_TRUE(begin == set.end());
  EXPECT_EQ(begin.m_container, &set);
  EXPECT_EQ(begin.m_current, nullptr);
  EXPECT_EQ(begin.m_previous, nullptr);
  EXPECT_TRUE(set.find(String("a")) == set.end());
  EXPECT_FALSE(set.check(String("a")));

  // Writing through the default changes only the default, and only until the next call.
  set.front() = String("written");
  EXPECT_EQ(set.front().getLength(), 0u);
  set.back() = String("written");
  EXPECT_EQ(set.back().getLength(), 0u);
  EXPECT_EQ(set.frontConst().getLength(), 0u);
  // Equal addresses show that the reference is to a lasting default, not to a new object for each
  // call.
  EXPECT_EQ(&set.frontConst(), &set.frontConst());
  IntSet numbers;
  EXPECT_EQ(numbers.backConst(), 0);
}

TEST(HashSetLookup, PositionsAreInsertionOrderTriples) {
  IntSet set;
  fill(set, {1, 9, 2});  // 1 and 9 share bucket 1
  IntSet::iterator found = set.find(9);
  EXPECT_EQ(found.m_container, &set);
  EXPECT_EQ(found.m_current->m_key, 9);
  // A position holds the set, the current entry and the entry before it in the list. For 9 the
  // previous entry is that of 1, by insertion order and not by place in the bucket.
  EXPECT_EQ(found.m_previous, set.m_first);
  EXPECT_EQ(*found, 9);
  ++found;
  EXPECT_EQ(*found, 2);
  ++found;
  EXPECT_TRUE(found == set.end());
  // The end position reached from the last key keeps that key's entry as m_previous. This is what
  // lets the decrement below step back from a null current entry to 2.
  EXPECT_EQ(found.m_previous, set.m_last);
  ++found;
  EXPECT_TRUE(found == set.end()) << "advancing the end changes nothing";
  --found;
  EXPECT_EQ(*found, 2);
  IntSet::const_iterator constFound = set.findConst(1);
  EXPECT_EQ(constFound.m_previous, nullptr);
  EXPECT_TRUE(set.findConst(17) == set.endConst()) << "bucket 1 walked to its end";
  EXPECT_EQ(set.count(9), 1u);
  EXPECT_EQ(set.count(17), 0u);
  // A mutable position converts to a const one, and the two ends then compare equal.
  IntSet::const_iterator fromMutable = set.end();
  EXPECT_TRUE(fromMutable == set.endConst());
}

// ---- Removal --------------------------------------------------------------------------------

TEST(HashSetRemoval, RemoveKeepsLinksAndTheOneEntryRule) {
  IntSet set;
  EXPECT_FALSE(set.remove(1)) << "an empty set";
  fill(set, {1, 2, 3});
  EXPECT_FALSE(set.remove(4));
  // Removing the middle key must join its neighbours in both directions, which the next checks
  // read from both ends.
  EXPECT_TRUE(set.remove(2));
  EXPECT_EQ(keysOf(set), (std::vector<int>{1, 3}));
  EXPECT_EQ(set.m_first->m_next, set.m_last);
  EXPECT_EQ(set.m_last->m_previous, set.m_first);
  // Going from two keys to one must set m_last back to null, after which back() answers from
  // m_first.
  EXPECT_TRUE(set.remove(3));
  EXPECT_EQ(set.m_last, nullptr) << "two keys became one";
  EXPECT_EQ(set.back(), 1);
  EXPECT_FALSE(set.remove(3));
  EXPECT_TRUE(set.remove(1));
  EXPECT_TRUE(set.isEmpty());
  EXPECT_EQ(set.m_buckets, nullptr);
}

TEST(HashSetRemoval, PopsPositionsAndRanges) {
  IntSet empty;
  testing::internal::CaptureStdout();
  empty.popFront();
  empty.popBack();
  // removeRange and removeByPosition take their positions by non-const reference, so begin() and
  // end() are first stored in named variables.
  IntSet::iterator begin = empty.begin();
  IntSet::iterator end = empty.end();
  empty.removeRange(begin, end);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

  IntSet set;
  fill(set, {1, 2, 3, 4, 5, 6, 7});
  set.popFront();
  set.popBack();
  EXPECT_EQ(keysOf(set), (std::vector<int>{2, 3, 4, 5, 6}));
  IntSet::iterator three = set.find(3);
  const IntSet::iterator kept = three;
  // The last position belongs to the range, so passing the same one twice removes one key, and 4
  // to 5 below removes both. Afterwards the position still names the removed entry, so it may be
  // compared here but must not be dereferenced.
  set.removeRange(three, three);
  EXPECT_TRUE(three == kept) << "positions are not updated";
  EXPECT_EQ(keysOf(set), (std::vector<int>{2, 4, 5, 6}));
  IntSet::iterator from = set.find(4);
  IntSet::iterator to = set.find(5);
  set.removeRange(from, to);
  EXPECT_EQ(keysOf(set), (std::vector<int>{2, 6}));
  IntSet::iterator atEnd = set.end();
  set.removeByPosition(atEnd);
  EXPECT_EQ(keysOf(set), (std::vector<int>{2, 6})) << "the end position removes nothing";
  IntSet::iterator first = set.begin();
  IntSet::iterator last = set.end();
  set.removeRange(first, last);
  EXPECT_TRUE(set.isEmpty());
}

TEST(HashSetRemoval, RangeWhoseLastIsNeverMetStopsAtTheEnd) {
  IntSet set;
  fill(set, {1, 2, 3});
  IntSet::iterator first = set.find(2);
  // The last position, key 1, lies before the first, key 2. Removal only moves forward: it takes 2
  // and 3, reaches the end without meeting 1, prints the warning and leaves 1 in place.
  IntSet::iterator before = set.begin();
  testing::internal::CaptureStdout();
  set.removeRange(first, before);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "WARN : The last position of the range was not met, removal stopped at the end of the hash set\n");
  EXPECT_EQ(keysOf(set), (std::vector<int>{1}));
}

// ---- Copy, swap, clear and lifetime ---------------------------------------------------------

class RecordingSet : public HashSet<int> {
 public:
  zor::bool_t pushBack(const int& p_key, int** p_existing) override {
    ++m_pushBacks;
    return HashSet<int>::pushBack(p_key, p_existing);
  }
  void clear() override {
    ++m_clears;
    HashSet<int>::clear();
  }
  void removeByPosition(iterator& p_position) override {
    ++m_removeByPositions;
    HashSet<int>::removeByPosition(p_position);
  }
  zor::bool_t remove(const int& p_key) override {
    ++m_removes;
    return HashSet<int>::remove(p_key);
  }
  const_iterator findConst(const int& p_key) const override {
    ++m_findConsts;
    return HashSet<int>::findConst(p_key);
  }
  int m_pushBacks = 0;
  int m_clears = 0;
  int m_removeByPositions = 0;
  int m_removes = 0;
  // Mutable because findConst is a const method and still has to count.
  mutable int m_findConsts = 0;
};

TEST(HashSetCopy, CopyLeavesExactlyTheSourcesKeysInItsOrder) {
  HashSet<int> source;
  source.pushBack(3, nullptr);
  source.pushFront(1, nullptr);
  source.pushBack(2, nullptr);
  RecordingSet target;
  for (int key = 10; key < 15; ++key) {
    // The qualified call goes past the override, so m_pushBacks later counts only the insertions
    // made by copy.
    target.HashSet<int>::pushBack(key, nullptr);
  }
  HashSet<int>& asBase = target;
  // Copying clears the target once and then pushes each of the three source keys to the back, so
  // the keys 10 to 14 vanish and the source's order is kept.
  asBase.copy(source);
  EXPECT_EQ(keysOf(target), (std::vector<int>{1, 3, 2}));
  EXPECT_EQ(target.m_clears, 1);
  EXPECT_EQ(target.m_pushBacks, 3);
  // With one set as both source and target, clearing first would destroy the keys to be copied, so
  // this case must leave them alone.
  asBase.copy(asBase);
  EXPECT_EQ(keysOf(target), (std::vector<int>{1, 3, 2})) << "a copy onto itself changes nothing";

  EXPECT_TRUE(asBase.check(3));
  EXPECT_EQ(asBase.count(4), 0u);
  EXPECT_EQ(target.m_findConsts, 2) << "check and count look up through findConst";
  // Each pop leads to one removeByPosition and one remove call, so overriding those two also
  // covers the pops.
  asBase.popFront();
  asBase.popBack();
  EXPECT_EQ(target.m_removeByPositions, 2);
  EXPECT_EQ(target.m_removes, 2);
  EXPECT_EQ(keysOf(target), std::vector<int>{3});

  // The copy owns its own entries, so clearing the source leaves them untouched.
  HashSet<int> constructed(source);
  source.clear();
  EXPECT_EQ(keysOf(constructed), (std::vector<int>{1, 3, 2}));
}

TEST(HashSetCopy, SwapExchangesContentsAndAllocatorsNotCounts) {
  // Static, so the allocator outlives both sets, whichever of them points to it after the swap.
  static zor::Allocator other{zor_malloc, zor_realloc, zor_free};
  IntSet left;
  fill(left, {1, 2});
  IntSet right;
  // Set while right is still empty, so that its entries come from the allocator that will also
  // free them. The swap must move the allocator together with the entries for the same reason.
  right.setAllocatorUnsafe(&other);
  fill(right, {3});
  // Gives left a count of 1 against right's 0, so a swapped count would be noticed. The count
  // belongs to the object that callers refer to, not to its contents.
  left.addRef();
  left.swap(right);
  EXPECT_EQ(keysOf(left), std::vector<int>{3});
  EXPECT_EQ(keysOf(right), (std::vector<int>{1, 2}));
  EXPECT_EQ(left.m_allocator, &other);
  EXPECT_EQ(right.m_allocator, zor::getAllocator());
  EXPECT_EQ(left.getRefCount(), 1u);
  EXPECT_EQ(right.getRefCount(), 0u);
  // Undoes the addRef above. It must be called just once, as left is a stack object and is used
  // again below.
  left.release();
  left.swap(left);
  EXPECT_EQ(keysOf(left), std::vector<int>{3});
}

TEST(HashSetCopy, ClearAndReleaseFreeEveryKey) {
  NameSet set;
  set.pushBack(String("a text longer than the inline buffer of a string record, so that its bytes live on the heap"),
               nullptr);
  set.pushBack(String("b"), nullptr);
  set.clear();
  EXPECT_TRUE(set.isEmpty());
  EXPECT_EQ(set.m_buckets, nullptr);
  EXPECT_EQ(set.m_first, nullptr);
  EXPECT_EQ(set.m_last, nullptr);
  EXPECT_EQ(set.m_allocator, zor::getAllocator());
  // Clearing an already empty set must be harmless.
  set.clear();

  // A new set starts with a count of 0 and addRef is not called here, so a single release destroys
  // it.
  HashSet<String>* heapSet = new HashSet<String>();
  heapSet->pushBack(String("a text longer than the inline buffer of a string record, kept until the set goes away"),
                    nullptr);
  heapSet->release();  // LeakSanitizer checks the entry and its text went with it
}

}  // namespace
