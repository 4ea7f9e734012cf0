// The software device's 2D command buffers: begin, end and recording checks, and executions read
// back from the offscreen drawable's pixels and from the paths cairo was given.
#include <cairo.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib_modules/zor_lib_cairo/cairo_command_buffer_2d.h"
#include "lib_modules/zor_lib_cairo/cairo_drawables.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/containers/list.h"
#include "zor_common/graphics/device/i_device_material.h"
#include "zor_common/graphics/materials/i_base_color_material_stage.h"
#include "zor_common/graphics/materials/i_color_rgba_material_node.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/records/object_input_guid_reference.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/recording_fakes.h"
#include "zor_lib_cairo/cairo_test_support.h"

namespace zor_cairo_device_2d_test {

using namespace zor;
using zor_cairo_test::pixelAt;
using zor_core_test::captureStdout;
using zor_core_test::contains;

// A drawing attribute whose device material's base colour is one constant colour.
class ColourAttribute : public zor_core_test::RecordingFake<IDrawingAttribute> {
 public:
  explicit ColourAttribute(const ColorRGBA<float>& p_colour) {
    m_material = zor_createObject<IMaterial>();
    IColorRGBAMaterialNode* node = zor_createObject<IColorRGBAMaterialNode>();
    node->getMutableValue().staticValue = p_colour;
    m_material->getMutableNodes(FALSE)->pushBack(node->getGUID(), node, nullptr);
    IBaseColorMaterialStage* stage = m_material->getMutableBaseColorStage(FALSE);
    stage->setInput(ObjectInputGUIDReference(nullptr, node->getGUID(), 0));
    stage->setEnabled(TRUE);
    node->release();
    m_material->relocateMaterialNodes();
    m_deviceMaterial = zor_createObject<IDeviceMaterial>();
    m_deviceMaterial->setMaterial(m_material);
  }
  ~ColourAttribute() override {
    m_deviceMaterial->release();
    m_material->release();
  }
  IDeviceMaterial* getDeviceMaterial(bool_t) const override { return m_deviceMaterial; }
  IDeviceUniformBuffer* getDeviceUniformBuffer(bool_t) const override { return nullptr; }
  float getThickness() const override { return m_thickness; }
  bool_t getThicknessDS() const override { return FALSE; }
  int32_t getLineCap() const override { return 0; }
  int32_t getLineJoin() const override { return 0; }

  float m_thickness = 1;

 private:
  IMaterial* m_material = nullptr;
  IDeviceMaterial* m_deviceMaterial = nullptr;
};

class CairoDevice2DTest : public zor_cairo_test::CairoTest {
 protected:
  void SetUp() override {
    CairoTest::SetUp();
    initialize();
    m_device->setScissor(Rect<int>(0, 0, 100, 60));
    m_drawable = m_device->createOffscreenDrawable(100, 60, PixelFormatEnum::BGRA_32);
    ASSERT_TRUE(m_device->setDrawableForRendering(m_drawable));
    ASSERT_TRUE(m_device->prepareForRendering());
    m_red = new ColourAttribute(ColorRGBA<float>(1, 0, 0, 1));
  }
  void TearDown() override {
    m_red->release();
    m_drawable->release();
    CairoTest::TearDown();
  }

  cairo_surface_t* surface() const { return static_cast<CairoOffscreenDrawable*>(m_drawable)->m_surfaces.m_frontBuffer; }

  // One frame cleared to black that executes p_buffer.
  void frame(IDeviceCommandBuffer2D* p_buffer) {
    ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(0, 0, 0, 1), 1));
    m_device->execCommandBuffer2D(p_buffer);
    m_device->endFrameRendering(TRUE);
  }

  IDeviceDrawable* m_drawable = nullptr;
  ColourAttribute* m_red = nullptr;
};

const uint32_t RED = 0xFFFF0000u;
const uint32_t BLACK = 0xFF000000u;

