// The hash multi-map of objects: objects kept in order under each key with the key-existed
// outputs, the counts of the removals and pops, exactly one reference per stored object, the
// copies, the GUID services, what is (not) serialised, and the wrapper's forwarding.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "zor_common/collections/i_hash_multi_map_of_objects.h"
#include "zor_common/containers/array.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_hash_multi_map_of_objects.h"
#include "zor_core/collections/hash_multi_map_of_objects.h"
#include "zor_core/collections/support/collection_keys.h"
#include "zor_core/collections/support/collection_test_support.h"
#include "zor_core/collections/support/counting_object.h"
#include "zor_core/core_test_support.h"
#include "zor_core/wrapper_test_support.h"

namespace hash_multi_map_of_objects_test {

using zor::Array;
using zor::IHashMultiMapOfObjects;
using zor::IObject;
using zor::String;
using zor_core_test::CollectionKeys;
using zor_core_test::CountingObject;
using zor_core_test::ReferenceLog;

// The fixtures below build on this one. Those that extend SetUp call the base first, and the one
// that extends TearDown calls it last, so maps and counted objects are created after the base's
// set-up and released before its tear-down.
class CoreInitialized : public zor_core_test::CoreInitializedTest {};

using zor_core_test::objectsOf;

// ---- Shared behaviour over the eleven key types -------------------------------------------------

template <typename K>
class HashMultiMapOfObjectsKeyTest : public CoreInitialized {};

typedef zor_core_test::CollectionKeysButGUID MultiMapKeys;
TYPED_TEST_SUITE(HashMultiMapOfObjectsKeyTest, MultiMapKeys);

// Creation by interface and creation by name have to lead to the same class. The name is built
// from the key's form, so a String key gives HashMultiMapOfObjects{String}, and that same text is
// then handed to the factory.
TYPED_TEST(HashMultiMapOfObjectsKeyTest, IsCreatedByInterfaceAndByNameWithTheKeysIdentity) {
  typedef CollectionKeys<TypeParam> Keys;
  IHashMultiMapOfObjects<TypeParam>* map = zor_createObject<IHashMultiMapOfObjects<TypeParam>>();
  ASSERT_NE(map, nullptr);
  const std::string name = std::string("HashMultiMapOfObjects{") + Keys::FORM + "}";
  EXPECT_EQ(std::string(map->getClassName().getData()), name);
  EXPECT_EQ(std::string(map->getClassTemplateTypeName().getData()), Keys::LABEL);
  EXPECT_EQ(map->getClassTemplateTypeSize(), sizeof(TypeParam));
  EXPECT_EQ(map->getClassGUID(), ZOR_HASH_MULTI_MAP_OF_OBJECTS_CLASS_GUID);
  // The map answers to its own class GUID with itself, while the GUID of the single-object map is
  // refused, so the two kinds cannot be taken for one another.
  EXPECT_EQ(map->findInterfaceObjectByClassGUID(ZOR_HASH_MULTI_MAP_OF_OBJECTS_CLASS_GUID), map);
  EXPECT_FALSE(map->findClassGUID(ZOR_HASH_MAP_OF_OBJECTS_CLASS_GUID));

  IObject* byName = zor_createObjectFromName(String(name.c_str()));
  ASSERT_NE(byName, nullptr);
  // The cast goes to the concrete core class, so an object of another class registered under this
  // name would fail here.
  EXPECT_NE(dynamic_cast<zor::HashMultiMapOfObjects<TypeParam>*>(byName), nullptr);
  byName->release();
  map->release();
}

// Two sizes have to be kept apart: getSize counts keys, while count, remove and the pops answer
// with numbers of objects. The empty map is tried first, where front and back give null, find
// gives the end, and removals and pops give 0.
TYPED_TEST(HashMultiMapOfObjectsKeyTest, KeepsObjectsInOrderUnderEachKeyAndKeysInTheirOwnOrder) {
  typedef CollectionKeys<TypeParam> Keys;
  IHashMultiMapOfObjects<TypeParam>* map = zor_createObject<IHashMultiMapOfObjects<TypeParam>>();
  EXPECT_TRUE(map->isEmpty());
  EXPECT_EQ(map->getSize(), 0u);
  EXPECT_TRUE(map->begin() == map->end());
  EXPECT_EQ(map->front(), nullptr);
  EXPECT_EQ(map->backConst(), nullptr);
  EXPECT_TRUE(map->find(Keys::key(0)) == map->end());
  EXPECT_EQ(map->count(Keys::key(0)), 0u);
  EXPECT_EQ(map->remove(Keys::key(0)), 0u);
  EXPECT_EQ(map->popFront(), 0u);
  EXPECT_EQ(map->popBack(), 0u);

  // These objects live on the stack, so the map must let go of them before the test returns. Their
  // creation is not included in getRefCount: one stored reference reads as 1, and 0 means that the
  // map no longer holds the object.
  zor::Object a, b, c, d, e;
  // Starting from 7 shows that the map writes the output in both cases. With FALSE as the start, a
  // first push that left it untouched would still pass.
  zor::bool_t existed[3] = {7, 7, 7};
  map->pushBack(Keys::key(0), &a, &existed[0]);
  map->pushBack(Keys::key(0), &b, &existed[1]);
  // pushFront decides only where a new key goes. Key 0 exists already, so c is appended behind a
  // and b rather than placed before them, and the key keeps its position.
  Array<IObject*>* objects = map->pushFront(Keys::key(0), &c, &existed[2]);
  EXPECT_EQ(existed[0], FALSE);
  EXPECT_EQ(existed[1], TRUE);
  EXPECT_EQ(existed[2], TRUE);
  // Three pushes under one key make one entry, so the size is 1 while the count for the key is 3.
  EXPECT_EQ(map->getSize(), 1u);
  EXPECT_EQ(map->count(Keys::key(0)), 3u);
  EXPECT_EQ(objectsOf(objects), (std::vector<IObject*>{&a, &b, &c}));

  // A new key goes first with pushFront and last with pushBack.
  map->pushFront(Keys::key(1), &d, nullptr);
  map->pushBack(Keys::key(2), &e, nullptr);
  EXPECT_EQ(objectsOf(map->frontConst()), (std::vector<IObject*>{&d}));
  EXPECT_EQ(objectsOf(map->back()), (std::vector<IObject*>{&e}));
  std::vector<IObject*> firsts;
  for (auto it = map->beginConst(); it != map->endConst(); ++it) {
    firsts.push_back(it->m_second[0]);
  }
  // Key 1 was pushed to the front and key 2 to the back of a map that held key 0, so the keys run
  // 1, 0, 2 and their first objects are d, a, e.
  EXPECT_EQ(firsts, (std::vector<IObject*>{&d, &a, &e}));
  EXPECT_EQ(objectsOf(&map->findConst(Keys::key(0))->m_second), (std::vector<IObject*>{&a, &b, &c}));
  EXPECT_EQ(a.getRefCount(), 1u);

  // Removing by key drops the whole entry and answers with its three objects. The size falls from
  // 3 keys to 2, and a second removal finds nothing and gives 0.
  EXPECT_EQ(map->remove(Keys::key(0)), 3u);
  EXPECT_EQ(map->getSize(), 2u);
  EXPECT_EQ(map->remove(Keys::key(0)), 0u);
  EXPECT_EQ(a.getRefCount(), 0u);
  map->clear();
  EXPECT_EQ(d.getRefCount(), 0u);
  map->release();
}

// ---- References -------------------------------------------------------------------------------

class HashMultiMapOfObjectsReferenceTest : public CoreInitialized {
 protected:
  // The log is emptied at the end, so a test sees only the events it causes itself. Of the five
  // objects, e is not used by fill and is free to stand for the content of a second map.
  void SetUp() override {
    CoreInitialized::SetUp();
    m_map = zor_createObject<IHashMultiMapOfObjects<int>>();
    for (const char* name : {"a", "b", "c", "d", "e"}) {
      // Each starts with the test's reference, that of its creation.
      m_objects.push_back(new CountingObject(&m_log, name));
    }
    m_log.take();
  }
  // The map goes first, while the test's own references still keep the objects alive. It may be
  // null here, because a test that releases the map itself clears the pointer to avoid a second
  // release.
  void TearDown() override {
    if (m_map != nullptr) {
      m_map->release();
    }
    for (CountingObject* object : m_objects) {
      object->release();
    }
    CoreInitialized::TearDown();
  }
  IObject* obj(size_t p_index) { return m_objects[p_index]; }
  // Keys 1 (a, b), 2 (c), 3 (d, null), in that order.
  void fill() {
    m_map->pushBack(1, obj(0), nullptr);
    m_map->pushBack(1, obj(1), nullptr);
    m_map->pushBack(2, obj(2), nullptr);
    m_map->pushBack(3, obj(3), nullptr);
    m_map->pushBack(3, nullptr, nullptr);
    m_log.take();
  }
  // Lists the keys in the map's iteration order, so comparing the result checks order as well as
  // content.
  std::vector<int> keys(IHashMultiMapOfObjects<int>* p_map) {
    std::vector<int> keys;
    for (auto it = p_map->beginConst(); it != p_map->endConst(); ++it) {
      keys.push_back(it->m_first);
    }
    return keys;
  }

