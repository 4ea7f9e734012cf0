// The sorted map of objects: key order for every key type, the references it takes, hands over
// and gives back, copies, GUID services that never touch keys, a serialised form of the GUID
// alone, its assertion, and its forwarding wrapper.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/collections/i_sorted_map_of_objects.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/list.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/support/recording_deserializer.h"
#include "zor_common/support/recording_serializer.h"
#include "zor_common/wrappers/w_sorted_map_of_objects.h"
#include "zor_core/collections/sorted_map_of_objects.h"
#include "zor_core/collections/support/collection_test_support.h"
#include "zor_core/collections/support/counting_object.h"
#include "zor_core/collections/support/sorted_keys.h"
#include "zor_core/core_test_support.h"
#include "zor_core/wrapper_test_support.h"

namespace {

using zor::GUID_t;
using zor::IObject;
using zor::ISortedMapOfObjects;
using zor::String;
using zor_core_test::CountingObject;
using zor_core_test::ReferenceLog;
using zor_core_test::SortedKeys;

// Checks the sorted map mainly by what it does to counted items: each CountingObject writes its
// addRef and release calls into the fixture's log, and a test compares the log with the expected
// events. Taking the log empties it, so a comparison covers just the steps since the last take,
// and a take whose result is ignored drops the events of the preparation. Typed suites repeat the
// key-dependent checks over several key types, while the other tests use one key type each. An
// item's creator holds a reference too, so tests release their items as well as their maps.
typedef std::vector<std::string> Events;

class SortedMapTest : public zor_core_test::CoreInitializedTest {
 protected:
  // The caller owns the new item through a reference that getRefCount does not show: the count is
  // 0 at first and 1 once a map holds the item too.
  CountingObject* item(const char* p_name) { return new CountingObject(&m_log, p_name); }
  // The names of the items in walk order ("-" for null).
  template <typename K>
  static std::vector<std::string> names(ISortedMapOfObjects<K>* p_map) {
    std::vector<std::string> result;
    for (typename ISortedMapOfObjects<K>::const_iterator it = p_map->beginConst(); it != p_map->endConst(); ++it) {
      // The cast of a null item is null again, so an entry without an item needs no check of its
      // own; an item of another class would also show as "-".
      CountingObject* object = dynamic_cast<CountingObject*>(it->m_value);
      result.push_back(object != nullptr ? object->getName() : "-");
    }
    return result;
  }

