// The 3D physics engine over real 3D scenes, sphere elements and the physics attributes, stepped a
// fixed number of times: the refusals in their order, free fall, locks and wrap-around, the pair
// response (elastic, inelastic, infinite mass, exclusion groups, a vetoing callback), a body on a
// rising grid floor, the tolerated depth, block ids past the stage's attributes and bodies whose
// numbers are not finite.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/engine/i_resources_handler.h"
#include "zor_common/physics/i_collision_3d_attribute.h"
#include "zor_common/physics/i_physics_engine_3d.h"
#include "zor_common/physics/i_rigid_body_3d_attribute.h"
#include "zor_common/project/i_grid_scene_stage_3d.h"
#include "zor_common/project/i_scene_2d.h"
#include "zor_common/project/i_scene_3d.h"
#include "zor_common/project/i_sphere_element_3d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"
#include "zor_core/recording_fakes.h"
#include "zor_physics/physics_module.h"

namespace zor_physics_engine_3d_test {

using namespace zor;
using zor_core_test::captureStdout;

// Places spheres with rigid bodies in a 3D scene, steps the engine and compares speeds, positions
// and log text with values worked out by hand. Movement tests call updateMovements between
// beginIteration and endIteration themselves. Collision tests go through collide, which first
// rebuilds the unfolded list from the space, then runs one updateCollisions. The callbacks are
// plain static functions, so they report through static counters that SetUp resets. The grid tests
// add a stage with a rising floor to the same fixture.
typedef IRigidBody3DAttribute<double> Body;

class PhysicsEngine3DTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(zor::physicsInitialize(m_appData));
    m_handler = new zor_core_test::RecordingFake<IResourcesHandler>();
    m_engine = zor_createObject<IPhysicsEngine3D>();
    ASSERT_NE(m_engine, nullptr);
    m_scene = zor_createObject<IScene3D<double>>();
    m_scene->setGravityForce(10);
    EXPECT_TRUE(m_engine->setResourcesHandler(m_handler));
    m_engine->setCurrentScene(m_scene);
    // Static members outlive a test, so without this reset a count or a veto would leak from one
    // test into the next.
    s_calls = 0;
    s_veto = false;
  }
  void TearDown() override {
    m_engine->release();
    m_scene->release();
    if (m_handler != nullptr) {
      m_handler->release();
    }
    InstalledApplicationData::TearDown();
  }

  // A sphere of radius p_radius at p_position under the space with a rigid body (and a collision
  // volume when p_collides), recorded in the scene's unfolded list as the geometry engine would.
  ISphereElement3D<double>* addBody(const Vector3<double>& p_position, double p_radius, bool p_collides = true) {
    ISphereElement3D<double>* sphere = zor_createObject<ISphereElement3D<double>>();
    sphere->getMutableSphere(FALSE, TRUE)->radius = p_radius;
    sphere->getMutableTransform().position = p_position;
    Body* body = zor_createObject<Body>();
    // Slot 1 holds the rigid body and slot 2 the collision volume. Without a volume the sphere can
    // still be moved by updateMovements.
    sphere->setPhysicsAttribute(1, body);
    body->release();
    if (p_collides) {
      ICollision3DAttribute<double>* collision = zor_createObject<ICollision3DAttribute<double>>();
      // The volume belongs to the sphere itself, not to its parent.
      collision->setEventParent(0);
      sphere->setPhysicsAttribute(2, collision);
      collision->release();
    }
    EXPECT_TRUE(m_scene->getMutableSpace(FALSE)->pushBack(sphere));
    sphere->release();
    return sphere;
  }
  // Gives null when slot 1 is empty or holds another class.
  static Body* bodyOf(IElement3D<double>* p_element) { return dynamic_cast<Body*>(p_element->getPhysicsAttribute(1)); }
  // The unfolded list as the 3D geometry engine leaves it: one record per body, its world
  // transform its position.
  void unfold() {
    IScene3DReserved<double>* reserved = m_scene->getScene3DReserved();
    // Emptied first, so elements of an earlier call or an earlier case are not listed again.
    reserved->clearUnfoldedElements();
    IListOfObjects* nodes = m_scene->getMutableSpace(FALSE)->getNodes();
    // Only the direct children of the space are recorded; the walk does not descend.
    for (IListOfObjects::iterator it = nodes->begin(); it != nodes->end(); ++it) {
      IElement3D<double>* element = dynamic_cast<IElement3D<double>*>(*it);
      UnfoldedElement3DMetadata<double> record;
      // The record stores a raw pointer, so its reference is added by hand.
      element->addRef();
      record.m_element = element;
      record.m_worldTransform.translate(element->getTransform().position);
      reserved->getMutableUnfoldedElements().m_elements.pushBack(record);
    }
  }
  // Runs no updateMovements, so gravity and speeds do not move anything here: every change a test
  // sees afterwards comes from the collision response.
  bool_t collide() {
    unfold();
    bool_t collided = FALSE;
    EXPECT_TRUE(m_engine->beginIteration(0.1));
    EXPECT_TRUE(m_engine->updateCollisions(&collided));
    m_engine->endIteration();
    return collided;
  }
  // Returning FALSE vetoes the response to the pair; the call is counted either way.
  static bool_t countingCallback(IElement3D<double>*, IElement3D<double>*, ICollision3DAttribute<double>*, Body*,
                                 IElement3D<double>*, IElement3D<double>*, ICollision3DAttribute<double>*, Body*,
                                 double, const Vector3<double>*) {
    ++s_calls;
    return s_veto ? FALSE : TRUE;
  }
  // Keeps the depth of the latest contact only, and lets the contact be resolved.
  static bool_t gridCallback(IElement3D<double>*, IElement3D<double>*, ICollision3DAttribute<double>*, Body*,
                             IGridSceneStage3D<double>*, ICollision3DAttribute<double>*, Body*, uint32_t, uint32_t,
                             uint32_t, double p_depth, const Vector3<double>*) {
    ++s_calls;
    s_depth = p_depth;
    return TRUE;
  }

  static inline int s_calls = 0;
  static inline bool s_veto = false;
  static inline double s_depth = 0;
  IResourcesHandler* m_handler = nullptr;
  IPhysicsEngine3D* m_engine = nullptr;
  IScene3D<double>* m_scene = nullptr;
};

