// The 2D geometry engine over real 2D scenes: the frame checks and their messages, the records in
// drawing order with their parents, the world and flipped world transforms, the flags inherited
// down the tree, container views left alone, shortcut targets laid out under their holder, fit to
// resource through a real graphics context, and the scene's rectangle and transform converted to
// the scene's number type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/base/log.h"
#include "zor_common/engine/i_geometry_engine_2d.h"
#include "zor_common/engine/i_resources_handler.h"
#include "zor_common/graphics/graphics_interfaces.h"
#include "zor_common/project/i_canvas.h"
#include "zor_common/project/i_circle_element_2d.h"
#include "zor_common/project/i_container_view_element_2d.h"
#include "zor_common/project/i_ellipse_element_2d.h"
#include "zor_common/project/i_instance_element_2d.h"
#include "zor_common/project/i_scene_2d.h"
#include "zor_common/project/i_template_2d.h"
#include "zor_common/project/unfolded_element_flags.h"
#include "zor_common/resources/i_resources_category.h"
#include "zor_common/resources/i_resources_pack.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"
#include "zor_engine/engine_module.h"
#include "zor_engine/scene_engine_test.h"
#include "zor_graphics/context/context_test_device.h"
#include "zor_graphics/materials/image_material.h"

namespace zor_geometry_engine_2d_test {

using namespace zor;
using zor_core_test::captureStdout;

// Binds the shared scene fixture to the 2D engine with a float scene and float elements. The
// engine's rectangle and transform setters are given doubles in these tests, so those two inputs
// pass through a number conversion before they reach the scene's state.
class GeometryEngine2DTest
    : public zor_scene_engine_test::SceneEngineTest<IGeometryEngine2D, IScene2D<float>, IElement2D<float>> {
 protected:
  // Also called for its effect alone, where a test wants a scene that has a space but no element
  // in it.
  IElement2D<float>* space() { return m_scene->getMutableSpace(FALSE); }
  // Gives the scene's own list rather than a copy, so a reference kept from one frame shows the
  // contents of the next one after another update.
  const Array<UnfoldedElement2DMetadata<float>>& sceneRecords() const {
    return m_scene->getScene2DReserved()->getUnfoldedElements().m_elements;
  }
  // The short circuit keeps updateTransforms from running after a refused begin. The iteration
  // stays open on return: a test that goes on to a second frame, or looks at what outlives the
  // frame, calls endIteration first.
  bool frame() { return m_engine->beginIteration() && m_engine->updateTransforms(); }
};

// Each case is refused at beginIteration for its own reason, then updateTransforms is called to
// see that the refused begin left no iteration open. After the loop endIteration must refuse on
// the same ground.
TEST_F(GeometryEngine2DTest, EachRefusalNamesItsReasonAndLeavesTheEngineIdle) {
  add(space(), "a");
  // A canvas is accepted where an IScene is wanted but is not a 2D scene, so it gets past the null
  // check and fails on the kind of scene.
  ICanvas<float>* canvas = zor_createObject<ICanvas<float>>();
  struct Case {
    const char* m_name;
    bool m_handler;
    IScene* m_scene;
    const char* m_message;
  };
  // Each row has one thing wrong: the row without a handler keeps the good scene, and the two rows
  // with a bad scene keep the handler. The message found therefore points to one check.
  const Case cases[] = {
      {"no handler", false, m_scene,
       "Geometry engine doesn't have a resources handler. Cannot do anything."},
      {"no scene", true, nullptr, "Current scene is NULL. Cannot do anything."},
      {"a canvas", true, canvas, "Current scene is not a scene 2D. Cannot do anything."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    // Handler and scene are both set again in each round, so nothing set for the previous case
    // decides this one.
    m_engine->setResourcesHandler(c.m_handler ? m_handler : nullptr);
    m_engine->setCurrentScene(c.m_scene);
    // Starts as TRUE so that the check for FALSE proves the call's answer was stored, and not just
    // the initial value read back.
    bool_t begun = TRUE;
    const std::string log = captureStdout([&] { begun = m_engine->beginIteration(); });
    EXPECT_FALSE(begun);
    EXPECT_NE(log.find(c.m_message), std::string::npos) << log;
    // The complaint here must be about the iteration, not about the handler or the scene: the
    // engine looks at whether a frame was begun, and a failed begin does not count as one.
    const std::string later = captureStdout([&] { EXPECT_FALSE(m_engine->updateTransforms()); });
    EXPECT_NE(later.find("Iteration has not begun. Cannot do anything."), std::string::npos) << later;
  }
  canvas->release();
  const std::string log = captureStdout([&] { m_engine->endIteration(); });
  EXPECT_NE(log.find("Iteration has not begun"), std::string::npos) << log;
}

TEST_F(GeometryEngine2DTest, AFrameWhoseSceneIsTakenAwayEndsOnlyOnceTheSceneIsBack) {
  add(space(), "a");
  // The shared helper gets the frame as a callable because the 2D and 3D engines take different
  // arguments for updateTransforms; the rest of the check is the same for both.
  expectTheEndRefusedWhileTheSceneIsAway([&] { return frame(); });
}

// The frame runs without a node list: the scene's state still receives the rectangle.
TEST_F(GeometryEngine2DTest, ASpaceWithoutNodesStillBeginsAnIterationThatLaysOutNothing) {
  space();
  m_engine->setSceneRect(Rect<double>(0, 0, 64, 32));
  bool_t begun = FALSE;
  bool_t laidOut = FALSE;
  const std::string log = captureStdout([&] {
    begun = m_engine->beginIteration();
    laidOut = m_engine->updateTransforms();
    m_engine->endIteration();
  });
  EXPECT_TRUE(begun);
  EXPECT_TRUE(laidOut);
  // An empty log shows that none of the three steps printed a refusal, which the two flags alone
  // could not tell about endIteration, as its result is not looked at.
  EXPECT_EQ(log, "");
  EXPECT_EQ(sceneRecords().getSize(), 0u);
  EXPECT_EQ(m_scene->getScene2DReserved()->getUnfoldedElements().m_rect.width, 64.0f);
}

// parent (moved and turned) > child (composed) > grandchild (own transform only), a hidden child
// with a child of its own, and a second top-level element.
TEST_F(GeometryEngine2DTest, RecordsComeInDrawingOrderWithWorldAndFlippedWorldTransforms) {
  // The order of the add calls is not the expected drawing order: "grandchild" is added after
  // "hidden" but must be recorded before "second" and right after "child", because the walk goes
  // down a branch before it moves to the next sibling.
  IElement2D<float>* parent = add(space(), "parent");
  IElement2D<float>* child = add(parent, "child");
  IElement2D<float>* hidden = add(parent, "hidden");
  add(hidden, "under hidden");
  IElement2D<float>* grandchild = add(child, "grandchild");
  IElement2D<float>* second = add(space(), "second");
  parent->getMutableTransform().position = Vector2<float>(10, 20);
  parent->getMutableTransform().rotation = 0.5f;
  child->getMutableTransform().position = Vector2<float>(1, 2);
  child->getMutableTransform().scale = Vector2<float>(2, 3);
  // With TRUE the child's world is the parent's world times its own transform. The grandchild
  // below gets FALSE, so its world stays at its own (7, 8) although it is still recorded with the
  // child as parent.
  child->setParentTransform(TRUE);
  grandchild->getMutableTransform().position = Vector2<float>(7, 8);
  grandchild->setParentTransform(FALSE);
  grandchild->setCollision(TRUE);
  hidden->setHidden(TRUE);
  parent->setCollision(FALSE);
  ASSERT_TRUE(frame());

  // Depth first, each parent ahead of its children. The hidden element takes its whole branch out
  // of the list, so "under hidden" is missing too, and top-level elements have a null parent
  // rather than the space.
  const std::vector<std::pair<const IElement2D<float>*, const IElement2D<float>*>> expected = {
      {parent, nullptr}, {child, parent}, {grandchild, child}, {second, nullptr}};
  const Array<UnfoldedElement2DMetadata<float>>& records = sceneRecords();
  // Must stop the test on a mismatch, since the loop below indexes the records by the expected
  // count.
  ASSERT_EQ(records.getSize(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(records[i].m_kind, 0u) << i;
    EXPECT_EQ(records[i].m_element, expected[i].first) << i;
    EXPECT_EQ(records[i].m_parent, expected[i].second) << i;
  }

  // The expected matrices are built from the same steps in the same order, move, then turn or
  // scale, because they are compared below with exact equality. Another order would give another
  // matrix, or at least other rounding.
  Matrix3x3<float> parentWorld;
  parentWorld.translate(Vector2<float>(10, 20));
  parentWorld.rotate(0.5f);
  Matrix3x3<float> childOwn;
  childOwn.translate(Vector2<float>(1, 2));
  childOwn.scale(Vector2<float>(2, 3));
  const Matrix3x3<float> childWorld = parentWorld * childOwn;
  Matrix3x3<float> grandchildWorld;
  grandchildWorld.translate(Vector2<float>(7, 8));
  const std::pair<IElement2D<float>*, Matrix3x3<float>> worlds[] = {
      {parent, parentWorld}, {child, childWorld}, {grandchild, grandchildWorld}};
  // Two matrices are kept for an element: the content matrix is the plain world transform, and the
  // element matrix is that same world with a scale of (1, -1) applied after it, which flips y.
  for (const auto& [element, world] : worlds) {
    SCOPED_TRACE(element->getName().getData());
    EXPECT_TRUE(element->getElement2DReserved()->getContentMatrix() == world);
    Matrix3x3<float> flipped = world;
    flipped.scale(Vector2<float>(1, -1));
    EXPECT_TRUE(element->getElement2DReserved()->getElementMatrix() == flipped);
  }
  // Collision and-ed down the tree: the parent's off turns the grandchild's off.
  EXPECT_FALSE(UnfoldedElementFlags::isCollision(grandchild));
  // Being without collision does not hide an element: the two flags come down the tree
  // independently.
  EXPECT_TRUE(UnfoldedElementFlags::isVisible(grandchild));

  // A second run gives the same list, the first one's references given back.
  const uint32_t held = child->getRefCount();
  // Runs again inside the same iteration, with no new begin. The list must be rebuilt and not
  // appended to, so it stays at four records, and the child's count is unchanged because one
  // reference is dropped for the one taken.
  ASSERT_TRUE(m_engine->updateTransforms());
  EXPECT_EQ(sceneRecords().getSize(), expected.size());
  EXPECT_EQ(child->getRefCount(), held);
  m_engine->endIteration();
  EXPECT_EQ(sceneRecords().getSize(), expected.size()) << "the list outlives the frame";

  // A shorter frame over the kept storage: the element no longer shown gives its reference back.
  const uint32_t secondHeld = second->getRefCount();
  // The count just read includes the reference held by the record of the ended frame. Once hidden,
  // the element gets no new record, so the count must drop by exactly one, while the child,
  // recorded again, keeps its count.
  second->setHidden(TRUE);
  ASSERT_TRUE(frame());
  EXPECT_EQ(sceneRecords().getSize(), expected.size() - 1);
  EXPECT_EQ(second->getRefCount(), secondHeld - 1);
  EXPECT_EQ(child->getRefCount(), held);
  m_engine->endIteration();
}

// An instance bound to a template of the handler's "Templates" category: its unfolded aspect is
// laid out under it, while a plain sibling is not taken for an instance.
TEST_F(GeometryEngine2DTest, AnInstancesUnfoldedAspectIsLaidOutUnderTheInstance) {
  IResourcesPack* pack = zor_createObject<IResourcesPack>();
  IResourcesCategory* templates = zor_createObject<IResourcesCategory>();
  templates->setName(String("Templates"));
  EXPECT_TRUE(pack->insertCategory(templates));
  // Once the handler holds the pack, the test gives up its own reference. The same pattern follows
  // for the content, the template and the category; the template is still read after its release,
  // which relies on the category keeping it alive.
  EXPECT_TRUE(m_handler->getMutableResourcesPacks(FALSE)->pushBack(pack));
  pack->release();
  ITemplate2D<float>* look = zor_createObject<ITemplate2D<float>>();
  IElement2D<float>* content = zor_createObject<IElement2D<float>>();
  content->setName(String("look"));
  look->setContent(content);
  content->release();
  EXPECT_TRUE(templates->pushBackResource(look));
  look->release();
  templates->release();

  IInstanceElement2D<float>* instance = add<IInstanceElement2D<float>>(space(), "instance");
  // The instance is given just the template's GUID and no pointer, so the frame has to find the
  // template through the handler's packs.
  instance->getMutableReference().setGUID(look->getGUID());
  instance->getMutableTransform().position = Vector2<float>(5, 6);
  IElement2D<float>* plain = add(space(), "plain");
  ASSERT_TRUE(frame());
  // Read after the frame, since unfolding is part of it. The records are compared with this aspect
  // and not with the template's own content object, so the test does not demand that the two be
  // the same object.
  IElement2D<float>* aspect = instance->getUnfoldedAspect();
  ASSERT_NE(aspect, nullptr);
  const Array<UnfoldedElement2DMetadata<float>>& records = sceneRecords();
  ASSERT_EQ(records.getSize(), 3u);
  EXPECT_EQ(records[0].m_element, instance);
  EXPECT_EQ(records[1].m_element, aspect);
  EXPECT_EQ(records[1].m_parent, instance);
  EXPECT_EQ(records[2].m_element, plain);
  EXPECT_EQ(records[2].m_parent, nullptr);
  m_engine->endIteration();
}

TEST_F(GeometryEngine2DTest, AShortcutTargetsChildrenAreLaidOutUnderItsHolderAndTheTargetTakesItsTransforms) {
  // The keyword on the space and the one in the holder's departure target must match, here "page";
  // the name "target" then picks the element.
  space()->setShortcutArrivalKeyword(String("page"));
  IElement2D<float>* target = add(space(), "target");
  // Hidden, so the target gets no record of its own and its child can enter the list only by way
  // of the holder.
  target->setHidden(TRUE);
  IElement2D<float>* targetChild = add(target, "target child");
  IElement2D<float>* holder = add(space(), "holder");
  holder->getMutableTransform().position = Vector2<float>(5, 6);
  holder->setShortcutDepartureTarget(String("page"), String("target"), 0);
  // Checked before the frame, so a shortcut that does not resolve is reported here and not as a
  // wrong list of records.
  ASSERT_EQ(holder->findByShortcut(), target);
  ASSERT_TRUE(frame());
  const Array<UnfoldedElement2DMetadata<float>>& records = sceneRecords();
  ASSERT_EQ(records.getSize(), 2u);
  EXPECT_EQ(records[0].m_element, holder);
  EXPECT_EQ(records[1].m_element, targetChild);
  // The recorded parent is the holder, although in the element tree the child still belongs to the
  // target.
  EXPECT_EQ(records[1].m_parent, holder);
  // The target has no record, yet its matrices are written: they equal the holder's, which was
  // moved to (5, 6), while the target's own transform was never set.
  EXPECT_TRUE(target->getElement2DReserved()->getContentMatrix() == holder->getElement2DReserved()->getContentMatrix());
  EXPECT_TRUE(target->getElement2DReserved()->getElementMatrix() == holder->getElement2DReserved()->getElementMatrix());
}

TEST_F(GeometryEngine2DTest, AContainerViewIsLaidOutButItsItemsAreNotUnfolded) {
  IContainerViewElement2D<float>* container =
      add<IContainerViewElement2D<float>>(space(), "container");
  ASSERT_TRUE(frame());
  EXPECT_EQ(sceneRecords().getSize(), 1u);
  // One record is the container itself. The null answer shows that the frame made no list of view
  // items for it.
  EXPECT_EQ(container->getUnfoldedViewItems(FALSE), nullptr);
}

// The scene's rectangle and transform, given in double, arrive in a float scene as float.
TEST_F(GeometryEngine2DTest, AFloatSceneReceivesTheRectangleAndTransformConvertedEvenWithoutADrawOrder) {
  add(space(), "a");
  // 0.1 has no exact form in either type, so the float must be the double rounded once, which is
  // 0.1f. 1600.25 is exact in both, and its fraction would be lost if the value went through an
  // integer.
  m_engine->setSceneRect(Rect<double>(0.1, 2, 1600.25, 900));
  Matrix3x3<double> transform;
  transform.translate(Vector2<double>(0.1, -3));
  m_engine->setSceneTransform(transform);
  ASSERT_TRUE(frame());
  const UnfoldedElements2D<float>& unfolded = m_scene->getScene2DReserved()->getUnfoldedElements();
  EXPECT_EQ(unfolded.m_rect.x, 0.1f);
  EXPECT_EQ(unfolded.m_rect.width, 1600.25f);
  for (unsigned int i = 0; i < 9; ++i) {
    EXPECT_EQ(unfolded.m_matrix.v[i], static_cast<float>(transform.v[i])) << i;
  }
}

// A real graphics context measures the 40 × 30 image of the element's first attribute.
class GeometryEngine2DFitTest : public GeometryEngine2DTest {
 protected:
  // The base set-up comes first because it provides the engine that receives the context. The
  // device has to be set before the context is initialized, and the device record is static, so it
  // is reset before the device is made and again at the end.
  void SetUp() override {
    GeometryEngine2DTest::SetUp();
    zor_graphics_test::FakeDeviceRecord::reset();
    m_device = new zor_graphics_test::ContextTestDevice();
    m_context = zor_createObject<IGraphicsContext>();
    ASSERT_NE(m_context, nullptr);
    m_context->setDevice(m_device);
    ASSERT_TRUE(m_context->initialize(nullptr, GraphicsDeviceSettings()));
    m_engine->setGraphicsContext(m_context);
    m_texture = zor_createObject<IImageTexture2D>();
    m_texture->initImageData(40, 30, PixelFormatEnum::RGBA_32, PixelFormatEnum::NONE, 0);
    m_material = zor_createImageMaterial(String("image"), m_texture);
    IImageTexture2DMaterialNode* node =
        dynamic_cast<IImageTexture2DMaterialNode*>(m_material->getNodes()->beginConst()->m_second);
    ASSERT_NE(node, nullptr);
    // Points the material node's fixed texture value at the image, so that measuring the material
    // leads to its 40 by 30 size.
    node->getMutableTexture().staticValue.refObject(m_texture, m_texture->getGUID());
  }
  // The engine lets go of the context before the context is released, and the base tear-down runs
  // last because it ends the life of the engine used here.
  void TearDown() override {
    m_engine->setGraphicsContext(nullptr);
    m_context->release();
    m_device->release();
    m_material->release();
    m_texture->release();
    zor_graphics_test::FakeDeviceRecord::reset();
    GeometryEngine2DTest::TearDown();
  }
  // Puts the shared image material in attribute slot 0, the one that is measured. The element
  // keeps the attribute, so the local reference is given back.
  void showImage(IElement2D<float>* p_element) {
    IDrawingAttribute* attribute = zor_createObject<IDrawingAttribute>();
    attribute->getMutableMaterial().refObject(m_material, m_material->getGUID());
    p_element->setGraphicsAttribute(0, attribute);
    attribute->release();
  }

  // Each pointer holds one reference of the test's own, given back in TearDown.
  zor_graphics_test::ContextTestDevice* m_device = nullptr;
  IGraphicsContext* m_context = nullptr;
  IImageTexture2D* m_texture = nullptr;
  IMaterial* m_material = nullptr;
};

TEST_F(GeometryEngine2DFitTest, ACircleFittedBothWaysTakesTheSmallerHalfAndAnEllipseOnlyTheFittedRadius) {
  ICircleElement2D<float>* circle = add<ICircleElement2D<float>>(space(), "circle");
  IEllipseElement2D<float>* ellipse = add<IEllipseElement2D<float>>(space(), "ellipse");
  circle->setFitToResourceWidth(FitToResourceEnum::IMAGE);
  circle->setFitToResourceHeight(FitToResourceEnum::IMAGE);
  ellipse->setFitToResourceHeight(FitToResourceEnum::IMAGE);
  // 7 differs from both halves of the image, 20 and 15, so a width fitted by mistake would show.
  ellipse->getMutableEllipse(FALSE)->axis.x = 7;
  showImage(circle);
  showImage(ellipse);
  ASSERT_TRUE(frame());
  // Half the width is 20 and half the height is 15, and a circle has one radius for both, so the
  // smaller is taken. The ellipse is fitted in height alone: y becomes 30 / 2 = 15 and x keeps its
  // 7.
  EXPECT_FLOAT_EQ(circle->getCircle()->radius, 15);
  EXPECT_FLOAT_EQ(ellipse->getEllipse()->axis.y, 15);
  EXPECT_FLOAT_EQ(ellipse->getEllipse()->axis.x, 7);
}

}  // namespace zor_geometry_engine_2d_test
