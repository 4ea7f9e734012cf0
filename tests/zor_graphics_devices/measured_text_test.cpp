// The shared text scene, the measured DejaVu text, drawn by the two GPU devices: each lights only
// what lies inside the measured extents, and their frames agree within the tolerance.
#include <gtest/gtest.h>

#include <cstring>

#include "zor_common/containers/hash_map.h"
#include "zor_common/graphics/device/device_draw_commands.h"
#include "zor_common/graphics/device/i_device_command_buffer_2d.h"
#include "zor_common/graphics/device/i_device_font_face.h"
#include "zor_common/records/font_description.h"
#include "zor_common/records/text_page.h"
#include "zor_graphics/backend/dejavu_font_functions.h"
#include "zor_graphics/backend/draw_text_test_scenes.h"
#include "zor_graphics_devices/devices_fixture.h"

namespace zor_graphics_devices_test {

using namespace zor_draw_text_test;

// Measures one text and draws it in red on the OpenGL and the Vulkan device, then checks both
// frames against the measured extents and against each other. draw() goes from font face to used
// glyphs, extents, recorded command buffer and finally show(), which runs the buffer inside a
// frame. Both devices share the font functions set in SetUp, the font description and the text
// page, so a difference in the frames comes from the devices' own drawing.
class MeasuredText : public DevicesTest {
 public:
  void SetUp() override {
    DevicesTest::SetUp();
    // A fatal assertion in the base's SetUp only returns from that function, so without this check
    // the lines below could use a null device.
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    zor_graphics_test::useDejaVuFonts();
    m_openGL->setFontFunctions(zor_graphics_test::freeTypeFontFunctions());
    m_vulkan->setFontFunctions(zor_graphics_test::freeTypeFontFunctions());
  }

  static HashMap<uint32_t, uint32_t> used(const char* p_text) {
    HashMap<uint32_t, uint32_t> result;
    for (const char* c = p_text; *c != '\0'; ++c) {
      // The text is taken byte by byte as character codes. Going through unsigned char keeps a
      // byte such as 0xE9 at 233 where char is signed, instead of extending it to 0xFFFFFFE9.
      result.pushBack(static_cast<uint32_t>(static_cast<unsigned char>(*c)), 1, nullptr);
    }
    return result;
  }
  // The text in red at the shared pen on p_device, with the extents its face measures.
  Frame draw(IGraphicsDevice* p_device, TextExtents& p_extents) {
    const char* text = kMeasuredText;
    IDeviceFontFace* face = hold(p_device->createDeviceFontFace(m_description));
    EXPECT_NE(face, nullptr);
    HashMap<uint32_t, uint32_t> glyphs = used(text);
    EXPECT_TRUE(p_device->updateDeviceFontFaceUsedGlyphs(face, glyphs));
    // The returned pointer is where measuring stopped, so it equals the text's end only when the
    // whole text was measured.
    EXPECT_EQ(p_device->calculateTextExtentsBitmapRendering(face, text, strlen(text), nullptr, 0, p_extents),
              text + strlen(text));
    IDeviceCommandBuffer2D* buffer = hold(p_device->beginCommandBuffer2D(nullptr, Draw2DEnvironment()));
    DeviceDraw2DTextCommand* command =
        p_device->cmdDraw2DText(buffer, text, strlen(text), TextIndentationEnum::LEFT, &m_description, &m_page,
                                nullptr, nullptr, nullptr, colour(p_device, 1, 0, 0), nullptr, nullptr, nullptr);
    EXPECT_NE(command, nullptr);
    command->release();
    // Takes the same glyph set that was registered with the face above, and comes before the
    // rendering command that draws those glyphs.
    p_device->cmdDraw2DTextPrepareResources(buffer, command, face, glyphs);
    p_device->cmdDraw2DTextBitmapRendering(buffer, command, kMeasuredPen, Rect<float>(0, 0, kWidth, kHeight), text,
                                           strlen(text), nullptr, nullptr, FALSE, FALSE, nullptr, nullptr, FALSE,
                                           nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0);
    p_device->endCommandBuffer2D(buffer);
    return show(p_device, [&] { p_device->execCommandBuffer2D(buffer); });
  }

  FontDescription m_description = FontDescription(String("DejaVu Sans"), 12, FALSE, FALSE, FALSE, FALSE);
  TextPage m_page;
};

TEST_F(MeasuredText, TheTextOfOpenGLAgreesWithVulkans) {
  TextExtents openGLExtents;
  TextExtents vulkanExtents;
  const Frame openGL = draw(m_openGL, openGLExtents);
  const Frame vulkan = draw(m_vulkan, vulkanExtents);
  // Both faces measure the same glyphs.
  EXPECT_EQ(openGLExtents.m_width, vulkanExtents.m_width);
  EXPECT_EQ(openGLExtents.m_height, vulkanExtents.m_height);
  EXPECT_EQ(openGLExtents.m_yBearing, vulkanExtents.m_yBearing);
  // Two empty measurements would also be equal, so this makes sure there is a text to check.
  ASSERT_GT(openGLExtents.m_width, 20);
  for (const Frame* frame : {&openGL, &vulkan}) {
    // The OpenGL extents serve for both frames, since the checks above expect Vulkan's to be
    // equal.
    expectRedTextInsideItsExtents(openGLExtents, [&](int p_x, int p_y) {
      // Static, because the lambda returns a pointer to it that is read after the call.
      static uint8_t black[3] = {0, 0, 0};
      // The helper may ask for points past the right or bottom border, where at() would read
      // outside the frame; they count as black.
      return p_x < frame->m_width && p_y < frame->m_height ? frame->at(p_x, p_y) : black;
    });
  }
  expectAgree(openGL, "OpenGL", vulkan, "Vulkan");
}

}  // namespace zor_graphics_devices_test
