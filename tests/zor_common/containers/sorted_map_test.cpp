/*
 * Tests a height-balanced sorted map down to its single nodes. A derived class publishes the root,
 * size, comparator and allocator, and helpers turn the tree into text or recompute its heights
 * from scratch. Worked examples pin the exact tree step by step, and a fixed random run compares
 * the map with std::map. Further tests cover lookups, the order of several key types, the
 * iterator's path and step count, and the visiting callback. The last group follows nodes and
 * values through removal, clearing, copying, a counting allocator and reference counts.
 */
#include "zor_common/containers/sorted_map.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "zor_common/base/guid.h"
#include "zor_common/memory/heap.h"
#include "zor_common/text/string.h"
#include "zor_common/text/wrapped_string.h"

namespace {

using zor::Allocator;
using zor::GUID_t;
using zor::SortedMap;
using zor::String;
using zor::WrappedString;

// Opens the representation to the tests.
template <typename K, typename V>
class ProbeMap : public SortedMap<K, V> {
 public:
  typedef SortedMap<K, V> Base;
  // Base depends on the template parameters, so typename is needed to read BSTNode as a type.
  typedef typename Base::BSTNode Node;
  using Base::m_allocator;
  using Base::m_comparator;
  using Base::m_root;
  using Base::m_size;
};

typedef ProbeMap<int, int> IntMap;

// "key(balance)" for a leaf, "key(balance)[left,right]" otherwise, "-" for a missing child:
// the whole shape with every balance, so one string pins a tree node by node.
std::string shapeOf(const IntMap::Node* p_node) {
  if (p_node == nullptr) {
    return "-";
  }
  std::string text = std::to_string(p_node->m_key) + "(";
  // std::to_string writes a sign only for negative numbers, so the plus is added by hand: balances
  // read -1, 0 and +1.
  if (p_node->m_balance > 0) {
    text += "+";
  }
  text += std::to_string(p_node->m_balance) + ")";
  if (p_node->m_left != nullptr || p_node->m_right != nullptr) {
    text += "[" + shapeOf(p_node->m_left) + "," + shapeOf(p_node->m_right) + "]";
  }
  return text;
}

std::vector<int> keysOf(IntMap& p_map) {
  std::vector<int> keys;
  for (IntMap::iterator it = p_map.begin(); it != p_map.end(); ++it) {
    keys.push_back(it->m_key);
  }
  return keys;
}

// Checks every invariant of the tree below p_node and returns its height.
int checkSubtree(const IntMap::Node* p_node, const int* p_lower, const int* p_upper, uint32_t& p_count) {
  // The bounds are exclusive and point at keys of ancestors; a null bound means that side is open.
  // They assume ascending order, so a map with a reversed comparison would fail here.
  if (p_node == nullptr) {
    return 0;
  }
  ++p_count;
  if (p_lower != nullptr) {
    EXPECT_LT(*p_lower, p_node->m_key);
  }
  if (p_upper != nullptr) {
    EXPECT_LT(p_node->m_key, *p_upper);
  }
  // The left side keeps the lower bound and takes this key as its upper one, the right side the
  // reverse. In 2(+1)[1(0),4(0)[3(0),5(0)]] node 3 is checked against 2 and 4, so a key that fits
  // its parent but not its grandparent is still caught.
  const int left = checkSubtree(p_node->m_left, p_lower, &p_node->m_key, p_count);
  const int right = checkSubtree(p_node->m_right, &p_node->m_key, p_upper, p_count);
  // The stored balance is compared with heights measured by the recursion, never with other stored
  // balances. At the root 2 of the tree above, left is 1 and right is 2, so +1 is expected.
  EXPECT_EQ(p_node->m_balance, right - left) << "at key " << p_node->m_key;
  EXPECT_LE(p_node->m_balance < 0 ? -p_node->m_balance : p_node->m_balance, 1) << "at key " << p_node->m_key;
  return 1 + (left > right ? left : right);
}

// The count made while walking must equal the stored size, which catches a node lost in a rotation
// even when the remaining tree is well formed.
void checkInvariants(const IntMap& p_map) {
  uint32_t count = 0;
  checkSubtree(p_map.m_root, nullptr, nullptr, count);
  EXPECT_EQ(count, p_map.m_size);
}

// One step of a worked example: insert (or remove) the key, then the exact tree expected.
struct ShapeStep {
  bool m_remove;
  int m_key;
  const char* m_shape;
  bool m_removed;  // remove's expected result
};

struct ShapeCase {
  const char* m_name;
  std::vector<ShapeStep> m_steps;
};

// Insertion steps have no expected result to compare, so the last field is just filled with false.
ShapeStep put(int p_key, const char* p_shape) { return {false, p_key, p_shape, false}; }
ShapeStep drop(int p_key, const char* p_shape, bool p_removed) { return {true, p_key, p_shape, p_removed}; }

TEST(SortedMapShapeTest, WorkedExamplesKeepTheExactShapeAfterEveryStep) {
  // Each step gives the whole tree, because a wrong balance can stay hidden until a later
  // rotation. Example for the pivot leaning right: inserting 4 into 5(-1)[2(0)[1(0),3(0)],8(0)]
  // puts it under 3, so 5 becomes too heavy on the left while 2 leans right. Node 3 rises to the
  // root, 4 passes to the left of 5, and 2 keeps only 1, hence 2(-1) and 5(0).
  const std::vector<ShapeCase> cases = {
      {"ascending 1 2 3: single rotation at the root",
       {put(1, "1(0)"), put(2, "1(+1)[-,2(0)]"), put(3, "2(0)[1(0),3(0)]")}},
      {"3 1 2: double rotation at the root",
       {put(3, "3(0)"), put(1, "3(-1)[1(0),-]"), put(2, "2(0)[1(0),3(0)]")}},
      {"descending 3 2 1: mirrored single rotation",
       {put(3, "3(0)"), put(2, "3(-1)[2(0),-]"), put(1, "2(0)[1(0),3(0)]")}},
      {"1 3 2: mirrored double rotation",
       {put(1, "1(0)"), put(3, "1(+1)[-,3(0)]"), put(2, "2(0)[1(0),3(0)]")}},
      {"2 1 4 3 5, then removing 1 rotates once at the root and keeps its height",
       {put(2, "2(0)"), put(1, "2(-1)[1(0),-]"), put(4, "2(0)[1(0),4(0)]"), put(3, "2(+1)[1(0),4(-1)[3(0),-]]"),
        put(5, "2(+1)[1(0),4(0)[3(0),5(0)]]"), drop(1, "4(-1)[2(+1)[-,3(0)],5(0)]", true)}},
      {"removing the root of 1 2 3 moves its predecessor up; the height stays",
       {put(1, "1(0)"), put(2, "1(+1)[-,2(0)]"), put(3, "2(0)[1(0),3(0)]"), drop(2, "1(+1)[-,3(0)]", true),
        drop(1, "3(0)", true), drop(3, "-", true)}},
      {"left double rotation around a pivot leaning right",
       {put(5, "5(0)"), put(2, "5(-1)[2(0),-]"), put(8, "5(0)[2(0),8(0)]"), put(1, "5(-1)[2(-1)[1(0),-],8(0)]"),
        put(3, "5(-1)[2(0)[1(0),3(0)],8(0)]"), put(4, "3(0)[2(-1)[1(0),-],5(0)[4(0),8(0)]]")}},
      {"left double rotation around a pivot leaning left",
       {put(5, "5(0)"), put(2, "5(-1)[2(0),-]"), put(8, "5(0)[2(0),8(0)]"), put(1, "5(-1)[2(-1)[1(0),-],8(0)]"),
        put(4, "5(-1)[2(0)[1(0),4(0)],8(0)]"), put(3, "4(0)[2(0)[1(0),3(0)],5(+1)[-,8(0)]]")}},
      {"right double rotation around a pivot leaning left",
       {put(2, "2(0)"), put(1, "2(-1)[1(0),-]"), put(5, "2(0)[1(0),5(0)]"), put(4, "2(+1)[1(0),5(-1)[4(0),-]]"),
        put(6, "2(+1)[1(0),5(0)[4(0),6(0)]]"), put(3, "4(0)[2(0)[1(0),3(0)],5(+1)[-,6(0)]]")}},
      {"right double rotation around a pivot leaning right",
       {put(2, "2(0)"), put(1, "2(-1)[1(0),-]"), put(6, "2(0)[1(0),6(0)]"), put(4, "2(+1)[1(0),6(-1)[4(0),-]]"),
        put(7, "2(+1)[1(0),6(0)[4(0),7(0)]]"), put(5, "4(0)[2(-1)[1(0),-],6(0)[5(0),7(0)]]")}},
      {"removal that rotates around a child leaning the same way lowers the tree",
       {put(3, "3(0)"), put(2, "3(-1)[2(0),-]"), put(4, "3(0)[2(0),4(0)]"), put(1, "3(-1)[2(-1)[1(0),-],4(0)]"),
        drop(4, "2(0)[1(0),3(0)]", true)}},
      {"removing a node with two children in a full tree, then an absent key",
       {put(4, "4(0)"), put(2, "4(-1)[2(0),-]"), put(6, "4(0)[2(0),6(0)]"), put(1, "4(-1)[2(-1)[1(0),-],6(0)]"),
        put(3, "4(-1)[2(0)[1(0),3(0)],6(0)]"), put(5, "4(0)[2(0)[1(0),3(0)],6(-1)[5(0),-]]"),
        put(7, "4(0)[2(0)[1(0),3(0)],6(0)[5(0),7(0)]]"), drop(4, "3(0)[2(-1)[1(0),-],6(0)[5(0),7(0)]]", true),
        drop(4, "3(0)[2(-1)[1(0),-],6(0)[5(0),7(0)]]", false), drop(9, "3(0)[2(-1)[1(0),-],6(0)[5(0),7(0)]]", false)}},
  };
  for (const ShapeCase& shapeCase : cases) {
    SCOPED_TRACE(shapeCase.m_name);
    // A fresh map for each case keeps the steps independent, and size is counted here on its own
    // so that getSize has something to be checked against.
    IntMap map;
    uint32_t size = 0;
    for (const ShapeStep& step : shapeCase.m_steps) {
      SCOPED_TRACE((step.m_remove ? "remove " : "insert ") + std::to_string(step.m_key));
      if (step.m_remove) {
        // Removing an absent key must return 0 and leave both tree and size alone; the last two
        // steps of the final case, 4 again and 9, check this.
        EXPECT_EQ(map.remove(step.m_key), step.m_removed ? 1 : 0);
        size -= step.m_removed ? 1 : 0;
        EXPECT_FALSE(map.containsKey(step.m_key));
      } else {
        // Values are ten times the key, so a lookup that returned the key, or the value of another
        // node, would not match.
        map.insert(step.m_key, step.m_key * 10);
        // No case inserts a key that is still present, so every insertion adds exactly one entry.
        ++size;
        EXPECT_EQ(map.find(step.m_key), step.m_key * 10);
      }
      EXPECT_EQ(shapeOf(map.m_root), step.m_shape);
      EXPECT_EQ(map.getSize(), size);
    }
  }
}

TEST(SortedMapShapeTest, ExistingKeyKeepsNodeAndShapeAndTakesTheNewValue) {
  IntMap map;
  for (int key : {2, 1, 4, 3, 5}) {
    map.insert(key, key);
  }
  // These keys give 2(+1)[1(0),4(0)[3(0),5(0)]], so right and then left from the root is node 3.
  // Its address is kept to show that the second insertion writes into the same node rather than
  // replacing it.
  const IntMap::Node* node = map.m_root->m_right->m_left;
  map.insert(3, 33);
  EXPECT_EQ(shapeOf(map.m_root), "2(+1)[1(0),4(0)[3(0),5(0)]]");
  EXPECT_EQ(map.getSize(), 5u);
  EXPECT_EQ(map.m_root->m_right->m_left, node);
  EXPECT_EQ(map.find(3), 33);
}

// A fixed pseudo-random run of insertions and removals against std::map, checking the AVL
// invariants after every operation.
TEST(SortedMapShapeTest, RandomRunKeepsEveryInvariant) {
  IntMap map;
  std::map<int, int> model;
  uint32_t state = 12345;
  for (int i = 0; i < 4000; ++i) {
    // Unsigned arithmetic wraps modulo 2^32, so the sequence is the same on every run. Low bits of
    // such a generator repeat quickly, so the key comes from bit 16 upward and the choice of
    // operation from bits 8 and 9. The first state is 3554416254, which inserts key 36 with value
    // 0.
    state = state * 1103515245u + 12345u;
    const int key = static_cast<int>((state >> 16) % 200);
    // About one step in four removes. With 200 possible keys and 4000 steps, overwrites and
    // removals of absent keys turn up as well.
    const bool removal = ((state >> 8) & 3u) == 0;
    if (removal) {
      // The model is asked first: whether it held the key decides what the map's remove must
      // return.
      const bool present = model.erase(key) != 0;
      ASSERT_EQ(map.remove(key), present ? 1 : 0) << "key " << key;
    } else {
      // The step number serves as value, so a repeated key gets a new value and a missed overwrite
      // shows up in the final lookups.
      model[key] = i;
      map.insert(key, i);
    }
    checkInvariants(map);
    ASSERT_EQ(map.getSize(), model.size());
  }
  std::vector<int> expected;
  // std::map iterates in ascending key order, so the expected list is already sorted.
  for (const auto& entry : model) {
    expected.push_back(entry.first);
    EXPECT_EQ(map.find(entry.first), entry.second);
  }
  EXPECT_EQ(keysOf(map), expected);
  // Emptying in ascending order keeps taking nodes from the left edge, which forces rebalancing
  // towards the right side. The loop walks the model, not the map, so the removals cannot disturb
  // the iteration.
  for (const auto& entry : model) {
    EXPECT_TRUE(map.remove(entry.first));
    checkInvariants(map);
  }
  EXPECT_TRUE(map.isEmpty());
  EXPECT_EQ(map.m_root, nullptr);
}

TEST(SortedMapLookupTest, AbsentKeysGiveDefaultsAndFalse) {
  SortedMap<unsigned long, String> files;
  files.insert(20, String("b.log"));
  files.insert(10, String("a.log"));
  EXPECT_TRUE(files.find(30) == String(""));
  EXPECT_FALSE(files.containsKey(30));
  EXPECT_FALSE(files.remove(30));
  EXPECT_TRUE(files.find(10) == String("a.log"));
  EXPECT_TRUE(files.containsKey(20));
  EXPECT_EQ(files.getSize(), 2u);

  // With no root to start from, lookup and removal must still answer; the default for a pointer
  // value is null.
  SortedMap<double, void*> empty;
  EXPECT_EQ(empty.find(1.0), nullptr);
  EXPECT_FALSE(empty.remove(1.0));
  EXPECT_TRUE(empty.isEmpty());
}

TEST(SortedMapLookupTest, CompareKeysTellsTheOrderThroughTheComparator) {
  SortedMap<int, int> map;
  // The results are exactly -1, 0 and 1, not merely negative, zero and positive.
  EXPECT_EQ(map.compareKeys(1, 2), -1);
  EXPECT_EQ(map.compareKeys(2, 1), 1);
  EXPECT_EQ(map.compareKeys(7, 7), 0);
}

TEST(SortedMapLookupTest, NaNKeysAreRefusedAndNeverMatch) {
  // A NaN is neither less nor greater than any number, so a comparison built on less-than alone
  // would take it as equal to whatever key it meets.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  SortedMap<double, int> map;
  testing::internal::CaptureStdout();
  map.insert(nan, 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "WARN : Unable to insert a NaN key into the sorted map, it could never be found again\n");
  EXPECT_TRUE(map.isEmpty());
  // The map now has a root for the NaN to be compared with. If it counted as equal to 2.5, the
  // next insertion would overwrite 25 with 99.
  map.insert(2.5, 25);
  testing::internal::CaptureStdout();
  map.insert(nan, 99);
  // The text is not needed again, but the capture has to be ended before another one can start.
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(map.find(2.5), 25);
  EXPECT_FALSE(map.containsKey(nan));
  EXPECT_EQ(map.find(nan), 0);
  EXPECT_FALSE(map.remove(nan));
  EXPECT_EQ(map.getSize(), 1u);

  SortedMap<float, int> floats;
  testing::internal::CaptureStdout();
  floats.insert(std::numeric_limits<float>::quiet_NaN(), 1);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("NaN key"), std::string::npos);
  EXPECT_TRUE(floats.isEmpty());
}

