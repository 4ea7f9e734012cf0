// The software device itself: identity, initialisation, drawables, the frame cycle and the
// operations it does not support.
#include "lib_modules/zor_lib_cairo/cairo_graphics_device.h"

#include <gtest/gtest.h>

#include <string>

#include "lib_modules/zor_lib_cairo/cairo_drawables.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/sorted_map.h"
#include "zor_common/graphics/values/vertex_attribute_info.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_lib_cairo/cairo_test_support.h"

namespace zor_cairo_graphics_device_test {

using namespace zor;
using zor_cairo_test::pixelAt;
using zor_core_test::captureStdout;
using zor_core_test::contains;

// These tests drive the software graphics device through its interface and check return values
// together with the exact log text. The fixture hands over a device that is not yet initialised,
// so a test that draws initialises it first. Drawing then needs a fixed order: set a drawable,
// prepare, begin a frame, draw, end the frame. Calls under test run inside captureStdout, whose
// lambdas write their results into locals by reference, and pixels are read straight from the
// drawable's front buffer.
class CairoGraphicsDeviceTest : public zor_cairo_test::CairoTest {};

TEST_F(CairoGraphicsDeviceTest, TheModuleRegistersTheDeviceWithItsIdentity) {
  // Creation by name depends on the module having registered the class; a null result stops the
  // test before the GUID is read.
  IObject* object = zor_createObjectFromName(String("CairoGraphicsDevice"));
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->getClassGUID(), ZOR_CAIRO_GRAPHICS_DEVICE_CLASS_GUID);
  object->release();
  EXPECT_EQ(m_device->getLongName(), String("ZOR Cairo Renderer"));
  EXPECT_EQ(m_device->getName(), String("cairo"));
  EXPECT_EQ(m_device->getGraphicsDeviceType(), GraphicsDeviceTypeEnum::CAIRO);
  // The device fills the map with ten numbered entries, so a capability added to it changes the
  // count expected here.
  HashMap<uint32_t, uint32_t> capabilities;
  m_device->getCapabilities(capabilities);
  EXPECT_EQ(capabilities.getSize(), 10u);
  EXPECT_EQ(capabilities.find(9)->m_second, 0u);
  EXPECT_EQ(capabilities.find(8)->m_second, 1u);
}

TEST_F(CairoGraphicsDeviceTest, InitialisationLogsEachSettingItIgnoresAndHappensOnce) {
  // Three of these settings ask for something the device lacks. The stencil bits are zero and ask
  // for nothing, so three log lines are due and not four.
  GraphicsDeviceSettings settings;
  settings.m_colorFormat = PixelFormatEnum::RGBA_32;
  settings.m_depthBits = 24;
  settings.m_stencilBits = 0;
  settings.m_stereo = TRUE;
  std::string out = captureStdout([&] { EXPECT_TRUE(m_device->initialize(nullptr, settings)); });
  EXPECT_TRUE(contains(out, "Color format:0x1F4 is not supported on Cairo devices. Fallback to BGRX_32\n")) << out;
  EXPECT_TRUE(contains(out, "Depth buffer with bits:24 is not supported on Cairo devices. Do not use depth buffer\n"));
  EXPECT_TRUE(contains(out, "Stereo is not supported on Cairo devices. Do not use stereo mode\n"));
  // Counting newlines catches a surplus warning, which the text checks above would let through.
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 3) << out;
  out = captureStdout([&] { EXPECT_FALSE(m_device->initialize(nullptr, settings)); });
  EXPECT_TRUE(contains(out, "WARN  lib_cairo")) << out;
  EXPECT_TRUE(contains(out, "This graphics device has been already initialized\n")) << out;
}

TEST_F(CairoGraphicsDeviceTest, OffscreenDrawablesMapThreeFormatsAndRefuseTheRest) {
  struct Row {
    PixelFormatEnum m_format;
    int32_t m_width;
    cairo_format_t m_cairo;  // INVALID: refused
    const char* m_text;
  };
  // The widths 0, -4 and 32768 are refused for their size although BGRA_32 itself is accepted;
  // cairo image surfaces end at 32767 pixels a side.
  const Row rows[] = {
      {PixelFormatEnum::BGRA_32, 64, CAIRO_FORMAT_ARGB32, nullptr},
      {PixelFormatEnum::BGRX_32, 64, CAIRO_FORMAT_RGB24, nullptr},
      {PixelFormatEnum::RGB_565_16_LE, 64, CAIRO_FORMAT_RGB16_565, nullptr},
      {PixelFormatEnum::RGBA_32, 64, CAIRO_FORMAT_INVALID,
       "colorFormat:0x1F4 is not supported, unable to create new cairo image surface"},
      {PixelFormatEnum::BGRA_32, 0, CAIRO_FORMAT_INVALID, "out of range"},
      {PixelFormatEnum::BGRA_32, 32768, CAIRO_FORMAT_INVALID, "out of range"},
      {PixelFormatEnum::BGRA_32, -4, CAIRO_FORMAT_INVALID, "out of range"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.m_format));
    IDeviceDrawable* drawable = nullptr;
    const std::string out =
        captureStdout([&] { drawable = m_device->createOffscreenDrawable(row.m_width, 48, row.m_format); });
    // CAIRO_FORMAT_INVALID marks a refused row, and only such rows carry a text to look for.
    if (row.m_cairo == CAIRO_FORMAT_INVALID) {
      EXPECT_EQ(drawable, nullptr);
      EXPECT_TRUE(contains(out, row.m_text)) << out;
      continue;
    }
    ASSERT_NE(drawable, nullptr);
    EXPECT_EQ(drawable->getClassGUID(), ZOR_CAIRO_OFFSCREEN_DRAWABLE_CLASS_GUID);
    // The cast reaches the surfaces behind the interface and fits the class GUID compared just
    // before.
    cairo_surface_t* front = static_cast<CairoOffscreenDrawable*>(drawable)->m_surfaces.m_frontBuffer;
    EXPECT_EQ(cairo_image_surface_get_format(front), row.m_cairo);
    EXPECT_EQ(cairo_image_surface_get_width(front), 64);
    drawable->release();
  }
}

