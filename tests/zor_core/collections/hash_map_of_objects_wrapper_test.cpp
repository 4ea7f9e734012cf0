// The hash map's forwarding wrapper: its operations keep their slots after IObject's, and a
// wrapper over the core's own map copies, swaps and shares with plain maps through it. That every
// operation is forwarded is checked for every wrapper at once, from the operation lists.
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

class HashMapWrapperTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_EQ(m_appData->coreInitialize(), TRUE);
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
