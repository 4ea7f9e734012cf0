// The list and array wrappers over the core's own classes copy, read and write through the
// companions. That every operation is forwarded, iterators by value included, is checked for every
// wrapper at once, from the operation lists.
#include <gtest/gtest.h>

#include <vector>

#include "zor_common/wrappers/w_array_of_objects.h"
#include "zor_common/wrappers/w_list_of_objects.h"
#include "zor_core/collections/support/counting_object.h"
#include "zor_core/core_test_support.h"
#include "zor_core/object/object.h"
#include "zor_core/wrapper_test_support.h"

namespace {

using zor::IObject;

class CollectionWrappersTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
  }
};

TEST_F(CollectionWrappersTest, OverTheCoresClassesTheWrappersCopyThroughTheCompanions) {
  zor_core_test::ReferenceLog log;
  zor_core_test::CountingObject* item = new zor_core_test::CountingObject(&log, "A");
  auto* source = new zor_core_test::ExtendedWrapper<zor::WListOfObjects>();
  auto* copy = new zor_core_test::ExtendedWrapper<zor::WListOfObjects>();
  source->pushBack(item);
  EXPECT_STREQ(source->getClassName().getData(), "ListOfObjects");
  copy->copy_Backwards(source, FALSE);
  EXPECT_EQ(copy->getSize(), 1u);
  EXPECT_EQ(copy->front(), item);
  copy->release_This();
  EXPECT_TRUE(copy->isEmpty());

  auto* array = new zor_core_test::ExtendedWrapper<zor::WArrayOfObjects>();
  array->pushBack(item);
  auto* arrayCopy = new zor_core_test::ExtendedWrapper<zor::WArrayOfObjects>();
  arrayCopy->copy_Backwards(array, TRUE);
  ASSERT_EQ(arrayCopy->getSize(), 1u);
  EXPECT_NE(arrayCopy->get(0), item);
  EXPECT_EQ(log.take(), (std::vector<std::string>{"addRef A", "addRef A", "release A", "addRef A"}));
  for (IObject* wrapper : std::vector<IObject*>{source, copy, array, arrayCopy}) {
    wrapper->release();
  }
  item->release();
}

}  // namespace
