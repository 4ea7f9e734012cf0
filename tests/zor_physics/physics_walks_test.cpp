// The physics module's rows walked by the test machine (zor_core/module_walks.h): the classes the
// module registers pass the checks of every class, filled away from their defaults, and the walks
// visit exactly the physics rows (the 3D physics engine's row is a class GUID only, its wrapper
// walked in physics_wrappers_test.cpp).
#include <gtest/gtest.h>

#include "zor_common/math/vector3.h"
#include "zor_common/physics/i_collision_3d_attribute.h"
#include "zor_common/physics/i_hit_test_attribute.h"
#include "zor_common/physics/i_rigid_body_3d_attribute.h"
#include "zor_common/reflection/class_guids_physics.h"
#include "zor_core/module_walks.h"
#include "zor_geometry/geometry_module.h"
#include "zor_physics/physics_module.h"
#include "zor_project/project_module.h"

namespace physics_walks_test {

template <typename T>
void fillRigidBody(zor::IObject* p_object) {
  auto* body = dynamic_cast<zor::IRigidBody3DAttribute<T>*>(p_object);
  body->setLinearSpeed(zor::Vector3<T>(T(1.5), T(-2), T(3)));
  body->setAngularAcceleration(zor::Vector3<T>(T(0), T(0.25), T(-4)));
  body->setMass(T(7));
  body->setRestitutionCombine(zor::RestitutionCombineEnum::AVERAGE);
  body->setYLock(TRUE);
  body->setExclusionGroup(9);
}

template <typename A>
void fillEvent(zor::IObject* p_object) {
  auto* attribute = dynamic_cast<A*>(p_object);
  attribute->setEventParent(3);
  attribute->setEventString("WidgetMove");
}

zor_core_test::ModuleUnderTest physicsUnderTest() {
  zor_core_test::ClassFillers fillers = {
      {"HitTestAttribute", &fillEvent<zor::IHitTestAttribute>},
      {"Collision3DAttribute{float}", &fillEvent<zor::ICollision3DAttribute<float>>},
      {"Collision3DAttribute{double}", &fillEvent<zor::ICollision3DAttribute<double>>},
      {"RigidBody3DAttribute{float}", &fillRigidBody<float>},
      {"RigidBody3DAttribute{double}", &fillRigidBody<double>},
  };
  return {{ZOR_TEST_START_MODULE(core), ZOR_TEST_START_MODULE(project), ZOR_TEST_START_MODULE(geometry)},
          ZOR_TEST_START_MODULE(physics),
          fillers,
          {}};
}

}  // namespace physics_walks_test

ZOR_TEST_MODULE_WALKS(Physics, ZOR_CLASS_GUID_ROWS_PHYSICS, physics_walks_test::physicsUnderTest())