  // Items keep a raw pointer to this log and write to it whenever they are counted up or down, so
  // none may be released after the fixture is gone.
  ReferenceLog m_log;
};

// An empty template over the plain fixture, so that the suite can be run once per key type. Its
// tests reach inherited members through this->, because the base depends on the type.
template <typename K>
class SortedMapKeyTest : public SortedMapTest {};
TYPED_TEST_SUITE(SortedMapKeyTest, zor_core_test::AllCollectionKeys);

TYPED_TEST(SortedMapKeyTest, EveryKeyTypeIsRegisteredAndWalksInKeyOrder) {
  typedef TypeParam K;
  // Three keys, smallest first, so an index into this vector is also the position expected in the
  // walk.
  const std::vector<K> keys = SortedKeys<K>::ascending();
  // For int this gives SortedMapOfObjects{int32}, for a String pointer SortedMapOfObjects{String
  // *}.
  const std::string name = std::string("SortedMapOfObjects{") + SortedKeys<K>::form() + "}";

  ISortedMapOfObjects<K>* map = zor_createObject<ISortedMapOfObjects<K>>();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(std::string(map->getClassName().getData()), name);
  // The class GUID is the same for every key type. The type name tells the instantiations apart,
  // which is why creation by GUID further down needs it as well.
  EXPECT_EQ(map->getClassGUID(), ZOR_SORTED_MAP_OF_OBJECTS_CLASS_GUID);
  EXPECT_EQ(map->getClassTemplateTypeName(), zor_getNameAssociatedToType<K>());
  EXPECT_EQ(map->getClassTemplateTypeSize(), sizeof(K));
  EXPECT_TRUE(map->findClassGUID(ZOR_SORTED_MAP_OF_OBJECTS_CLASS_GUID));
  EXPECT_FALSE(map->findClassGUID(ZOR_TREE_NODE_SORTED_MAP_OF_OBJECTS_CLASS_GUID));
  EXPECT_EQ(map->findInterfaceObjectByClassGUID(ZOR_SORTED_MAP_OF_OBJECTS_CLASS_GUID), map);
  // Creation by name, and then by GUID with type name, must arrive at the instantiation for this
  // very K, which the casts to the concrete class check.
  IObject* byName = zor_createObjectFromName(String(name.c_str()));
  ASSERT_NE(byName, nullptr);
  EXPECT_NE(dynamic_cast<zor::SortedMapOfObjects<K>*>(byName), nullptr);
  byName->release();
  IObject* byGUID =
      zor_createObjectFromGUIDAndTypeName(ZOR_SORTED_MAP_OF_OBJECTS_CLASS_GUID, zor_getNameAssociatedToType<K>());
  ASSERT_NE(byGUID, nullptr);
  EXPECT_NE(dynamic_cast<zor::SortedMapOfObjects<K>*>(byGUID), nullptr);
  byGUID->release();

  EXPECT_TRUE(map->isEmpty());
  EXPECT_TRUE(map->begin() == map->end());
  EXPECT_EQ(map->find(keys[0]), nullptr);
  EXPECT_FALSE(map->remove(keys[0]));

  CountingObject* objects[3] = {this->item("a"), this->item("b"), this->item("c")};
  // The items go in as c, a, b, so neither the order of insertion nor its reverse could pass for
  // key order.
  for (int index : {2, 0, 1}) {
    EXPECT_TRUE(map->insert(keys[index], objects[index], nullptr));
  }
  EXPECT_EQ(map->getSize(), 3u);
  EXPECT_EQ(this->names(map), (std::vector<std::string>{"a", "b", "c"}));
  std::vector<K> walked;
  for (typename ISortedMapOfObjects<K>::iterator it = map->begin(); it != map->end(); ++it) {
    walked.push_back(it->m_key);
  }
  EXPECT_TRUE(walked == keys);
  EXPECT_EQ(map->find(keys[1]), objects[1]);

  EXPECT_TRUE(map->remove(keys[1]));
  // The entry is gone after the first call, so the second finds nothing and says so with FALSE.
  EXPECT_FALSE(map->remove(keys[1]));
  EXPECT_EQ(map->find(keys[1]), nullptr);
  EXPECT_EQ(this->names(map), (std::vector<std::string>{"a", "c"}));
  // These are the test's own references. It is the last holder of b, which was removed, while a
  // and c live on until the map is released.
  for (CountingObject* object : objects) {
    object->release();
  }
  map->release();
}

TEST_F(SortedMapTest, InsertReplacesReleasesOrHandsOverTheOldItem) {
  ISortedMapOfObjects<int>* map = zor_createObject<ISortedMapOfObjects<int>>();
  CountingObject* a = item("a");
  CountingObject* b = item("b");
  CountingObject* c = item("c");
  ASSERT_TRUE(map->insert(1, a, nullptr));
  EXPECT_EQ(m_log.take(), (Events{"addRef a"}));

  // Without an output the map gives its reference on a back.
  EXPECT_TRUE(map->insert(1, b, nullptr));
  // The new item is counted before the old one is released. The other order could destroy an item
  // that is replaced by itself, the case tried further down.
  EXPECT_EQ(m_log.take(), (Events{"addRef b", "release a"}));
  EXPECT_EQ(map->getSize(), 1u);
  EXPECT_EQ(map->find(1), b);

  // With one, the caller gets b with the map's reference; an absent key leaves the output alone.
  IObject* old = nullptr;
  EXPECT_TRUE(map->insert(1, c, &old));
  EXPECT_EQ(old, b);
  // No release of b is logged, because the map's reference moves to old; the release through old
  // then gives it back and leaves the test's own.
  EXPECT_EQ(m_log.take(), (Events{"addRef c"}));
  old->release();
  EXPECT_EQ(m_log.take(), (Events{"release b"}));
  EXPECT_EQ(b->getRefCount(), 0u);
  // Serves as a marker: key 2 is new, so nothing is replaced and old must still point to a. No
  // reference comes with it.
  old = a;
  EXPECT_TRUE(map->insert(2, nullptr, &old));
  EXPECT_EQ(old, a);
  EXPECT_EQ(map->getSize(), 2u);
  // A null item and an absent key look alike to find; here it is the size of 2 that shows the
  // entry exists.
  EXPECT_EQ(map->find(2), nullptr);

  // The very item under its own key stays alive, with one reference from the map.
  EXPECT_TRUE(map->insert(1, c, nullptr));
  EXPECT_EQ(m_log.take(), (Events{"addRef c", "release c"}));
  EXPECT_EQ(c->getRefCount(), 1u);

  // The same item under two keys holds two references; find and the walk add none.
  EXPECT_TRUE(map->insert(3, c, nullptr));
  EXPECT_EQ(map->find(3), c);
  EXPECT_EQ(names(map), (std::vector<std::string>{"c", "-", "c"}));
  EXPECT_EQ(m_log.take(), (Events{"addRef c"}));

  // Key 2 holds null, so its removal logs nothing. Key 1 gives back one of the two references on
  // c, and the map's release gives back the other, under key 3.
  EXPECT_TRUE(map->remove(2));
  EXPECT_TRUE(map->remove(1));
  EXPECT_EQ(m_log.take(), (Events{"release c"}));
  map->release();
  EXPECT_EQ(m_log.take(), (Events{"release c"}));
  EXPECT_EQ(c->getRefCount(), 0u);
  a->release();
  b->release();
  c->release();
}

TEST_F(SortedMapTest, ClearAndDestructionReleaseEachItemOnceAndClearKeepsTheGUID) {
  ISortedMapOfObjects<int>* map = zor_createObject<ISortedMapOfObjects<int>>();
  CountingObject* a = item("a");
  CountingObject* b = item("b");
  EXPECT_TRUE(map->insert(2, b, nullptr));
  EXPECT_TRUE(map->insert(1, a, nullptr));
  EXPECT_TRUE(map->insert(3, nullptr, nullptr));
  const GUID_t guid = map->getGUID();
  m_log.take();
  // Resets the flag that the insertions may have set, so that a TRUE seen later comes from the
  // calls after this one.
  map->setDirty(FALSE);
  map->clear();
  // b was inserted first, so the releases follow key order and not insertion order; the null under
  // key 3 logs nothing.
  EXPECT_EQ(m_log.take(), (Events{"release a", "release b"}));
  EXPECT_TRUE(map->isEmpty());
  EXPECT_EQ(map->getGUID(), guid);
  EXPECT_TRUE(map->isDirty());

  // A cleared map takes entries again. Its destruction releases what it holds at that point, so b,
  // given back by clear, is not released a second time.
  map->insert(1, a, nullptr);
  m_log.take();
  map->release();
  EXPECT_EQ(m_log.take(), (Events{"release a"}));
  a->release();
  b->release();
}

TEST_F(SortedMapTest, CopiesCloneOrShareTheItemsUnderTheSameKeys) {
  ISortedMapOfObjects<int>* source = zor_createObject<ISortedMapOfObjects<int>>();
  CountingObject* a = item("a");
  CountingObject* b = item("b");
  source->insert(3, b, nullptr);
  source->insert(1, a, nullptr);
  source->insert(2, nullptr, nullptr);
  // Asked for before any copy is made, so that the source has a GUID for the clone to take over.
  source->getGUID();
  a->release();
  b->release();
  m_log.take();

  ISortedMapOfObjects<int>* shared = zor_createObject<ISortedMapOfObjects<int>>();
  CountingObject* old = item("old");
  shared->insert(9, old, nullptr);
  old->release();
  m_log.take();
  shared->setItems(source, FALSE);
  // The entry under key 9 is released first, so setItems replaces the contents and does not merge
  // them. With FALSE the items themselves are shared and counted once more, in key order, and the
  // null under key 2 adds no event.
  EXPECT_EQ(m_log.take(), (Events{"release old", "addRef a", "addRef b"}));
  EXPECT_EQ(names(shared), (std::vector<std::string>{"a", "-", "b"}));
  EXPECT_EQ(shared->find(1), a);

  IObject* cloned = source->clone();
  ISortedMapOfObjects<int>* clone = dynamic_cast<ISortedMapOfObjects<int>*>(cloned);
  ASSERT_NE(clone, nullptr);
  // The map keeps a cloned item by the reference it was created with: an extra addRef of a' or b'
  // would be logged here, as would one on the originals.
  EXPECT_EQ(m_log.take(), Events{});
  EXPECT_EQ(names(clone), (std::vector<std::string>{"a'", "-", "b'"}));
  EXPECT_EQ(clone->getGUID(), source->getGUID());

  ISortedMapOfObjects<int>* deep = zor_createObject<ISortedMapOfObjects<int>>();
  deep->copy(source);
  EXPECT_EQ(names(deep), (std::vector<std::string>{"a'", "-", "b'"}));
  // The map as its own source changes nothing.
  deep->setItems(deep, TRUE);
  deep->copyUnsafe(deep);
  // Cloning the items once more would show as a'' and b'', and dropping them would show in the
  // log.
  EXPECT_EQ(names(deep), (std::vector<std::string>{"a'", "-", "b'"}));
  EXPECT_EQ(m_log.take(), Events{});

  // The companion adds without clearing: a key held already takes the source's item.
  CountingObject* c = item("c");
  deep->insert(1, c, nullptr);
  deep->insert(5, c, nullptr);
  c->release();
  m_log.take();
  deep->getSortedMapOfObjectsReserved()->copy_This(source, FALSE);
  // Key 1 changes from c to a, key 3 from b' to b, key 2 stays null, and key 5, which the source
  // lacks, keeps c. The names have no prime because FALSE shares the items.
  EXPECT_EQ(names(deep), (std::vector<std::string>{"a", "-", "b", "c"}));

  // The copies go first and their events are dropped, so that the source is the last holder of a
  // and b and logs one release for each.
  deep->release();
  clone->release();
  shared->release();
  m_log.take();
  source->release();
  EXPECT_EQ(m_log.take(), (Events{"release a", "release b"}));
}

TEST_F(SortedMapTest, AnObjectKeyIsNeverCounted) {
  ISortedMapOfObjects<IObject*>* map = zor_createObject<ISortedMapOfObjects<IObject*>>();
  CountingObject* key = item("key");
  CountingObject* value = item("value");
  // The key is a counting object on the same log, so a reference taken on it would appear among
  // the events. The three rounds end by remove, by clear and by the map's destruction.
  map->insert(key, value, nullptr);
  EXPECT_EQ(map->find(key), value);
  EXPECT_TRUE(map->remove(key));
  map->insert(key, value, nullptr);
  map->clear();
  map->insert(key, value, nullptr);
  map->release();
  EXPECT_EQ(m_log.take(), (Events{"addRef value", "release value", "addRef value", "release value", "addRef value",
                                  "release value"}));
  key->release();
  value->release();
}

TEST_F(SortedMapTest, GUIDServicesReachTheItemsWhateverTheFlagButNeverTheKeys) {
  ISortedMapOfObjects<GUID_t>* map = zor_createObject<ISortedMapOfObjects<GUID_t>>();
  CountingObject* a = item("a");
  CountingObject* b = item("b");
  const GUID_t keyA = SortedKeys<GUID_t>::ascending()[0];
  const GUID_t keyB = SortedKeys<GUID_t>::ascending()[2];
  map->insert(keyB, b, nullptr);
  map->insert(keyA, a, nullptr);
  // The middle key holds a null item, which the GUID services have to pass over.
  map->insert(SortedKeys<GUID_t>::ascending()[1], nullptr, nullptr);
  const GUID_t own = map->getGUID();
  const GUID_t guidA = a->getGUID();
  const GUID_t guidB = b->getGUID();

  for (bool_t flag : {FALSE, TRUE}) {
    zor::List<GUID_t> guids;
    map->collectGUIDsWhereAvailable(flag, guids);
    std::vector<GUID_t> listed;
    for (zor::List<GUID_t>::iterator it = guids.begin(); it != guids.end(); ++it) {
      listed.push_back(*it);
    }
    // The map's own GUID comes first, then those of the items in key order, although b was
    // inserted before a. None of the three GUID keys is listed.
    EXPECT_TRUE(listed == (std::vector<GUID_t>{own, guidA, guidB})) << int(flag);
  }

  map->regenerateGUIDsWhereAvailable(FALSE);
  EXPECT_NE(map->getGUID(), own);
  EXPECT_NE(a->getGUID(), guidA);
  EXPECT_NE(b->getGUID(), guidB);
  // The lookups use the keys from before the regeneration, so they succeed only if the GUIDs
  // serving as keys were left as they were.
  EXPECT_EQ(map->find(keyA), a);
  EXPECT_EQ(map->find(keyB), b);
  // clearGUID is the map's own.
  map->clearGUID(TRUE);
  EXPECT_TRUE(a->getGUID() != GUID_t() && b->getGUID() != GUID_t());
  map->release();
  a->release();
  b->release();
}

template <typename K>
class SortedMapFloatKeyTest : public SortedMapTest {};
typedef testing::Types<float, double> FloatKeys;
TYPED_TEST_SUITE(SortedMapFloatKeyTest, FloatKeys);

TYPED_TEST(SortedMapFloatKeyTest, NegativeZeroIsZeroAndANaNKeyIsRefusedWithAWarning) {
  typedef TypeParam K;
  ISortedMapOfObjects<K>* map = zor_createObject<ISortedMapOfObjects<K>>();
  CountingObject* a = this->item("a");
  CountingObject* b = this->item("b");
  map->insert(K(-0.0), a, nullptr);
  map->insert(K(1), a, nullptr);
  IObject* old = nullptr;
  // Negative and positive zero differ in their bits but compare equal, so this replaces the first
  // entry: the size stays 2 and old receives a with the map's reference.
  map->insert(K(0.0), b, &old);
  EXPECT_EQ(old, a);
  EXPECT_EQ(map->getSize(), 2u);
  EXPECT_EQ(map->find(K(-0.0)), b);
  this->m_log.take();

  // NaN is neither less than, equal to nor greater than any number, so it has no place in a sorted
  // order.
  const K nan = std::numeric_limits<K>::quiet_NaN();
  std::string log = zor_core_test::captureStdout([&] { EXPECT_FALSE(map->insert(nan, b, nullptr)); });
  EXPECT_THAT(log, testing::HasSubstr("WARN"));
  EXPECT_THAT(log, testing::HasSubstr("NaN"));
  // The key is refused before b is counted, so a failed insert leaves the caller no reference to
  // give back.
  EXPECT_EQ(this->m_log.take(), Events{});
  EXPECT_EQ(map->getSize(), 2u);
  EXPECT_EQ(map->find(K(1)), a);
  // In a search that takes "neither less nor greater" for a match, NaN would match whatever key it
  // met first. The two entries present would reveal that, by a wrong find or a lost entry.
  EXPECT_EQ(map->find(nan), nullptr);
  EXPECT_FALSE(map->remove(nan));
  EXPECT_EQ(map->getSize(), 2u);
  // Gives back the reference handed over from key zero; the map still holds a under 1, and the
  // test has its own.
  old->release();
  map->release();
  a->release();
  b->release();
}

TEST_F(SortedMapTest, OnlyTheGUIDIsSerialisedAndReadingKeepsTheEntries) {
  ISortedMapOfObjects<String>* map = zor_createObject<ISortedMapOfObjects<String>>();
  CountingObject* a = item("a");
  map->insert(String("k"), a, nullptr);
  const GUID_t guid = map->getGUID();
  for (const char* format : {"zbf", "raw", "xml", "json"}) {
    SCOPED_TRACE(format);
    zor::Array<unsigned char> data;
    ASSERT_TRUE(zor_saveToData(map, data, String(format), FALSE, String()));
    IObject* loaded = zor_loadFromData(data, String(format), String());
    ISortedMapOfObjects<String>* copy = dynamic_cast<ISortedMapOfObjects<String>*>(loaded);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getGUID(), guid);
    // The map that was written has an entry, so an empty copy shows that the entry did not travel
    // with the GUID.
    EXPECT_TRUE(copy->isEmpty());
    loaded->release();
  }
  // The level writes nothing of its own: the calls are those of the root's GUID alone.
  zor_test::RecordingSerializer serializer(zor_test::RecordingFormatEnum::ZBF);
  bool_t flag = FALSE;
  ASSERT_TRUE(map->writeSerialized(&serializer, FALSE, flag));
  for (const std::string& call : serializer.m_calls) {
    EXPECT_EQ(call.find("objects"), std::string::npos) << call;
  }