template <typename K>
std::vector<K> keysInOrder(SortedMap<K, int>& p_map) {
  std::vector<K> keys;
  for (typename SortedMap<K, int>::iterator it = p_map.begin(); it != p_map.end(); ++it) {
    keys.push_back(it->m_key);
  }
  return keys;
}

TEST(SortedMapOrderTest, EachKeyTypeIteratesInItsOwnOrder) {
  SortedMap<double, int> doubles;
  // The neighbours -1.0, -0.5 and 0.0 lie less than 1 apart, so an order taken from a difference
  // cut to an integer would treat them as equal.
  for (double key : {2.5, -1.0, 1e300, -0.5, 0.0}) {
    doubles.insert(key, 0);
  }
  EXPECT_EQ(keysInOrder(doubles), (std::vector<double>{-1.0, -0.5, 0.0, 2.5, 1e300}));

  SortedMap<unsigned long, int> times;
  // The keys need all 64 bits: cut to 32 bits, 0x100000000 would become 0 and sort before 3.
  for (unsigned long key : {0xFFFFFFFFFFul, 3ul, 0x100000000ul}) {
    times.insert(key, 0);
  }
  EXPECT_EQ(keysInOrder(times), (std::vector<unsigned long>{3ul, 0x100000000ul, 0xFFFFFFFFFFul}));

  // Addresses within one array have a defined order, which makes the expected sequence certain.
  int cells[3];
  SortedMap<int*, int> pointers;
  pointers.insert(&cells[2], 2);
  pointers.insert(&cells[0], 0);
  pointers.insert(&cells[1], 1);
  EXPECT_EQ(keysInOrder(pointers), (std::vector<int*>{&cells[0], &cells[1], &cells[2]}));

  // A shorter text orders first whatever its characters.
  SortedMap<String, int> texts;
  for (const char* key : {"ab", "z", "aa", "b", "zzz", "a"}) {
    texts.insert(String(key), 0);
  }
  std::vector<std::string> names;
  for (SortedMap<String, int>::iterator it = texts.begin(); it != texts.end(); ++it) {
    names.push_back(it->m_key.getData());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "z", "aa", "ab", "zzz"}));

  const char buffer[] = "zyab";
  SortedMap<WrappedString, int> views;
  views.insert(WrappedString(buffer, 2), 1);      // "zy"
  views.insert(WrappedString(buffer + 2, 1), 2);  // "a"
  views.insert(WrappedString(buffer + 2, 2), 3);  // "ab"
  // The values stand in for the keys: the one-character view comes first (2), then among the
  // two-character views "ab" (3) precedes "zy" (1).
  std::vector<int> values;
  for (SortedMap<WrappedString, int>::iterator it = views.begin(); it != views.end(); ++it) {
    values.push_back(it->m_value);
  }
  EXPECT_EQ(values, (std::vector<int>{2, 3, 1}));
}

