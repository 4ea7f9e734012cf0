// A 2D command buffer given back to its device for the next frame, as a reused rendering layer
// does: on every device it holds only the last recording, and each frame shows that recording
// alone, the same picture a new buffer gives.
#include <gtest/gtest.h>

#include "zor_common/graphics/device/i_device_command_buffer_2d.h"
#include "zor_graphics_devices/devices_fixture.h"

namespace zor_graphics_devices_test {

class ReusedBuffer : public DevicesTest {};

TEST_F(ReusedBuffer, EachFrameOfAReusedBufferShowsOnlyItsLastRecording) {
  constexpr int kFrames = 6;
  // Frame i: one red square at (10 + 20 i, 40). Squares of earlier frames must be gone.
  const auto square = [](int p_frame) { return Rect<float>(10.0f + 20.0f * p_frame, 40, 12, 12); };
  for (IGraphicsDevice* device : devices()) {
    SCOPED_TRACE(device->getClassName().getData());
    Attribute* red = colour(device, 1, 0, 0);
    Attribute* green = colour(device, 0, 1, 0);
    IDeviceCommandBuffer2D* buffer = nullptr;
    for (int i = 0; i < kFrames; ++i) {
      SCOPED_TRACE(i);
      IDeviceCommandBuffer2D* begun = device->beginCommandBuffer2D(buffer, Draw2DEnvironment());
      ASSERT_NE(begun, nullptr);
      if (buffer == nullptr) {
        buffer = hold(begun);
      }
      ASSERT_EQ(begun, buffer);
      const Rect<float> rect = square(i);
      // A clip and its restore with the square between them: three commands a recording.
      device->cmdDraw2DSetClipRect(buffer, Rect<float>(0, 0, kWidth, kHeight), Matrix3x3<float>());
      device->cmdDraw2DRect(buffer, rect, rect, nullptr, nullptr, i % 2 == 0 ? red : green, nullptr);
      device->cmdDraw2DRestoreClipRect(buffer, Rect<float>(0, 0, kWidth, kHeight), Matrix3x3<float>());
      device->endCommandBuffer2D(buffer);
      EXPECT_EQ(buffer->getDrawCommands().getSize(), 3u);

      const Frame frame = show(device, [&] { device->execCommandBuffer2D(buffer); });
      EXPECT_EQ(frame.litPixels(), 12 * 12);
      const int x = static_cast<int>(rect.x);
      EXPECT_TRUE(i % 2 == 0 ? frame.isRGB(x + 6, 46, 255, 0, 0) : frame.isRGB(x + 6, 46, 0, 255, 0));
      for (int earlier = 0; earlier < i; ++earlier) {
        EXPECT_TRUE(frame.isRGB(static_cast<int>(square(earlier).x) + 6, 46, 0, 0, 0)) << "square " << earlier;
      }
    }
  }
}

}  // namespace zor_graphics_devices_test
