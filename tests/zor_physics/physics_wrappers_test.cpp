// The physics module's interfaces and wrappers: the 3D physics engine's forwarding walk (its class
// is not built yet; it is walked as the kind its row takes once built), the published order of
// every interface's slots, their type names, and their end of the process when the physics module
// is not up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/reflection/class_guids_physics.h"
#include "zor_common/support/interface_slot_support.h"
#include "zor_common/wrappers/w_collision_3d_attribute.h"
#include "zor_common/wrappers/w_hit_test_attribute.h"
#include "zor_common/wrappers/w_physics_engine_2d.h"
#include "zor_common/wrappers/w_physics_engine_3d.h"
#include "zor_common/wrappers/w_rigid_body_3d_attribute.h"
#include "zor_common/wrappers/w_tester_engine.h"
#include "zor_core/module_walks.h"

namespace zor_physics_wrappers_test {

// The operation lists name the framework's types unqualified.
using namespace zor;
using zor_slot_test::expectSlots;

// Pins down what callers of the physics interfaces rely on: the position of each operation in the
// interface's slot table, the type names and class GUIDs, and the assertion that ends the process
// when a wrapper is made too early. The slot test turns each operation list into entries and
// compares them with names written out here, starting where the base interface's slots end. A
// change of order in an operation list therefore fails even if the code still compiles. The last
// line walks the 3D physics engine's wrapper.
const char* const HIT_TEST_ENGINE_NAMES =
    "setResourcesHandler performHitTestToSceneFloat performHitTestToSceneDouble getCurrentScene setCurrentScene ";
// Shared by the hit test and collision attributes. The space at the end separates the last name
// from the one that each use appends; without it the two would run together.
const char* const EVENT_ATTRIBUTE_NAMES = "getEventParent setEventParent getEventString setEventString ";

// A template, so that the float and double instances are built from one operation list and can be
// held to the same order.
template <typename T>
std::vector<zor_slot_test::SlotEntry> collisionEntries() {
  return ZOR_SLOT_ENTRIES(zor::ICollision3DAttribute<T>, ZOR_COLLISION_3D_ATTRIBUTE_OPERATIONS);
}
template <typename T>
std::vector<zor_slot_test::SlotEntry> rigidBodyEntries() {
  return ZOR_SLOT_ENTRIES(zor::IRigidBody3DAttribute<T>, ZOR_RIGID_BODY_3D_ATTRIBUTE_OPERATIONS);
}

TEST(PhysicsInterfaceSlots, EachInterfaceKeepsThePublishedOrderAfterItsBase) {
  // The slot after the last one of the base, counted from 0: the first slot that an interface
  // deriving directly from it may use.
  const size_t objectEnd = zor_core_test::slotOf(&zor::IObject::getObjectReserved) + 1;
  const size_t attributeEnd = zor_core_test::slotOf(&zor::IPhysicsAttribute::getPhysicsAttributeReserved) + 1;
  // The physics attribute base adds exactly one slot to the object's. The test stops here if that
  // changes, as every attribute list below is placed by attributeEnd.
  ASSERT_EQ(attributeEnd, objectEnd + 1);
  expectSlots(ZOR_SLOT_ENTRIES(zor::ITesterEngine, ZOR_TESTER_ENGINE_OPERATIONS), objectEnd,
              (std::string(HIT_TEST_ENGINE_NAMES) + "getTesterEngineReserved").c_str());
  expectSlots(ZOR_SLOT_ENTRIES(zor::IPhysicsEngine2D, ZOR_PHYSICS_ENGINE_2D_OPERATIONS), objectEnd,
              (std::string(HIT_TEST_ENGINE_NAMES) + "getPhysicsEngine2DReserved").c_str());
  // Starts at the object's end like the other two engines, but has a list of its own: it has no
  // hit tests, and the scene getter and setter follow the handler directly.
  expectSlots(ZOR_SLOT_ENTRIES(zor::IPhysicsEngine3D, ZOR_PHYSICS_ENGINE_3D_OPERATIONS), objectEnd,
              "setResourcesHandler getCurrentScene setCurrentScene beginIteration endIteration updateMovements "
              "updateCollisions getElementCollisionCallbackFloat getElementCollisionCallbackDouble "
              "getGridStageCollisionCallbackFloat getGridStageCollisionCallbackDouble "
              "setElementCollisionCallbackFloat setElementCollisionCallbackDouble "
              "setGridStageCollisionCallbackFloat setGridStageCollisionCallbackDouble getPhysicsEngine3DReserved");
  expectSlots(ZOR_SLOT_ENTRIES(zor::IHitTestAttribute, ZOR_HIT_TEST_ATTRIBUTE_OPERATIONS), attributeEnd,
              (std::string(EVENT_ATTRIBUTE_NAMES) + "getHitTestAttributeReserved").c_str());
  const std::string collision = std::string(EVENT_ATTRIBUTE_NAMES) + "getCollision3DAttributeReserved";
  expectSlots(collisionEntries<float>(), attributeEnd, collision.c_str());
  expectSlots(collisionEntries<double>(), attributeEnd, collision.c_str());
  // The adjacent literals join into one string, so each line but the last has to end in a space to
  // keep the names apart.
  const char* const rigidBody =
      "getLinearSpeed getMutableLinearSpeed setLinearSpeed getMaxLinearSpeed setMaxLinearSpeed "
      "getLinearAcceleration getMutableLinearAcceleration setLinearAcceleration getMaxLinearAcceleration "
      "setMaxLinearAcceleration getAngularSpeed getMutableAngularSpeed setAngularSpeed getAngularAcceleration "
      "getMutableAngularAcceleration setAngularAcceleration getMass setMass isInfiniteMass setInfiniteMass "
      "isImmovable setImmovable getRestitutionFactor setRestitutionFactor getRestitutionCombine "
      "setRestitutionCombine getFrictionCoefficient setFrictionCoefficient getAdditionalFriction "
      "setAdditionalFriction getXLock setXLock getYLock setYLock getZLock setZLock getHLoop setHLoop getVLoop "
      "setVLoop getExclusionGroup setExclusionGroup applyLinearLimits getRigidBody3DAttributeReserved";
  expectSlots(rigidBodyEntries<float>(), attributeEnd, rigidBody);
  expectSlots(rigidBodyEntries<double>(), attributeEnd, rigidBody);
}

TEST(PhysicsTypeNames, EachInstanceHasItsOwnNameAndTheRowsGUID) {
  struct Case {
    // A reference and not a copy, so that the address of the type's own name string can be
    // compared below.
    const zor::String& m_name;
    const char* m_expected;
  };
  const Case cases[] = {
      {zor_getNameAssociatedToType<zor::ITesterEngine>(), "TesterEngine"},
      {zor_getNameAssociatedToType<zor::IPhysicsEngine2D>(), "PhysicsEngine2D"},
      {zor_getNameAssociatedToType<zor::IPhysicsEngine3D>(), "PhysicsEngine3D"},
      {zor_getNameAssociatedToType<zor::IHitTestAttribute>(), "HitTestAttribute"},
      {zor_getNameAssociatedToType<zor::ICollision3DAttribute<float>>(), "Collision3DAttribute{float}"},
      {zor_getNameAssociatedToType<zor::ICollision3DAttribute<double>>(), "Collision3DAttribute{double}"},
      {zor_getNameAssociatedToType<zor::IRigidBody3DAttribute<float>>(), "RigidBody3DAttribute{float}"},
      {zor_getNameAssociatedToType<zor::IRigidBody3DAttribute<double>>(), "RigidBody3DAttribute{double}"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(std::string(c.m_name.getData()), c.m_expected);
  }
  // Asking again must give the very same string object, not an equal one; entry 3 is the hit test
  // attribute's.
  EXPECT_EQ(&zor_getNameAssociatedToType<zor::IHitTestAttribute>(), &cases[3].m_name);
  // The GUID belongs to the class and not to the instance, so the type argument is told apart by
  // its type name: "double" for the double rigid body below.
  EXPECT_EQ(zor::InterfaceTraits<zor::ICollision3DAttribute<double>>::getClassGUID(),
            ZOR_COLLISION_3D_ATTRIBUTE_CLASS_GUID);
  EXPECT_EQ(zor::InterfaceTraits<zor::IRigidBody3DAttribute<float>>::getClassGUID(),
            ZOR_RIGID_BODY_3D_ATTRIBUTE_CLASS_GUID);
  EXPECT_EQ(std::string(zor::InterfaceTraits<zor::IRigidBody3DAttribute<double>>::getTemplateTypeName().getData()),
            "double");
  // Fixes the number behind the enumerator, so that inserting or reordering values before it is
  // noticed.
  EXPECT_EQ(static_cast<uint32_t>(zor::RestitutionCombineEnum::COMBINE_MIN), 3u);
}

using zor_core_test::createWithoutTheModule;

// Each statement runs in a child process, so the failed assertion ends only that child. The
// pattern is matched against what the child wrote to its error output, with the brackets escaped
// to be taken literally.
TEST(PhysicsWrappersDeathTest, AWrapperBeforeTheModuleIsUpEndsTheProcessNamingItsInterface) {
  // The function text is the compiler's: both name the wrapped interface in its brackets.
  EXPECT_DEATH(createWithoutTheModule<zor::WHitTestAttribute>(),
               "initObjectInterface\\(\\) \\[.*I = zor::IHitTestAttribute.*\\].*"
               "assert\\(interfaceHitTestAttribute != NULL\\)");
  EXPECT_DEATH(createWithoutTheModule<zor::WTesterEngine>(), "assert\\(interfaceTesterEngine != NULL\\)");
  // Repeats the full pattern for a template interface, where the text must also name the type
  // argument, double.
  EXPECT_DEATH(createWithoutTheModule<zor::WRigidBody3DAttribute<double>>(),
               "initObjectInterface\\(\\) \\[.*I = zor::IRigidBody3DAttribute<double>.*\\].*"
               "assert\\(interfaceRigidBody3DAttribute != NULL\\)");
}

}  // namespace zor_physics_wrappers_test

// The 3D physics engine's class comes later; the other rows are walked as the module registers
// them (physics_walks_test.cpp).
#define PHYSICS_WRAPPER_ROWS_NOT_BUILT_YET(p_row) p_row(BY_GUID, PhysicsEngine3D, PHYSICS_ENGINE_3D, "")

// The list takes a macro and applies it to its row, so the walk covers just the rows named in that
// list.
ZOR_TEST_INTERFACE_WALKS(PhysicsNotBuiltYet, PHYSICS_WRAPPER_ROWS_NOT_BUILT_YET)