TEST(SortedMapOrderTest, GuidKeysOrderByTheirLittleEndianHalves) {
  // Each half is read as a little-endian number, so byte 7 is the most significant of the first
  // half and low sorts last despite its name. A comparison byte by byte from the front would give
  // 3, 1, 2 instead.
  GUID_t low{};
  GUID_t high{};
  GUID_t second{};
  low.m_bytes[7] = 0x01;   // first half 0x0100000000000000
  high.m_bytes[0] = 0x02;  // first half 0x0000000000000002
  second.m_bytes[0] = 0x02;
  second.m_bytes[8] = 0x01;  // same first half as high, larger second half
  SortedMap<GUID_t, int> map;
  map.insert(low, 3);
  map.insert(second, 2);
  map.insert(high, 1);
  std::vector<int> values;
  for (SortedMap<GUID_t, int>::iterator it = map.begin(); it != map.end(); ++it) {
    values.push_back(it->m_value);
  }
  EXPECT_EQ(values, (std::vector<int>{1, 2, 3}));
}

// Orders by compareKeys alone: every lookup, insertion and removal must follow it.
class DescendingMap : public ProbeMap<int, int> {
 public:
  int32_t compareKeys(const int& p_a, const int& p_b) const override { return p_a < p_b ? 1 : (p_b < p_a ? -1 : 0); }
};

