// The software device's 2D command buffers: begin, end and recording checks, and executions read
// back from the offscreen drawable's pixels and from the paths cairo was given.
#include <cairo.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib_modules/zor_lib_cairo/cairo_command_buffer_2d.h"
#include "lib_modules/zor_lib_cairo/cairo_drawables.h"
#include "lib_modules/zor_lib_cairo/cairo_material.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/containers/list.h"
#include "zor_common/graphics/device/i_device_image_texture_2d.h"
#include "zor_common/graphics/device/i_device_material.h"
#include "zor_common/graphics/materials/i_base_color_material_stage.h"
#include "zor_common/graphics/materials/i_color_rgba_material_node.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/graphics/materials/i_image_texture_2d_material_node.h"
#include "zor_common/graphics/materials/i_linear_pattern_texture_2d_material_node.h"
#include "zor_common/picture/frame_codec_enums.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/records/object_input_guid_reference.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/recording_fakes.h"
#include "zor_graphics/attributes/drawing_attribute.h"
#include "zor_lib_cairo/cairo_material_attribute.h"
#include "zor_lib_cairo/cairo_test_support.h"

namespace zor_cairo_device_2d_test {

using namespace zor;
using zor_cairo_test::MaterialAttribute;
using zor_cairo_test::pixelAt;
using zor_core_test::captureStdout;
using zor_core_test::contains;

class CairoDevice2DTest : public zor_cairo_test::CairoTest {
 protected:
  void SetUp() override {
    CairoTest::SetUp();
    initialize();
    m_device->setScissor(Rect<int>(0, 0, 100, 60));
    m_drawable = m_device->createOffscreenDrawable(100, 60, PixelFormatEnum::BGRA_32);
    ASSERT_TRUE(m_device->setDrawableForRendering(m_drawable));
    ASSERT_TRUE(m_device->prepareForRendering());
    m_red = MaterialAttribute::colour(ColorRGBA<float>(1, 0, 0, 1));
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
  MaterialAttribute* m_red = nullptr;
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
  // A buffer given back is recorded anew.
  EXPECT_EQ(m_device->beginCommandBuffer2D(buffer, Draw2DEnvironment()), buffer);
  EXPECT_EQ(buffer->getDrawCommands().getSize(), 0u);
  empty->release();
  buffer->release();
}

// A framed rectangle whose over rectangle does not reach past its inner one (a page's look left
// half set) records only the pieces that have a size: none of negative width or height, which
// cairo would paint mirrored over the element.
TEST_F(CairoDevice2DTest, AFramedRectangleRecordsNoPieceOfNegativeOrNoSize) {
  IDeviceCommandBuffer2D* buffer = m_device->beginCommandBuffer2D(nullptr, Draw2DEnvironment());
  // Crop and outer (0, 0, 140, 90), over and filled rectangles left empty, inner (4, 4, 132, 82):
  // the fill, the right column and the bottom row have no size; the top left, top and left pieces do.
  m_device->cmdDraw2DFramedRect(buffer, Rect<float>(0, 0, 140, 90), FALSE, Rect<float>(0, 0, 140, 90),
                                Rect<float>(0, 0, 0, 0), Rect<float>(0, 0, 140, 90), Rect<float>(4, 4, 132, 82),
                                Rect<float>(0, 0, 0, 0), Matrix3x3<float>(), m_red, m_red);
  EXPECT_EQ(buffer->getDrawCommands().getSize(), 3u);
  frame(buffer);
  // The frame's inside stays unpainted, where the mirrored right column would have covered it.
  EXPECT_EQ(pixelAt(surface(), 70, 45), BLACK);
  EXPECT_EQ(pixelAt(surface(), 2, 45), RED);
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

// A stroke whose thickness follows the display scaling is as wide as the thickness times the
// attribute's scaling, whatever the device's; without the flag, the thickness alone.
TEST_F(CairoDevice2DTest, AStrokeIsAsWideAsItsAttributesScalingMakesIt) {
  m_device->setDisplayScaling(3.0);
  IDrawingAttribute* stroke = zor_createObject<IDrawingAttribute>();
  ASSERT_NE(stroke, nullptr);
  stroke->setDeviceMaterial(m_red->getDeviceMaterial(FALSE));
  stroke->setThickness(2);
  zor_setDrawingAttributeDisplayScaling(stroke, 2.0);
  const struct {
    const char* m_name;
    bool_t m_followsScaling;
    int m_top, m_rows;  // the red rows of column 50
  } cases[] = {
      {"thickness alone", FALSE, 29, 2},
      {"thickness times the attribute's scaling", TRUE, 28, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    stroke->setThicknessDS(c.m_followsScaling);
    IDeviceCommandBuffer2D* buffer = m_device->beginCommandBuffer2D(nullptr, Draw2DEnvironment());
    m_device->cmdDraw2DLine(buffer, Rect<float>(), Vector2<float>(10, 30), Vector2<float>(90, 30), 50, FALSE, nullptr,
                            nullptr, stroke);
    // The same width outlines a rectangle.
    m_device->cmdDraw2DRect(buffer, Rect<float>(), Rect<float>(70, 10, 20, 10), nullptr, nullptr, nullptr, stroke);
    frame(buffer);
    for (int y = 20; y < 40; ++y) {
      const bool inside = y >= c.m_top && y < c.m_top + c.m_rows;
      EXPECT_EQ(pixelAt(surface(), 50, y), inside ? RED : BLACK) << y;
    }
    for (int x = 60; x < 75; ++x) {
      const bool inside = x >= 70 - c.m_rows / 2 && x < 70 + c.m_rows / 2;
      EXPECT_EQ(pixelAt(surface(), x, 15), inside ? RED : BLACK) << x;
    }
    buffer->release();
  }
  stroke->release();
}

// A textured rectangle shows at its point q the texture pixel q + the reference corner, the
// texture scaled first by the attribute's display scaling (not the device's) on the axes its
// mapping asks for: a corner at a cell of the texture shows that cell where the command's
// transform puts the origin. The texture is an atlas of two 2 x 3 halves: a sub-image the
// attribute's slot names shows that half, -2 or a number past the atlas the whole texture.
TEST_F(CairoDevice2DTest, ATexturedRectangleShowsThePixelAtItsReferenceCornerPlusThePoint) {
  IImageTexture2D* resource = zor_createObject<IImageTexture2D>();
  resource->initImageData(4, 3, PixelFormatEnum::BGRA_32, PixelFormatEnum::NONE, 0);
  resource->buildTextureAtlasRects(2, 1);
  IImage* image = resource->getImage();
  const auto texel = [](uint32_t p_x, uint32_t p_y) { return 0xFF000000u | (p_x * 60 + 20) << 16 | (p_y * 100 + 20); };
  for (uint32_t y = 0; y < 3; ++y) {
    for (uint32_t x = 0; x < 4; ++x) {
      reinterpret_cast<uint32_t*>(image->getData() + y * image->getPitch())[x] = texel(x, y);
    }
  }
  IDeviceImageTexture2D* texture = m_device->createDeviceImageTexture2D(resource);
  ASSERT_NE(texture, nullptr);
  ASSERT_NE(texture->getTextureAtlas(), nullptr);
  ASSERT_EQ(texture->getTextureAtlas()->getSize(), 2u);
  IHashMapOfObjects<IObject*>* resources = zor_createObject<IHashMapOfObjects<IObject*>>();
  ASSERT_TRUE(resources->pushBack(resource, texture, nullptr));
  IImageTexture2DMaterialNode* node = zor_createObject<IImageTexture2DMaterialNode>();
  node->getMutableTexture().staticValue.refObject(resource, resource->getGUID());
  node->getMutableFiltering().staticValue = 0;
  node->getMutableSubImageID().attributeSlot = 0;
  MaterialAttribute* pictured = new MaterialAttribute(m_device, node, resources);
  node->release();
  ASSERT_NE(pictured->getDeviceMaterial(FALSE), nullptr);
  ASSERT_NE(static_cast<CairoMaterial*>(pictured->getDeviceMaterial(FALSE))->getStaticTexture(), nullptr);
  m_device->setDisplayScaling(3.0);
  // The drawing attribute the engines hand the devices, which carries the display scaling.
  IDrawingAttribute* scaled = zor_createObject<IDrawingAttribute>();
  ASSERT_NE(scaled, nullptr);
  scaled->setDeviceMaterial(pictured->getDeviceMaterial(FALSE));
  zor_setDrawingAttributeDisplayScaling(scaled, 2.0);

  const struct {
    const char* m_name;
    Rect<float> m_reference;
    uint32_t m_width, m_height;  // the drawn rectangle, at the command's origin
    bool_t m_scaledMapping;   // the scaled attribute, its mapping following the display scaling
    bool_t m_byScaled;        // the scaled attribute at all
    uint32_t m_subImage;      // its sub-image slot
    uint32_t m_firstX, m_firstY, m_step;  // the pixel at (x, y) of the rectangle is texel(first + (x, y) / step)
  } cases[] = {
      {"the whole texture", Rect<float>(0, 0, 4, 3), 4, 3, FALSE, FALSE, 0, 0, 0, 1},
      {"a cell at (2, 1)", Rect<float>(2, 1, 2, 2), 2, 2, FALSE, FALSE, 0, 2, 1, 1},
      {"display scaling 2", Rect<float>(), 8, 6, TRUE, TRUE, SamplerControlLevel::NO_SLOT, 0, 0, 2},
      {"display scaling the mapping ignores", Rect<float>(), 4, 3, FALSE, TRUE, SamplerControlLevel::NO_SLOT, 0, 0, 1},
      {"the atlas's second half", Rect<float>(), 2, 3, FALSE, TRUE, 1, 2, 0, 1},
      {"the second half's column 1", Rect<float>(1, 0, 1, 3), 1, 3, FALSE, TRUE, 1, 3, 0, 1},
      {"the atlas's first half, scaled", Rect<float>(), 4, 6, TRUE, TRUE, 0, 0, 0, 2},
      {"a sub-image past the atlas", Rect<float>(), 4, 3, FALSE, TRUE, 2, 0, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    UVMapping2D mapping;
    mapping.hDisplayScaling = c.m_scaledMapping;
    mapping.vDisplayScaling = c.m_scaledMapping;
    scaled->setUVMapping(mapping);
    ASSERT_TRUE(scaled->setSubImageIDSlot(0, c.m_subImage));
    IDeviceCommandBuffer2D* buffer = m_device->beginCommandBuffer2D(nullptr, Draw2DEnvironment());
    Matrix3x3<float> at;
    at.setTranslation(Vector2<float>(10, 20));
    m_device->cmdDraw2DRect(buffer, c.m_reference, Rect<float>(0, 0, static_cast<float>(c.m_width), static_cast<float>(c.m_height)), &at, nullptr,
                            c.m_byScaled ? scaled : static_cast<IDrawingAttribute*>(pictured), nullptr);
    frame(buffer);
    for (uint32_t y = 0; y < c.m_height; ++y) {
      for (uint32_t x = 0; x < c.m_width; ++x) {
        EXPECT_EQ(pixelAt(surface(), 10 + x, 20 + y), texel(c.m_firstX + x / c.m_step, c.m_firstY + y / c.m_step))
            << x << "," << y;
      }
    }
    EXPECT_EQ(pixelAt(surface(), 10 + static_cast<int>(c.m_width), 20), BLACK);
    buffer->release();
  }
  scaled->release();
  pictured->release();
  resources->release();
  texture->release();
  resource->release();
}

// A texture filed as an atlas of two 2 × 2 cells shows the cell its node's sub-image control names,
// from the drawing's slot or its own value; a control that names no cell, or one beyond the atlas,
// shows the whole texture.
TEST_F(CairoDevice2DTest, AnAtlasTextureShowsTheCellTheSubImageControlNames) {
  IImageTexture2D* resource = zor_createObject<IImageTexture2D>();
  resource->initImageData(4, 2, PixelFormatEnum::BGRA_32, PixelFormatEnum::NONE, 0);
  IImage* image = resource->getImage();
  const auto texel = [](uint32_t p_x, uint32_t p_y) { return 0xFF000000u | (p_x * 60 + 20) << 16 | (p_y * 100 + 20); };
  for (uint32_t y = 0; y < 2; ++y) {
    for (uint32_t x = 0; x < 4; ++x) {
      reinterpret_cast<uint32_t*>(image->getData() + y * image->getPitch())[x] = texel(x, y);
    }
  }
  resource->buildTextureAtlasRects(2, 1);
  IDeviceImageTexture2D* texture = m_device->createDeviceImageTexture2D(resource);
  ASSERT_NE(texture, nullptr);
  ASSERT_NE(texture->getTextureAtlas(), nullptr);
  IHashMapOfObjects<IObject*>* resources = zor_createObject<IHashMapOfObjects<IObject*>>();
  ASSERT_TRUE(resources->pushBack(resource, texture, nullptr));
  IImageTexture2DMaterialNode* node = zor_createObject<IImageTexture2DMaterialNode>();
  node->getMutableTexture().staticValue.refObject(resource, resource->getGUID());
  node->getMutableFiltering().staticValue = 0;
  MaterialAttribute* pictured = new MaterialAttribute(m_device, node, resources);
  IDrawingAttribute* drawing = zor_createObject<IDrawingAttribute>();
  ASSERT_NE(drawing, nullptr);
  drawing->setDeviceMaterial(pictured->getDeviceMaterial(FALSE));
  const uint32_t none = SamplerControlLevel::NO_SLOT;
  const struct {
    const char* m_name;
    SamplerControl<uint32_t> m_control;
    uint32_t m_slotValue;  // of the drawing's slot 0
    uint32_t m_firstX;     // the texel drawn at the origin
    uint32_t m_width;      // of the picture drawn
  } cases[] = {
      {"the drawing's slot names cell 1", SamplerControl<uint32_t>(0, 0), 1, 2, 2},
      {"the drawing's slot names cell 0", SamplerControl<uint32_t>(1, 0), 0, 0, 2},
      {"the node's own value names cell 1", SamplerControl<uint32_t>(1, none), 0, 2, 2},
      {"no cell named", SamplerControl<uint32_t>(none, none), 1, 0, 4},
      {"a cell beyond the atlas", SamplerControl<uint32_t>(0, 0), 2, 0, 4},
      {"a slot the drawing lacks", SamplerControl<uint32_t>(0, 1), 1, 0, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    node->setSubImageID(c.m_control);
    ASSERT_TRUE(drawing->setSubImageIDSlot(0, c.m_slotValue));
    IDeviceCommandBuffer2D* buffer = m_device->beginCommandBuffer2D(nullptr, Draw2DEnvironment());
    Matrix3x3<float> at;
    at.setTranslation(Vector2<float>(10, 20));
    m_device->cmdDraw2DRect(buffer, Rect<float>(0, 0, 4, 2), Rect<float>(0, 0, 4, 2), &at, nullptr, drawing, nullptr);
    frame(buffer);
    for (uint32_t y = 0; y < 2; ++y) {
      for (uint32_t x = 0; x < 4; ++x) {
        EXPECT_EQ(pixelAt(surface(), 10 + x, 20 + y), x < c.m_width ? texel(c.m_firstX + x, y) : BLACK)
            << x << "," << y;
      }
    }
    buffer->release();
  }
  node->release();
  drawing->release();
  pictured->release();
  resources->release();
  texture->release();
  resource->release();
}

// A gradient of one stop runs from opaque white at its start to opaque black at its end, and
// NONE pads with the end colours.
TEST_F(CairoDevice2DTest, AOneStopLinearGradientGoesWhiteToBlackAndPads) {
  ILinearPatternTexture2DMaterialNode* node = zor_createObject<ILinearPatternTexture2DMaterialNode>();
  node->getMutableStartPoint() = Vector2<float>(20, 0);
  node->getMutableEndPoint() = Vector2<float>(80, 0);
  MaterialAttribute* gradient = new MaterialAttribute(m_device, node, nullptr);
  node->release();
  IDeviceCommandBuffer2D* buffer = m_device->beginCommandBuffer2D(nullptr, Draw2DEnvironment());
  m_device->cmdDraw2DRect(buffer, Rect<float>(), Rect<float>(0, 0, 100, 10), nullptr, nullptr, gradient, nullptr);
  frame(buffer);
  EXPECT_EQ(pixelAt(surface(), 5, 5), 0xFFFFFFFFu);
  EXPECT_EQ(pixelAt(surface(), 95, 5), BLACK);
  for (int x = 20; x < 80; x += 7) {
    const double expected = 255.0 * (1.0 - ((x + 0.5) - 20.0) / 60.0);
    EXPECT_NEAR(static_cast<double>(pixelAt(surface(), x, 5) & 0xFF), expected, 1.0) << x;
  }
  buffer->release();
  gradient->release();
}

TEST_F(CairoDevice2DTest, MaterialsAndUniformBuffersAreCheckedLikeEveryResource) {
  const std::string out = captureStdout([&] {
    EXPECT_EQ(m_device->createDeviceMaterial(nullptr, nullptr), nullptr);
    EXPECT_FALSE(m_device->deleteDeviceMaterial(nullptr));
    EXPECT_FALSE(m_device->deleteDeviceMaterial(m_red->getDeviceMaterial(FALSE)));
    EXPECT_EQ(m_device->createDeviceUniformBuffer(nullptr, nullptr), nullptr);
  });
  EXPECT_TRUE(contains(out, "System resource is NULL. Unable to create device material\n")) << out;
  EXPECT_TRUE(contains(out, "Device material is NULL. Unable to delete\n")) << out;
  // The plain device material names no device as its owner.
  EXPECT_TRUE(contains(out, "Device material has been created by a different graphics device. Unable to delete\n"))
      << out;
  EXPECT_TRUE(contains(out, "Uniform buffer is NULL. Unable to create uniform buffer data\n")) << out;
}

}  // namespace zor_cairo_device_2d_test
