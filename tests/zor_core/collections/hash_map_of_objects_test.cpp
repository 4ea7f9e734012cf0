/*
 * Checks the object hash map's observable contract with the same typed tests for twelve key types,
 * then four tests on maps with fixed key types. Each typed test gets a fresh map from the object
 * factory, fills it under sample keys addressed by index 0 to 3, and turns the resulting entry
 * order back into those indices, so one expectation serves all key types. Ownership is followed
 * through a shared log to which the counting objects write their addRef and release events. Tests
 * empty that log after their setup, so the next reading shows only the operation being examined.
 * The factory can create maps only once the core module is registered, which the base fixture does
 * first.
 */
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_core/collections/hash_map_of_objects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/base/guid.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/list.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/runtime/serializer_format_registry.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_common/text/wrapped_string.h"
#include "zor_core/collections/support/collection_test_support.h"
#include "zor_core/collections/support/counting_object.h"
#include "zor_core/core_test_support.h"

namespace {

using zor::bool_t;
using zor::GUID_t;
using zor::HashMapOfObjects;
using zor::IHashMapOfObjects;
using zor::IObject;
using zor::String;
using zor::WrappedString;
using zor_core_test::CountingObject;
using zor_core_test::ReferenceLog;
// Expected lists are written in parentheses, as (Events{"release b", "release c"}), because the
// preprocessor would otherwise split the macro argument at the commas inside the braces.
typedef std::vector<std::string> Events;

// Four distinct keys of each type, and the identity every member of the family reports.
template <typename K>
struct KeySamples;

// The class name and the type name are both inputs as well as expectations: the identity test
// creates a map from the class name alone, and another from the class GUID together with the type
// name.
struct Identity {
  const char* m_className;
  const char* m_typeName;
  int m_typeEnum;
  uint32_t m_typeSize;
};

// The value initialisation zeroes the remaining bytes, so two GUIDs made here differ in their
// first byte alone and a comparison or hash must take that byte into account.
GUID_t makeGUID(uint8_t p_first) {
  GUID_t guid{};
  guid.m_bytes[0] = p_first;
  guid.m_bytes[15] = 0xa5;
  return guid;
}

// Pointer keys are addresses only: nothing ever reads through them.
char g_addressBlock[4];

template <>
struct KeySamples<int> {
  // Yields 0, 8, 16 and -1, so a negative key is covered too.
  static int get(int p_index) { return p_index == 3 ? -1 : p_index * 8; }
  static constexpr Identity IDENTITY{"HashMapOfObjects{int32}", "int32", 6, 4};
};
template <>
struct KeySamples<long> {
  // The keys are 2^40 * (index + 1) - 5, the first being 1099511627771. They differ only from bit
  // 40 upwards, so a hash map that cut its keys to 32 bits would take all four for the same key.
  // The 1L matters: shifting a 32-bit int by 40 is undefined.
  static long get(int p_index) { return (1L << 40) * (p_index + 1) - 5; }
  static constexpr Identity IDENTITY{"HashMapOfObjects{int64}", "int64", 8, 8};
};
template <>
struct KeySamples<unsigned int> {
  // Counts down from the largest 32-bit value in steps of 16: 4294967295, 4294967279, 4294967263,
  // 4294967247. All lie above the range of a signed int.
  static unsigned int get(int p_index) { return 4294967295u - static_cast<unsigned int>(p_index) * 16u; }
  static constexpr Identity IDENTITY{"HashMapOfObjects{uint32}", "uint32", 7, 4};
};
template <>
struct KeySamples<unsigned long> {
  // Four neighbouring values starting at 10000000000, which no longer fits in 32 bits.
  static unsigned long get(int p_index) { return 10000000000ul + static_cast<unsigned long>(p_index); }
  static constexpr Identity IDENTITY{"HashMapOfObjects{uint64}", "uint64", 9, 8};
};
template <>
struct KeySamples<float> {
  // Yields -0.0, 0.5, 1.0 and 1.5. Negative zero compares equal to 0.0 although its bits differ,
  // so 0.0 must not be added as a further distinct key.
  static float get(int p_index) { return p_index == 0 ? -0.0f : 0.5f * static_cast<float>(p_index); }
  static constexpr Identity IDENTITY{"HashMapOfObjects{float}", "float", 10, 4};
};
template <>
struct KeySamples<double> {
  // Yields 1e300, -0.25, -0.5 and -0.75; the first is far beyond what a float can hold.
  static double get(int p_index) { return p_index == 0 ? 1e300 : -0.25 * p_index; }
  static constexpr Identity IDENTITY{"HashMapOfObjects{double}", "double", 11, 8};
};
template <>
struct KeySamples<String> {
  static String get(int p_index) {
    static const char* const texts[] = {"", "b", "aa", "abc"};
    return String(texts[p_index]);
  }
  // The size is taken with sizeof so that the expectation follows the layout of String, where the
  // other entries state a fixed number of bytes.
  static constexpr Identity IDENTITY{"HashMapOfObjects{String}", "String", 12, sizeof(String)};
};
template <>
struct KeySamples<WrappedString> {
  // The four keys are prefixes of one text: "o", "one", "one t" and the full 13 characters. Where
  // they overlap they are identical, so only the length tells them apart. The buffer is static, so
  // it outlives the keys whether or not they refer to it.
  static WrappedString get(int p_index) {
    static const char text[] = "one two three";
    static const size_t lengths[] = {1, 3, 5, 13};
    return WrappedString(text, lengths[p_index]);
  }
  static constexpr Identity IDENTITY{"HashMapOfObjects{WrappedString}", "WrappedString", 79, 16};
};
template <>
struct KeySamples<GUID_t> {
  // The index is shifted by one, giving first bytes 1 to 4.
  static GUID_t get(int p_index) { return makeGUID(static_cast<uint8_t>(p_index + 1)); }
  static constexpr Identity IDENTITY{"HashMapOfObjects{guid}", "guid", 75, 16};
};
template <>
struct KeySamples<unsigned char*> {
  static unsigned char* get(int p_index) { return reinterpret_cast<unsigned char*>(&g_addressBlock[p_index]); }
  static constexpr Identity IDENTITY{"HashMapOfObjects{uint8 *}", "uint8Ptr", 80, 8};
};
template <>
struct KeySamples<String*> {
  // The array is static so that the same index gives the same address on every call; a key looked
  // up later would otherwise not match the one inserted.
  static String* get(int p_index) {
    // Equal texts at four addresses: four keys.
    static String texts[4] = {String("same"), String("same"), String("same"), String("same")};
    return &texts[p_index];
  }
  static constexpr Identity IDENTITY{"HashMapOfObjects{String *}", "StringPtr", 77, 8};
};
template <>
struct KeySamples<IObject*> {
  static IObject* get(int p_index) { return reinterpret_cast<IObject*>(&g_addressBlock[p_index]); }
  static constexpr Identity IDENTITY{"HashMapOfObjects{Object *}", "ObjectPtr", 78, 8};
};

// The core module registered, and counting objects whose references the tests follow.
class HashMapFixture : public zor_core_test::CoreInitializedTest {
 protected:
  // The caller owns the one reference the new object starts with and must release it, also after a
  // map has taken its own.
  CountingObject* make(const std::string& p_name) { return new CountingObject(&m_log, p_name); }