TEST(SortedMapOrderTest, OverridingCompareKeysChangesEveryOperation) {
  DescendingMap map;
  for (int key : {1, 2, 3, 4}) {
    map.insert(key, key);
  }
  EXPECT_EQ(keysOf(map), (std::vector<int>{4, 3, 2, 1}));
  // Inserting 1, 2, 3 goes left each time and rotates once to 2(0)[3(0),1(0)]; 4 then lands left
  // of 3. Larger keys are on the left, so checkInvariants does not apply to this map.
  EXPECT_EQ(shapeOf(map.m_root), "2(-1)[3(-1)[4(0),-],1(0)]");
  EXPECT_TRUE(map.containsKey(1));
  EXPECT_EQ(map.find(4), 4);
  EXPECT_TRUE(map.remove(3));
  EXPECT_EQ(keysOf(map), (std::vector<int>{4, 2, 1}));
}

// Each path marker's node is a child of the one before; a marker is visited exactly when the walk
// went on into its right subtree, and the top marker, the current node, is not visited.
void checkPath(const IntMap& p_map, const IntMap::iterator& p_position) {
  std::vector<IntMap::iterator::NodeMarker> markers;
  for (auto it = p_position.m_path.beginConst(); it != p_position.m_path.endConst(); ++it) {
    markers.push_back(*it);
  }
  // The fatal assertions leave this helper before front or a parent pointer is used on a broken
  // path, but the calling test goes on.
  ASSERT_FALSE(markers.empty());
  EXPECT_EQ(markers.front().m_bstNode, p_map.m_root);
  for (size_t i = 1; i < markers.size(); ++i) {
    const IntMap::Node* parent = markers[i - 1].m_bstNode;
    const IntMap::Node* child = markers[i].m_bstNode;
    ASSERT_TRUE(child == parent->m_left || child == parent->m_right);
    // With the tree 5[3[1[-,2],4],8[-,9]] of the walk test, the path at key 2 is 5, 3, 1, 2 with
    // marks 0, 0, 1, 0: only the step from 1 to 2 went right.
    EXPECT_EQ(markers[i - 1].m_visited, child == parent->m_right ? 1 : 0);
  }
  EXPECT_EQ(markers.back().m_visited, 0);
}

