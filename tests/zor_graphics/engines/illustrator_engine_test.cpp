// The illustrator engine drawing pages built in code and laid out by the real compositor, read back
// from the commands the recording fake device was given: the roles of the attributes, the boxes
// elements are drawn in, the clip entries, the checks before drawing, hidden elements and their
// dynamic content, and a warm drawing that allocates nothing of its own.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "zor_common/engine/i_compositor_engine.h"
#include "zor_common/graphics/device/i_illustrator_engine.h"
#include "zor_common/graphics/materials/i_uniform_buffer.h"
#include "zor_common/memory/heap_counts.h"
#include "zor_common/project/canvas_reserved.h"
#include "zor_common/project/i_canvas.h"
#include "zor_common/project/i_circle_element_2d.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/project/i_framed_rect_element_2d.h"
#include "zor_common/project/i_line_element_2d.h"
#include "zor_common/project/i_rect_element_2d.h"
#include "zor_common/project/i_scene_2d.h"
#include "zor_common/project/i_text_element_2d.h"
#include "zor_common/application/object_factory_slots_project.h"
#include "zor_common/records/text_page.h"
#include "zor_common/shape2d/circle.h"
#include "zor_common/variant/variable_factories.h"
#include "zor_graphics/engines/engine_test_fixture.h"

namespace zor_graphics_engines_test {
namespace {

class IllustratorTest : public EngineTest {
 public:
  void SetUp() override {
    EngineTest::SetUp();
    m_canvas = zor_createObject<ICanvas<float>>();
    m_compositor = zor_createObject<ICompositorEngine>();
    m_illustrator = zor_createObject<IIllustratorEngine>();
    ASSERT_NE(m_canvas, nullptr);
    ASSERT_NE(m_compositor, nullptr);
    ASSERT_NE(m_illustrator, nullptr);
    EXPECT_TRUE(m_compositor->setResourcesHandler(m_handler));
    m_compositor->setGraphicsContext(m_context);
    m_compositor->setIllustratorEngine(m_illustrator);
    m_compositor->setCurrentScene(m_canvas);
    m_compositor->setSceneRect(Rect<double>(0, 0, 320, 200));
    m_illustrator->setResourcesHandler(m_handler);
    m_illustrator->setGraphicsContext(m_context);
    m_illustrator->setCurrentScene(m_canvas);
    // A material the drawing attributes name: one image texture node.
    m_material = addMaterial(addTexture()->getGUID());
  }
  void TearDown() override {
    m_illustrator->release();
    m_compositor->release();
    m_canvas->release();
    EngineTest::TearDown();
  }

  template <typename I>
  I* add(const char* p_name, float p_x, float p_y, float p_width, float p_height) {
    return addToCanvas<I>(m_canvas, p_name, p_x, p_y, p_width, p_height);
  }
  // A drawing attribute naming p_material (the page's material when zero) at p_role's index.
  IDrawingAttribute* attach(IElement2D<float>* p_element, uint32_t p_role, GUID_t p_material = GUID_t()) {
    IDrawingAttribute* attribute = zor_createObject<IDrawingAttribute>();
    attribute->getMutableMaterial().setGUID(p_material.isNull() ? m_material->getGUID() : p_material);
    p_element->setGraphicsAttribute(p_role, attribute);
    attribute->release();
    return attribute;
  }

  // One frame as the GUI engine runs it: layout, then the drawing into a new layer.
  void frame() {
    ASSERT_TRUE(m_compositor->beginIteration());
    ASSERT_TRUE(m_compositor->updateTransforms());
    ASSERT_TRUE(m_illustrator->beginIteration());
    IDraw2DRenderingLayer* layer = m_illustrator->renderCanvasIntoLayer(0);
    EXPECT_NE(layer, nullptr);
    m_illustrator->endIteration();
    m_compositor->endIteration();
    if (layer != nullptr) {
      layer->release();
    }
  }
  std::string logOfFrame() {
    return captureStdout([&] { frame(); });
  }
  size_t countSince(size_t p_from, const std::string& p_operation) const {
    size_t n = 0;
    for (size_t i = p_from; i < m_device->m_calls.size(); ++i) {
      n += m_device->m_calls[i] == p_operation ? 1 : 0;
    }
    return n;
  }

