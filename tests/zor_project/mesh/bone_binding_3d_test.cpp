// Bone bindings: a bone named by GUID that copies and remaps as a GUID only, never as the bound
// bone, and weights and an offset matrix kept as given.
#include <gtest/gtest.h>

#include "zor_common/project/i_bone_binding_3d.h"
#include "zor_common/project/i_element.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_project/element/element_test_support.h"
#include "zor_project/project_test_support.h"

namespace zor_bone_binding_3d_test {

using namespace zor;
using zor_element_test::OBJECT_FORMATS;
using zor_element_test::ObjectFormat;
using zor_element_test::readDocument;
using zor_element_test::writeDocument;

// Takes one binding with a live bone through clone, GUID remap and a round trip in each format,
// watching the GUID, the bound object and the dirty flag. The order matters: the copy is taken
// before the remap and so keeps the old GUID, while the documents are written after it and carry
// the new one.
class BoneBinding3DTest : public zor_project_test::ProjectTest {};

// The result of fromString is not looked at, so callers must pass a well-formed GUID text.
GUID_t guidOf(const char* p_text) {
  GUID_t guid;
  guid.fromString(p_text);
  return guid;
}

TEST_F(BoneBinding3DTest, TheBoneTravelsAsItsGUIDThroughCloneRemapAndEveryFormat) {
  IBoneBinding3D<double>* binding = zor_createObject<IBoneBinding3D<double>>();
  ASSERT_NE(binding, nullptr);
  EXPECT_TRUE(binding->getOffsetMatrix() == Matrix4x4<double>());
  IElement* bone = zor_element_test::makeElement("bone");
  const GUID_t boneGUID = guidOf("11111111-2222-4333-8444-555555555555");
  // The reference now has both the bone and a GUID chosen by the test, so a later check can tell
  // which of the two was carried over.
  binding->getMutableNodeRef().refObject(bone, boneGUID);
  // The flag is cleared by hand so that TRUE on the clone, and on this binding after the remap,
  // must come from those steps.
  binding->getMutableNodeRef().setDirty(FALSE);
  BoneWeight<double> weight;
  // 0.25 and the 2.5 below are exact in binary, so they can be compared for equality after the
  // text formats as well.
  weight.m_weight = 0.25;
  weight.m_pointIndex = 7;
  binding->getMutableWeights().pushBack(weight);
  binding->getMutableOffsetMatrix().setValue(12, 2.5);

  IBoneBinding3D<double>* copy = dynamic_cast<IBoneBinding3D<double>*>(binding->clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getNodeRef().getGUID(), boneGUID);
  EXPECT_EQ(copy->getNodeRef().getObject(), nullptr);
  EXPECT_TRUE(copy->getNodeRef().isDirty());
  EXPECT_EQ(copy->getWeights().getSize(), 1u);
  EXPECT_EQ(copy->getOffsetMatrix().getValue(12), 2.5);

  // Remapping changes the GUID and asks for a new binding; the bound bone stays until then.
  HashMap<GUID_t, GUID_t> map;
  const GUID_t renamed = guidOf("99999999-2222-4333-8444-555555555555");
  map.pushBack(boneGUID, renamed, nullptr);
  binding->replaceGUIDsWhereAvailable(TRUE, map);
  EXPECT_EQ(binding->getNodeRef().getGUID(), renamed);
  EXPECT_EQ(binding->getNodeRef().getObject(), bone);
  EXPECT_TRUE(binding->getNodeRef().isDirty());
  // A map without the GUID leaves the reference as it is.
  HashMap<GUID_t, GUID_t> other;
  // The key matches no reference, but the value is the renamed GUID, so a map applied by mistake
  // would show in the copy's GUID.
  other.pushBack(guidOf("77777777-2222-4333-8444-555555555555"), renamed, nullptr);
  copy->getMutableNodeRef().setDirty(FALSE);
  copy->replaceGUIDsWhereAvailable(TRUE, other);
  EXPECT_EQ(copy->getNodeRef().getGUID(), boneGUID);
  EXPECT_FALSE(copy->getNodeRef().isDirty());

  for (const ObjectFormat& format : OBJECT_FORMATS) {
    SCOPED_TRACE(format.m_label);
    // The binding still has its bone when it is written, so the null object read back shows that
    // the pointer does not travel with the GUID.
    IBoneBinding3D<double>* back =
        dynamic_cast<IBoneBinding3D<double>*>(readDocument(format.m_deserializer, writeDocument(format.m_serializer, binding)));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getNodeRef().getGUID(), renamed);
    EXPECT_EQ(back->getNodeRef().getObject(), nullptr);
    EXPECT_TRUE(back->getNodeRef().isDirty());
    ASSERT_EQ(back->getWeights().getSize(), 1u);
    EXPECT_EQ(back->getWeights()[0].m_pointIndex, 7u);
    EXPECT_EQ(back->getWeights()[0].m_weight, 0.25);
    EXPECT_EQ(back->getOffsetMatrix().getValue(12), 2.5);
    back->release();
  }
  copy->release();
  binding->release();
  // The test keeps its own reference to the bone until the binding is gone, so the pointer
  // compared above stays valid throughout.
  bone->release();
}

}  // namespace zor_bone_binding_3d_test