  ReferenceLog m_log;
  std::vector<CountingObject*> m_objects;
  IHashMultiMapOfObjects<int>* m_map = nullptr;
};

// References follow stored places, not distinct objects: a stands twice under key 1 and is
// therefore referenced twice and released twice. A null takes a place and counts as 1, but causes
// no event.
TEST_F(HashMultiMapOfObjectsReferenceTest, EveryStoringTakesOneReferenceAndClearGivesEachBackOnce) {
  m_map->pushBack(1, obj(0), nullptr);
  m_map->pushFront(1, obj(0), nullptr);
  EXPECT_EQ(m_map->pushBack(2, nullptr, nullptr)->getSize(), 1u);
  EXPECT_EQ(m_map->count(2), 1u);
  EXPECT_EQ(m_log.take(), (std::vector<std::string>{"addRef a", "addRef a"}));
  m_map->clear();
  EXPECT_EQ(m_log.take(), (std::vector<std::string>{"release a", "release a"}));
  EXPECT_TRUE(m_map->isEmpty());
  m_map->pushBack(1, obj(1), nullptr);
  m_map->release();
  // TearDown would otherwise release the map a second time.
  m_map = nullptr;
  EXPECT_EQ(m_log.take(), (std::vector<std::string>{"addRef b", "release b"}));
}

// Removal and popping differ in who owns the references afterwards. A removal releases them,
// whereas a pop leaves them unreleased and passes them to the caller, who has to give them back.
TEST_F(HashMultiMapOfObjectsReferenceTest, RemovalsReleaseWhatTheyRemoveAndPopsHandTheReferencesOver) {
  fill();
  auto position = m_map->find(1);
  EXPECT_EQ(m_map->remove(position), 2u);
  EXPECT_EQ(m_log.take(), (std::vector<std::string>{"release a", "release b"}));
  // The position is taken by non-const reference, so the end needs a variable of its own. Removing
  // at the end is allowed and gives 0.
  auto end = m_map->end();
  EXPECT_EQ(m_map->remove(end), 0u);

  // The null under key 3 counts but holds nothing.
  EXPECT_EQ(m_map->popBack(), 2u);
  // A pop takes a whole key: popBack took key 3 with d and the null, which makes 2, and popFront
  // now takes key 2 with c, which makes 1. Key 1 was removed earlier, so the map is empty.
  EXPECT_EQ(m_map->popFront(), 1u);
  EXPECT_TRUE(m_log.take().empty());
  EXPECT_TRUE(m_map->isEmpty());
  // The references the map held are the caller's now.
  obj(2)->release();
  // This gives back the reference that the map used to hold. The test's own reference to d remains
  // until TearDown.
  obj(3)->release();
  EXPECT_EQ(m_log.take(), (std::vector<std::string>{"release c", "release d"}));
}

// The range is half open: the key at the last position stays. The result counts objects, nulls
// included, so it can exceed the number of release events. From position 1 to the end, keys 2 and
// 3 go with c, d and the null: 3 removed, 2 released.
TEST_F(HashMultiMapOfObjectsReferenceTest, RangeRemovalReleasesExactlyTheKeysBeforeTheLastPosition) {
  struct Case {
    const char* name;
    int first;  // index of the first position from begin
    int last;   // index of the last position, 3 for the end
    uint64_t removed;
    std::vector<std::string> events;
    std::vector<int> left;
  };
  const std::vector<Case> cases = {
      {"equal positions", 1, 1, 0, {}, {1, 2, 3}},
      {"one key", 0, 1, 2, {"release a", "release b"}, {2, 3}},
      {"to the end", 1, 3, 3, {"release c", "release d"}, {1}},
      {"everything", 0, 3, 5, {"release a", "release b", "release c", "release d"}, {}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // The map is refilled for each case. The releases caused by this clear do not reach the check,
    // because fill empties the log when it is done.
    m_map->clear();
    fill();
    auto first = m_map->begin();
    for (int i = 0; i < test.first; ++i) {
      ++first;
    }
    // The map has three keys, so three steps from begin arrive at the end, which is how a last
    // index of 3 stands for it.
    auto last = m_map->begin();
    for (int i = 0; i < test.last; ++i) {
      ++last;
    }
    EXPECT_EQ(m_map->removeRange(first, last), test.removed);
    EXPECT_EQ(m_log.take(), test.events);
    EXPECT_EQ(keys(m_map), test.left);
  }
}

// Sharing adds a reference to the source's own objects, while cloning creates new ones. The
// target's old content is given up in the process, as e shows, and the null under key 3 is carried
// over as a null.
TEST_F(HashMultiMapOfObjectsReferenceTest, CopiesShareOrCloneAndACopyOfItselfChangesNothing) {
  fill();
  IHashMultiMapOfObjects<int>* copy = zor_createObject<IHashMultiMapOfObjects<int>>();
  copy->pushBack(9, obj(4), nullptr);
  m_log.take();
  copy->setItems(m_map, FALSE);
  EXPECT_EQ(m_log.take(), (std::vector<std::string>{"release e", "addRef a", "addRef b", "addRef c", "addRef d"}));
  EXPECT_EQ(keys(copy), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(objectsOf(&copy->find(3)->m_second), (std::vector<IObject*>{obj(3), nullptr}));

  // Source and target are the same map here. Clearing the target before reading the source would
  // lose the content, so the empty log and the unchanged size show that nothing was touched, even
  // with cloning asked for.
  copy->setItems(copy, TRUE);
  EXPECT_TRUE(m_log.take().empty());
  EXPECT_EQ(copy->getSize(), 3u);

  // A clone is deep: new objects, the sources' counts untouched.
  IHashMultiMapOfObjects<int>* clone = dynamic_cast<IHashMultiMapOfObjects<int>*>(m_map->clone());
  ASSERT_NE(clone, nullptr);
  EXPECT_TRUE(m_log.take().empty());
  EXPECT_EQ(keys(clone), (std::vector<int>{1, 2, 3}));
  std::vector<std::string> names;
  for (auto it = clone->beginConst(); it != clone->endConst(); ++it) {
    for (IObject* object : objectsOf(&it->m_second)) {
      names.push_back(object != nullptr ? dynamic_cast<CountingObject*>(object)->getName() : "null");
    }
  }
  // The mark after a name tells a cloned object from its source. The null keeps its place behind
  // d' because it is part of the entry for key 3.
  EXPECT_EQ(names, (std::vector<std::string>{"a'", "b'", "c'", "d'", "null"}));
  clone->release();
  // Whatever the release of the clone logged is dropped, so the next check sees only what the
  // shared copy gives back.
  m_log.take();
  copy->release();
  EXPECT_EQ(m_log.take(), (std::vector<std::string>{"release a", "release b", "release c", "release d"}));
}

// Contents change sides together with their references, so a swap causes no addRef and no release.
// Identity stays with the map object: each map keeps the GUID it had before.
TEST_F(HashMultiMapOfObjectsReferenceTest, SwapExchangesContentsButNotReferencesOrGUIDs) {
  fill();
  IHashMultiMapOfObjects<int>* other = zor_createObject<IHashMultiMapOfObjects<int>>();
  other->pushBack(7, obj(4), nullptr);
  // Both GUIDs are requested before the swap, so there are fixed values to compare with
  // afterwards.
  const GUID_t mine = m_map->getGUID();
  const GUID_t theirs = other->getGUID();
  m_log.take();
  m_map->swap(other);
  EXPECT_TRUE(m_log.take().empty());
  EXPECT_EQ(keys(m_map), (std::vector<int>{7}));
  EXPECT_EQ(keys(other), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(m_map->getGUID(), mine);
  EXPECT_EQ(other->getGUID(), theirs);

  // A map of another key type is refused.
  IHashMultiMapOfObjects<long>* longs = zor_createObject<IHashMultiMapOfObjects<long>>();
  // The interface for int keys would not accept this map at compile time. The cast gets past the
  // type system so that the check made at run time is the one that answers, and the map must still
  // hold key 7 afterwards.
  const std::string log = zor_core_test::captureStdout(
      [&] { m_map->swap(reinterpret_cast<IHashMultiMapOfObjects<int>*>(static_cast<IObject*>(longs))); });
  EXPECT_TRUE(zor_core_test::contains(log, "Unable to swap")) << log;
  EXPECT_EQ(keys(m_map), (std::vector<int>{7}));
  longs->release();
  other->release();
}

// Unlike swap, copy takes the other map without a cast, so a key type that does not match has to
// be noticed at run time. The refusal must come before the target is cleared: no event is logged
// and keys 1, 2 and 3 are still there.
TEST_F(HashMultiMapOfObjectsReferenceTest, ACopyFromAnotherKeyTypeIsRefusedAndChangesNothing) {
  fill();
  IHashMultiMapOfObjects<long>* longs = zor_createObject<IHashMultiMapOfObjects<long>>();
  longs->pushBack(5, obj(4), nullptr);
  m_log.take();
  const std::string log = zor_core_test::captureStdout([&] { m_map->copy(longs); });
  EXPECT_TRUE(zor_core_test::contains(log, "nothing is copied")) << log;
  EXPECT_TRUE(m_log.take().empty());
  EXPECT_EQ(keys(m_map), (std::vector<int>{1, 2, 3}));
  longs->release();
}

// The services are called with FALSE and still reach the stored objects. The null under key 3 is
// passed over, so the map and its four objects make five GUIDs, with that of d at the end.
TEST_F(HashMultiMapOfObjectsReferenceTest, GUIDServicesVisitEveryStoredObjectWhateverTheFlag) {
  fill();
  // Objects get their GUIDs on first request.
  m_map->getGUID();
  for (size_t i = 0; i < 4; ++i) {
    obj(i)->getGUID();
  }
  zor::List<GUID_t> guids;
  m_map->collectGUIDsWhereAvailable(FALSE, guids);
  // The map's own GUID, then a, b, c, d.
  ASSERT_EQ(guids.getSize(), 5u);
  EXPECT_EQ(guids.back(), obj(3)->getGUID());

  zor::HashMap<GUID_t, GUID_t> replacements;
  GUID_t fresh;
  fresh.fromString("11111111-2222-3333-4444-555555555555");
  // The table goes from old GUID to new one. It holds the current GUID of c, so c takes the fresh
  // value.
  replacements.pushBack(obj(2)->getGUID(), fresh, nullptr);
  m_map->replaceGUIDsWhereAvailable(FALSE, replacements);
  EXPECT_EQ(obj(2)->getGUID(), fresh);

  // Clearing the map's GUID leaves the stored objects' alone.
  m_map->clearGUID(TRUE);
  EXPECT_EQ(obj(2)->getGUID(), fresh);
}

// The stored objects do not survive saving: three keys go in, and the loaded map has the same GUID
// but is empty. Code that relies on the content has to save it by other means.
TEST_F(HashMultiMapOfObjectsReferenceTest, OnlyTheGUIDIsSerialised) {
  fill();
  const GUID_t guid = m_map->getGUID();
  Array<unsigned char> data;
  ASSERT_TRUE(zor_saveToData(m_map, data, String("zbf"), FALSE, String()));
  IObject* loaded = zor_loadFromData(data, String("zbf"), String());
  IHashMultiMapOfObjects<int>* map = dynamic_cast<IHashMultiMapOfObjects<int>*>(loaded);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->getGUID(), guid);
  EXPECT_TRUE(map->isEmpty());
  map->release();

}

// Both zeros are one key, so the second push finds the first and the count for -0.0f is 2. NaN
// cannot be a key: a push gives null and logs a message without taking a reference, and count and
// remove give 0.
TEST_F(HashMultiMapOfObjectsReferenceTest, FloatKeysFoldNegativeZeroAndRefuseNaN) {
  IHashMultiMapOfObjects<float>* map = zor_createObject<IHashMultiMapOfObjects<float>>();
  map->pushBack(0.0f, obj(0), nullptr);
  zor::bool_t existed = FALSE;
  map->pushBack(-0.0f, obj(1), &existed);
  EXPECT_EQ(existed, TRUE);
  EXPECT_EQ(map->count(-0.0f), 2u);
  m_log.take();
  Array<IObject*>* refused = nullptr;
  const std::string log = zor_core_test::captureStdout([&] { refused = map->pushBack(NAN, obj(2), nullptr); });
  EXPECT_EQ(refused, nullptr);
  EXPECT_TRUE(zor_core_test::contains(log, "NaN")) << log;
  EXPECT_TRUE(m_log.take().empty());
  EXPECT_EQ(map->getSize(), 1u);
  EXPECT_EQ(map->count(NAN), 0u);
  EXPECT_EQ(map->remove(NAN), 0u);
  map->release();
}

// ---- Wrapper ----------------------------------------------------------------------------------

struct MultiMapCall {
  // Names are compared as text, whereas the argument is kept as a bare address. A forwarded key or
  // position must therefore be the caller's own variable, and a copy of equal value would not
  // match.
  std::string name;
  const void* argument;
};
// The record lives outside the map because const operations write to it too, through a static
// function. It outlasts a test, so the wrapper fixture empties it before each one.
std::vector<MultiMapCall> g_multiMapCalls;

// A multi-map that only records each call and its first argument, answering with recognisable
// values of its own.
class RecordingMultiMap : public zor::ObjectT<IHashMultiMapOfObjects<int>> {
 public:
  typedef IHashMultiMapOfObjects<int>::iterator iterator;
  typedef IHashMultiMapOfObjects<int>::const_iterator const_iterator;

  // A record has room for one argument, so further ones go into members: the flag here, the object
  // and the existed pointer in the pushes, and the last position in removeRange.
  void setItems(const IHashMultiMapOfObjects<int>* p_src, zor::bool_t p_clone) override {
    note("setItems", p_src);
    m_flag = p_clone;
  }
  // The third constructor argument is what the test reads back as m_previous. Different entry
  // numbers tell the results of the position operations apart.
  iterator begin() override { return note("begin", nullptr, iterator(nullptr, nullptr, entry(1))); }
  const_iterator beginConst() const override {
    return note("beginConst", nullptr, const_iterator(nullptr, nullptr, entry(2)));
  }
  iterator end() override { return note("end", nullptr, iterator(nullptr, nullptr, entry(3))); }
  const_iterator endConst() const override { return note("endConst", nullptr, const_iterator(nullptr, nullptr, entry(4))); }
  // The value 2 shows that the wrapper returns the result unchanged. Turning it into a plain 0 or
  // 1 on the way would fail the check.
  zor::bool_t isEmpty() const override { return note("isEmpty", nullptr, zor::bool_t(2)); }
  uint64_t getSize() const override { return note("getSize", nullptr, uint64_t(42)); }
  Array<IObject*>* front() override { return note("front", nullptr, &m_arrays[0]); }
  const Array<IObject*>* frontConst() const override { return note("frontConst", nullptr, &m_arrays[1]); }
  Array<IObject*>* back() override { return note("back", nullptr, &m_arrays[2]); }
  const Array<IObject*>* backConst() const override { return note("backConst", nullptr, &m_arrays[3]); }
  Array<IObject*>* pushFront(const int& p_key, IObject* p_object, zor::bool_t* p_existed) override {
    m_object = p_object;
    m_existed = p_existed;
    return note("pushFront", &p_key, &m_arrays[4]);
  }
  uint64_t popFront() override { return note("popFront", nullptr, uint64_t(5)); }
  Array<IObject*>* pushBack(const int& p_key, IObject* p_object, zor::bool_t* p_existed) override {
    m_object = p_object;
    m_existed = p_existed;
    return note("pushBack", &p_key, &m_arrays[5]);
  }
  uint64_t popBack() override { return note("popBack", nullptr, uint64_t(6)); }
  // The two overloads share one name in the interface, so they are recorded under different names.
  // Otherwise a call forwarded to the wrong one would be harder to tell.
  uint64_t remove(iterator& p_position) override { return note("removePosition", &p_position, uint64_t(7)); }
  uint64_t remove(const int& p_key) override { return note("removeKey", &p_key, uint64_t(8)); }
  uint64_t removeRange(iterator& p_first, iterator& p_last) override {
    m_last = &p_last;
    return note("removeRange", &p_first, uint64_t(9));
  }
  void swap(IHashMultiMapOfObjects<int>* p_other) override { note("swap", p_other); }
  iterator find(const int& p_key) override { return note("find", &p_key, iterator(nullptr, nullptr, entry(5))); }
  const_iterator findConst(const int& p_key) const override {
    return note("findConst", &p_key, const_iterator(nullptr, nullptr, entry(6)));
  }
  uint64_t count(const int& p_key) const override { return note("count", &p_key, uint64_t(10)); }
  zor::HashMultiMapOfObjectsReserved<int>* getHashMultiMapOfObjectsReserved() const override {
    return note("getHashMultiMapOfObjectsReserved", nullptr,
                reinterpret_cast<zor::HashMultiMapOfObjectsReserved<int>*>(uintptr_t(0x2000)));
  }
  IObject* clone() const override { return new RecordingMultiMap(); }

  // Distinct fake entries that positions can name without being read.
  static zor::HashMultiMapBase<int, IObject*, zor::Hash<int>, zor::EqualTo<int>>::HashMultiMapEntry* entry(int p_index) {
    // The pointers are made from numbers, for example 0x300 for entry 3, and point at no real
    // entry. They may be compared but not followed.
    return reinterpret_cast<zor::HashMultiMapBase<int, IObject*, zor::Hash<int>, zor::EqualTo<int>>::HashMultiMapEntry*>(
        uintptr_t(0x100 * p_index));
  }

  // One array for each operation that returns one, in the order front, frontConst, back,
  // backConst, pushFront, pushBack. Their addresses identify the operation that answered.
  Array<IObject*> m_arrays[6];
  zor::bool_t m_flag = 0;
  IObject* m_object = nullptr;
  zor::bool_t* m_existed = nullptr;
  const void* m_last = nullptr;

 private:
  static void note(const char* p_name, const void* p_argument) { g_multiMapCalls.push_back({p_name, p_argument}); }
  // Records the call and passes the result through, so an override can record and answer in one
  // expression.
  template <typename T>
  static T note(const char* p_name, const void* p_argument, T p_result) {
    note(p_name, p_argument);
    return p_result;
  }
};

#if defined(__x86_64__) || defined(__aarch64__)
// Callers reach these operations by slot number, so inserting or reordering virtual functions
// shifts what follows. From setItems at 43, the declaration order gives begin 44, beginConst 45,
// end 46, endConst 47 and isEmpty 48. The casts choose between the two remove overloads, which
// have neighbouring slots.
TEST(HashMultiMapOfObjectsLayoutTest, TheOwnOperationsFollowIObjectsInTheirOrder) {
  using zor_core_test::slotOf;
  typedef IHashMultiMapOfObjects<int> I;
  typedef zor::WHashMultiMapOfObjects<int> W;
  EXPECT_EQ(slotOf(&I::setItems), 43u);
  EXPECT_EQ(slotOf(&I::isEmpty), 48u);
  EXPECT_EQ(slotOf(&I::pushFront), 54u);
  EXPECT_EQ(slotOf(static_cast<uint64_t (I::*)(I::iterator&)>(&I::remove)), 58u);
  EXPECT_EQ(slotOf(static_cast<uint64_t (I::*)(const int&)>(&I::remove)), 59u);
  EXPECT_EQ(slotOf(&I::count), 64u);
  EXPECT_EQ(slotOf(&I::getHashMultiMapOfObjectsReserved), 65u);
  // The wrapper's own override must sit in the slot that the interface gives it, between the
  // second remove at 59 and swap.
  EXPECT_EQ(slotOf(&W::removeRange), 60u);
}
#endif

class HashMultiMapOfObjectsWrapperTest : public CoreInitialized {
 protected:
  void SetUp() override {
    CoreInitialized::SetUp();
    g_multiMapCalls.clear();
  }
};

// The wrapper is called through the interface, and three things are compared: the result, the
// extra arguments kept by the inner map, and the recorded sequence of calls with their first
// arguments.
TEST_F(HashMultiMapOfObjectsWrapperTest, EveryOperationForwardsToTheSameOperationWithItsArguments) {
  // The allocator has to be replaced before the wrapper is constructed, because the wrapper
  // obtains its inner map through it. The cast below confirms that a recording map was created.
  zor_setInterfaceAllocator<IHashMultiMapOfObjects<int>>(
      m_appData, &zor_core_test::allocateAs<IHashMultiMapOfObjects<int>, RecordingMultiMap>);
  auto* wrapper = new zor_core_test::ExtendedWrapper<zor::WHashMultiMapOfObjects<int>>();
  IHashMultiMapOfObjects<int>* map = wrapper;
  RecordingMultiMap* inner = dynamic_cast<RecordingMultiMap*>(wrapper->inner());
  ASSERT_NE(inner, nullptr);
  // The inner map names the wrapper as its top-level object, so the pair presents itself as one
  // object.
  EXPECT_EQ(inner->getTLIObject(), static_cast<IObject*>(wrapper));

  // The key is a named variable of exactly the parameter's type, so the reference binds to it
  // without a temporary and its address can be compared later.
  const int key = 3;
  zor::Object object;
  zor::bool_t existed = 0;
  // The positions stay default-constructed, since the recording map notes their addresses and does
  // not read them.
  IHashMultiMapOfObjects<int>::iterator first;
  IHashMultiMapOfObjects<int>::iterator last;
  // The wrapper passes itself as the source. The record must show this same pointer, so the
  // argument is forwarded as it is and not replaced by the inner map.
  map->setItems(map, TRUE);
  EXPECT_EQ(inner->m_flag, TRUE);
  EXPECT_EQ(map->begin().m_previous, RecordingMultiMap::entry(1));
  EXPECT_EQ(map->beginConst().m_previous, RecordingMultiMap::entry(2));
  EXPECT_EQ(map->end().m_previous, RecordingMultiMap::entry(3));
  EXPECT_EQ(map->endConst().m_previous, RecordingMultiMap::entry(4));
  EXPECT_EQ(map->isEmpty(), 2);
  EXPECT_EQ(map->getSize(), 42u);
  EXPECT_EQ(map->front(), &inner->m_arrays[0]);
  EXPECT_EQ(map->frontConst(), &inner->m_arrays[1]);
  EXPECT_EQ(map->back(), &inner->m_arrays[2]);
  EXPECT_EQ(map->backConst(), &inner->m_arrays[3]);
  EXPECT_EQ(map->pushFront(key, &object, &existed), &inner->m_arrays[4]);
  EXPECT_EQ(map->popFront(), 5u);
  EXPECT_EQ(map->pushBack(key, &object, &existed), &inner->m_arrays[5]);
  EXPECT_EQ(inner->m_object, &object);
  EXPECT_EQ(inner->m_existed, &existed);
  EXPECT_EQ(map->popBack(), 6u);
  EXPECT_EQ(map->remove(first), 7u);
  EXPECT_EQ(map->remove(key), 8u);
  EXPECT_EQ(map->removeRange(first, last), 9u);
  EXPECT_EQ(inner->m_last, &last);
  map->swap(map);
  EXPECT_EQ(map->find(key).m_previous, RecordingMultiMap::entry(5));
  EXPECT_EQ(map->findConst(key).m_previous, RecordingMultiMap::entry(6));
  EXPECT_EQ(map->count(key), 10u);
  EXPECT_EQ(map->getHashMultiMapOfObjectsReserved(),
            reinterpret_cast<zor::HashMultiMapOfObjectsReserved<int>*>(uintptr_t(0x2000)));

  const std::vector<std::pair<const char*, const void*>> expected = {
      {"setItems", map},         {"begin", nullptr},     {"beginConst", nullptr},     {"end", nullptr},
      {"endConst", nullptr},     {"isEmpty", nullptr},   {"getSize", nullptr},        {"front", nullptr},
      {"frontConst", nullptr},   {"back", nullptr},      {"backConst", nullptr},      {"pushFront", &key},
      {"popFront", nullptr},     {"pushBack", &key},     {"popBack", nullptr},        {"removePosition", &first},
      {"removeKey", &key},       {"removeRange", &first}, {"swap", map},              {"find", &key},
      {"findConst", &key},       {"count", &key},        {"getHashMultiMapOfObjectsReserved", nullptr},
  };
  // The lengths are compared first and a difference ends the test, so the loop cannot index past
  // the shorter list. An operation that was forwarded twice or not at all shows up here as well.
  ASSERT_EQ(g_multiMapCalls.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(g_multiMapCalls[i].name, expected[i].first);
    EXPECT_EQ(g_multiMapCalls[i].argument, expected[i].second);
  }
  wrapper->release();
}

// No allocator is replaced this time, so the wrapper stands over the core's real map. A position
// found through the wrapper equals one found through the inner map, which means that both refer to
// the same content.
TEST_F(HashMultiMapOfObjectsWrapperTest, OverTheCoresMapItFindsAndCopiesThroughTheInnerMap) {
  auto* source = new zor_core_test::ExtendedWrapper<zor::WHashMultiMapOfObjects<String>>();
  EXPECT_EQ(std::string(source->getClassName().getData()), "HashMultiMapOfObjects{String}");
  zor::Object a;
  source->pushBack(String("k"), &a, nullptr);
  EXPECT_TRUE(source->find(String("k")) == source->inner()->find(String("k")));
  EXPECT_TRUE(source->find(String("k")) != source->end());

  auto* copy = new zor_core_test::ExtendedWrapper<zor::WHashMultiMapOfObjects<String>>();
  // The source is itself a wrapper. Without cloning, the copy shares the object, so the count for
  // a goes from 1 to 2.
  copy->copy_Backwards(source, FALSE);
  EXPECT_EQ(copy->count(String("k")), 1u);
  EXPECT_EQ(a.getRefCount(), 2u);
  // The map level's own teardown, through the inner map's companion.
  copy->release_This();
  // After this teardown the content is gone and the reference to a is returned, yet the wrapper
  // can still be asked and has to be released as usual.
  EXPECT_TRUE(copy->isEmpty());
  EXPECT_EQ(a.getRefCount(), 1u);
  copy->release();
  // The reference to a is given back while a, which lives on the stack, still exists.
  source->clear();
  source->release();
}

}  // namespace hash_multi_map_of_objects_test