TEST(SortedMapIteratorTest, WalksAscendingWithTheRootToCurrentPath) {
  IntMap map;
  for (int key : {5, 3, 8, 1, 4, 9, 2}) {
    map.insert(key, key * 2);
  }
  std::vector<int> keys;
  IntMap::iterator it = map.begin();
  EXPECT_EQ(it.m_position, 0u);
  // The loop is bounded by the size and not by end, so an iterator that never arrives fails the
  // test instead of hanging it.
  for (uint32_t step = 0; step < map.getSize(); ++step) {
    ASSERT_NE(it, map.end());
    checkPath(map, it);
    EXPECT_EQ(it->m_value, it->m_key * 2);
    keys.push_back((*it).m_key);
    ++it;
    EXPECT_EQ(it.m_position, step + 1);
  }
  EXPECT_EQ(it, map.end());
  // Once the last node is left the path has no markers, which is why the end is recognised by its
  // step count, equal to the map's size.
  EXPECT_TRUE(it.m_path.isEmpty());
  EXPECT_EQ(keys, (std::vector<int>{1, 2, 3, 4, 5, 8, 9}));
  ++it;  // advancing the end changes nothing
  EXPECT_EQ(it, map.end());
  EXPECT_EQ(it.m_position, map.getSize());
}

TEST(SortedMapIteratorTest, FiveKeysWalkInOrderAndCopiesAreIndependent) {
  IntMap map;
  for (int key : {5, 3, 8, 1, 4}) {
    map.insert(key, 0);
  }
  EXPECT_EQ(keysOf(map), (std::vector<int>{1, 3, 4, 5, 8}));

  IntMap::iterator it = map.begin();
  // The postfix form hands back the old position, so before stays at 1 while it moves on to 3.
  IntMap::iterator before = it++;
  EXPECT_EQ(before->m_key, 1);
  EXPECT_EQ(it->m_key, 3);
  IntMap::iterator copy = it;
  ++copy;
  ++copy;
  EXPECT_EQ(copy->m_key, 5);
  EXPECT_EQ(it->m_key, 3);  // the copy has a path of its own
  EXPECT_NE(copy, it);

  // Equality looks at the map and the step count only.
  IntMap::iterator other = map.begin();
  ++other;
  EXPECT_EQ(other, it);
  IntMap second;
  second.insert(1, 0);
  // Both iterators are at step 0 on key 1, and only the map they belong to tells them apart.
  EXPECT_NE(second.begin(), map.begin());
}

