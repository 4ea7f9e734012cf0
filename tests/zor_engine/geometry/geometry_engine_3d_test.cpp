// The 3D geometry engine over real 3D scenes: the animation cycles as a table of timings, key
// sampling, the loop copies of solids crossing the screen's edges, the clear-depth flag of a box
// of no size, grid stages laid out first, and the standalone-pass flag endIteration sets.
#include <gtest/gtest.h>

#include <string>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/engine/i_geometry_engine_3d.h"
#include "zor_common/engine/i_resources_handler.h"
#include "zor_common/project/i_animation.h"
#include "zor_common/project/i_animation_action.h"
#include "zor_common/project/i_animation_node.h"
#include "zor_common/project/i_grid_scene_stage_3d.h"
#include "zor_common/project/i_mesh_element_3d.h"
#include "zor_common/project/i_scene_2d.h"
#include "zor_common/project/i_scene_3d.h"
#include "zor_common/project/i_sphere_element_3d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"
#include "zor_engine/engine_module.h"
#include "zor_engine/geometry/element_animation.h"
#include "zor_engine/scene_engine_test.h"

namespace zor_geometry_engine_3d_test {

using namespace zor;
using zor_core_test::captureStdout;

// Binds the shared scene fixture to the 3D engine with a double scene. Unless a test sets a view,
// view and projection stay at identity, so world x and y are also screen coordinates and the
// visible range is -1 to 1, two units wide.
class GeometryEngine3DTest
    : public zor_scene_engine_test::SceneEngineTest<IGeometryEngine3D, IScene3D<double>, IElement3D<double>> {
 protected:
  IElement3D<double>* space() { return m_scene->getMutableSpace(FALSE); }
  // The scene's own list, not a copy: it changes with the next frame that lays something out.
  const Array<UnfoldedElement3DMetadata<double>>& records() const {
    return m_scene->getScene3DReserved()->getUnfoldedElements().m_elements;
  }
  // A sphere of radius p_radius at p_x, p_y, looping as asked.
  ISphereElement3D<double>* addSphere(double p_radius, double p_x, double p_y, bool p_hLoop, bool p_vLoop) {
    ISphereElement3D<double>* sphere = add<ISphereElement3D<double>>(space(), "sphere");
    sphere->getMutableSphere(FALSE, TRUE)->radius = p_radius;
    sphere->getMutableSphere(FALSE, TRUE);
    sphere->getMutableTransform().position = Vector3<double>(p_x, p_y, 0);
    sphere->setHLoop(p_hLoop ? TRUE : FALSE);
    sphere->setVLoop(p_vLoop ? TRUE : FALSE);
    return sphere;
  }
  // p_seconds is the time passed since the previous frame and drives the animations; 0 lays out
  // without advancing them. The iteration is left open, as the marking done by endIteration is
  // tested apart.
  bool frame(double p_seconds) { return m_engine->beginIteration() && m_engine->updateTransforms(p_seconds); }
};

// An element driving itself through one action "walk" with position keys (0, 0, 0) at 0 and
// (10, 0, 0) at 1000.
class ElementAnimationTest : public GeometryEngine3DTest {
 protected:
  // Builds the chain element, animation, action, node, and back to the element, which the node
  // names as the one to move. Each local reference is given back as soon as the next owner holds
  // the object.
  void SetUp() override {
    GeometryEngine3DTest::SetUp();
    m_element = add(space(), "animated");
    IAnimation<double>* animation = zor_createObject<IAnimation<double>>();
    m_action = zor_createObject<IAnimationAction<double>>();
    m_action->setName(String("walk"));
    IAnimationNode<double>* node = zor_createObject<IAnimationNode<double>>();
    node->getMutableNodeRef().refObject(m_element, m_element->getGUID());
    AnimationPositionKey<double> first;
    first.m_time = 0;
    AnimationPositionKey<double> second;
    second.m_time = 1000;
    second.m_value = Vector3<double>(10, 0, 0);
    // Keys go in by rising time. Between them x grows by 1 for each 100 units of time, so a
    // sampled x tells at which time the keys were read.
    node->getMutablePositionKeys().pushBack(first);
    node->getMutablePositionKeys().pushBack(second);
    m_action->getMutableNodes(FALSE)->pushBack(node);
    node->release();
    EXPECT_TRUE(animation->getMutableActions(FALSE)->pushBack(String("walk"), m_action, nullptr));
    m_action->release();
    m_element->setAnimation(animation);
    animation->release();
  }
  // The node's reference to its own element closes a cycle: broken before the scene goes.
  void TearDown() override {
    m_element->setAnimation(nullptr);
    GeometryEngine3DTest::TearDown();
  }
  // Neither pointer owns its object: the scene keeps the element, and the element's animation
  // keeps the action. Clearing the animation in TearDown therefore ends the use of m_action.
  IElement3D<double>* m_element = nullptr;
  IAnimationAction<double>* m_action = nullptr;
};

TEST_F(ElementAnimationTest, EachCycleAdvancesTheTimeAndTheKeysAreSampledThere) {
  // One row is a full starting state, one step of time and the state expected after it. Duration
  // and times are in milliseconds, the step is in seconds, so 0.25 advances by 250.
  struct Case {
    const char* m_name;
    double m_duration;
    AnimationCycleEnum m_cycle;
    AnimationStatusEnum m_status;
    double m_time;
    // The direction in which the time runs, stored on the element between frames; ping-pong flips
    // it at either end.
    bool m_forward;
    // Mirrors the time at which the keys are read and leaves the time itself alone: at 250 of 1000
    // the keys are read at 750, which gives x = 7.5.
    bool m_backwards;
    double m_seconds;
    double m_expectedTime;
    AnimationStatusEnum m_expectedStatus;
    bool m_expectedForward;
    double m_expectedX;  // the sampled position; -1 when no key is applied
  };
  constexpr AnimationCycleEnum ONCE = AnimationCycleEnum::ONCE;
  constexpr AnimationCycleEnum LOOP = AnimationCycleEnum::LOOP;
  constexpr AnimationCycleEnum PINGPONG = AnimationCycleEnum::PINGPONG;
  constexpr AnimationStatusEnum PLAY = AnimationStatusEnum::PLAY;
  constexpr AnimationStatusEnum STOP = AnimationStatusEnum::STOP;
  constexpr AnimationStatusEnum PAUSE = AnimationStatusEnum::PAUSE;
  // From 900 a step of 250 reaches 1150: once stops at 1000, loop wraps to 150, ping-pong folds
  // back to 850 and turns. Going down from 100 it reaches -150, which folds to 150 going up. A
  // ping-pong period is 2000, so 4250 is two periods and 250, forward again.
  const Case cases[] = {
      {"once ends", 1000, ONCE, PLAY, 900, true, false, 0.25, 1000, STOP, true, 10},
      {"loop wraps", 1000, LOOP, PLAY, 900, true, false, 0.25, 150, PLAY, true, 1.5},
      {"ping-pong turns at the end", 1000, PINGPONG, PLAY, 900, true, false, 0.25, 850, PLAY, false, 8.5},
      {"ping-pong turns at the start", 1000, PINGPONG, PLAY, 100, false, false, 0.25, 150, PLAY, true, 1.5},
      {"ping-pong over many periods", 1000, PINGPONG, PLAY, 0, true, false, 4.25, 250, PLAY, true, 2.5},
      {"played backwards", 1000, ONCE, PLAY, 250, true, true, 0, 250, PLAY, true, 7.5},
      {"sampled between keys", 1000, LOOP, PLAY, 250, true, false, 0, 250, PLAY, true, 2.5},
      {"pause samples without advancing", 1000, LOOP, PAUSE, 250, true, false, 0.5, 250, PAUSE, true, 2.5},
      {"stop applies nothing", 1000, LOOP, STOP, 250, true, false, 0.5, 250, STOP, true, -1},
      {"a time past the duration is held", 1000, ONCE, PAUSE, 5000, true, false, 0, 1000, PAUSE, true, 10},
      {"no duration loops at 0", 0, LOOP, PLAY, 300, true, false, 0.25, 0, PLAY, true, 0},
      {"no duration ends once", 0, ONCE, PLAY, 0, true, false, 0.25, 0, STOP, true, 0},
      {"a frame of no time advances nothing", 1000, ONCE, PLAY, 900, true, false, -1, 900, PLAY, true, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    // All rows share one element and one action, so each input is set anew, the direction flag
    // included; otherwise a row would start from what the previous one left.
    m_action->setDuration(c.m_duration);
    m_element->setAnimationCycle(c.m_cycle);
    m_element->setAnimationStatus(c.m_status);
    m_element->setAnimationTime(c.m_time);
    m_element->setPlayBackwards(c.m_backwards ? TRUE : FALSE);
    m_element->getElement3DReserved()->setAnimationStateSet(c.m_forward ? TRUE : FALSE);
    // The keys give x from 0 to 10, so -1 can remain only if no key was applied. Starting at 0
    // would hide the difference between "stop" and a sample at time 0.
    m_element->getMutableTransform().position = Vector3<double>(-1, -1, -1);
    // Called directly, without a frame, so the timing rules are tested apart from the engine's
    // walk.
    zor_playElementAnimation(m_element, c.m_seconds);
    EXPECT_DOUBLE_EQ(m_element->getAnimationTime(), c.m_expectedTime);
    EXPECT_EQ(m_element->getAnimationStatus(), c.m_expectedStatus);
    EXPECT_EQ(m_element->getElement3DReserved()->isAnimationStateSet() ? true : false, c.m_expectedForward);
    EXPECT_DOUBLE_EQ(m_element->getTransform().position.x, c.m_expectedX);
  }
}

TEST_F(ElementAnimationTest, TwoFramesOfHalfASecondAdvanceByASecondAndTheEngineAppliesTheKeys) {
  // Longer than the two frames together, so the animation neither ends nor wraps: 500 + 500 =
  // 1000, exactly the time of the last key.
  m_action->setDuration(3000);
  m_element->setAnimationStatus(AnimationStatusEnum::PLAY);
  ASSERT_TRUE(frame(0.5));
  m_engine->endIteration();
  ASSERT_TRUE(frame(0.5));
  m_engine->endIteration();
  EXPECT_DOUBLE_EQ(m_element->getAnimationTime(), 1000);
  // Keys past the last one give its value; the world transform follows the sampled position.
  EXPECT_DOUBLE_EQ(m_element->getTransform().position.x, 10);
  // Entry 12 of the matrix is the x translation. It can be 10 in the same frame only if the keys
  // are applied before the world transform is computed.
  EXPECT_DOUBLE_EQ(m_element->getElement3DReserved()->getGlobalMatrix().v[12], 10);
}

TEST_F(GeometryEngine3DTest, ALoopingSolidPastTheLeftEdgeGetsOneCopyAScreenToTheRightBeforeItsRecord) {
  // The sphere spans x from -1.2 to -0.2 and so crosses the left edge at -1. Its copy is one
  // screen width, 2, to the right: centre 1.3, rectangle starting at 0.8.
  ISphereElement3D<double>* sphere = addSphere(0.5, -0.7, 0, true, false);
  ASSERT_TRUE(frame(0));
  const Array<UnfoldedElement3DMetadata<double>>& list = records();
  ASSERT_EQ(list.getSize(), 2u);
  // Kind 1 is a loop copy and kind 0 the element's own record. The copy comes first, and both
  // point to the same sphere; what sets the copy apart is its own world transform and rectangle.
  EXPECT_EQ(list[0].m_kind, 1u);
  EXPECT_EQ(list[1].m_kind, 0u);
  EXPECT_EQ(list[0].m_element, sphere);
  EXPECT_NEAR(list[1].m_screenRect.x, -1.2, 1e-12);
  EXPECT_NEAR(list[1].m_screenRect.width, 1.0, 1e-12);
  EXPECT_NEAR(list[0].m_worldTransform.v[12], 1.3, 1e-12);
  EXPECT_NEAR(list[0].m_screenRect.x, 0.8, 1e-12);
  // The element's own record must keep the position it was given; the shift is applied to the copy
  // alone.
  EXPECT_DOUBLE_EQ(list[1].m_worldTransform.v[12], -0.7);
}

TEST_F(GeometryEngine3DTest, ASolidCrossingTheLeftAndTopEdgesGetsHorizontalVerticalAndDiagonalCopies) {
  // Spans x from -1.2 to -0.2 and y from 0.2 to 1.2, past the left edge at -1 and the top edge at
  // 1.
  addSphere(0.5, -0.7, 0.7, true, true);
  ASSERT_TRUE(frame(0));
  const Array<UnfoldedElement3DMetadata<double>>& list = records();
  ASSERT_EQ(list.getSize(), 4u);
  // The horizontal copy adds 2 to x, the vertical one takes 2 from y, and the diagonal one does
  // both, which covers the opposite corner. The order matters, as the records are compared by
  // index.
  const double expected[3][2] = {{1.3, 0.7}, {-0.7, -1.3}, {1.3, -1.3}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(list[i].m_kind, 1u);
    EXPECT_NEAR(list[i].m_worldTransform.v[12], expected[i][0], 1e-12);
    EXPECT_NEAR(list[i].m_worldTransform.v[13], expected[i][1], 1e-12);
  }
  EXPECT_EQ(list[3].m_kind, 0u);
}

TEST_F(GeometryEngine3DTest, ABoxOfNoSizeIsRecordedWithoutClearDepthOrRectangleAndItsClearingParentPassesItOn) {
  // A radius of 0 gives the box no size, while the element is still laid out and can still have
  // children.
  ISphereElement3D<double>* point = addSphere(0, 0, 0, false, false);
  point->setClearDepthBuffer(TRUE);
  IElement3D<double>* below = add(point, "below");
  ASSERT_TRUE(frame(0));
  const Array<UnfoldedElement3DMetadata<double>>& list = records();
  ASSERT_EQ(list.getSize(), 2u);
  // The flag was set on the element, but its record has it off because there is no area to clear.
  // The child never set the flag and yet gets it, so inheritance follows the element's setting and
  // not what its record says.
  EXPECT_FALSE(list[0].m_clearDepth);
  EXPECT_EQ(list[0].m_screenRect.width, 0);
  EXPECT_TRUE(list[1].m_clearDepth) << "inherited from the parent's effective flag";
  EXPECT_EQ(list[1].m_element, below);
  EXPECT_EQ(list[1].m_parent, point);
}

TEST_F(GeometryEngine3DTest, AGridStagesMeshComesFirstAndEndIterationMarksOnlyRecordedElements) {
  IGridSceneStage3D<double>* stage = zor_createObject<IGridSceneStage3D<double>>();
  ASSERT_NE(stage, nullptr);
  // Fetched before the frame so that the first record can be compared with this very mesh.
  IMeshElement3D<double>* mesh = stage->getMutableGraphicsAspect(FALSE);
  m_scene->getMutableStages(FALSE)->pushBack(stage);
  stage->release();
  IElement3D<double>* shown = add(space(), "shown");
  IElement3D<double>* hidden = add(space(), "hidden");
  hidden->setHidden(TRUE);
  // Both flags are cleared so that a later TRUE can come only from the engine.
  shown->setUpdatePending(FALSE);
  hidden->setUpdatePending(FALSE);
  ASSERT_TRUE(frame(0));
  ASSERT_EQ(records().getSize(), 2u);
  // The stage was added without being part of the space, and its mesh still precedes the space's
  // elements.
  EXPECT_EQ(records()[0].m_element, mesh);
  EXPECT_EQ(records()[1].m_element, shown);
  m_engine->endIteration();
  EXPECT_TRUE(shown->isUpdatePending());
  EXPECT_TRUE(mesh->isUpdatePending());
  // The hidden element has no record in this frame, so endIteration passes it by.
  EXPECT_FALSE(hidden->isUpdatePending());
  // The view and projection arrive in the scene's state: projection first, then view.
  Matrix4x4<double> view;
  view.translate(Vector3<double>(0, 0, -5));
  m_engine->setViewTransform(view);
  ASSERT_TRUE(frame(0));
  EXPECT_TRUE(m_scene->getScene3DReserved()->getUnfoldedElements().m_secondMatrix == view);
  // No projection was set, so the first matrix must still be the identity; swapped matrices would
  // fail both checks.
  EXPECT_TRUE(m_scene->getScene3DReserved()->getUnfoldedElements().m_firstMatrix == Matrix4x4<double>());
}

// Unlike the 2D engine, the 3D one leaves the previous frame's list when there is nothing to lay out.
TEST_F(GeometryEngine3DTest, ASpaceWithoutNodesLeavesThePreviousFramesStateInPlace) {
  space();
  // Put in by hand to stand for what an earlier frame left. A loop copy is easy to recognize,
  // since a space without nodes could not produce one.
  UnfoldedElement3DMetadata<double> copy;
  copy.m_kind = UnfoldedElement3DMetadata<double>::LOOP_COPY;
  m_scene->getScene3DReserved()->getMutableUnfoldedElements().m_elements.pushBack(copy);
  // With nothing to lay out the frame still succeeds; it just does not touch the list.
  ASSERT_TRUE(frame(0.1));
  m_engine->endIteration();
  ASSERT_EQ(records().getSize(), 1u);
  EXPECT_EQ(records()[0].m_kind, 1u);
}

TEST_F(GeometryEngine3DTest, AFrameWhoseSceneIsTakenAwayEndsOnlyOnceTheSceneIsBack) {
  addSphere(0.5, 0, 0, false, false);
  expectTheEndRefusedWhileTheSceneIsAway([&] { return frame(0.1); });
}

TEST_F(GeometryEngine3DTest, RefusalsNameTheirReason) {
  // The handler stays set throughout, so the scene is the one thing at fault.
  m_engine->setCurrentScene(nullptr);
  std::string log = captureStdout([&] { EXPECT_FALSE(m_engine->beginIteration()); });
  EXPECT_NE(log.find("Current scene is NULL. Cannot do anything."), std::string::npos) << log;
  log = captureStdout([&] { EXPECT_FALSE(m_engine->updateTransforms(0.1)); });
  EXPECT_NE(log.find("Iteration has not begun. Cannot do anything."), std::string::npos) << log;
  // A 2D scene of the same number type as the engine's usual one, so it is refused for its kind
  // and not for its numbers.
  IScene2D<double>* flat = zor_createObject<IScene2D<double>>();
  m_engine->setCurrentScene(flat);
  log = captureStdout([&] { EXPECT_FALSE(m_engine->beginIteration()); });
  EXPECT_NE(log.find("Current scene is not a scene 3D. Cannot do anything."), std::string::npos) << log;
  // The engine lets go of the scene before the test's reference is given back.
  m_engine->setCurrentScene(nullptr);
  flat->release();
}

}  // namespace zor_geometry_engine_3d_test
