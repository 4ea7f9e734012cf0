// The reference by GUID: binding keeps one count on the object, copies carry the GUID only.
#include "zor_common/variant/object_guid_reference.h"

#include <gtest/gtest.h>

#include "../object/minimal_object.h"

using zor::GUID_t;
using zor::ObjectGUIDReference;
using zor_test::g_liveMinimalObjects;
using zor_test::MinimalObject;

namespace {

GUID_t makeGUID(uint8_t p_first) {
  GUID_t guid{};
  for (int i = 0; i < 16; ++i) {
    guid.m_bytes[i] = static_cast<uint8_t>(p_first + i);
  }
  return guid;
}

TEST(ObjectGUIDReferenceTest, StartsUnboundZeroAndDirty) {
  ObjectGUIDReference reference;
  EXPECT_EQ(reference.getObject(), nullptr);
  EXPECT_TRUE(reference.getGUID().isNull());
  EXPECT_EQ(reference.isDirty(), TRUE);
}

TEST(ObjectGUIDReferenceTest, BindingHoldsOneCountAndFollowsTheGUIDRules) {
  const int liveBefore = g_liveMinimalObjects;
  MinimalObject* object = new MinimalObject();
  {
    ObjectGUIDReference reference(object, makeGUID(1));
    EXPECT_EQ(reference.getObject(), object);
    EXPECT_EQ(object->getRefCount(), 1u);
    EXPECT_TRUE(reference.getGUID() == makeGUID(1));

    // Binding the bound object again keeps it alive with its count; a zero GUID keeps the stored one.
    reference.setDirty(FALSE);
    reference.refObject(object, GUID_t{});
    EXPECT_EQ(object->getRefCount(), 1u);
    EXPECT_TRUE(reference.getGUID() == makeGUID(1));
    EXPECT_EQ(reference.isDirty(), TRUE);

    // A copy takes the GUID only: unbound and dirty; the source keeps its count.
    reference.setDirty(FALSE);
    ObjectGUIDReference copy(reference);
    EXPECT_EQ(copy.getObject(), nullptr);
    EXPECT_TRUE(copy.getGUID() == makeGUID(1));
    EXPECT_EQ(copy.isDirty(), TRUE);
    ObjectGUIDReference assigned;
    assigned.refObject(object, makeGUID(9));
    EXPECT_EQ(object->getRefCount(), 2u);
    assigned = reference;
    EXPECT_EQ(assigned.getObject(), nullptr);
    EXPECT_EQ(object->getRefCount(), 1u);
    const zor::ObjectGUIDReference& self = assigned;
    assigned = self;
    EXPECT_TRUE(assigned.getGUID() == makeGUID(1));

    // setGUID leaves the binding; a null object unbinds and stores even a zero GUID.
    reference.setGUID(makeGUID(5));
    EXPECT_EQ(reference.getObject(), object);
    reference.refObject(nullptr, GUID_t{});
    EXPECT_EQ(reference.getObject(), nullptr);
    EXPECT_TRUE(reference.getGUID().isNull());
    EXPECT_EQ(object->getRefCount(), 0u);

    reference.refObject(object, makeGUID(7));
    EXPECT_EQ(object->getRefCount(), 1u);
    reference.clear();
    EXPECT_EQ(reference.getObject(), nullptr);
    EXPECT_TRUE(reference.getGUID().isNull());
    EXPECT_EQ(object->getRefCount(), 0u);

    // Destruction gives back the bound count.
    reference.refObject(object, makeGUID(7));
  }
  EXPECT_EQ(object->getRefCount(), 0u);
  object->release();
  EXPECT_EQ(g_liveMinimalObjects, liveBefore);
}

}  // namespace