TEST_F(CairoDevice2DTest, AClippedFullRectangleIsRedExactlyInsideTheClip) {
  IDeviceCommandBuffer2D* buffer = m_device->beginCommandBuffer2D(nullptr, Draw2DEnvironment());
  ASSERT_NE(buffer, nullptr);
  m_device->cmdDraw2DSetClipRect(buffer, Rect<float>(10, 10, 50, 50), Matrix3x3<float>());
  m_device->cmdDraw2DRect(buffer, Rect<float>(), Rect<float>(0, 0, 100, 60), nullptr, nullptr, m_red, nullptr);
  m_device->cmdDraw2DRestoreClipRect(buffer, Rect<float>(10, 10, 50, 50), Matrix3x3<float>());
  m_device->endCommandBuffer2D(buffer);
  frame(buffer);
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 100; ++x) {
      const bool inside = x >= 10 && x < 60 && y >= 10 && y < 60;
      ASSERT_EQ(pixelAt(surface(), x, y), inside ? RED : BLACK) << x << "," << y;
    }
  }
  buffer->release();
}

// A restore with nothing saved would leave cairo in its error state for every later frame.
TEST_F(CairoDevice2DTest, ARestoreWithoutASaveLeavesTheNextFrameIntact) {
  IDeviceCommandBuffer2D* unbalanced = m_device->beginCommandBuffer2D(nullptr, Draw2DEnvironment());
  m_device->cmdDraw2DRestoreClipRect(unbalanced, Rect<float>(0, 0, 5, 5), Matrix3x3<float>());
  m_device->cmdDraw2DSetClipRect(unbalanced, Rect<float>(0, 0, 5, 5), Matrix3x3<float>());
  frame(unbalanced);
  EXPECT_EQ(cairo_status(m_device->getRenderingContext()), CAIRO_STATUS_SUCCESS);
  IDeviceCommandBuffer2D* next = m_device->beginCommandBuffer2D(nullptr, Draw2DEnvironment());
  m_device->cmdDraw2DRect(next, Rect<float>(), Rect<float>(20, 20, 10, 10), nullptr, nullptr, m_red, nullptr);
  frame(next);
  EXPECT_EQ(pixelAt(surface(), 25, 25), RED);
  EXPECT_EQ(pixelAt(surface(), 2, 2), BLACK);
  next->release();
  unbalanced->release();
}

TEST_F(CairoDevice2DTest, CommandTransformsApplyBeforeTheBuffersAndTheViewportMovesLast) {
  Draw2DEnvironment environment;
  environment.m_transform.setScale(Vector2<float>(2, 2));
  m_device->setViewport(Rect<int>(5, 0, 100, 60));
  IDeviceCommandBuffer2D* buffer = m_device->beginCommandBuffer2D(nullptr, environment);
  Matrix3x3<float> command;
  command.setTranslation(Vector2<float>(10, 10));
  m_device->cmdDraw2DRect(buffer, Rect<float>(), Rect<float>(0, 0, 5, 5), &command, nullptr, m_red, nullptr);
  frame(buffer);
  // (0, 0)-(5, 5) moved by 10, scaled by 2 and moved by the viewport: (25, 20)-(35, 30).
  EXPECT_EQ(pixelAt(surface(), 25, 20), RED);
  EXPECT_EQ(pixelAt(surface(), 34, 29), RED);
  EXPECT_EQ(pixelAt(surface(), 24, 20), BLACK);
  EXPECT_EQ(pixelAt(surface(), 35, 29), BLACK);
  buffer->release();
}

