// The hash map's forwarding wrapper: each operation reaches the same operation of the wrapped map
// with the same arguments and hands back its result, and a wrapper over the core's own map copies,
// swaps and shares with plain maps through it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_hash_map_of_objects.h"
#include "zor_core/collections/hash_map_of_objects.h"
#include "zor_core/collections/support/counting_object.h"
#include "zor_core/core_test_support.h"
#include "zor_core/object/object.h"
#include "zor_core/wrapper_test_support.h"

// Every key but GUID_t has a wrapper that compiles.
#define ZOR_TEST_INSTANTIATE_WRAPPER(p_unused, p_key) template class zor::WHashMapOfObjectsT<p_key>;
ZOR_FOR_EACH_COLLECTION_KEY_BUT_GUID(ZOR_TEST_INSTANTIATE_WRAPPER, )
#undef ZOR_TEST_INSTANTIATE_WRAPPER

namespace {

using zor::bool_t;
using zor::IHashMapOfObjects;
using zor::IObject;
using zor::String;
using zor_core_test::ExtendedWrapper;

typedef IHashMapOfObjects<int> IMap;
typedef IMap::iterator Iterator;
typedef IMap::const_iterator ConstIterator;
typedef zor::HashMapBase<int, IObject*, zor::Hash<int>, zor::EqualTo<int>> MapBase;

// A call that reached the fake: its name and the addresses (or values) of its arguments.
struct MapCall {
  std::string m_name;
  std::vector<uintptr_t> m_arguments;
  bool operator==(const MapCall& p_other) const {
    return m_name == p_other.m_name && m_arguments == p_other.m_arguments;
  }
};
std::ostream& operator<<(std::ostream& p_out, const MapCall& p_call) { return p_out << p_call.m_name; }
std::vector<MapCall> g_mapCalls;

template <typename T>
uintptr_t word(T* p_pointer) {
  return reinterpret_cast<uintptr_t>(p_pointer);
}

// Positions and objects the fake answers with, recognisable by their addresses.
Iterator marker(uintptr_t p_value) {
  return Iterator(reinterpret_cast<MapBase*>(p_value), nullptr, reinterpret_cast<MapBase::HashMapEntry*>(p_value));
}
ConstIterator constMarker(uintptr_t p_value) { return ConstIterator(marker(p_value)); }
IObject* objectMarker(uintptr_t p_value) { return reinterpret_cast<IObject*>(p_value); }

// A map that only records.
class RecordingHashMap : public zor::ObjectT<IMap> {
 public:
  void setItems(const IMap* p_src, bool_t p_clone) override { note("setItems", {word(p_src), p_clone}); }
  Iterator begin() override { return note("begin", {}, marker(0x110)); }
  ConstIterator beginConst() const override { return note("beginConst", {}, constMarker(0x120)); }
  Iterator end() override { return note("end", {}, marker(0x130)); }
  ConstIterator endConst() const override { return note("endConst", {}, constMarker(0x140)); }
  bool_t isEmpty() const override { return note("isEmpty", {}, bool_t(TRUE)); }
  uint64_t getSize() const override { return note("getSize", {}, uint64_t(41)); }
  IObject* front() override { return note("front", {}, objectMarker(0x210)); }
  IObject* frontConst() const override { return note("frontConst", {}, objectMarker(0x220)); }
  IObject* back() override { return note("back", {}, objectMarker(0x230)); }
  IObject* backConst() const override { return note("backConst", {}, objectMarker(0x240)); }
  bool_t pushFront(const int& p_key, IObject* p_object, IObject** p_out) override {
    return note("pushFront", {word(&p_key), word(p_object), word(p_out)}, bool_t(TRUE));
  }
  bool_t popFront() override { return note("popFront", {}, bool_t(FALSE)); }
  bool_t pushBack(const int& p_key, IObject* p_object, IObject** p_out) override {
    return note("pushBack", {word(&p_key), word(p_object), word(p_out)}, bool_t(FALSE));
  }
  bool_t popBack() override { return note("popBack", {}, bool_t(TRUE)); }
  bool_t insert(const int& p_key, Iterator& p_position, bool_t p_after, IObject* p_object, IObject** p_out) override {
    return note("insert", {word(&p_key), word(&p_position), p_after, word(p_object), word(p_out)}, bool_t(TRUE));
  }
  bool_t remove(Iterator& p_position) override { return note("remove position", {word(&p_position)}, bool_t(FALSE)); }
  bool_t remove(const int& p_key) override { return note("remove key", {word(&p_key)}, bool_t(TRUE)); }
  bool_t remove(Iterator& p_first, Iterator& p_last) override {
    return note("remove range", {word(&p_first), word(&p_last)}, bool_t(FALSE));
  }
  void swap(IMap* p_other) override { note("swap", {word(p_other)}); }
  Iterator find(const int& p_key) override { return note("find", {word(&p_key)}, marker(0x150)); }
  ConstIterator findConst(const int& p_key) const override {
    return note("findConst", {word(&p_key)}, constMarker(0x160));
  }
  uint64_t count(const int& p_key) const override { return note("count", {word(&p_key)}, uint64_t(7)); }
  zor::HashMapOfObjectsReserved<int>* getHashMapOfObjectsReserved() const override {
    return note("getHashMapOfObjectsReserved", {},
                reinterpret_cast<zor::HashMapOfObjectsReserved<int>*>(uintptr_t(0x300)));
  }
  IObject* clone() const override { return new RecordingHashMap(); }