TEST(SortedMapIteratorTest, ConstWalkAndEmptyMap) {
  IntMap map;
  // Start and end are both step 0 of the same map here, so a loop over an empty map does not run
  // at all.
  EXPECT_EQ(map.begin(), map.end());
  EXPECT_EQ(map.begin().m_position, 0u);
  EXPECT_EQ(map.beginConst(), map.endConst());

  for (int key : {2, 1, 3}) {
    map.insert(key, key);
  }
  const IntMap& view = map;
  std::vector<int> keys;
  for (IntMap::const_iterator it = view.beginConst(); it != view.endConst(); ++it) {
    keys.push_back(it->m_key);
  }
  EXPECT_EQ(keys, (std::vector<int>{1, 2, 3}));
}

// The callback is a plain function pointer and cannot carry state, so it reports through this
// static list. Tests must clear the list before use.
std::vector<std::pair<int, std::string>>& visited() {
  static std::vector<std::pair<int, std::string>> entries;
  return entries;
}

void recordEntry(int p_key, String p_value) {
  visited().emplace_back(p_key, p_value.getData());
  p_value = String("changed");  // a copy: the stored value must not change
}

TEST(SortedMapMapAllTest, CallsOncePerEntryInAscendingOrderWithCopies) {
  SortedMap<int, String> map;
  visited().clear();
  map.mapAll(&recordEntry);
  EXPECT_TRUE(visited().empty());

  map.insert(3, String("c"));
  map.insert(1, String("a"));
  map.insert(2, String("b"));
  map.mapAll(&recordEntry);
  EXPECT_EQ(visited(), (std::vector<std::pair<int, std::string>>{{1, "a"}, {2, "b"}, {3, "c"}}));
  EXPECT_TRUE(map.find(1) == String("a"));
}