TEST_F(CairoGraphicsDeviceTest, AFrameClearsTheDrawableAndOnlyInsideFramesCanItDraw) {
  initialize();
  IDeviceDrawable* drawable = m_device->createOffscreenDrawable(8, 8, PixelFormatEnum::BGRA_32);
  ASSERT_NE(drawable, nullptr);
  // Creating a drawable does not make it current, so preparing still fails until
  // setDrawableForRendering is called.
  std::string out = captureStdout([&] { EXPECT_FALSE(m_device->prepareForRendering()); });
  EXPECT_TRUE(contains(out, "Unable to prepare for rendering with NULL drawable\n")) << out;
  ASSERT_TRUE(m_device->setDrawableForRendering(drawable));
  ASSERT_TRUE(m_device->prepareForRendering());
  // Preparing does not open a frame: clearing and ending are both turned down with a log line.
  out = captureStdout([&] {
    m_device->clearColor(ColorRGBA<float>(1, 0, 0, 1));
    m_device->endFrameRendering(TRUE);
  });
  EXPECT_TRUE(contains(out, "Unable to draw if the rendering is not started before\n")) << out;
  EXPECT_TRUE(contains(out, "The rendering didn't started at all, unable to end\n")) << out;
  ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(0, 0, 1, 1), 1));
  // The refused second begin leaves the first frame open, which is why clearColor further down
  // still takes effect.
  out = captureStdout([&] {
    EXPECT_FALSE(m_device->beginFrameRendering(ColorRGBA<float>(0, 0, 1, 1), 1));
    m_device->clearDepth(1);
  });
  EXPECT_TRUE(contains(out, "This function cannot be called if the rendering already started\n")) << out;
  EXPECT_TRUE(contains(out, "Depth buffers are not supported on Cairo device. No action is taken\n")) << out;
  cairo_surface_t* front = static_cast<CairoOffscreenDrawable*>(drawable)->m_surfaces.m_frontBuffer;
  // The frame is still open here, so the clear made by beginFrameRendering must already be in the
  // front buffer. Opaque blue reads as 0xFF0000FF in AARRGGBB order.
  EXPECT_EQ(pixelAt(front, 3, 3), 0xFF0000FFu);
  m_device->clearColor(ColorRGBA<float>(0, 1, 0, 1));
  m_device->endFrameRendering(TRUE);
  EXPECT_EQ(pixelAt(front, 7, 7), 0xFF00FF00u);
  // This begin succeeds only if the previous frame was closed, and the next one proves that ending
  // with FALSE closes a frame too.
  EXPECT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(0, 0, 0, 1), 1));
  m_device->endFrameRendering(FALSE);
  EXPECT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(0, 0, 0, 1), 1));
  m_device->endFrameRendering(TRUE);
  drawable->release();
}

TEST_F(CairoGraphicsDeviceTest, BuffersItHasNotAreRefusedWithTheirLines) {
  const std::string out = captureStdout([&] {
    EXPECT_EQ(m_device->createDeviceVertexBuffer(SortedMap<uint32_t, VertexAttributeInfo>(), 4, nullptr), nullptr);
    EXPECT_FALSE(m_device->deleteDeviceIndexBuffer(nullptr));
    EXPECT_FALSE(m_device->deleteDeviceStorageBuffer(nullptr));
    // This call returns null without logging, so four calls leave three lines.
    EXPECT_EQ(m_device->createDeviceImageTexture2DFromSharedTexture(nullptr), nullptr);
  });
  EXPECT_TRUE(contains(out, "Vertex buffer not supported by Cairo device. Vertex buffer cannot be created\n"));
  EXPECT_TRUE(contains(out, "Index buffer not supported by Cairo device. Index buffer cannot be deleted\n"));
  EXPECT_TRUE(contains(out, "Storage buffer not supported by Cairo device. Storage buffer cannot be delete\n"));
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 3) << out;
}

}  // namespace zor_cairo_graphics_device_test