TEST_F(CairoDevice2DTest, RecordingKeepsTheSoftwareDevicesOwnRulesAndChecks) {
  IDeviceCommandBuffer2D* buffer = m_device->beginCommandBuffer2D(nullptr, Draw2DEnvironment());
  m_device->cmdDraw2DSetClipRect(buffer, Rect<float>(0, 0, 0.5f, 10), Matrix3x3<float>());
  m_device->cmdDraw2DRect(buffer, Rect<float>(), Rect<float>(0, 0, 10, 10), nullptr, nullptr, nullptr, nullptr);
  m_device->cmdDraw2DRect(buffer, Rect<float>(), Rect<float>(0, 0, 0.9f, 10), nullptr, nullptr, m_red, nullptr);
  m_device->cmdDraw2DLine(buffer, Rect<float>(), Vector2<float>(0, 0), Vector2<float>(1, 1), 0, FALSE, nullptr,
                          nullptr, nullptr);
  // A framed rectangle becomes its pieces: fill and the eight border pieces.
  m_device->cmdDraw2DFramedRect(buffer, Rect<float>(0, 0, 60, 90), FALSE, Rect<float>(0, 0, 30, 30),
                                Rect<float>(0, 0, 30, 30), Rect<float>(0, 0, 30, 30), Rect<float>(10, 10, 10, 10),
                                Rect<float>(10, 10, 10, 10), Matrix3x3<float>(), m_red, m_red);
  EXPECT_EQ(buffer->getDrawCommands().getSize(), 11u);
  EXPECT_EQ(buffer->getDrawCommands().frontConst()->getClassGUID(), ZOR_CAIRO_DRAW_2D_COMMAND_CLASS_GUID);
  EXPECT_EQ(buffer->getDrawCommands().frontConst()->getCommandKind(), 4u);

  ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(0, 0, 0, 1), 1));
  char address[64];
  snprintf(address, sizeof(address), "%p", static_cast<void*>(buffer));
  std::string out = captureStdout([&] {
    m_device->cmdDraw2DRect(buffer, Rect<float>(), Rect<float>(0, 0, 10, 10), nullptr, nullptr, m_red, nullptr);
    EXPECT_EQ(m_device->beginCommandBuffer2D(nullptr, Draw2DEnvironment()), nullptr);
  });
  m_device->endFrameRendering(FALSE);
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2) << out;
  EXPECT_TRUE(contains(out, "This operation cannot be performed during the rendering but only during the draw 2D "
                            "rendering layer\n"))
      << out;
  IDeviceCommandBuffer2D* empty = m_device->beginCommandBuffer2D(nullptr, Draw2DEnvironment());
  ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(0, 0, 0, 1), 1));
  out = captureStdout([&] { m_device->execCommandBuffer2D(empty); });
  m_device->endFrameRendering(FALSE);
  EXPECT_TRUE(contains(out, "INFO  lib_cairo")) << out;
  EXPECT_TRUE(contains(out, "The argument commandBuffer is empty. Nothing to do\n")) << out;
  IDeviceCommandBuffer2D* foreign = zor_createObject<IDeviceCommandBuffer2D>();
  out = captureStdout([&] { EXPECT_EQ(m_device->beginCommandBuffer2D(foreign, Draw2DEnvironment()), nullptr); });
  EXPECT_TRUE(contains(out, "is not a Cairo command buffer 2D\n")) << out;
  foreign->release();
  // A buffer given back keeps its commands and appends.
  EXPECT_EQ(m_device->beginCommandBuffer2D(buffer, Draw2DEnvironment()), buffer);
  EXPECT_EQ(buffer->getDrawCommands().getSize(), 11u);
  empty->release();
  buffer->release();
}

// A line is the curve with the two bend points as controls when its shape flag is set, the elbow
// through them when it is clear: the device's pixels equal those of the same stroke drawn by cairo
// directly.
TEST_F(CairoDevice2DTest, ALineBendsThroughItsControlPointsOrItsElbow) {
  m_red->m_thickness = 3;
  for (bool_t shape : {TRUE, FALSE}) {
    SCOPED_TRACE(static_cast<int>(shape));
    IDeviceCommandBuffer2D* buffer = m_device->beginCommandBuffer2D(nullptr, Draw2DEnvironment());
    m_device->cmdDraw2DLine(buffer, Rect<float>(), Vector2<float>(0, 0), Vector2<float>(100, 40), 50, shape, nullptr,
                            nullptr, m_red);
    frame(buffer);
    buffer->release();

    cairo_surface_t* reference = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 100, 60);
    cairo_t* cr = cairo_create(reference);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_paint(cr);
    cairo_set_source_rgba(cr, 1, 0, 0, 1);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, 0, 0);
    if (shape) {
      cairo_curve_to(cr, 25, 0, 75, 40, 100, 40);
    } else {
      cairo_line_to(cr, 25, 0);
      cairo_line_to(cr, 75, 40);
      cairo_line_to(cr, 100, 40);
    }
    cairo_stroke(cr);
    cairo_destroy(cr);
    int differing = 0;
    for (int y = 0; y < 60; ++y) {
      for (int x = 0; x < 100; ++x) {
        differing += pixelAt(surface(), x, y) != pixelAt(reference, x, y) ? 1 : 0;
      }
    }
    EXPECT_EQ(differing, 0);
    // The two forms differ where the curve leaves the elbow.
    EXPECT_EQ(pixelAt(surface(), 50, 20), RED);
    cairo_surface_destroy(reference);
  }
}

}  // namespace zor_cairo_device_2d_test
