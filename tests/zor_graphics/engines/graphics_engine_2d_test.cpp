// The 2D graphics engine drawing 2D scenes built in code and laid out by the real 2D geometry
// engine, read back from the commands the recording fake device was given: the boxes elements are
// drawn in, the entries it leaves to others, the layer's environment and pointer question, and the
// checks before anything is begun.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/engine/i_geometry_engine_2d.h"
#include "zor_common/graphics/device/i_graphics_engine_2d.h"
#include "zor_common/project/i_canvas.h"
#include "zor_common/project/i_circle_element_2d.h"
#include "zor_common/project/i_line_element_2d.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/project/i_scene_2d.h"
#include "zor_common/project/scene_2d_reserved.h"
#include "zor_common/shape2d/circle.h"
#include "zor_graphics/engines/engine_test_fixture.h"

namespace zor_graphics_engines_test {
namespace {

// Fixture that pairs a real 2D geometry engine with a real 2D graphics engine over one shared
// scene. The geometry engine writes the unfolded entries into the scene and the graphics engine
// draws from them, so a layout has to come before each drawing whose elements matter.
class GraphicsEngine2DTest : public EngineTest {
 public:
  // The base set-up runs first because the handler, the context and the material helpers used
  // below come from it.
  void SetUp() override {
    EngineTest::SetUp();
    m_scene = zor_createObject<IScene2D<float>>();
    m_geometry = zor_createObject<IGeometryEngine2D>();
    m_engine = zor_createObject<IGraphicsEngine2D>();
    // The pointers are dereferenced right after this, so a failed creation has to leave SetUp
    // here.
    ASSERT_TRUE(m_scene != nullptr && m_geometry != nullptr && m_engine != nullptr);
    EXPECT_TRUE(m_geometry->setResourcesHandler(m_handler));
    m_geometry->setCurrentScene(m_scene);
    m_engine->setResourcesHandler(m_handler);
    m_engine->setGraphicsContext(m_context);
    m_engine->setCurrentScene(m_scene);
    m_material = addMaterial(addTexture()->getGUID());
  }
  // Both engines are released before the scene they were given, and the base fixture's own objects
  // go last.
  void TearDown() override {
    m_engine->release();
    m_geometry->release();
    m_scene->release();
    EngineTest::TearDown();
  }

  // Creates a named element and puts it in the scene's space. The returned pointer is borrowed:
  // the creating reference is given up here, so it may be used only while the element stays in the
  // scene.
  template <typename I>
  I* add(const char* p_name) {
    I* element = zor_createObject<I>();
    EXPECT_NE(element, nullptr);
    element->setName(String(p_name));
    EXPECT_TRUE(m_scene->getMutableSpace(FALSE)->pushBack(element));
    element->release();
    return element;
  }
  // A drawing attribute naming the scene's material at p_role's index.
  void attach(IElement2D<float>* p_element, uint32_t p_role) {
    // Index 0 is the fill and index 1 the stroke, as the line and rectangle cases below rely on.
    IDrawingAttribute* attribute = zor_createObject<IDrawingAttribute>();
    attribute->getMutableMaterial().setGUID(m_material->getGUID());
    p_element->setGraphicsAttribute(p_role, attribute);
    attribute->release();
  }
  // Opens a geometry iteration and leaves it open, so the caller must call endIteration on the
  // geometry engine after drawing. A failed assertion returns from this helper only, not from the
  // test that called it.
  void layOut() {
    ASSERT_TRUE(m_geometry->beginIteration());
    ASSERT_TRUE(m_geometry->updateTransforms());
  }
  // One frame: layout, then the drawing into a new layer, which is given back.
  bool frame(int64_t p_time = 0) {
    layOut();
    EXPECT_TRUE(m_engine->beginIteration());
    IDraw2DRenderingLayer* layer = m_engine->renderSceneIntoLayer(p_time);
    // Both iterations are closed before the layer is tested for null, so a frame that drew nothing
    // doesn't leave them open for the next one.
    m_engine->endIteration();
    m_geometry->endIteration();
    if (layer == nullptr) {
      return false;
    }
    layer->release();
    return true;
  }
  // Gives the index of the first call with this name, or the number of calls when there is none,
  // so callers must compare it with the size before using it. The same index finds the call's
  // arguments in m_arguments.
  size_t indexOf(const std::string& p_operation) const {
    size_t at = 0;
    while (at < m_device->m_calls.size() && m_device->m_calls[at] != p_operation) {
      ++at;
    }
    return at;
  }

