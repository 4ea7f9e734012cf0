// Window points onto the server's desktop: clamped to the remote screen's rectangle, scaled to the
// picture, divided by a monitor's own scaling and moved to the monitor's place; nothing at all
// while the rectangle or the picture is empty or the result would not be a number.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "apps/vyxviewer/input/desktop_mapping.h"

namespace vyx_input_test {

using namespace zor;

TEST(DesktopMapping, APointMapsThroughTheRectangleThePictureAndTheMonitor) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A short form of the monitor for the table; the loop copies it into a MonitorDisplay.
  struct Monitor {
    int32_t m_x, m_y;
    bool m_internalScaling;
    double m_scaleFactor;
  };
  const Monitor second = {1920, 0, false, 1.0};
  const Monitor scaled = {-1600, 200, true, 2.0};
  // The factor of 2 must be ignored because the flag is off: 400 / 800 * 1600 stays 800, where the
  // scaled monitor halves it to 400 before adding its place.
  const Monitor unscaledFactor = {0, 0, false, 2.0};
  // Dividing by this factor gives no finite number, so the mapping has to refuse the point.
  const Monitor zeroFactor = {0, 0, true, 0.0};
  // A row holds the rectangle in the window, the picture's size, the monitor, the window point,
  // whether a position is expected and that position. For the centre at half size, x is (580 -
  // 100) / 960 * 1920 = 960, plus the monitor's 1920, and y is (320 - 50) / 540 * 1080 = 540.
  const struct {
    const char* m_name;
    Rect<double> m_desktop;
    uint32_t m_width, m_height;
    const Monitor* m_monitor;
    int32_t m_x, m_y;
    bool m_sent;
    double m_outX, m_outY;
  } cases[] = {
      {"one window pixel a picture pixel", {16, 12, 64, 48}, 64, 48, nullptr, 48, 36, true, 32, 24},
      {"a monitor at (1920, 0) at half size: the centre", {100, 50, 960, 540}, 1920, 1080, &second, 580, 320, true,
       1920 + 960, 540},
      {"the top left corner of that monitor", {100, 50, 960, 540}, 1920, 1080, &second, 100, 50, true, 1920, 0},
      {"left of and above the rectangle: its corner", {100, 50, 960, 540}, 1920, 1080, &second, 3, -40, true, 1920, 0},
      {"right of and below it: the far corner", {100, 50, 960, 540}, 1920, 1080, &second, 5000, 900, true,
       1920 + 1920, 1080},
      {"a monitor scaled inside the server divides", {0, 0, 800, 600}, 1600, 1200,
       &scaled, 400, 300, true, -1600 + 400, 200 + 300},
      {"a scale factor without internal scaling is left alone", {0, 0, 800, 600}, 1600, 1200,
       &unscaledFactor, 400, 300, true, 800, 600},
      {"no monitor shown", {0, 0, 800, 600}, 1600, 1200, nullptr, 800, 600, true, 1600, 1200},
      {"an empty rectangle sends nothing", {100, 50, 0, 0}, 1920, 1080, &second, 100, 50, false, 0, 0},
      {"no width", {100, 50, 0, 540}, 1920, 1080, &second, 100, 50, false, 0, 0},
      {"no height", {100, 50, 960, 0}, 1920, 1080, &second, 100, 50, false, 0, 0},
      {"a negative width", {100, 50, -960, 540}, 1920, 1080, &second, 100, 50, false, 0, 0},
      {"a NaN size", {100, 50, nan, 540}, 1920, 1080, &second, 100, 50, false, 0, 0},
      {"a NaN place", {nan, 50, 960, 540}, 1920, 1080, &second, 100, 50, false, 0, 0},
      {"no picture", {100, 50, 960, 540}, 0, 0, &second, 580, 320, false, 0, 0},
      {"a picture without height", {100, 50, 960, 540}, 1920, 0, &second, 580, 320, false, 0, 0},
      {"a scale factor of 0 from the server", {0, 0, 800, 600}, 1600, 1200, &zeroFactor, 400, 300,
       false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    MonitorDisplay monitor;
    // Stays null for rows without a monitor, where the picture's coordinates are the result with
    // no division or offset.
    const MonitorDisplay* shown = nullptr;
    if (c.m_monitor != nullptr) {
      // The size is the same for every monitor, even beside a 1600 x 1200 picture; the expected
      // values follow from the picture's size and the monitor's place alone.
      monitor.m_rect = Rect<int32_t>(c.m_monitor->m_x, c.m_monitor->m_y, 1920, 1080);
      monitor.m_internalScaling = c.m_monitor->m_internalScaling ? TRUE : FALSE;
      monitor.m_scaleFactor = c.m_monitor->m_scaleFactor;
      shown = &monitor;
    }
    // No row expects -7, so finding it afterwards proves that a refused mapping left the output
    // untouched.
    Vector2<double> position(-7, -7);
    EXPECT_EQ(vyx::mapPointerToDesktop(c.m_desktop, c.m_width, c.m_height, shown, c.m_x, c.m_y, position) != 0, c.m_sent);
    if (c.m_sent) {
      EXPECT_DOUBLE_EQ(position.x, c.m_outX);
      EXPECT_DOUBLE_EQ(position.y, c.m_outY);
    } else {
      EXPECT_EQ(position.x, -7);
      EXPECT_EQ(position.y, -7);
    }
  }
}

}  // namespace vyx_input_test