  // Every object made by the fixture holds a pointer to this log, so it has to outlive them.
  // take() returns the events since the previous call and empties the log.
  ReferenceLog m_log;
};

template <typename K>
class HashMapOfObjectsTest : public HashMapFixture {
 protected:
  typedef KeySamples<K> Keys;
  typedef typename IHashMapOfObjects<K>::iterator iterator;

  void SetUp() override {
    HashMapFixture::SetUp();
    m_map = zor_createObject<IHashMapOfObjects<K>>();
    ASSERT_NE(m_map, nullptr);
  }
  // Runs even when SetUp stopped at its assertion, hence the null check. The map goes before the
  // base fixture is torn down, and its objects can still write to the log, which lives as long as
  // the fixture.
  void TearDown() override {
    if (m_map != nullptr) {
      m_map->release();
    }
    HashMapFixture::TearDown();
  }

  static K key(int p_index) { return Keys::get(p_index); }

  // A new object whose one reference the map then holds, under key p_index; null for no name.
  void add(IHashMapOfObjects<K>* p_map, int p_index, const char* p_name) {
    CountingObject* object = p_name != nullptr ? make(p_name) : nullptr;
    // A failed assertion returns from this helper only; the calling test carries on with the entry
    // missing. The map takes its own reference here, so each named object logs an addRef followed
    // by the release below, and callers empty the log after filling a map.
    ASSERT_TRUE(p_map->pushBack(key(p_index), object, nullptr));
    if (object != nullptr) {
      object->release();
    }
  }