  IScene2D<float>* m_scene = nullptr;
  IGeometryEngine2D* m_geometry = nullptr;
  IGraphicsEngine2D* m_engine = nullptr;
  IMaterial* m_material = nullptr;
};

// The crop rectangles are position and size, while a line is recorded as two corners: 10 + 30 = 40
// and 20 + 40 = 60 give the end point (40, 60).
TEST_F(GraphicsEngine2DTest, ElementsAreDrawnInTheirCropRectAndACircleInTwiceItsRadius) {
  ILineElement2D<float>* line = add<ILineElement2D<float>>("line");
  line->setCropRect(Rect<float>(10, 20, 30, 40));
  attach(line, 1);
  IRectElement2D<float>* rect = add<IRectElement2D<float>>("rect");
  rect->setCropRect(Rect<float>(2, 3, 4, 5));
  attach(rect, 0);
  ICircleElement2D<float>* circle = add<ICircleElement2D<float>>("circle");
  circle->getMutableCircle(FALSE)->radius = 5;
  attach(circle, 0);
  // Without the attributes of their roles, a line (no stroke) and a rectangle record nothing.
  add<ILineElement2D<float>>("bare line");
  attach(add<ILineElement2D<float>>("line with a fill only"), 0);
  add<IRectElement2D<float>>("bare rect");
  ASSERT_TRUE(frame());

  // Only the line with a stroke and the rectangle with a fill count as shapes. The circle is drawn
  // through a path buffer and is checked separately below.
  ASSERT_EQ(m_device->m_shapes.size(), 2u);
  // The line runs from the crop rectangle's top-left to its bottom-right corner.
  EXPECT_EQ(m_device->m_shapes[0].m_bounds, Rect<float>(10, 20, 30, 40));
  EXPECT_EQ(m_device->m_shapes[0].m_rect, Rect<float>(10, 20, 40, 60));
  EXPECT_EQ(m_device->m_shapes[1].m_bounds, Rect<float>(2, 3, 4, 5));
  EXPECT_EQ(m_device->m_shapes[1].m_rect, Rect<float>(2, 3, 4, 5));
  const size_t at = indexOf("createDevicePathBufferFromShape2D");
  ASSERT_LT(at, m_device->m_calls.size());
  // A radius of 5 gives a box of 10 by 10 at the origin.
  EXPECT_EQ(m_device->m_arguments[at].m_values, (std::vector<double>{0, 0, 10, 10}));
  EXPECT_EQ(m_device->count("cmdDraw2DPathBuffer"), 1u);
  // Drawn again unmoved, the circle keeps its path buffer.
  ASSERT_TRUE(frame());
  EXPECT_EQ(m_device->count("createDevicePathBufferFromShape2D"), 1u);
  EXPECT_EQ(m_device->count("cmdDraw2DPathBuffer"), 2u);
}

// Adds hand-made entries after the layout and expects the engine to draw just the one entry the
// layout produced.
TEST_F(GraphicsEngine2DTest, ClipEntriesAndEntriesOfLaterKindsAreLeftAlone) {
  IRectElement2D<float>* rect = add<IRectElement2D<float>>("rect");
  attach(rect, 0);
  layOut();
  // This is a reference to the scene's own array, so what is pushed here is what the graphics
  // engine walks.
  Array<UnfoldedElement2DMetadata<float>>& entries = m_scene->getScene2DReserved()->getMutableUnfoldedElements().m_elements;
  ASSERT_EQ(entries.getSize(), 1u);
  // Both entries name the filled rectangle, so treating either as an ordinary element would raise
  // the shape count above 1.
  for (uint32_t kind : {2u, 3u}) {
    UnfoldedElement2DMetadata<float> entry;
    entry.m_kind = kind;
    entry.m_element = rect;
    // The rectangle gets one more reference for each entry that names it.
    rect->addRef();
    entries.pushBack(entry);
  }
  // The drawing is spelled out because frame() would run the layout again after the entries were
  // added.
  ASSERT_TRUE(m_engine->beginIteration());
  IDraw2DRenderingLayer* layer = m_engine->renderSceneIntoLayer(0);
  ASSERT_NE(layer, nullptr);
  layer->release();
  m_engine->endIteration();
  m_geometry->endIteration();
  EXPECT_EQ(m_device->m_shapes.size(), 1u);
  EXPECT_TRUE(m_device->m_clips.empty());
}

TEST_F(GraphicsEngine2DTest, ALayerCarriesTheSceneTransformAndTheTimeAndAPointerQueryServesOneDrawing) {
  attach(add<IRectElement2D<float>>("rect"), 0);
  // The transform is set on the geometry engine alone; the layer's environment is where it has to
  // turn up.
  m_geometry->setSceneTransform(Matrix3x3<double>(2, 0, 5, 0, 2, 7, 0, 0, 1));
  // Times go in as nanoseconds and come out as seconds, cut to whole milliseconds toward zero:
  // 1999999999 gives 1999 ms, 999999 gives 0 and -1500000 gives -1 ms, where rounding down would
  // give -2.
  const std::pair<int64_t, float> times[] = {{1999999999, 1.999f}, {999999, 0.0f}, {-1500000, -0.001f}};
  for (const auto& time : times) {
    // Clearing first makes the size check count this frame alone, and leaves the last frame's
    // environment at index 0 for the transform check after the loop.
    m_device->m_environments.clear();
    ASSERT_TRUE(frame(time.first));
    ASSERT_EQ(m_device->m_environments.size(), 1u);
    EXPECT_EQ(m_device->m_environments[0].m_time, time.second) << time.first;
  }
  const Matrix3x3<float> expected(2, 0, 5, 0, 2, 7, 0, 0, 1);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(m_device->m_environments[0].m_transform.v[i], expected.v[i]) << i;
  }
  // The query waits in the engine until a drawing takes it; afterwards both the getter and the
  // take call give null.
  EXPECT_TRUE(m_engine->setPointerFeedbackQuery(Vector2<float>(3, 4), 1, TRUE));
  ASSERT_NE(m_engine->getPointerFeedbackQuery(), nullptr);
  ASSERT_TRUE(frame());
  EXPECT_EQ(m_engine->getPointerFeedbackQuery(), nullptr) << "taken by that drawing";
  PointerFeedbackQuery* none = m_engine->takePointerFeedbackQuery();
  EXPECT_EQ(none, nullptr);
}

// Each row names a case, breaks one precondition on a ready fixture and gives the message expected
// for it.
TEST_F(GraphicsEngine2DTest, WhatCannotBeDrawnBeginsNoLayerAndSaysWhy) {
  const std::vector<Refusal<GraphicsEngine2DTest>> refusals = {
      {"no graphics context", [](GraphicsEngine2DTest& t) { t.m_engine->setGraphicsContext(nullptr); },
       "Graphics engine 2D doesn't have a graphics context. Cannot do anything."},
      {"no resources handler", [](GraphicsEngine2DTest& t) { t.m_engine->setResourcesHandler(nullptr); },
       "Graphics engine doesn't have a resources handler. Cannot do anything."},
      {"no scene", [](GraphicsEngine2DTest& t) { t.m_engine->setCurrentScene(nullptr); },
       "Current scene is NULL. Cannot do anything."},
      {"a canvas",
       [](GraphicsEngine2DTest& t) {
         // A canvas is accepted by setCurrentScene, so its kind is found out only when drawing is
         // asked for.
         ICanvas<float>* canvas = zor_createObject<ICanvas<float>>();
         t.m_engine->setCurrentScene(canvas);
         canvas->release();
       },
       "Current scene is not a 2D scene. Cannot do anything."},
  };
  // Both ways of drawing are handed over, along with the device operation that begins a 2D layer.
  expectRefusals<GraphicsEngine2DTest>(
      *this, refusals, [](auto& t) { return t.m_engine->renderSceneIntoLayer(0); },
      [](auto& t) { return t.m_engine->drawScene(); }, "beginCommandBuffer2D");
}

// In contrast to the refused scenes above, a double precision scene passes the checks: a layer is
// begun and returned, but no shape is recorded.
TEST_F(GraphicsEngine2DTest, ADoublePrecisionSceneGetsItsLayerAndNothingDrawnInIt) {
  IScene2D<double>* scene = zor_createObject<IScene2D<double>>();
  m_engine->setCurrentScene(scene);
  IDraw2DRenderingLayer* layer = m_engine->renderSceneIntoLayer(0);
  ASSERT_NE(layer, nullptr);
  layer->release();
  scene->release();
  EXPECT_EQ(m_device->count("beginCommandBuffer2D"), 1u);
  EXPECT_TRUE(m_device->m_shapes.empty());
}

}  // namespace
}  // namespace zor_graphics_engines_test