  // Reading into a map with entries keeps them and their references, and takes the GUID.
  ISortedMapOfObjects<String>* other = zor_createObject<ISortedMapOfObjects<String>>();
  other->insert(String("k"), a, nullptr);
  m_log.take();
  // Reads the document recorded above, so the GUID to expect afterwards is that of map.
  zor_test::RecordingDeserializer deserializer(serializer.m_document, zor_test::RecordingFormatEnum::ZBF);
  EXPECT_TRUE(other->readSerialized(&deserializer));
  EXPECT_EQ(other->getGUID(), guid);
  EXPECT_EQ(other->find(String("k")), a);
  // An empty log also rules out that the entry was released and added again during the read.
  EXPECT_EQ(m_log.take(), Events{});
  other->release();
  map->release();
  a->release();
}

#if defined(__GNUC__) && !defined(__clang__)
// The expected text is a signature as GCC spells it, with the template arguments in a "[with ...]"
// part. Clang spells it differently, hence the condition around this test.
TEST_F(SortedMapTest, ANullSourceEndsTheProcessWithTheCopysSignature) {
  // In this style the child process runs the test program anew up to the statement, instead of
  // going on from a bare fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The statement runs in the child, so the parent has no map to release. The log is sent to
  // stderr because that is the stream the matcher is given; the assertion reached through setItems
  // is the one in copy_Backwards.
  EXPECT_DEATH(
      {
        m_appData->m_logStream = stderr;
        ISortedMapOfObjects<int>* map = zor_createObject<ISortedMapOfObjects<int>>();
        map->setItems(nullptr, TRUE);
      },
      testing::HasSubstr("void zor::SortedMapOfObjects<K>::copy_Backwards(const zor::ISortedMapOfObjects<K>*, bool_t) "
                         "[with K = int; bool_t = unsigned char] - assert(p_src != NULL)"));
}
#endif

}  // namespace
