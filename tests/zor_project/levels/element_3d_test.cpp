// The 3D level: its defaults and record, the numbering and matrix walks over a tree that also
// holds other elements, and the copy of another element's actions.
#include <gtest/gtest.h>

#include <string>

#include "zor_common/containers/array.h"
#include "zor_common/project/i_element_3d.h"
#include "zor_core/serialization/support/zbf_reader_document.h"
#include "zor_project/element/element_test_support.h"
#include "zor_project/levels/level_test_support.h"
#include "zor_project/project_test_support.h"

namespace zor_element_3d_test {

using namespace zor;
using zor_element_test::OBJECT_FORMATS;
using zor_element_test::ObjectFormat;
using zor_element_test::readDocument;
using zor_element_test::writeDocument;

// Builds 3D elements through the object factory and checks, on one element or a small tree, what
// creation, writing and reading, the walks, the animation copy and cloning leave behind. State the
// elements keep for themselves, such as the matrix index and the global and offset matrices, is
// reached through getElement3DReserved(). The tree walk must number first and collect second,
// because the test marks the matrices by the numbers just given. Elements made directly in a test
// are released there, while children from addChild live by their parent's reference.
class Element3DTest : public zor_project_test::ProjectTest {};

// A new 3D element under p_parent, held by it.
IElement3D<double>* addChild(IElement* p_parent, const char* p_name) {
  // The parent takes a reference of its own in pushBack, so the creation reference is dropped
  // here. The returned pointer is borrowed: it is valid while the parent holds the child, and the
  // caller must not release it.
  IElement3D<double>* child = zor_createObject<IElement3D<double>>();
  child->setName(String(p_name));
  EXPECT_TRUE(p_parent->pushBack(child));
  child->release();
  return child;
}

TEST_F(Element3DTest, ANewElementHasItsDefaultsAndWritesItsNineKeysInOrder) {
  IElement3D<double>* element = zor_createObject<IElement3D<double>>();
  EXPECT_TRUE(element->isParentTransform());
  EXPECT_FALSE(element->isClearDepthBuffer());
  EXPECT_TRUE(element->isUpdatePending());
  EXPECT_EQ(element->getElement3DReserved()->getMatrixIndex(), 0u);
  EXPECT_TRUE(element->getElement3DReserved()->isAnimationStateSet());
  EXPECT_TRUE(element->getBoundingBoxPoints().getSize() == 0);
  const std::string zbf = writeDocument("ZbfSerializer", element);
  // The search for this level's keys starts at the embeddedResourcesPack key, so an equal key
  // written earlier in the document cannot satisfy it.
  size_t position = zbf.find(zor_zbf_test::base64("embeddedResourcesPack"));
  ASSERT_NE(position, std::string::npos);
  for (const char* key : {"transform", "parentTransform", "clearDepthBuffer", "animation", "selectedAnimationAction",
                          "animationTime", "animationStatus", "animationCycle", "playBackwards"}) {
    const size_t found = zbf.find(zor_zbf_test::base64(key), position);
    ASSERT_NE(found, std::string::npos) << key;
    // Moving one past the start of the match makes the next search begin behind this key, so a key
    // that is missing or written too early ends in npos.
    position = found + 1;
  }
  // TRUE differs from the default checked above, so a format that lost the key would read back
  // FALSE. The time 2.25 is exact in binary, which lets the test compare doubles for equality.
  element->setClearDepthBuffer(TRUE);
  element->setAnimationCycle(AnimationCycleEnum::LOOP);
  element->setAnimationTime(2.25);
  for (const ObjectFormat& format : OBJECT_FORMATS) {
    SCOPED_TRACE(format.m_label);
    const std::string bytes = writeDocument(format.m_serializer, element);
    IObject* object = readDocument(format.m_deserializer, bytes);
    IElement3D<double>* back = object != nullptr ? dynamic_cast<IElement3D<double>*>(object) : nullptr;
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->isClearDepthBuffer());
    EXPECT_EQ(back->getAnimationCycle(), AnimationCycleEnum::LOOP);
    EXPECT_EQ(back->getAnimationTime(), 2.25);
    back->release();
  }
  element->release();
}

