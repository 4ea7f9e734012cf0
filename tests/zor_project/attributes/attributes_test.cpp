// The plain attributes behind every attribute wrapper: what a plain graphics attribute answers,
// and how a class of another module that derives from an attribute wrapper gets its inner object.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "zor_common/layout/rect.h"
#include "zor_common/project/i_graphics_attribute.h"
#include "zor_common/variant/object_guid_reference.h"
#include "zor_common/variant/variable_value.h"
#include "zor_common/wrappers/w_graphics_attribute.h"
#include "zor_common/wrappers/w_physics_attribute.h"
#include "zor_project/project_test_support.h"

namespace zor_project_attributes_test {

using zor::IGraphicsAttribute;

// Exercises a plain graphics attribute made by the object factory, and a wrapper class that
// creates such an object as its inner one. The fixture's tests work on objects they create and
// release themselves. The death tests belong to a second suite without the fixture, since each
// sets up its own ApplicationData in the child process. One of them calls projectInitialize()
// before it fails, the other skips that step so that the wrapper finds no interface to build on.
class PlainAttributes : public zor_project_test::ProjectTest {};

TEST_F(PlainAttributes, AGraphicsAttributeRefusesEverySettingAndSharesItsEmptySlotArrays) {
  IGraphicsAttribute* first = zor_createObject<IGraphicsAttribute>();
  IGraphicsAttribute* second = zor_createObject<IGraphicsAttribute>();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);

  // A new value reads a count of 0 while it has one holder, so a 1 after the refused insert would
  // mean the attribute had kept a reference.
  zor::VariableValue* value = new zor::VariableValue();
  EXPECT_FALSE(first->insertMaterialUniform(0, value));
  // Refused, so the caller still holds its one reference.
  EXPECT_EQ(value->getRefCount(), 0u);
  value->release();
  EXPECT_EQ(first->getMaterialUniform(0), nullptr);
  EXPECT_FALSE(first->setTextureSlot(0, zor::ObjectGUIDReference()));
  EXPECT_FALSE(first->setSubImageIDSlot(3, 7));
  EXPECT_FALSE(first->setSrcRectSlot(1, zor::Rect<float>()));
  first->deleteMaterialUniforms();
  first->clearTextureSlots();

  EXPECT_EQ(first->getTextureSlots().getSize(), 0u);
  EXPECT_EQ(first->getSubImageIDSlots().getSize(), 0u);
  EXPECT_EQ(first->getSrcRectSlots().getSize(), 0u);
  // Compares addresses, not contents: two separate empty arrays would pass the size checks above
  // and fail here.
  EXPECT_EQ(&first->getTextureSlots(), &second->getTextureSlots());
  EXPECT_EQ(&first->getSubImageIDSlots(), &second->getSubImageIDSlots());
  EXPECT_EQ(&first->getSrcRectSlots(), &second->getSrcRectSlots());
  first->release();
  second->release();
}

// A graphics attribute of another module, as the graphics module's attributes are made: it
// derives from the wrapper and creates its inner object from its constructor.
class NoteAttribute : public zor::WGraphicsAttributeT<IGraphicsAttribute> {
 public:
  // With the call in the constructor, getInner() has an object to return as soon as new is done.
  NoteAttribute() { initObjectInterface(); }
  IGraphicsAttribute* getInner() const { return m_interfaceObject; }
  using WGraphicsAttributeT::copy_Backwards;
  using WGraphicsAttributeT::initObjectInterface;
};

TEST_F(PlainAttributes, ADerivedAttributeHoldsOnePlainInnerObjectThatKnowsItAsItsTopObject) {
  NoteAttribute* note = new NoteAttribute();
  IGraphicsAttribute* inner = note->getInner();
  ASSERT_NE(inner, nullptr);
  // The constructor has already made this call, so the second one must leave the inner object in
  // place; a replacement would show as a different pointer below.
  note->initObjectInterface();
  EXPECT_EQ(note->getInner(), inner);
  EXPECT_EQ(inner->getTLIObject(), note);
  EXPECT_EQ(std::string(note->getClassName().getData()), "GraphicsAttribute");
  // The same address shows that the wrapper hands out its inner object's string and not a copy.
  EXPECT_EQ(&note->getClassName(), &inner->getClassName());
  // Only the wrapper is released, because getInner() took no reference for the test.
  note->release();
}

TEST(PlainAttributesDeathTest, CopyingADerivedAttributeFromNothingEndsTheProcess) {
  // EXPECT_DEATH matches its pattern against the child's stderr, which is why the block sends the
  // log stream there.
  EXPECT_DEATH(
      {
        zor::ApplicationData* appData = new zor::ApplicationData(TRUE, FALSE);
        appData->m_logStream = stderr;
        appData->m_logFileOpened = TRUE;
        appData->m_coreInitializeFunction = &zor::coreInitialize;
        zor_setApplicationData(appData);
        zor::projectInitialize(appData);
        NoteAttribute* note = new NoteAttribute();
        note->copy_Backwards(nullptr);
      },
      "copy_Backwards.*p_src != NULL");
}

TEST(PlainAttributesDeathTest, AnAttributeWrapperBeforeTheModuleIsUpEndsTheProcessNamingItsInterface) {
  EXPECT_DEATH(
      {
        zor::ApplicationData* appData = new zor::ApplicationData(TRUE, FALSE);
        appData->m_logStream = stderr;
        appData->m_logFileOpened = TRUE;
        zor_setApplicationData(appData);
        zor::WPhysicsAttribute* wrapper = new zor::WPhysicsAttribute();
        wrapper->initObjectInterface();
      },
      "initObjectInterface.*interfacePhysicsAttribute != NULL");
}

}  // namespace zor_project_attributes_test