TEST_F(PhysicsEngine3DTest, RefusalsComeInTheirOrder) {
  std::string log = captureStdout([&] { EXPECT_FALSE(m_engine->beginIteration(0)); });
  EXPECT_NE(log.find("deltaT is 0. Cannot do anything."), std::string::npos) << log;
  // Both faults are present now, no handler and a zero step, which shows that the handler is
  // checked before the step.
  m_engine->setResourcesHandler(nullptr);
  log = captureStdout([&] { EXPECT_FALSE(m_engine->beginIteration(0)); });
  EXPECT_NE(log.find("Physics engine doesn't have a resources handler. Cannot do anything."), std::string::npos);
  EXPECT_EQ(log.find("deltaT"), std::string::npos) << "the resources message comes first: " << log;
  log = captureStdout([&] {
    EXPECT_FALSE(m_engine->updateMovements());
    m_engine->endIteration();
  });
  EXPECT_NE(log.find("Iteration has not begun. Cannot do anything."), std::string::npos) << log;
  // The line break matters: it tells the short message of endIteration from the longer one of
  // updateMovements, which begins with the same words.
  EXPECT_NE(log.find("Iteration has not begun\n"), std::string::npos) << log;
  m_engine->setResourcesHandler(m_handler);
  IScene2D<double>* flat = zor_createObject<IScene2D<double>>();
  m_engine->setCurrentScene(flat);
  // An iteration may begin with a 2D scene; the refusal comes only when movements are asked for.
  ASSERT_TRUE(m_engine->beginIteration(0.1));
  log = captureStdout([&] { EXPECT_FALSE(m_engine->updateMovements()); });
  EXPECT_NE(log.find("Current scene is not a 3D scene. Cannot do anything."), std::string::npos) << log;
  m_engine->endIteration();
  // The 3D scene is put back before the 2D one is released, so the engine's current scene is not
  // the released one.
  m_engine->setCurrentScene(m_scene);
  flat->release();
}