  ICanvas<float>* m_canvas = nullptr;
  ICompositorEngine* m_compositor = nullptr;
  IIllustratorEngine* m_illustrator = nullptr;
  IMaterial* m_material = nullptr;
};

TEST_F(IllustratorTest, EachAttributeIndexHasItsRoleAndItsNameInTheMessages) {
  ITextElement2D<float>* text = add<ITextElement2D<float>>("text", 0, 0, 100, 20);
  text->setText(String("roles"));
  const GUID_t missing = zor_makeGUID("0a0b0c0d-0102-0304-0506-0708090a0b0c");
  for (uint32_t role = 0; role < 4; ++role) {
    attach(text, role, missing);
  }
  const std::string log = logOfFrame();
  for (const char* name : {"fill", "stroke", "cursor", "selection"}) {
    EXPECT_TRUE(contains(log, std::string("Cannot set the device material for ") + name + "\n")) << name << log;
  }
  // The four in their places: the text command gets fill, stroke, cursor and selection in order.
  ASSERT_EQ(m_device->count("cmdDraw2DText"), 1u);
  size_t at = 0;
  while (m_device->m_calls[at] != "cmdDraw2DText") {
    ++at;
  }
  const std::vector<const void*>& objects = m_device->m_arguments[at].m_objects;
  ASSERT_GE(objects.size(), 4u);
  for (uint32_t role = 0; role < 4; ++role) {
    EXPECT_EQ(objects[objects.size() - 4 + role], static_cast<const void*>(text->getGraphicsAttribute(role))) << role;
  }
}

TEST_F(IllustratorTest, AFailedFillLeavesTheStrokeAndWhatHasNoAttributeOfItsRoleRecordsNothing) {
  // A device material of another device, dirty in the handler's map: its update is refused, so
  // the fill that names its material fails.
  IMaterial* refused = addMaterial(GUID_t());
  EngineTestDevice* other = new EngineTestDevice();
  IDeviceMaterial* foreign = other->createDeviceMaterial(refused, nullptr);
  foreign->setDirty(TRUE);
  EXPECT_TRUE(m_handler->getMutableDeviceMaterials(FALSE)->pushBack(refused, foreign, nullptr));
  foreign->release();

  IRectElement2D<float>* rect = add<IRectElement2D<float>>("rect", 0, 0, 50, 50);
  attach(rect, 0, refused->getGUID());
  IDrawingAttribute* stroke = attach(rect, 1);
  ILineElement2D<float>* unstroked = add<ILineElement2D<float>>("line", 0, 60, 50, 10);
  attach(unstroked, 0);
  IFramedRectElement2D<float>* bare = add<IFramedRectElement2D<float>>("framed", 60, 0, 50, 50);
  (void)bare;
  // Only an exact drawing attribute counts as a role.
  IRectElement2D<float>* plain = add<IRectElement2D<float>>("plain", 0, 80, 50, 50);
  IMaterialGraphicsAttribute* notDrawing = zor_createObject<IMaterialGraphicsAttribute>();
  notDrawing->getMutableMaterial().setGUID(m_material->getGUID());
  plain->setGraphicsAttribute(0, notDrawing);
  notDrawing->release();

  const std::string log = logOfFrame();
  EXPECT_TRUE(contains(log, "Unable to update device material")) << log;
  ASSERT_EQ(m_device->m_shapes.size(), 1u);
  EXPECT_FALSE(m_device->m_shapes[0].m_fill.m_given);
  ASSERT_TRUE(m_device->m_shapes[0].m_stroke.m_given);
  EXPECT_TRUE(m_device->m_shapes[0].m_stroke.m_material == stroke->getMaterial().getGUID());
  EXPECT_EQ(m_device->count("cmdDraw2DLine"), 0u);
  EXPECT_EQ(m_device->count("cmdDraw2DFramedRect"), 0u);
  other->release();
}

// The compositor computes, for each element, the rectangle it is drawn in under its world
// transform: the element's size at (0, 0) for a line or a rectangle, the "cropRect" at that size
// for a text, the laid-out rectangle for a shape or a framed rectangle.
TEST_F(IllustratorTest, ElementsAreDrawnInTheRectanglesTheCompositorComputed) {
  ILineElement2D<float>* line = add<ILineElement2D<float>>("line", 10, 20, 30, 40);
  line->setCropRect(Rect<float>(1, 1, 1, 1));
  attach(line, 1);
  IRectElement2D<float>* rect = add<IRectElement2D<float>>("rect", 50, 5, 60, 30);
  rect->setCropRect(Rect<float>(2, 3, 4, 5));
  attach(rect, 0);
  ICircleElement2D<float>* circle = add<ICircleElement2D<float>>("circle", 0, 100, 40, 40);
  circle->getMutableCircle(FALSE)->radius = 5;
  attach(circle, 0);
  IFramedRectElement2D<float>* framed = add<IFramedRectElement2D<float>>("framed", 120, 10, 80, 60);
  framed->setCropRect(Rect<float>(7, 7, 7, 7));
  framed->setStretchToBoundary(TRUE);
  attach(framed, 1);
  ITextElement2D<float>* text = add<ITextElement2D<float>>("text", 10, 150, 100, 20);
  text->setText(String("boxed"));
  text->setCropRect(Rect<float>(3, 4, 1, 1));
  attach(text, 0);
  frame();

  const auto computed = [](IElement2D<float>* p_element) {
    return p_element->getElement2DReserved()->getSecondaryRect();
  };
  EXPECT_EQ(computed(line), Rect<float>(0, 0, 30, 40));
  ASSERT_EQ(m_device->m_shapes.size(), 2u);  // the line, then the rectangle
  // The line runs between the computed rectangle's corners, whatever its "cropRect".
  EXPECT_EQ(m_device->m_shapes[0].m_bounds, Rect<float>(1, 1, 1, 1));
  EXPECT_EQ(m_device->m_shapes[0].m_rect, Rect<float>(0, 0, 30, 40));  // from (0, 0) to (30, 40)
  EXPECT_EQ(m_device->m_shapes[1].m_bounds, Rect<float>(2, 3, 4, 5));
  EXPECT_EQ(m_device->m_shapes[1].m_rect, Rect<float>(0, 0, 60, 30));
  // The circle's path buffer is built for its computed rectangle, not for twice its radius.
  size_t at = 0;
  while (at < m_device->m_calls.size() && m_device->m_calls[at] != "createDevicePathBufferFromShape2D") {
    ++at;
  }
  ASSERT_LT(at, m_device->m_calls.size());
  EXPECT_EQ(computed(circle), Rect<float>(0, 100, 40, 40));
  EXPECT_EQ(m_device->m_arguments[at].m_values, (std::vector<double>{0, 100, 40, 40}));
  EXPECT_EQ(m_device->count("cmdDraw2DPathBuffer"), 1u);
  ASSERT_EQ(m_device->m_framed.size(), 1u);
  EXPECT_EQ(m_device->m_framed[0].m_bounds, Rect<float>(120, 10, 80, 60));
  EXPECT_EQ(m_device->m_framed[0].m_crop, Rect<float>(7, 7, 7, 7));
  EXPECT_TRUE(m_device->m_framed[0].m_stretch);
  EXPECT_EQ(m_device->m_framed[0].m_fill, nullptr);
  EXPECT_NE(m_device->m_framed[0].m_stroke, nullptr);
  ASSERT_EQ(m_device->m_textBoxes.size(), 1u);
  EXPECT_EQ(m_device->m_textBoxes[0], Rect<float>(3, 4, 100, 20));

  // Laid out again in the same place, the path buffer is kept; moved, it is built again.
  frame();
  EXPECT_EQ(m_device->count("createDevicePathBufferFromShape2D"), 1u);
  circle->getMutableBoundary().y = 110;
  frame();
  EXPECT_EQ(m_device->count("createDevicePathBufferFromShape2D"), 2u);
  EXPECT_EQ(m_device->count("cmdDraw2DPathBuffer"), 3u);
}

TEST_F(IllustratorTest, AClippingTextElementClipsToItsPageInsideItsMargins) {
  ITextElement2D<float>* text = add<ITextElement2D<float>>("text", 10, 10, 100, 50);
  text->setCropRect(Rect<float>(10, 10, 100, 50));
  text->setText(String("clipped"));
  text->setClipContent(TRUE);
  setMargins(text->getMutablePage(), 2, 3, 4, 5);
  attach(text, 0);
  IRectElement2D<float>* clipping = add<IRectElement2D<float>>("rect", 150, 20, 40, 30);
  clipping->setClipContent(TRUE);
  frame();
  ASSERT_EQ(m_device->m_clips.size(), 4u);
  EXPECT_TRUE(m_device->m_clips[0].m_set);
  EXPECT_EQ(m_device->m_clips[0].m_rect, Rect<float>(12, 14, 95, 41));
  EXPECT_FALSE(m_device->m_clips[1].m_set);
  EXPECT_EQ(m_device->m_clips[1].m_rect, Rect<float>(12, 14, 95, 41));
  // Any other element clips to its computed rectangle.
  EXPECT_EQ(m_device->m_clips[2].m_rect, Rect<float>(0, 0, 40, 30));
  EXPECT_FALSE(m_device->m_clips[3].m_set);
}

TEST_F(IllustratorTest, WhatCannotBeDrawnIsRefusedWithItsMessageAndNoLayer) {
  const std::vector<Refusal<IllustratorTest>> refusals = {
      {"no resources handler", [](IllustratorTest& t) { t.m_illustrator->setResourcesHandler(nullptr); },
       "Illustrator engine doesn't have a resources handler. Cannot do anything."},
      {"no scene", [](IllustratorTest& t) { t.m_illustrator->setCurrentScene(nullptr); },
       "Current scene is NULL. Cannot do anything."},
      {"a 2D scene",
       [](IllustratorTest& t) {
         IScene2D<float>* scene = zor_createObject<IScene2D<float>>();
         t.m_illustrator->setCurrentScene(scene);
         scene->release();
       },
       "Current scene is not a canvas. Cannot do anything."},
  };
  expectRefusals<IllustratorTest>(
      *this, refusals, [](auto& t) { return t.m_illustrator->renderCanvasIntoLayer(0); },
      [](auto& t) { return t.m_illustrator->drawCanvas(); }, "beginCommandBuffer2D");
}

TEST_F(IllustratorTest, ALayerCarriesTheCanvasTransformAndTheTimeAndAPointerQueryServesOneDrawing) {
  m_compositor->setSceneTransform(Matrix3x3<double>(2, 0, 5, 0, 2, 7, 0, 0, 1));
  ASSERT_TRUE(m_compositor->beginIteration());
  ASSERT_TRUE(m_compositor->updateTransforms());
  ASSERT_TRUE(m_illustrator->beginIteration());
  EXPECT_TRUE(m_illustrator->setPointerFeedbackQuery(Vector2<float>(3, 4), 1, TRUE));
  ASSERT_NE(m_illustrator->getPointerFeedbackQuery(), nullptr);
  IDraw2DRenderingLayer* layer = m_illustrator->renderCanvasIntoLayer(1999999999);
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(m_illustrator->getPointerFeedbackQuery(), nullptr);
  ASSERT_FALSE(m_device->m_environments.empty());
  const Draw2DEnvironment& environment = m_device->m_environments.back();
  EXPECT_EQ(environment.m_time, 1.999f);
  const Matrix3x3<float> expected(2, 0, 5, 0, 2, 7, 0, 0, 1);
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(environment.m_transform.v[i], expected.v[i]) << i;
  }
  layer->release();
  m_illustrator->endIteration();
  m_compositor->endIteration();
}

// No drawing is defined for double-precision elements: such a canvas gives a layer with nothing in
// it, whatever its list holds.
TEST_F(IllustratorTest, ADoublePrecisionCanvasGivesAnEmptyLayer) {
  ICanvas<double>* canvas = zor_createObject<ICanvas<double>>();
  IRectElement2D<double>* rect = zor_createObject<IRectElement2D<double>>();
  IDrawingAttribute* fill = zor_createObject<IDrawingAttribute>();
  fill->getMutableMaterial().setGUID(m_material->getGUID());
  rect->setGraphicsAttribute(0, fill);
  fill->release();
  EXPECT_TRUE(canvas->getMutableRoot(FALSE)->pushBack(rect));
  rect->release();
  m_compositor->setCurrentScene(canvas);
  m_illustrator->setCurrentScene(canvas);
  ASSERT_TRUE(m_compositor->beginIteration());
  ASSERT_TRUE(m_compositor->updateTransforms());
  ASSERT_EQ(canvas->getCanvasReserved()->getUnfoldedCanvasMetadata()->m_unfoldedElements.getSize(), 1u);
  ASSERT_TRUE(m_illustrator->beginIteration());
  const size_t from = m_device->m_calls.size();
  IDraw2DRenderingLayer* layer = m_illustrator->renderCanvasIntoLayer(0);
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ((std::vector<std::string>(m_device->m_calls.begin() + static_cast<long>(from), m_device->m_calls.end())),
            (std::vector<std::string>{"beginCommandBuffer2D", "endCommandBuffer2D"}));
  layer->release();
  m_illustrator->endIteration();
  m_compositor->endIteration();
  canvas->release();
}

// An element hidden for one frame is left out of that frame's drawing, so the dynamic texture its
// fill names loses its unpacked content at that frame's end; shown again, it is drawn with that
// texture again, unpacked a second time.
TEST_F(IllustratorTest, AnElementHiddenForAFrameDrawsItsDynamicContentAgainWhenShown) {
  CountingDynamicResource* dynamic = addDynamic(newTexture(), m_textures);
  IRectElement2D<float>* rect = add<IRectElement2D<float>>("rect", 0, 0, 50, 50);
  IDrawingAttribute* fill = attach(rect, 0);
  EXPECT_TRUE(fill->setTextureSlot(0, ObjectGUIDReference(nullptr, dynamic->getGUID())));
  for (bool shown : {true, false, true}) {
    rect->setVisible(shown ? TRUE : FALSE);
    const size_t drawn = m_device->m_shapes.size();
    EXPECT_EQ(logOfFrame(), "");
    EXPECT_EQ(m_device->m_shapes.size() - drawn, shown ? 1u : 0u);
    if (shown) {
      ASSERT_EQ(fill->getDeviceTextures().getSize(), 1u);
      EXPECT_NE(fill->getDeviceTextures()[0], nullptr);
    }
  }
  EXPECT_EQ(dynamic->m_unpacks, 2);
}

// A page whose six attributes all name one material, drawn until nothing is left to do, then
// changed: the change reaches the device at the next drawing, whether a new iteration begins first
// or the page is drawn again within the same one, and whichever attribute of the material it is.
TEST_F(IllustratorTest, AChangeAfterAWarmDrawingReachesTheDeviceAtTheNextDrawing) {
  struct Page {
    IImageTexture2D* m_texture = nullptr;
    IMaterial* m_material = nullptr;
    std::vector<IDrawingAttribute*> m_attributes;  // fill and stroke of each rectangle in turn
  };
  struct Case {
    const char* m_name;
    std::function<void(IllustratorTest&, Page&)> m_change;
    std::function<void(IllustratorTest&, Page&, size_t)> m_check;  // given where the drawing's calls begin
  };
  const Case cases[] = {
      {"a texture of the material changed", [](IllustratorTest&, Page& p) { p.m_texture->setDirty(TRUE); },
       [](IllustratorTest& t, Page& p, size_t from) {
         EXPECT_EQ(t.countSince(from, "updateImageTexture2D"), 1u);
         EXPECT_FALSE(p.m_texture->isDirty());
       }},
      {"a texture of the material pending deletion", [](IllustratorTest&, Page& p) { p.m_texture->setDeletePending(); },
       [](IllustratorTest& t, Page&, size_t from) { EXPECT_EQ(t.countSince(from, "updateDeviceMaterial"), 1u); }},
      {"the uniforms of the last attribute changed",
       [](IllustratorTest&, Page& p) { p.m_attributes.back()->getMaterialUniforms(FALSE)->setDirty(TRUE); },
       [](IllustratorTest& t, Page& p, size_t from) {
         EXPECT_EQ(t.countSince(from, "updateDeviceUniformBuffer"), 1u);
         EXPECT_FALSE(p.m_attributes.back()->getMaterialUniforms(FALSE)->isDirty());
       }},
      {"an attribute names another material",
       [](IllustratorTest& t, Page& p) {
         p.m_attributes[3]->getMutableMaterial().setGUID(t.addMaterial(GUID_t())->getGUID());
       },
       [](IllustratorTest& t, Page& p, size_t from) {
         EXPECT_EQ(t.countSince(from, "createDeviceMaterial"), 1u);
         EXPECT_NE(p.m_attributes[3]->getMaterial().getObject(), static_cast<IObject*>(p.m_material));
         EXPECT_NE(p.m_attributes[3]->getDeviceMaterial(FALSE), p.m_attributes[2]->getDeviceMaterial(FALSE));
         EXPECT_EQ(p.m_attributes[4]->getDeviceMaterial(FALSE), p.m_attributes[2]->getDeviceMaterial(FALSE));
       }},
      {"the material pending deletion", [](IllustratorTest&, Page& p) { p.m_material->setDeletePending(); },
       [](IllustratorTest& t, Page& p, size_t) {
         for (IDrawingAttribute* attribute : p.m_attributes) {
           EXPECT_EQ(attribute->getMaterial().getObject(), nullptr);
         }
         EXPECT_EQ(t.sizeOf(t.deviceMaterials()), 0u);
       }},
  };
  for (const bool newIteration : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.m_name) + (newIteration ? ", in a new iteration" : ", in the same iteration"));
      TearDown();
      SetUp();
      Page page;
      page.m_texture = addTexture();
      page.m_material = addMaterial(page.m_texture->getGUID());
      for (int i = 0; i < 3; ++i) {
        IRectElement2D<float>* rect = add<IRectElement2D<float>>("rect", float(i * 20), 0, 10, 10);
        page.m_attributes.push_back(attach(rect, 0, page.m_material->getGUID()));
        page.m_attributes.push_back(attach(rect, 1, page.m_material->getGUID()));
      }
      EXPECT_TRUE(
          page.m_attributes.back()->insertMaterialUniform(0, zor_createVariableValue<float>(String("alpha"), 1.5f)));
      const char* const updates[] = {"updateImageTexture2D", "updateDeviceMaterial", "updateDeviceUniformBuffer",
                                     "createDeviceMaterial"};
      size_t from = 0;
      if (newIteration) {
        frame();
        from = m_device->m_calls.size();
        frame();
        for (const char* update : updates) {
          EXPECT_EQ(countSince(from, update), 0u) << update;
        }
        from = m_device->m_calls.size();
        c.m_change(*this, page);
        (void)logOfFrame();
      } else {
        ASSERT_TRUE(m_compositor->beginIteration());
        ASSERT_TRUE(m_compositor->updateTransforms());
        ASSERT_TRUE(m_illustrator->beginIteration());
        IDraw2DRenderingLayer* layer = m_context->beginDraw2DRenderingLayer(nullptr, Draw2DEnvironment());
        ASSERT_NE(layer, nullptr);
        for (int i = 0; i < 2; ++i) {
          from = m_device->m_calls.size();
          EXPECT_TRUE(m_illustrator->drawCanvas());
        }
        for (const char* update : updates) {
          EXPECT_EQ(countSince(from, update), 0u) << update;
        }
        from = m_device->m_calls.size();
        c.m_change(*this, page);
        EXPECT_TRUE(m_illustrator->drawCanvas());
        m_context->endDraw2DRenderingLayer();
        layer->release();
        m_illustrator->endIteration();
        m_compositor->endIteration();
      }
      c.m_check(*this, page, from);
    }
  }
}