TEST(SortedMapLifetimeTest, RemovingATwoChildNodeMovesThePredecessorsValue) {
  SortedMap<int, String> map;
  // The index of each name is its key, so a value that ended up under another key is noticed.
  const char* names[] = {"zero", "one", "two", "three", "four", "five", "six"};
  for (int key : {3, 1, 5, 0, 2, 4, 6}) {
    map.insert(key, String(names[key]));
  }
  // The keys form a full tree of three levels. Removing 3 brings its predecessor 2 to the root, so
  // 1 is left with 0 as its only child and the second removal takes the simpler path.
  EXPECT_TRUE(map.remove(3));
  EXPECT_TRUE(map.remove(1));
  std::vector<std::string> texts;
  for (SortedMap<int, String>::iterator it = map.begin(); it != map.end(); ++it) {
    texts.push_back(it->m_value.getData());
    EXPECT_STREQ(it->m_value.getData(), names[it->m_key]);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"zero", "two", "four", "five", "six"}));
}

TEST(SortedMapLifetimeTest, ClearKeepsTheComparatorAndTheMapStaysUsable) {
  IntMap map;
  for (int key : {1, 2, 3}) {
    map.insert(key, key);
  }
  // Kept for its address alone, to show that clear drops the nodes but not the comparator.
  const void* comparator = map.m_comparator;
  map.clear();
  EXPECT_EQ(map.getSize(), 0u);
  EXPECT_EQ(map.m_root, nullptr);
  EXPECT_EQ(map.begin(), map.end());
  EXPECT_EQ(map.m_comparator, comparator);
  map.insert(9, 90);
  map.insert(8, 80);
  EXPECT_EQ(keysOf(map), (std::vector<int>{8, 9}));
}