TEST_F(PhysicsEngine3DTest, AFreeBodyFallsAndOnlyTheSpacesChildrenMove) {
  ISphereElement3D<double>* body = addBody(Vector3<double>(1, 2, 3), 1, false);
  ISphereElement3D<double>* grandchild = zor_createObject<ISphereElement3D<double>>();
  Body* grandchildBody = zor_createObject<Body>();
  grandchild->setPhysicsAttribute(1, grandchildBody);
  grandchildBody->setLinearSpeed(Vector3<double>(1, 0, 0));
  grandchildBody->release();
  EXPECT_TRUE(body->pushBack(grandchild));
  grandchild->release();
  // Starts at x = 5 with speed 3 along the locked axis, so neither standing still nor moving would
  // give the expected 0.
  ISphereElement3D<double>* locked = addBody(Vector3<double>(5, 5, 5), 1, false);
  bodyOf(locked)->setXLock(TRUE);
  bodyOf(locked)->setLinearSpeed(Vector3<double>(3, 0, 0));
  const double dt = 0.1;
  ASSERT_TRUE(m_engine->beginIteration(dt));
  ASSERT_TRUE(m_engine->updateMovements());
  EXPECT_EQ(bodyOf(body)->getLinearSpeed().y, -10 * dt);
  // The position advances with the speed from before the step. The first step has speed 0, so y
  // stays 2 while the speed becomes -10 * 0.1 = -1; the second gives 2 - 1 * 0.1 = 1.9.
  EXPECT_EQ(body->getTransform().position.y, 2);
  ASSERT_TRUE(m_engine->updateMovements());
  EXPECT_DOUBLE_EQ(body->getTransform().position.y, 2 - 10 * dt * dt);
  EXPECT_EQ(grandchild->getTransform().position.x, 0) << "a grandchild of the space is not moved";
  // A locked axis is set to 0, not frozen at its starting value.
  EXPECT_EQ(locked->getTransform().position.x, 0);
  m_engine->endIteration();
}

TEST_F(PhysicsEngine3DTest, ALoopingBodyPastTheRightEdgeReentersAtTheLeft) {
  ISphereElement3D<double>* body = addBody(Vector3<double>(1.5, 0, 0), 1, false);
  bodyOf(body)->setHLoop(TRUE);
  // The wrap-around applies to an immovable body too. Its position changes from 1.5 to 1.5 - 2 =
  // -0.5 without any motion of its own.
  bodyOf(body)->setImmovable(TRUE);
  ASSERT_TRUE(m_engine->beginIteration(0.1));
  ASSERT_TRUE(m_engine->updateMovements());
  EXPECT_DOUBLE_EQ(body->getTransform().position.x, -0.5);
  m_engine->endIteration();
}

TEST_F(PhysicsEngine3DTest, ABodyWithANotFiniteSpeedStaysWhileTheOthersMove) {
  ISphereElement3D<double>* broken = addBody(Vector3<double>(0, 0, 0), 1, false);
  bodyOf(broken)->setLinearSpeed(Vector3<double>(std::numeric_limits<double>::quiet_NaN(), 0, 0));
  ISphereElement3D<double>* sound = addBody(Vector3<double>(0, 0, 0), 1, false);
  bodyOf(sound)->setLinearSpeed(Vector3<double>(1, 0, 0));
  // Finite numbers whose step would overflow: the body stays where it is, finite.
  ISphereElement3D<double>* far = addBody(Vector3<double>(1.7e308, 0, 0), 1, false);
  bodyOf(far)->setLinearSpeed(Vector3<double>(1e308, 0, 0));
  ASSERT_TRUE(m_engine->beginIteration(0.5));
  const std::string log = captureStdout([&] { ASSERT_TRUE(m_engine->updateMovements()); });
  EXPECT_NE(log.find("not a finite number"), std::string::npos) << log;
  EXPECT_NE(log.find("would leave the finite numbers"), std::string::npos) << log;
  EXPECT_EQ(broken->getTransform().position.x, 0);
  // Gravity would have made this -5, so the body is left out of the whole step, not just of the
  // position update.
  EXPECT_EQ(bodyOf(broken)->getLinearSpeed().y, 0);
  EXPECT_EQ(sound->getTransform().position.x, 0.5);
  EXPECT_EQ(far->getTransform().position.x, 1.7e308);
  m_engine->endIteration();
}