 private:
  static void note(const char* p_name, std::vector<uintptr_t> p_arguments) {
    g_mapCalls.push_back({p_name, std::move(p_arguments)});
  }
  template <typename T>
  static T note(const char* p_name, std::vector<uintptr_t> p_arguments, T p_result) {
    note(p_name, std::move(p_arguments));
    return p_result;
  }
};

class HashMapWrapperTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_EQ(m_appData->coreInitialize(), TRUE);
    g_mapCalls.clear();
  }
};

#if defined(__x86_64__) || defined(__aarch64__)
TEST(HashMapWrapperLayoutTest, TheMapsOperationsFollowIObjectsInTheirOrder) {
  using zor_core_test::slotOf;
  EXPECT_EQ(slotOf(&IMap::setItems), 43u);
  EXPECT_EQ(slotOf(&IMap::backConst), 53u);
  EXPECT_EQ(slotOf(&IMap::insert), 58u);
  EXPECT_EQ(slotOf(static_cast<bool_t (IMap::*)(Iterator&)>(&IMap::remove)), 59u);
  EXPECT_EQ(slotOf(static_cast<bool_t (IMap::*)(const int&)>(&IMap::remove)), 60u);
  EXPECT_EQ(slotOf(static_cast<bool_t (IMap::*)(Iterator&, Iterator&)>(&IMap::remove)), 61u);
  EXPECT_EQ(slotOf(&IMap::count), 65u);
  EXPECT_EQ(slotOf(&IMap::getHashMapOfObjectsReserved), 66u);
  EXPECT_EQ(slotOf(&zor::WHashMapOfObjects<int>::count), 65u);
}
#endif