  // The key indices in entry order.
  static std::vector<int> keysOf(IHashMapOfObjects<K>* p_map) {
    std::vector<int> order;
    for (iterator position = p_map->begin(); position != p_map->end(); ++position) {
      int index = 0;
      // Uses the map's own kind of key equality, so pointer keys are matched by address. A key
      // that is none of the four samples ends the loop at 4, which then shows up in the order as a
      // wrong index.
      while (index < 4 && !zor::EqualTo<K>()(key(index), position->m_first)) {
        ++index;
      }
      order.push_back(index);
    }
    return order;
  }
  // The names of the objects in entry order, "-" for a null entry.
  static std::vector<std::string> objectsOf(const IHashMapOfObjects<K>* p_map) {
    std::vector<std::string> names;
    for (auto position = p_map->beginConst(); position != p_map->endConst(); ++position) {
      // The cast gives null for a null entry and also for an object that is not a CountingObject,
      // so both read as "-".
      const CountingObject* object = dynamic_cast<const CountingObject*>(position->m_second);
      names.push_back(object != nullptr ? object->getName() : "-");
    }
    return names;
  }

  // Holds the reference received from the factory, which TearDown gives back. Tests borrow the
  // pointer and must not release it.
  IHashMapOfObjects<K>* m_map = nullptr;
};

// A type added here also needs its own KeySamples specialisation: the general template is only
// declared, so the suite would not compile without one.
typedef testing::Types<int, long, unsigned int, unsigned long, float, double, String, WrappedString, GUID_t,
                       unsigned char*, String*, IObject*>
    KeyTypes;
TYPED_TEST_SUITE(HashMapOfObjectsTest, KeyTypes);

TYPED_TEST(HashMapOfObjectsTest, ANewMapIsEmpty) {
  IHashMapOfObjects<TypeParam>* map = this->m_map;
  EXPECT_TRUE(map->isEmpty());
  EXPECT_EQ(map->getSize(), 0u);
  EXPECT_TRUE(map->begin() == map->end());
  // Null is also what front() returns for a null entry, so it does not prove that a map is empty;
  // isEmpty() or getSize() does.
  EXPECT_EQ(map->front(), nullptr);
  EXPECT_EQ(map->backConst(), nullptr);
  EXPECT_FALSE(map->popFront());
  EXPECT_FALSE(map->popBack());
  EXPECT_FALSE(map->remove(this->key(0)));
  EXPECT_EQ(map->count(this->key(0)), 0u);
  EXPECT_TRUE(map->find(this->key(0)) == map->end());
}

TYPED_TEST(HashMapOfObjectsTest, InsertionsChooseTheEntryOrderAndTakeOneReferenceEach) {
  IHashMapOfObjects<TypeParam>* map = this->m_map;
  CountingObject* a = this->make("a");
  CountingObject* b = this->make("b");
  CountingObject* c = this->make("c");
  CountingObject* d = this->make("d");
  IObject* out = nullptr;
  // The out parameter receives the object now stored under the key. It is borrowed: the log
  // further down shows a single addRef for a, the map's own.
  EXPECT_TRUE(map->pushBack(this->key(0), a, &out));
  EXPECT_EQ(out, a);
  EXPECT_TRUE(map->pushBack(this->key(1), b, nullptr));
  EXPECT_TRUE(map->pushFront(this->key(2), c, nullptr));
  EXPECT_EQ(this->keysOf(map), (std::vector<int>{2, 0, 1}));
  EXPECT_EQ(map->front(), c);
  EXPECT_EQ(map->back(), b);

  // After the first entry, then before the (new) first one.
  typename IHashMapOfObjects<TypeParam>::iterator first = map->begin();
  // TRUE places the new entry after the given position and FALSE before it, so the order 2, 0, 1
  // becomes 2, 3, 0, 1.
  EXPECT_TRUE(map->insert(this->key(3), first, TRUE, d, nullptr));
  EXPECT_EQ(this->keysOf(map), (std::vector<int>{2, 3, 0, 1}));
  EXPECT_EQ(map->getSize(), 4u);
  EXPECT_EQ(this->m_log.take(), (Events{"addRef a", "addRef b", "addRef c", "addRef d"}));
  // The count leaves out the first reference: two holders, the test and the map, read as 1, and a
  // sole holder reads as 0.
  EXPECT_EQ(a->getRefCount(), 1u);

  // Found without a reference being added.
  EXPECT_EQ(map->find(this->key(0))->m_second, a);
  EXPECT_EQ(map->findConst(this->key(3))->m_second, d);
  EXPECT_EQ(map->count(this->key(1)), 1u);
  EXPECT_TRUE(this->m_log.take().empty());

  map->clear();
  EXPECT_TRUE(map->isEmpty());
  // The releases follow the entry order 2, 3, 0, 1, hence c, d, a, b, and not the order of
  // insertion.
  EXPECT_EQ(this->m_log.take(), (Events{"release c", "release d", "release a", "release b"}));
  for (CountingObject* object : {a, b, c, d}) {
    object->release();
  }
}

// Traces both meanings of the flag. At the end position either value appends, giving 0 and then 0,
// 1. After the last entry gives 0, 1, 2, and before the first gives 3, 0, 1, 2. The end is fetched
// again after an insertion, so the test does not depend on an old end position staying usable.
TYPED_TEST(HashMapOfObjectsTest, InsertPlacesBeforeOrAfterAndAppendsAtTheEnd) {
  IHashMapOfObjects<TypeParam>* map = this->m_map;
  typename IHashMapOfObjects<TypeParam>::iterator end = map->end();
  EXPECT_TRUE(map->insert(this->key(0), end, FALSE, nullptr, nullptr));
  end = map->end();
  EXPECT_TRUE(map->insert(this->key(1), end, TRUE, nullptr, nullptr));
  typename IHashMapOfObjects<TypeParam>::iterator last = map->end();
  --last;
  EXPECT_TRUE(map->insert(this->key(2), last, TRUE, nullptr, nullptr));
  typename IHashMapOfObjects<TypeParam>::iterator first = map->begin();
  EXPECT_TRUE(map->insert(this->key(3), first, FALSE, nullptr, nullptr));
  EXPECT_EQ(this->keysOf(map), (std::vector<int>{3, 0, 1, 2}));
  // Null entries count as entries and read as null.
  EXPECT_EQ(map->getSize(), 4u);
  EXPECT_EQ(map->front(), nullptr);
  // TRUE here means that the key was present; that its object is null makes no difference.
  EXPECT_TRUE(map->remove(this->key(0)));
  EXPECT_EQ(map->getSize(), 3u);
}

// A refused insertion returns FALSE, keeps the stored entry and its place, and takes no reference
// to the rejected object, so the caller still owns exactly what it had before the call.
TYPED_TEST(HashMapOfObjectsTest, APresentKeyIsRefusedByEveryInsertion) {
  IHashMapOfObjects<TypeParam>* map = this->m_map;
  CountingObject* a = this->make("a");
  CountingObject* b = this->make("b");
  ASSERT_TRUE(map->pushBack(this->key(1), a, nullptr));
  ASSERT_TRUE(map->pushBack(this->key(2), nullptr, nullptr));
  this->m_log.take();

  IObject* out = nullptr;
  EXPECT_FALSE(map->pushBack(this->key(1), b, &out));
  EXPECT_EQ(out, a);
  // Starts as b to prove that a refusal overwrites the out parameter, here with the null that is
  // stored under key 2. A caller cannot tell a refusal from the out value; only the return value
  // says so.
  out = b;
  EXPECT_FALSE(map->pushFront(this->key(2), b, &out));
  EXPECT_EQ(out, nullptr);
  typename IHashMapOfObjects<TypeParam>::iterator first = map->begin();
  EXPECT_FALSE(map->insert(this->key(1), first, FALSE, b, nullptr));

  EXPECT_EQ(map->getSize(), 2u);
  EXPECT_EQ(this->keysOf(map), (std::vector<int>{1, 2}));
  EXPECT_EQ(map->front(), a);
  EXPECT_TRUE(this->m_log.take().empty());
  a->release();
  b->release();
}

TYPED_TEST(HashMapOfObjectsTest, RemovalReleasesExactlyWhatLeaves) {
  IHashMapOfObjects<TypeParam>* map = this->m_map;
  const char* const names[] = {"a", "b", "c", "d"};
  for (int i = 0; i < 4; ++i) {
    this->add(map, i, names[i]);
  }
  this->m_log.take();

  EXPECT_TRUE(map->remove(this->key(0)));
  EXPECT_FALSE(map->remove(this->key(0)));
  EXPECT_EQ(this->m_log.take(), (Events{"release a"}));

  // b, c, d: the range from b up to d releases b and c and keeps d.
  typename IHashMapOfObjects<TypeParam>::iterator from = map->begin();
  // The second position is exclusive: the entry found under key 3 marks where removal stops and is
  // itself kept.
  typename IHashMapOfObjects<TypeParam>::iterator to = map->find(this->key(3));
  EXPECT_TRUE(map->remove(from, to));
  EXPECT_EQ(this->m_log.take(), (Events{"release b", "release c"}));
  EXPECT_EQ(this->keysOf(map), (std::vector<int>{3}));

  typename IHashMapOfObjects<TypeParam>::iterator position = map->begin();
  EXPECT_TRUE(map->remove(position));
  EXPECT_EQ(this->m_log.take(), (Events{"release d"}));
  EXPECT_TRUE(map->isEmpty());

  // The end position names no entry.
  typename IHashMapOfObjects<TypeParam>::iterator end = map->end();
  // The failure is reported on standard output as well as through the return value, so the call
  // runs inside the capture to have its message checked.
  const std::string log = zor_core_test::captureStdout([&] { EXPECT_FALSE(map->remove(end)); });
  EXPECT_TRUE(zor_core_test::contains(log, "the position is not an entry of this hash map")) << log;
}

TYPED_TEST(HashMapOfObjectsTest, ARangeToTheEndRemovesEverythingFromItsFirstEntry) {
  IHashMapOfObjects<TypeParam>* map = this->m_map;
  this->add(map, 0, "a");
  this->add(map, 1, nullptr);
  this->add(map, 2, "c");
  this->m_log.take();

  typename IHashMapOfObjects<TypeParam>::iterator from = map->find(this->key(1));
  typename IHashMapOfObjects<TypeParam>::iterator to = map->end();
  EXPECT_TRUE(map->remove(from, to));
  // Two entries leave but only one release is logged, because the entry under key 1 holds no
  // object.
  EXPECT_EQ(this->m_log.take(), (Events{"release c"}));
  EXPECT_EQ(this->keysOf(map), (std::vector<int>{0}));

  from = map->begin();
  to = map->end();
  EXPECT_TRUE(map->remove(from, to));
  EXPECT_EQ(this->m_log.take(), (Events{"release a"}));
  EXPECT_TRUE(map->isEmpty());
}

// Unlike remove and clear, a pop drops the entry without releasing its object, so the map's
// reference passes to whoever read the pointer beforehand.
TYPED_TEST(HashMapOfObjectsTest, PopsHandTheMapsReferenceToTheReader) {
  IHashMapOfObjects<TypeParam>* map = this->m_map;
  CountingObject* a = this->make("a");
  CountingObject* b = this->make("b");
  ASSERT_TRUE(map->pushBack(this->key(0), a, nullptr));
  ASSERT_TRUE(map->pushBack(this->key(1), b, nullptr));
  a->release();
  b->release();
  this->m_log.take();

  // The object must be read before the pop, which returns only whether an entry was removed.
  // Popping first would lose the pointer, and with it the reference that someone now has to
  // release.
  IObject* first = map->front();
  EXPECT_TRUE(map->popFront());
  IObject* last = map->back();
  EXPECT_TRUE(map->popBack());
  EXPECT_TRUE(map->isEmpty());
  EXPECT_TRUE(this->m_log.take().empty());
  EXPECT_EQ(first, a);
  EXPECT_EQ(last, b);
  // Each still holds the one reference the map had.
  EXPECT_EQ(a->getRefCount(), 0u);
  first->release();
  last->release();
}

TYPED_TEST(HashMapOfObjectsTest, SwapExchangesTheEntriesAndNothingElse) {
  IHashMapOfObjects<TypeParam>* map = this->m_map;
  IHashMapOfObjects<TypeParam>* other = zor_createObject<IHashMapOfObjects<TypeParam>>();
  ASSERT_NE(other, nullptr);
  const GUID_t mapGUID = map->getGUID();
  const GUID_t otherGUID = other->getGUID();
  this->add(map, 2, "a");
  this->add(map, 0, "b");
  this->add(map, 1, "c");
  this->m_log.take();

  map->swap(other);
  EXPECT_TRUE(map->isEmpty());
  EXPECT_EQ(this->keysOf(other), (std::vector<int>{2, 0, 1}));
  EXPECT_EQ(this->objectsOf(other), (std::vector<std::string>{"a", "b", "c"}));
  // Looks the key up as well as walking the entries, so the test would notice if the order were
  // exchanged but the lookup were not.
  EXPECT_EQ(other->count(this->key(1)), 1u);
  EXPECT_EQ(map->count(this->key(1)), 0u);
  EXPECT_EQ(map->getGUID(), mapGUID);
  EXPECT_EQ(other->getGUID(), otherGUID);
  EXPECT_TRUE(this->m_log.take().empty());
  other->release();
  // These releases come from destroying the other map and follow the order of the entries it
  // received.
  EXPECT_EQ(this->m_log.take(), (Events{"release a", "release b", "release c"}));
}

TYPED_TEST(HashMapOfObjectsTest, CopiesShareOrCloneTheObjectsInTheSourceOrder) {
  IHashMapOfObjects<TypeParam>* map = this->m_map;
  this->add(map, 3, "a");
  this->add(map, 1, nullptr);
  this->add(map, 0, "c");
  IObject* a = map->front();
  IHashMapOfObjects<TypeParam>* shared = zor_createObject<IHashMapOfObjects<TypeParam>>();
  this->add(shared, 2, "old");
  this->m_log.take();
  // The target is emptied before anything is copied, so "release old" comes first. The null entry
  // under key 1 is copied too but leaves no event.
  shared->setItems(map, FALSE);
  EXPECT_EQ(this->m_log.take(), (Events{"release old", "addRef a", "addRef c"}));
  EXPECT_EQ(this->keysOf(shared), (std::vector<int>{3, 1, 0}));
  EXPECT_EQ(shared->find(this->key(3))->m_second, a);

  // Cloned: new objects, and the source's counts untouched.
  shared->setItems(map, TRUE);
  EXPECT_EQ(this->m_log.take(), (Events{"release a", "release c"}));
  EXPECT_EQ(this->objectsOf(shared), (std::vector<std::string>{"a'", "-", "c'"}));

  IObject* cloned = map->clone();
  IHashMapOfObjects<TypeParam>* copy = dynamic_cast<IHashMapOfObjects<TypeParam>*>(cloned);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(this->m_log.take().empty());
  EXPECT_EQ(this->keysOf(copy), (std::vector<int>{3, 1, 0}));
  EXPECT_EQ(this->objectsOf(copy), (std::vector<std::string>{"a'", "-", "c'"}));
  EXPECT_EQ(copy->getClassName(), map->getClassName());

  // From itself nothing changes.
  map->setItems(map, FALSE);
  map->copyUnsafe(map);
  EXPECT_TRUE(this->m_log.take().empty());
  EXPECT_EQ(this->objectsOf(map), (std::vector<std::string>{"a", "-", "c"}));
  // Zero means that the fixture's map is again the only holder: the shared map gave up its
  // reference when its entries were replaced by clones.
  EXPECT_EQ(a->getRefCount(), 0u);

  cloned->release();
  shared->release();
  this->m_log.take();
}

TYPED_TEST(HashMapOfObjectsTest, TheCompanionCopiesWithoutClearingAndGivesBackRefusedKeys) {
  IHashMapOfObjects<TypeParam>* map = this->m_map;
  IHashMapOfObjects<TypeParam>* source = zor_createObject<IHashMapOfObjects<TypeParam>>();
  this->add(map, 0, "kept");
  this->add(source, 0, "a");
  this->add(source, 1, "b");
  this->m_log.take();

  // Here the target is not emptied first, unlike with setItems. For key 0 the reference to a is
  // taken before the insertion is refused, and must then be given back or a would leak. Key 1 is
  // new, so b is added behind "kept".
  map->getHashMapOfObjectsReserved()->copy_This(source, FALSE);
  EXPECT_EQ(this->m_log.take(), (Events{"addRef a", "release a", "addRef b"}));
  EXPECT_EQ(this->objectsOf(map), (std::vector<std::string>{"kept", "b"}));
  source->release();
  this->m_log.take();
}

// The class GUID is the same for every key type. Creating a map from the GUID therefore needs the
// type name as well, while the class name already contains the key type and is enough alone.
TYPED_TEST(HashMapOfObjectsTest, EveryMemberReportsItsClassAndKeyType) {
  const Identity& expected = TestFixture::Keys::IDENTITY;
  IHashMapOfObjects<TypeParam>* map = this->m_map;
  EXPECT_EQ(std::string(map->getClassName().getData()), expected.m_className);
  EXPECT_EQ(std::string(map->getClassTemplateTypeName().getData()), expected.m_typeName);
  EXPECT_EQ(static_cast<int>(map->getClassTemplateTypeEnum()), expected.m_typeEnum);
  EXPECT_EQ(map->getClassTemplateTypeSize(), expected.m_typeSize);
  EXPECT_EQ(map->getClassGUID(), ZOR_HASH_MAP_OF_OBJECTS_CLASS_GUID);
  EXPECT_TRUE(map->findClassGUID(ZOR_HASH_MAP_OF_OBJECTS_CLASS_GUID));
  EXPECT_TRUE(map->findClassGUID(ZOR_OBJECT_CLASS_GUID));
  EXPECT_FALSE(map->findClassGUID(ZOR_TREE_NODE_HASH_MAP_OF_OBJECTS_CLASS_GUID));
  EXPECT_EQ(map->findInterfaceObjectByClassGUID(ZOR_HASH_MAP_OF_OBJECTS_CLASS_GUID), map);
  // Asking for an interface the object does not have gives null.
  EXPECT_EQ(map->findInterfaceObjectByClassGUID(ZOR_LIST_OF_OBJECTS_CLASS_GUID), nullptr);
  EXPECT_EQ(std::string(zor_getNameAssociatedToType<IHashMapOfObjects<TypeParam>>().getData()),
            expected.m_className);

  // The three ways of creation make the same kind of object.
  for (IObject* created : {zor_createObjectFromName(String(expected.m_className)),
                           zor_createObjectFromGUIDAndTypeName(ZOR_HASH_MAP_OF_OBJECTS_CLASS_GUID,
                                                               String(expected.m_typeName))}) {
    ASSERT_NE(created, nullptr);
    EXPECT_NE(dynamic_cast<HashMapOfObjects<TypeParam>*>(created), nullptr);
    created->release();
  }
  EXPECT_NE(dynamic_cast<HashMapOfObjects<TypeParam>*>(map), nullptr);
}

// The services reach the map first and then its objects in entry order. The null entry under key
// 2's predecessor, key 1, is passed over, so three entries yield only two object GUIDs.
TYPED_TEST(HashMapOfObjectsTest, TheGUIDServicesVisitTheMapAndEveryObject) {
  IHashMapOfObjects<TypeParam>* map = this->m_map;
  CountingObject* a = this->make("a");
  CountingObject* b = this->make("b");
  ASSERT_TRUE(map->pushBack(this->key(0), a, nullptr));
  ASSERT_TRUE(map->pushBack(this->key(1), nullptr, nullptr));
  ASSERT_TRUE(map->pushBack(this->key(2), b, nullptr));
  // The map's references keep a and b alive from here on, so the plain pointers stay usable until
  // the map lets go of them.
  a->release();
  b->release();
  const GUID_t mapGUID = map->getGUID();
  const GUID_t aGUID = a->getGUID();
  const GUID_t bGUID = b->getGUID();

  zor::List<GUID_t> collected;
  map->collectGUIDsWhereAvailable(FALSE, collected);
  std::vector<GUID_t> order;
  for (auto position = collected.beginConst(); position != collected.endConst(); ++position) {
    order.push_back(*position);
  }
  EXPECT_TRUE(order == (std::vector<GUID_t>{mapGUID, aGUID, bGUID}));

  map->regenerateGUIDsWhereAvailable(FALSE);
  EXPECT_NE(map->getGUID(), mapGUID);
  EXPECT_NE(a->getGUID(), aGUID);
  EXPECT_NE(b->getGUID(), bGUID);

  // Only the map's own GUID is cleared.
  const GUID_t renewed = a->getGUID();
  map->clearGUID(TRUE);
  EXPECT_EQ(a->getGUID(), renewed);
}

// Entries are not part of the written form: a map saved with one entry comes back empty, with the
// same GUID. Code that needs the contents must store them separately.
TYPED_TEST(HashMapOfObjectsTest, WritingAndReadingCarryTheGUIDAloneInEveryFormat) {
  IHashMapOfObjects<TypeParam>* map = this->m_map;
  this->add(map, 0, "a");
  const GUID_t guid = map->getGUID();
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    // Adds the format's name to any failure message from this pass of the loop.
    SCOPED_TRACE(format);
    zor::Array<unsigned char> data;
    ASSERT_TRUE(zor_saveToData(map, data, String(format), FALSE, String()));
    IObject* loaded = zor_loadFromData(data, String(format), String());
    IHashMapOfObjects<TypeParam>* read = dynamic_cast<IHashMapOfObjects<TypeParam>*>(loaded);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->getGUID(), guid);
    EXPECT_TRUE(read->isEmpty());
    loaded->release();
  }
  this->m_log.take();
}