// Root, child1 holding a grandchild and a plain element holding a 3D element, then child2.
TEST_F(Element3DTest, TheWalksNumberAndCollectThe3DElementsDepthFirstSkippingOthers) {
  IElement3D<double>* root = zor_createObject<IElement3D<double>>();
  IElement3D<double>* child1 = addChild(root, "child1");
  IElement3D<double>* grandchild = addChild(child1, "grandchild");
  IElement* plain = zor_createObject<IElement>();
  ASSERT_TRUE(child1->pushBack(plain));
  IElement3D<double>* hidden = addChild(plain, "hidden");
  plain->release();
  IElement3D<double>* child2 = addChild(root, "child2");
  // 77 lies outside the numbers 0 to 3 given below and differs from the default 0, so an index the
  // walk left alone can be told from one it wrote.
  hidden->getElement3DReserved()->setMatrixIndex(77);

  uint32_t counter = 0;
  // The counter is passed by reference and holds the next free number. Root takes 0, child1 1,
  // grandchild 2 and child2 3, which leaves it at 4; the hidden element below the plain one uses
  // up no number.
  root->assignMatrixIndex(counter);
  EXPECT_EQ(counter, 4u);
  IElement3D<double>* const order[] = {root, child1, grandchild, child2};
  for (uint32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(order[i]->getElement3DReserved()->getMatrixIndex(), i);
    // Each global matrix tells its element: a translation by its number.
    order[i]->getElement3DReserved()->getMutableGlobalMatrix().v[12] = 10.0 * (i + 1);
  }
  EXPECT_EQ(hidden->getElement3DReserved()->getMatrixIndex(), 77u);
  // Only the grandchild gets an offset matrix that is not the default, and in y, so its effect
  // stays apart from the x translations that identify the elements.
  grandchild->getElement3DReserved()->getMutableOffsetMatrix().v[13] = 5.0;
  Matrix4x4<double> scale;
  // Scaling x by 2 shows the order of the product: applied after the translation it doubles it, so
  // the x values become 20, 40, 60 and 80. Applied before, it would leave 10, 20, 30 and 40.
  scale.v[0] = 2.0;
  Array<Matrix4x4<double>> matrices;
  root->collectMatrices(scale, matrices);
  // The size is asserted before the loop indexes the array, so a short result ends the test
  // instead of being read past its end.
  ASSERT_EQ(matrices.getSize(), 4u);
  for (uint32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(matrices[i].v[12], 20.0 * (i + 1)) << i;
  }
  // Entry 2 is the grandchild by its matrix index. Its y offset of 5 arrives unchanged because the
  // scale touches x alone.
  EXPECT_EQ(matrices[2].v[13], 5.0);
  root->release();
}

TEST_F(Element3DTest, CopyingAnimationsClonesEveryActionAndAddsTheirDurations) {
  // From here on the factory makes a ScriptedAnimation when asked for an IAnimation<double>. This
  // has to be set before the copy, since the target has no animation of its own yet.
  zor_setInterfaceAllocator<IAnimation<double>>(m_appData, []() -> IAnimation<double>* {
    return new zor_level_test::ScriptedAnimation<double>();
  });
  IElement3D<double>* source = zor_createObject<IElement3D<double>>();
  IElement3D<double>* target = zor_createObject<IElement3D<double>>();
  // A null source is refused, while a source without an animation counts as success and leaves the
  // target without one.
  EXPECT_FALSE(target->copyAnimationFromElement3D(nullptr));
  EXPECT_TRUE(target->copyAnimationFromElement3D(source));
  EXPECT_EQ(target->getAnimation(), nullptr);

  auto* animation = new zor_level_test::ScriptedAnimation<double>();
  animation->addAction("walk", 1.5);
  animation->addAction("run", 2.0);
  source->setAnimation(animation);
  animation->release();
  ASSERT_TRUE(target->copyAnimationFromElement3D(source));
  IAnimation<double>* copied = target->getAnimation();
  ASSERT_NE(copied, nullptr);
  // addAction does not touch the duration of the scripted animation, so the source's own stays 0.
  // The 3.5 can therefore only be the sum 1.5 + 2.0 of the actions.
  EXPECT_EQ(copied->getDuration(), 3.5);
  ASSERT_NE(copied->getActions(), nullptr);
  EXPECT_EQ(copied->getActions()->getSize(), 2u);
  // FALSE asks for no extra reference, so this pointer is borrowed and is not released below.
  IHashMapOfObjects<String>* actions = copied->getMutableActions(FALSE);
  auto walk = actions->find(String("walk"));
  ASSERT_NE(walk, actions->end());
  // The same name leads to different objects in the two maps, which shows that the action was
  // cloned and not shared.
  EXPECT_NE(walk->m_second, source->getAnimation()->getMutableActions(FALSE)->find(String("walk"))->m_second);
  // The selection finds a copied action.
  EXPECT_TRUE(target->selectAnimationAction(String("run")));
  source->release();
  target->release();
}

TEST_F(Element3DTest, ACloneKeepsTheStoredFieldsAndNotTheRunTimeOnes) {
  IElement3D<float>* element = zor_createObject<IElement3D<float>>();
  element->setClearDepthBuffer(TRUE);
  // Both run-time fields are moved off their defaults of TRUE and 0, so finding the defaults in
  // the clone proves they were not copied.
  element->setUpdatePending(FALSE);
  element->getElement3DReserved()->setMatrixIndex(9);
  IElement3D<float>* copy = static_cast<IElement3D<float>*>(element->clone());
  EXPECT_TRUE(copy->isClearDepthBuffer());
  EXPECT_TRUE(copy->isUpdatePending());
  EXPECT_EQ(copy->getElement3DReserved()->getMatrixIndex(), 0u);
  copy->release();
  element->release();
}

}  // namespace zor_element_3d_test