TEST_F(HashMapWrapperTest, EveryOperationReachesTheInnerMapWithItsArgumentsAndResult) {
  zor_setInterfaceAllocator<IMap>(m_appData, &zor_core_test::allocateAs<IMap, RecordingHashMap>);
  ExtendedWrapper<zor::WHashMapOfObjects<int>>* wrapper = new ExtendedWrapper<zor::WHashMapOfObjects<int>>();
  ASSERT_NE(dynamic_cast<RecordingHashMap*>(wrapper->inner()), nullptr);
  IMap* map = wrapper;
  const IMap* constMap = wrapper;
  const int key = 5;
  Iterator first;
  Iterator last;
  IObject* out = nullptr;
  IObject* object = objectMarker(0x400);
  const IMap* source = reinterpret_cast<const IMap*>(uintptr_t(0x500));

  map->setItems(source, TRUE);
  EXPECT_TRUE(map->begin() == marker(0x110));
  EXPECT_TRUE(constMap->beginConst() == constMarker(0x120));
  EXPECT_TRUE(map->end() == marker(0x130));
  EXPECT_TRUE(constMap->endConst() == constMarker(0x140));
  EXPECT_EQ(constMap->isEmpty(), TRUE);
  EXPECT_EQ(constMap->getSize(), 41u);
  EXPECT_EQ(map->front(), objectMarker(0x210));
  EXPECT_EQ(constMap->frontConst(), objectMarker(0x220));
  EXPECT_EQ(map->back(), objectMarker(0x230));
  EXPECT_EQ(constMap->backConst(), objectMarker(0x240));
  EXPECT_EQ(map->pushFront(key, object, &out), TRUE);
  EXPECT_EQ(map->popFront(), FALSE);
  EXPECT_EQ(map->pushBack(key, object, nullptr), FALSE);
  EXPECT_EQ(map->popBack(), TRUE);
  EXPECT_EQ(map->insert(key, first, TRUE, object, &out), TRUE);
  EXPECT_EQ(map->remove(first), FALSE);
  EXPECT_EQ(map->remove(key), TRUE);
  EXPECT_EQ(map->remove(first, last), FALSE);
  map->swap(map);
  EXPECT_TRUE(map->find(key) == marker(0x150));
  EXPECT_TRUE(constMap->findConst(key) == constMarker(0x160));
  EXPECT_EQ(constMap->count(key), 7u);
  EXPECT_EQ(uintptr_t(constMap->getHashMapOfObjectsReserved()), 0x300u);

  const uintptr_t k = word(&key);
  const uintptr_t o = word(object);
  const std::vector<MapCall> expected = {
      {"setItems", {0x500, TRUE}},
      {"begin", {}},
      {"beginConst", {}},
      {"end", {}},
      {"endConst", {}},
      {"isEmpty", {}},
      {"getSize", {}},
      {"front", {}},
      {"frontConst", {}},
      {"back", {}},
      {"backConst", {}},
      {"pushFront", {k, o, word(&out)}},
      {"popFront", {}},
      {"pushBack", {k, o, 0}},
      {"popBack", {}},
      {"insert", {k, word(&first), TRUE, o, word(&out)}},
      {"remove position", {word(&first)}},
      {"remove key", {k}},
      {"remove range", {word(&first), word(&last)}},
      {"swap", {word(map)}},
      {"find", {k}},
      {"findConst", {k}},
      {"count", {k}},
      {"getHashMapOfObjectsReserved", {}},
  };
  EXPECT_EQ(g_mapCalls, expected);
  wrapper->release();
}

TEST_F(HashMapWrapperTest, AWrapperOverTheCoreMapCopiesAndSwapsWithPlainMaps) {
  zor_core_test::ReferenceLog log;
  typedef ExtendedWrapper<zor::WHashMapOfObjects<String>> Wrapper;
  Wrapper* wrapper = new Wrapper();
  IHashMapOfObjects<String>* plain = zor_createObject<IHashMapOfObjects<String>>();
  zor_core_test::CountingObject* a = new zor_core_test::CountingObject(&log, "a");
  ASSERT_TRUE(wrapper->pushBack(String("one"), a, nullptr));
  a->release();
  ASSERT_FALSE(wrapper->pushFront(String("one"), nullptr, nullptr));

  // A plain map shares from the wrapper, which hands over its inner map.
  plain->setItems(wrapper, FALSE);
  EXPECT_EQ(plain->find(String("one"))->m_second, a);
  EXPECT_EQ(a->getRefCount(), 1u);

  ASSERT_TRUE(plain->pushBack(String("two"), nullptr, nullptr));
  wrapper->swap(plain);
  EXPECT_EQ(wrapper->getSize(), 2u);
  EXPECT_EQ(plain->getSize(), 1u);

  // The wrapper level copies from another wrapper without clearing first.
  Wrapper* other = new Wrapper();
  ASSERT_TRUE(other->pushBack(String("three"), nullptr, nullptr));
  other->copy_Backwards(wrapper, FALSE);
  EXPECT_EQ(other->getSize(), 3u);
  EXPECT_EQ(other->getClassName(), String("HashMapOfObjects{String}"));
  other->release();
  wrapper->release();
  plain->release();
}

}  // namespace
