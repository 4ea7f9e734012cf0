// How the object maps hash, compare and order their keys: exact hash values, the equality of each
// key type, the bucket a key lands in, the sorted maps' order for all twelve key types, and the
// float keys' folding of -0.0 and refusal of NaN as an object map sees them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "zor_common/base/guid.h"
#include "zor_common/containers/hash.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/sorted_map.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/text/string.h"
#include "zor_common/text/wrapped_string.h"
#include "zor_core/collections/hash_map_of_objects.h"
#include "zor_core/collections/support/collection_test_support.h"
#include "zor_core/collections/support/counting_object.h"
#include "zor_core/core_test_support.h"

namespace {

using zor::bool_t;
using zor::EqualTo;
using zor::GUID_t;
using zor::Hash;
using zor::IHashMapOfObjects;
using zor::IObject;
using zor::String;
using zor::WrappedString;

// All other bytes stay zero, so two GUIDs made here differ only in the bytes the caller names,
// which lets a row isolate the weight of one byte. The index is not checked and has to be 0 to 15.
GUID_t guidWith(int p_byte, uint8_t p_value) {
  GUID_t guid{};
  guid.m_bytes[p_byte] = p_value;
  return guid;
}

// Sixteen different byte values, so a hash that dropped a byte would no longer give the pinned
// number, which an all-zero GUID could not show.
GUID_t countingGUID() {
  GUID_t guid{};
  for (int i = 0; i < 16; ++i) {
    guid.m_bytes[i] = static_cast<uint8_t>(i);
  }
  return guid;
}

// Makes a pointer out of a plain number, so pointer rows have the same value on every run. Nothing
// lives at such an address, so the result may be hashed and compared but must not be dereferenced.
template <typename T>
T* address(uintptr_t p_value) {
  return reinterpret_cast<T*>(p_value);
}

// The hash is computed while the table is being built, so rows of different key types fit in one
// array; the loop then only compares numbers, and m_key names the row that failed.
struct HashCase {
  const char* m_key;
  uint32_t m_hash;
  uint32_t m_expected;
};

// The text and floating-point rows can be checked by hand, folding bytes in memory order with the
// factor 101. "abc" gives (97 * 101 + 98) * 101 + 99 = 999494. Float 1.0 is stored as 00 00 80 3f,
// so 128 * 101 + 63 = 12991, and double -2.5 ends in the bytes 04 c0, so 4 * 101 + 192 = 596.
// String and WrappedString must agree on equal text. An int is its own hash, with -1 wrapping to
// 4294967295, while a long 1 and a pointer to address 1 share one value.
TEST(KeySemanticsTest, EveryKeyTypeHashesToItsPinnedValue) {
  const char text[] = "abc";
  const HashCase cases[] = {
      {"String abc", Hash<String>()(String("abc")), 999494},
      {"WrappedString abc", Hash<WrappedString>()(WrappedString(text, 3)), 999494},
      {"empty String", Hash<String>()(String()), 0},
      {"empty String from text", Hash<String>()(String("")), 0},
      {"empty WrappedString", Hash<WrappedString>()(WrappedString()), 0},
      {"int -1", Hash<int>()(-1), 4294967295u},
      {"int 7", Hash<int>()(7), 7},
      {"unsigned int 4294967295", Hash<unsigned int>()(4294967295u), 4294967295u},
      {"long 1", Hash<long>()(1L), 2561567949u},
      {"unsigned long 1", Hash<unsigned long>()(1ul), 2561567949u},
      {"unsigned long max", Hash<unsigned long>()(~0ul), 3031325704u},
      {"float 1.0", Hash<float>()(1.0f), 12991},
      {"float +0.0", Hash<float>()(0.0f), 0},
      // -0.0 is the same key as +0.0, so it hashes as +0.0 (its own bytes would give 128).
      {"float -0.0", Hash<float>()(-0.0f), 0},
      {"double 1.0", Hash<double>()(1.0), 24303},
      {"double -2.5", Hash<double>()(-2.5), 596},
      {"double -0.0", Hash<double>()(-0.0), 0},
      {"GUID bytes 0 to 15", Hash<GUID_t>()(countingGUID()), 3872021752u},
      {"GUID zero", Hash<GUID_t>()(GUID_t{}), 0},
      {"uint8 * at 1", Hash<unsigned char*>()(address<unsigned char>(1)), 2561567949u},
      {"String * at 1", Hash<String*>()(address<String>(1)), 2561567949u},
      {"Object * at 1", Hash<IObject*>()(address<IObject>(1)), 2561567949u},
  };
  for (const HashCase& row : cases) {
    EXPECT_EQ(row.m_hash, row.m_expected) << row.m_key;
  }
}

struct EqualityCase {
  const char* m_keys;
  bool_t m_equal;
  bool_t m_expected;
};

// Texts and views compare by content, but pointers compare by address even when the things pointed
// to are equal. A NaN is not equal to itself, so a lookup by equality alone could not find such a
// key again.
TEST(KeySemanticsTest, EqualityFollowsEachKeyType) {
  // Two separate arrays with the same bytes have different addresses. That lets the view row prove
  // a comparison by content and the uint8 * row a comparison by address.
  const char first[] = "text";
  const char second[] = "text";
  // Equal texts in two objects: &one and &other must differ as keys, while &one equals itself.
  String one("same");
  String other("same");
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const double nanDouble = std::numeric_limits<double>::quiet_NaN();
  const EqualityCase cases[] = {
      {"Strings with equal text", EqualTo<String>()(String("ab"), String("ab")), TRUE},
      {"Strings of different length", EqualTo<String>()(String("ab"), String("abc")), FALSE},
      {"views of equal bytes at two places", EqualTo<WrappedString>()(WrappedString(first, 4), WrappedString(second, 4)),
       TRUE},
      {"views of different length", EqualTo<WrappedString>()(WrappedString(first, 3), WrappedString(second, 4)), FALSE},
      {"float +0.0 and -0.0", EqualTo<float>()(0.0f, -0.0f), TRUE},
      {"float NaN and NaN", EqualTo<float>()(nan, nan), FALSE},
      {"double +0.0 and -0.0", EqualTo<double>()(0.0, -0.0), TRUE},
      {"double NaN and NaN", EqualTo<double>()(nanDouble, nanDouble), FALSE},
      {"GUIDs differing in byte 15", EqualTo<GUID_t>()(guidWith(15, 1), guidWith(15, 2)), FALSE},
      {"equal GUIDs", EqualTo<GUID_t>()(countingGUID(), countingGUID()), TRUE},
      {"String * to equal texts", EqualTo<String*>()(&one, &other), FALSE},
      {"String * to one text", EqualTo<String*>()(&one, &one), TRUE},
      {"uint8 * to equal bytes", EqualTo<unsigned char*>()(address<unsigned char>(uintptr_t(first)),
                                                           address<unsigned char>(uintptr_t(second))),
       FALSE},
  };
  for (const EqualityCase& row : cases) {
    EXPECT_EQ(row.m_equal, row.m_expected) << row.m_keys;
  }
}

// A map that shows which bucket holds a key.
class BucketProbe : public zor::HashMap<int, IObject*> {
 public:
  uint64_t getBucketCount() const { return m_bucketCount; }
  // Searches the buckets instead of computing the hash, so the result is independent evidence of
  // where the map filed the key. Gives the first bucket that holds the key, or -1 when none does.
  int64_t bucketOf(int p_key) const {
    for (uint64_t bucket = 0; bucket < m_bucketCount; ++bucket) {
      for (auto position = m_buckets[bucket].beginConst(); position != m_buckets[bucket].endConst(); ++position) {
        if ((*position)->m_first == p_key) {
          return static_cast<int64_t>(bucket);
        }
      }
    }
    return -1;
  }
};

// The int hash is taken as unsigned before the modulo: -1 becomes 4294967295, which is 7 modulo 8
// and 15 modulo 16. A signed remainder would give -1, which is no bucket at all.
TEST(KeySemanticsTest, AKeyLandsInItsHashModuloTheBucketCount) {
  BucketProbe map;
  ASSERT_TRUE(map.pushBack(-1, nullptr, nullptr));
  ASSERT_TRUE(map.pushBack(8, nullptr, nullptr));
  EXPECT_EQ(map.getBucketCount(), 8u);
  EXPECT_EQ(map.bucketOf(-1), 7);
  EXPECT_EQ(map.bucketOf(8), 0);
  // Four more keys bring the map to six entries, enough to take it from 8 to 16 buckets.
  for (int key = 1; key <= 4; ++key) {
    ASSERT_TRUE(map.pushBack(key, nullptr, nullptr));
  }
  EXPECT_EQ(map.getBucketCount(), 16u);
  EXPECT_EQ(map.bucketOf(-1), 15);
  // Key 8 was in bucket 0 while there were 8 buckets; 8 modulo 16 moves it to bucket 8, so growth
  // has to file old entries again and not just add empty buckets.
  EXPECT_EQ(map.bucketOf(8), 8);
  // Growth re-files the entries but keeps their order.
  std::vector<int> order;
  for (auto position = map.beginConst(); position != map.endConst(); ++position) {
    order.push_back(position->m_first);
  }
  EXPECT_EQ(order, (std::vector<int>{-1, 8, 1, 2, 3, 4}));
}

// lessThan of the sorted map's comparator for one pair of keys, in both directions.
template <typename K>
std::pair<bool, bool> order(const K& p_a, const K& p_b) {
  // The comparator is the map's own nested type, so the rows test the order the map is declared
  // with. Comparing with FALSE turns bool_t into bool for the pair.
  typename zor::SortedMap<K, IObject*>::ClassVariableTypeComparator comparator;
  return {comparator.lessThan(p_a, p_b) != FALSE, comparator.lessThan(p_b, p_a) != FALSE};
}

// Asking in both directions tells three outcomes apart: {true, false} puts the first key before
// the second, {false, false} makes them the same to the map, and {true, true} would be a
// contradiction.
struct OrderCase {
  const char* m_pair;
  std::pair<bool, bool> m_order;
  std::pair<bool, bool> m_expected;
};

// Length decides before content, so "b" sorts before "aa", and bytes count as unsigned, so "a"
// (0x61) sorts before 0xe9. For GUIDs, a 1 in byte 0 is worth 1 in its half and a 1 in byte 7 is
// worth 2 to the power 56. The high pointer rows cross 0x8000000000000000, where a signed
// comparison would reverse the order.
TEST(KeySemanticsTest, TheSortedMapsComparatorOrdersEveryKeyType) {
  // The views are slices of this text: offset 3 with length 1 is "b", offset 0 with length 2 is
  // "aa", offset 1 is "ab" and offset 3 is "ba". None of them ends at a terminator by necessity,
  // so the length has to be honoured.
  const char text[] = "aabba";
  // Neither NaN < 1 nor 1 < NaN holds, so the comparator reports NaN as the same as 1 although
  // EqualTo would not.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::pair<bool, bool> before{true, false};
  const std::pair<bool, bool> same{false, false};
  const OrderCase cases[] = {
      {"int -1, 0", order<int>(-1, 0), before},
      {"int 3, 3", order<int>(3, 3), same},
      {"long -5, 2", order<long>(-5L, 2L), before},
      {"unsigned int 0, 4294967295", order<unsigned int>(0u, 4294967295u), before},
      {"unsigned long 1, max", order<unsigned long>(1ul, ~0ul), before},
      {"float -0.5, 0.25", order<float>(-0.5f, 0.25f), before},
      {"float -0.0, +0.0", order<float>(-0.0f, 0.0f), same},
      {"float NaN, 1", order<float>(nan, 1.0f), same},
      {"double -1e300, 1e-300", order<double>(-1e300, 1e-300), before},
      // Texts: shorter first, then unsigned bytes.
      {"String b, aa", order<String>(String("b"), String("aa")), before},
      {"String ab, ba", order<String>(String("ab"), String("ba")), before},
      {"String empty, a", order<String>(String(""), String("a")), before},
      {"String a, \\xe9", order<String>(String("a"), String("\xe9")), before},
      {"WrappedString b, aa", order<WrappedString>(WrappedString(text + 3, 1), WrappedString(text, 2)), before},
      {"WrappedString ab, ba", order<WrappedString>(WrappedString(text + 1, 2), WrappedString(text + 3, 2)), before},
      {"WrappedString empty, a", order<WrappedString>(WrappedString(), WrappedString(text, 1)), before},
      // Byte 7 outweighs byte 0 in the first little-endian half, and the first half decides.
      {"GUID byte 0, byte 7", order<GUID_t>(guidWith(0, 1), guidWith(7, 1)), before},
      {"GUID byte 15, byte 0", order<GUID_t>(guidWith(15, 0xff), guidWith(0, 1)), before},
      {"GUID byte 8, byte 15", order<GUID_t>(guidWith(8, 0xff), guidWith(15, 1)), before},
      {"uint8 * low, high", order<unsigned char*>(address<unsigned char>(0x10), address<unsigned char>(~uintptr_t(0))),
       before},
      {"String * low, high", order<String*>(address<String>(0x10), address<String>(0x8000000000000000u)), before},
      {"Object * low, high", order<IObject*>(address<IObject>(0x7fffffffffffffffu), address<IObject>(0x8000000000000000u)),
       before},
  };
  for (const OrderCase& row : cases) {
    EXPECT_EQ(row.m_order, row.m_expected) << row.m_pair;
  }
}

class FloatKeyTest : public zor_core_test::CoreInitializedTest {
 protected:
  // The two zeros are one key and NaN is refused, however large the map has grown: with the
  // zeros' own hashes they would part at 256 buckets.
  template <typename F>
  void expectZerosFoldedAndNaNRefused() {
    // Declared before the counting objects that write into it, and it has to outlive their last
    // release.
    zor_core_test::ReferenceLog log;
    IHashMapOfObjects<F>* map = zor_createObject<IHashMapOfObjects<F>>();
    ASSERT_NE(map, nullptr);
    // The keys 1 to 300 leave zero free and make the map grow first. The bytes of -0.0 would hash
    // to 128, which shares bucket 0 with +0.0 up to 128 buckets but goes to bucket 128 of 256.
    for (int i = 1; i <= 300; ++i) {
      ASSERT_TRUE(map->pushBack(static_cast<F>(i), nullptr, nullptr));
    }
    zor_core_test::CountingObject* negative = new zor_core_test::CountingObject(&log, "negative");
    zor_core_test::CountingObject* positive = new zor_core_test::CountingObject(&log, "positive");
    // The cast keeps the sign of zero, so this really stores the negative zero; the lookups below
    // then use the positive one.
    ASSERT_TRUE(map->pushBack(static_cast<F>(-0.0), negative, nullptr));
    IObject* out = nullptr;
    // A refused duplicate returns false and hands back the value already stored, leaving that
    // value in place.
    EXPECT_FALSE(map->pushBack(static_cast<F>(0.0), positive, &out));
    EXPECT_EQ(out, negative);
    EXPECT_EQ(map->count(static_cast<F>(0.0)), 1u);
    EXPECT_EQ(map->find(static_cast<F>(0.0))->m_second, negative);

    const F nan = std::numeric_limits<F>::quiet_NaN();
    // Set to something other than null, so that the null seen after the call proves that the
    // refused push wrote it.
    out = negative;
    const std::string warning =
        zor_core_test::captureStdout([&] { EXPECT_FALSE(map->pushBack(nan, positive, &out)); });
    EXPECT_TRUE(zor_core_test::contains(warning, "WARN")) << warning;
    EXPECT_TRUE(zor_core_test::contains(warning, "NaN key")) << warning;
    EXPECT_EQ(out, nullptr);
    // 300 numbers and the one zero; neither the second zero nor the NaN was added.
    EXPECT_EQ(map->getSize(), 301u);
    EXPECT_EQ(map->count(nan), 0u);
    // One event for the whole run: the map took a reference for the value it stored, none for the
    // two refused pushes of positive, and none for the pointer written to out.
    EXPECT_EQ(log.take(), (std::vector<std::string>{"addRef negative"}));

    // Removing by +0.0 has to find the entry that was stored under -0.0.
    EXPECT_TRUE(map->remove(static_cast<F>(0.0)));
    EXPECT_EQ(map->count(static_cast<F>(-0.0)), 0u);
    map->release();
    // The map's references are gone by now; these two calls give back the ones the objects were
    // created with.
    negative->release();
    positive->release();
  }
};

TEST_F(FloatKeyTest, FloatMapsFoldTheZerosAndRefuseNaN) { expectZerosFoldedAndNaNRefused<float>(); }
TEST_F(FloatKeyTest, DoubleMapsFoldTheZerosAndRefuseNaN) { expectZerosFoldedAndNaNRefused<double>(); }

}  // namespace