// Two unit spheres 1.5 apart along x approaching each other at 1 each.
TEST_F(PhysicsEngine3DTest, HeadOnPairsExchangeOrEqualiseTheirSpeedsAsRestitutionAndMassesSay) {
  struct Case {
    const char* m_name;
    double m_restitution;
    bool m_infiniteLeft;
    uint32_t m_groups;
    bool m_veto;
    double m_left;
    double m_right;
    bool m_collided;
  };
  // Closing speed is 2. Elastic equal masses swap 1 and -1; with restitution 0 both end at their
  // common speed 0. An infinite mass keeps its 1 and the other leaves at 1 + 2 = 3. The last two
  // rows keep their speeds and report no collision.
  const Case cases[] = {
      {"elastic", 1, false, 0, false, -1, 1, true},
      {"inelastic", 0, false, 0, false, 0, 0, true},
      {"infinite mass on the left", 1, true, 0, false, 1, 3, true},
      {"one exclusion group", 1, false, 7, false, 1, -1, false},
      {"vetoed", 1, false, 0, true, 1, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    // Drops the spheres of the previous case, which would otherwise take part in the collisions;
    // their pointers must not be used after this.
    m_scene->clearSpace();
    ISphereElement3D<double>* left = addBody(Vector3<double>(0, 0, 0), 1);
    ISphereElement3D<double>* right = addBody(Vector3<double>(1.5, 0, 0), 1);
    Body* a = bodyOf(left);
    Body* b = bodyOf(right);
    a->setLinearSpeed(Vector3<double>(1, 0, 0));
    b->setLinearSpeed(Vector3<double>(-1, 0, 0));
    // Both bodies need the factor, since a new body starts with restitution 1 and the MAX rule,
    // and one left at 1 would outweigh a 0.
    a->setRestitutionFactor(c.m_restitution);
    b->setRestitutionFactor(c.m_restitution);
    a->setInfiniteMass(c.m_infiniteLeft ? TRUE : FALSE);
    a->setExclusionGroup(c.m_groups);
    b->setExclusionGroup(c.m_groups);
    s_veto = c.m_veto;
    s_calls = 0;
    m_engine->setElementCollisionCallbackDouble(&countingCallback);
    EXPECT_EQ(collide() ? true : false, c.m_collided);
    EXPECT_NEAR(a->getLinearSpeed().x, c.m_left, 1e-12);
    EXPECT_NEAR(b->getLinearSpeed().x, c.m_right, 1e-12);
    // An excluded pair is dropped before the callback, while a vetoed pair does reach it. Group 0
    // excludes nothing.
    EXPECT_EQ(s_calls > 0, c.m_groups == 0);
    if (c.m_infiniteLeft) {
      EXPECT_EQ(left->getTransform().position.x, 0) << "only the other body moves";
      // The overlap is 2 - 1.5 = 0.5. The right sphere takes all of the push, less the tolerated
      // 0.001, and ends at 1.999.
      EXPECT_NEAR(right->getTransform().position.x, 1.5 + 0.5 - 0.001, 1e-12);
    }
  }
}

// Adds a grid stage to the engine fixture, so addBody and collide work against a floor as well as
// between spheres.
class GridFloorTest : public PhysicsEngine3DTest {
 protected:
  // One 10 × 10 cell whose floor at height 0 rises at p_speed, with its rigid body (infinite mass,
  // restitution 0) at id p_bodyId among four rigid-body attributes.
  void addFloor(double p_speed, uint32_t p_bodyId) {
    IGridSceneStage3D<double>* stage = zor_createObject<IGridSceneStage3D<double>>();
    stage->setHBlocks(1);
    stage->setVBlocks(1);
    stage->setBlockWidth(10);
    stage->setBlockDepth(10);
    stage->getMutableGrid().pushBack(1);
    GridStageBlock<double> block;
    block.m_floor = TRUE;
    block.m_floorSpeed = p_speed;
    // The block names its rigid body by id. With four attributes in the stage, 1 finds one and 99
    // does not.
    block.m_floorRigidBodyId = p_bodyId;
    stage->getMutableBlocks().pushBack(block);
    IArrayOfObjects* bodies = stage->getMutableRigidBodyAttributes(FALSE);
    for (int i = 0; i < 4; ++i) {
      Body* floor = zor_createObject<Body>();
      // Infinite mass keeps the floor from being pushed, so the ball takes the whole correction.
      floor->setInfiniteMass(TRUE);
      floor->setRestitutionFactor(0);
      bodies->pushBack(floor);
      floor->release();
    }
    m_scene->getMutableStages(FALSE)->pushBack(stage);
    stage->release();
    // Registered here, so a grid test can read s_calls and s_depth without further set-up.
    m_engine->setGridStageCollisionCallbackDouble(&gridCallback);
  }
};

TEST_F(GridFloorTest, ABodyRestingInARisingFloorLeavesWithTheFloorsSpeed) {
  addFloor(2, 1);
  // The ball is over the middle of the cell, which extends towards negative z. Radius 1 at height
  // 0.5 gives a depth of 0.5.
  ISphereElement3D<double>* ball = addBody(Vector3<double>(5, 0.5, -5), 1);
  // The floor has restitution 0 as well, so no bounce is added to the floor's speed.
  bodyOf(ball)->setRestitutionFactor(0);
  EXPECT_TRUE(collide());
  const Vector3<double>& speed = bodyOf(ball)->getLinearSpeed();
  EXPECT_NEAR(speed.x, 0, 1e-12);
  EXPECT_NEAR(speed.y, 2, 1e-12);
  EXPECT_NEAR(speed.z, 0, 1e-12);
  // The ball rises by 0.5 - 0.001 to 0.999, keeping the tolerated depth.
  EXPECT_NEAR(ball->getTransform().position.y, 1 - 0.001, 1e-12);
}

TEST_F(GridFloorTest, AContactWithinTheToleranceIsReportedButNotResolved) {
  addFloor(2, 1);
  // The depth is 1 - 0.9995 = 0.0005, below the tolerated 0.001. The callback still hears of it,
  // but speed and position stay exactly as they were.
  ISphereElement3D<double>* ball = addBody(Vector3<double>(5, 0.9995, -5), 1);
  EXPECT_FALSE(collide());
  EXPECT_GT(s_calls, 0);
  EXPECT_NEAR(s_depth, 0.0005, 1e-9);
  EXPECT_EQ(bodyOf(ball)->getLinearSpeed().y, 0);
  EXPECT_EQ(ball->getTransform().position.y, 0.9995);
}

TEST_F(GridFloorTest, ABlockNamingAnIdPastTheStagesAttributesHasNoSurfaceWithOneWarn) {
  addFloor(2, 99);
  ISphereElement3D<double>* ball = addBody(Vector3<double>(5, 0.5, -5), 1);
  std::string log;
  // Starts as TRUE so that the check below passes only when collide has returned FALSE.
  bool_t collided = TRUE;
  log = captureStdout([&] { collided = collide(); });
  EXPECT_FALSE(collided);
  EXPECT_GT(s_calls, 0) << "reported to the callback";
  EXPECT_EQ(bodyOf(ball)->getLinearSpeed().y, 0) << "not resolved";
  size_t warnings = 0;
  // Counts every occurrence by searching on from one character past the last, because a single
  // find could not tell one warning from several.
  for (size_t at = log.find("names attribute id 99"); at != std::string::npos;
       at = log.find("names attribute id 99", at + 1)) {
    ++warnings;
  }
  EXPECT_EQ(warnings, 1u) << log;
}

TEST_F(PhysicsEngine3DTest, ACollisionSlotOfAnotherClassIsLoggedAndSkipped) {
  // Created without a volume, which leaves slot 2 free for a rigid body, an object of the wrong
  // class for that slot.
  ISphereElement3D<double>* wrong = addBody(Vector3<double>(0, 0, 0), 1, false);
  Body* notACollision = zor_createObject<Body>();
  wrong->setPhysicsAttribute(2, notACollision);
  notACollision->release();
  // Close enough to overlap, at distance 0.5 with radii of 1, so the pair would collide if the
  // wrong slot were not skipped.
  addBody(Vector3<double>(0.5, 0, 0), 1);
  bool_t collided = TRUE;
  const std::string log = captureStdout([&] { collided = collide(); });
  EXPECT_FALSE(collided);
  EXPECT_NE(log.find("Physics attribute for collision is not Collision3DAttribute"), std::string::npos) << log;
}

}  // namespace zor_physics_engine_3d_test