// The engine keeps what it found of each entry's element from one drawing to the next: a page
// drawn warm and then changed is drawn as it is now, and an element the page let go is not kept
// alive by the engine past the next drawing.
TEST_F(IllustratorTest, AWarmPageChangedIsDrawnAsItIsNow) {
  struct Page {
    IRectElement2D<float>* m_first = nullptr;  // fill and stroke
    ILineElement2D<float>* m_line = nullptr;   // stroke
    IRectElement2D<float>* m_last = nullptr;   // fill
    GUID_t m_lineMaterial;
  };
  typedef std::vector<zor_graphics_test::ContextTestDevice::ShapeSeen> Shapes;
  struct Case {
    const char* m_name;
    std::function<void(IllustratorTest&, Page&)> m_change;
    std::function<void(IllustratorTest&, Page&, const Shapes&)> m_check;
  };
  const Case cases[] = {
      {"the first element removed and a line added, so every entry holds another element",
       [](IllustratorTest& t, Page& p) {
         EXPECT_TRUE(t.m_canvas->getMutableRoot(FALSE)->remove(p.m_first));
         ILineElement2D<float>* added = t.add<ILineElement2D<float>>("added", 0, 40, 30, 5);
         t.attach(added, 1, t.addMaterial(GUID_t())->getGUID());
       },
       [](IllustratorTest&, Page& p, const Shapes& shapes) {
         ASSERT_EQ(shapes.size(), 3u);
         EXPECT_FALSE(shapes[0].m_fill.m_given);
         EXPECT_EQ(shapes[0].m_stroke.m_material, p.m_lineMaterial);
         EXPECT_TRUE(shapes[1].m_fill.m_given);
         EXPECT_FALSE(shapes[2].m_fill.m_given);
         EXPECT_NE(shapes[2].m_stroke.m_material, shapes[0].m_stroke.m_material);
         EXPECT_EQ(shapes[2].m_rect, Rect<float>(0, 0, 30, 5));
       }},
      {"the first element's attributes replaced",
       [](IllustratorTest& t, Page& p) {
         p.m_first->clearGraphicsAttributes();
         t.attach(p.m_first, 0, t.addMaterial(GUID_t())->getGUID());
       },
       [](IllustratorTest& t, Page&, const Shapes& shapes) {
         ASSERT_EQ(shapes.size(), 3u);
         EXPECT_NE(shapes[0].m_fill.m_material, t.m_material->getGUID());
         EXPECT_FALSE(shapes[0].m_stroke.m_given);
       }},
      {"the first element hidden", [](IllustratorTest&, Page& p) { p.m_first->setVisible(FALSE); },
       [](IllustratorTest&, Page&, const Shapes& shapes) {
         ASSERT_EQ(shapes.size(), 2u);
         EXPECT_FALSE(shapes[0].m_fill.m_given);
       }},
      {"the last element resized", [](IllustratorTest&, Page& p) { p.m_last->getMutableBoundary().width = 44; },
       [](IllustratorTest&, Page&, const Shapes& shapes) {
         ASSERT_EQ(shapes.size(), 3u);
         EXPECT_EQ(shapes[2].m_rect, Rect<float>(0, 0, 44, 10));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    TearDown();
    SetUp();
    Page page;
    page.m_first = add<IRectElement2D<float>>("first", 0, 0, 10, 10);
    attach(page.m_first, 0);
    attach(page.m_first, 1);
    page.m_line = add<ILineElement2D<float>>("line", 20, 0, 10, 10);
    page.m_lineMaterial = addMaterial(GUID_t())->getGUID();
    attach(page.m_line, 1, page.m_lineMaterial);
    page.m_last = add<IRectElement2D<float>>("last", 40, 0, 10, 10);
    attach(page.m_last, 0);
    frame();
    frame();
    c.m_change(*this, page);
    const size_t from = m_device->m_shapes.size();
    EXPECT_EQ(logOfFrame(), "");
    c.m_check(*this, page, Shapes(m_device->m_shapes.begin() + static_cast<std::ptrdiff_t>(from),
                                  m_device->m_shapes.end()));
  }

  // An element dropped from the page loses the engine's reference at the next drawing.
  IRectElement2D<float>* kept = add<IRectElement2D<float>>("kept", 60, 0, 10, 10);
  attach(kept, 0);
  frame();
  kept->addRef();
  EXPECT_TRUE(m_canvas->getMutableRoot(FALSE)->remove(kept));
  frame();
  IRectElement2D<float>* alone = zor_createObject<IRectElement2D<float>>();
  EXPECT_EQ(kept->getRefCount(), alone->getRefCount());
  alone->release();
  kept->release();
}

// Once the maps and the layer's buffer have grown, drawing a page costs the heap exactly what the
// same commands cost recorded directly on the device.
TEST_F(IllustratorTest, AWarmDrawingAllocatesNothingOfItsOwn) {
  IDrawingAttribute* attribute = nullptr;
  for (int i = 0; i < 20; ++i) {
    IRectElement2D<float>* rect = add<IRectElement2D<float>>("rect", float(i * 10), 0, 8, 8);
    attribute = attach(rect, 0);
    attach(rect, 1);
    ILineElement2D<float>* line = add<ILineElement2D<float>>("line", float(i * 10), 20, 8, 8);
    attach(line, 1);
  }
  frame();
  m_device->m_calls.reserve(m_device->m_calls.size() + 1000);
  m_device->m_arguments.reserve(m_device->m_arguments.size() + 1000);
  m_device->m_shapes.reserve(m_device->m_shapes.size() + 1000);
  ASSERT_TRUE(m_illustrator->beginIteration());
  IDraw2DRenderingLayer* layer = m_context->beginDraw2DRenderingLayer(nullptr, Draw2DEnvironment());
  ASSERT_TRUE(m_illustrator->drawCanvas());  // warms the layer's buffer
  m_context->endDraw2DRenderingLayer();
  ASSERT_EQ(m_context->beginDraw2DRenderingLayer(layer, Draw2DEnvironment()), layer);
  const size_t from = m_device->m_calls.size();
  const uint64_t beforeEngine = zor_getThreadAllocationCount();
  ASSERT_TRUE(m_illustrator->drawCanvas());
  const uint64_t throughEngine = zor_getThreadAllocationCount() - beforeEngine;
  ASSERT_EQ(countSince(from, "cmdDraw2DRect") + countSince(from, "cmdDraw2DLine"), 40u);

  IDeviceCommandBuffer2D* buffer = layer->getDeviceCommandBuffer2D(FALSE);
  const Rect<float> box(0, 0, 8, 8);
  const Matrix3x3<float> identity;
  const uint64_t beforeDevice = zor_getThreadAllocationCount();
  for (int i = 0; i < 20; ++i) {
    m_device->cmdDraw2DRect(buffer, box, box, &identity, nullptr, attribute, attribute);
    m_device->cmdDraw2DLine(buffer, box, Vector2<float>(0, 0), Vector2<float>(8, 8), 0.0, FALSE, &identity, nullptr,
                            attribute);
  }
  const uint64_t direct = zor_getThreadAllocationCount() - beforeDevice;
  EXPECT_EQ(throughEngine, direct);
  m_context->endDraw2DRenderingLayer();
  layer->release();
  m_illustrator->endIteration();
}

}  // namespace
}  // namespace zor_graphics_engines_test