TEST(SortedMapLifetimeTest, AssignmentDuplicatesTheTreeAndClonesTheComparator) {
  IntMap source;
  for (int key : {2, 1, 4, 3, 5}) {
    source.insert(key, key * 10);
  }
  IntMap target;
  // An entry of its own lets the test see that assignment replaces the old content and does not
  // merge into it.
  target.insert(100, 1);
  target = source;
  EXPECT_EQ(shapeOf(target.m_root), shapeOf(source.m_root));
  EXPECT_EQ(target.getSize(), 5u);
  EXPECT_NE(target.m_root, source.m_root);
  EXPECT_NE(target.m_comparator, nullptr);
  EXPECT_NE(target.m_comparator, source.m_comparator);
  EXPECT_FALSE(target.containsKey(100));

  // Changes to the source after the copy must not reach the target, neither a new value for 3 nor
  // the removal of 5.
  source.insert(3, 0);
  source.remove(5);
  EXPECT_EQ(target.find(3), 30);
  EXPECT_TRUE(target.containsKey(5));

  // Through a reference, as aliasing code would reach it.
  const IntMap& self = target;
  // Assigning a map to itself must not free the nodes before they have been copied.
  target = self;
  EXPECT_EQ(keysOf(target), (std::vector<int>{1, 2, 3, 4, 5}));

  const IntMap copied(target);
  EXPECT_EQ(shapeOf(copied.m_root), "2(+1)[1(0),4(0)[3(0),5(0)]]");
  EXPECT_NE(copied.m_comparator, target.m_comparator);

  SortedMap<int, String> texts;
  texts.insert(1, String("a long value that outgrows the inline buffer of a string, so it has a buffer of its own"));
  SortedMap<int, String> textCopy;
  textCopy = texts;
  EXPECT_TRUE(textCopy.find(1) == texts.find(1));
}

struct AllocatorCounts {
  int m_allocations = 0;
  int m_frees = 0;
};

AllocatorCounts& counts() {
  static AllocatorCounts value;
  return value;
}

void* countedAllocate(uint64_t p_size) {
  ++counts().m_allocations;
  return zor_malloc(p_size);
}
void* countedReallocate(void* p_block, uint64_t p_size) { return zor_realloc(p_block, p_size); }
void countedFree(void* p_block) {
  // Freeing null returns no block, so counting it would break the match with the allocations.
  if (p_block != nullptr) {
    ++counts().m_frees;
  }
  zor_free(p_block);
}

TEST(SortedMapLifetimeTest, NodesComeFromTheMapsAllocatorAndGoBackToIt) {
  // The members are given in the order allocate, reallocate, free. The table is static because the
  // maps hold a pointer to it until they are destroyed.
  static Allocator counted = {&countedAllocate, &countedReallocate, &countedFree};
  counts() = AllocatorCounts();
  {
    IntMap map;
    EXPECT_EQ(map.m_allocator, zor::getAllocator());
    // The allocator is changed while the map is still empty: a node must be freed by the allocator
    // that provided it.
    map.setAllocatorUnsafe(&counted);
    for (int key = 0; key < 10; ++key) {
      map.insert(key, key);
    }
    // Key 3 exists, so its node is reused and the count stays at 10.
    map.insert(3, 33);
    EXPECT_EQ(counts().m_allocations, 10);
    map.remove(4);
    EXPECT_EQ(counts().m_frees, 1);
    IntMap copy;
    copy.setAllocatorUnsafe(&counted);
    copy = map;
    // One node was removed, so the copy needs 9 more: 10 + 9 = 19. At the closing brace both maps
    // free 9 nodes each, which with the earlier one makes 19 frees.
    EXPECT_EQ(counts().m_allocations, 19);
  }
  // Every block it gave came back, and nothing it did not give (the comparators) was sent to it.
  EXPECT_EQ(counts().m_frees, 19);
}

TEST(SortedMapLifetimeTest, HeapMapIsDestroyedByItsLastRelease) {
  SortedMap<int, String>* map = new SortedMap<int, String>();
  map->insert(1, String("one"));
  // This reference and the next release cancel out. The reference that came with the creation is
  // dropped by the second release, after which the pointer must not be used.
  map->addRef();
  map->release();
  EXPECT_EQ(map->getSize(), 1u);
  map->release();  // the leak checker sees whether the map and its nodes went
}

}  // namespace