// A document of one map read into another map through the deserializer: the reader's entries
// stay and only its GUID changes.
TEST_F(HashMapFixture, ReadingIntoAMapKeepsItsEntries) {
  IHashMapOfObjects<int>* written = zor_createObject<IHashMapOfObjects<int>>();
  IHashMapOfObjects<int>* reader = zor_createObject<IHashMapOfObjects<int>>();
  ASSERT_TRUE(written->pushBack(5, nullptr, nullptr));
  CountingObject* kept = make("kept");
  ASSERT_TRUE(reader->pushBack(7, kept, nullptr));
  kept->release();
  const GUID_t guid = written->getGUID();

  zor::ISerializer* serializer = zor_getSerializerFromFileFormat(String("raw"));
  ASSERT_NE(serializer, nullptr);
  ASSERT_TRUE(serializer->begin());
  ASSERT_TRUE(serializer->beginWriteSingleObject(String("root"), written->getClassName(),
                                                 String::newFromGUID(written->getClassGUID())));
  bool_t flag = FALSE;
  ASSERT_TRUE(written->writeSerialized(serializer, FALSE, flag));
  serializer->endWriteSingleObject();
  // The bytes are copied out before the serializer is ended and released, so reading the document
  // does not depend on the serializer's buffer.
  const std::vector<uint8_t> document(serializer->getOutputData(),
                                      serializer->getOutputData() + serializer->getOutputDataSize());
  serializer->end();
  serializer->release();

  zor::IDeserializer* deserializer = zor_getDeserializerFromFileFormat(String("raw"));
  ASSERT_NE(deserializer, nullptr);
  ASSERT_TRUE(deserializer->begin(document.data(), document.size()));
  bool_t found = FALSE;
  // Whether the object exists is reported through the flag, apart from the return value, so both
  // are checked before reading.
  ASSERT_TRUE(deserializer->beginReadSingleObject(String("root"), found));
  ASSERT_TRUE(found);
  // Drops the events from filling the reader, so that the empty log afterwards proves that reading
  // neither took nor released a reference.
  m_log.take();
  EXPECT_TRUE(reader->readSerialized(deserializer));
  deserializer->endReadSingleObject();
  deserializer->end();
  deserializer->release();

  EXPECT_TRUE(m_log.take().empty());
  EXPECT_EQ(reader->getGUID(), guid);
  // Still one entry: key 5 of the written map did not arrive, and key 7 with its object was not
  // removed.
  ASSERT_EQ(reader->getSize(), 1u);
  EXPECT_EQ(reader->count(7), 1u);
  written->release();
  reader->release();
}

// A key is fixed when its entry is inserted. Renewing the objects' GUIDs through the map does not
// move the entries, so lookups work with the old GUIDs and find nothing under the new ones. An
// index meant to follow the new GUIDs has to be rebuilt.
TEST_F(HashMapFixture, AGUIDMapFindsItsObjectsUnderTheirOldGUIDsAfterTheyChange) {
  IHashMapOfObjects<GUID_t>* index = zor_createObject<IHashMapOfObjects<GUID_t>>();
  ASSERT_NE(index, nullptr);
  CountingObject* a = make("a");
  CountingObject* b = make("b");
  const GUID_t aGUID = a->getGUID();
  const GUID_t bGUID = b->getGUID();
  ASSERT_TRUE(index->pushBack(aGUID, a, nullptr));
  ASSERT_TRUE(index->pushBack(bGUID, b, nullptr));
  a->release();
  b->release();

  index->replaceGUIDsWithFakeCounterGUIDs(TRUE);
  EXPECT_NE(a->getGUID(), aGUID);
  EXPECT_NE(b->getGUID(), bGUID);
  EXPECT_EQ(index->find(aGUID)->m_second, a);
  EXPECT_EQ(index->find(bGUID)->m_second, b);
  EXPECT_EQ(index->count(a->getGUID()), 0u);
  index->release();
}

TEST_F(HashMapFixture, SwapRefusesAMissingMap) {
  IHashMapOfObjects<int>* map = zor_createObject<IHashMapOfObjects<int>>();
  ASSERT_TRUE(map->pushBack(1, nullptr, nullptr));
  // swap returns nothing, so a null argument can be noticed only by the message on standard output
  // and by the entries staying where they were.
  const std::string log = zor_core_test::captureStdout([&] { map->swap(nullptr); });
  EXPECT_TRUE(zor_core_test::contains(log, "Unable to swap")) << log;
  EXPECT_EQ(map->getSize(), 1u);
  map->release();
}

}  // namespace
