// The parts the viewer's end-to-end cases stand on, each checked where a fault would make those
// cases pass or fail for the wrong reason: the probe covers the server's screen with the pattern
// and reports keys and buttons as they arrive; the locator finds the pattern where it is, at the
// scale it is shown, and nowhere else.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "e2e/desktop_probe.h"
#include "e2e/picture_locator.h"
#include "e2e/viewer_desktops.h"
#include "e2e/viewer_launcher.h"

namespace {

using namespace viewer_road;
using namespace std::chrono_literals;

class DesktopProbeOnItsScreen : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/vyx-probe-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_directory = pattern;
    ASSERT_EQ(m_desktop.start(m_directory), "");
    m_display = XOpenDisplay(m_desktop.display().c_str());
    ASSERT_NE(m_display, nullptr);
  }
  void TearDown() override {
    if (m_display != nullptr) {
      XCloseDisplay(m_display);
    }
    m_desktop.end();
    (void)system(("rm -rf '" + m_directory + "'").c_str());
  }
  int xdotool(const std::string& p_arguments) {
    int status = -1;
    (void)runOnDisplay(m_desktop.display(), "timeout 20 xdotool " + p_arguments + " 2>&1", &status);
    return status;
  }

  std::string m_directory;
  ServerDesktop m_desktop;
  Display* m_display = nullptr;
};

TEST_F(DesktopProbeOnItsScreen, CoversTheScreenWithThePatternAndReportsKeysAndButtons) {
  const RgbPicture root = grabWindow(m_display, DefaultRootWindow(m_display));
  const std::optional<PictureLocation> location = locateRemotePicture(root, 1280, 720);
  ASSERT_TRUE(location.has_value());
  EXPECT_EQ(location->x, 0);
  EXPECT_EQ(location->y, 0);
  EXPECT_EQ(location->width, 1280);
  EXPECT_EQ(location->height, 720);

  // The keysym as the modifiers make it, each press before its release, in order.
  ASSERT_EQ(xdotool("key h keydown Shift_L keydown a keyup a keyup Shift_L key F5"), 0);
  const std::vector<std::string> expected = {
      "key press h",     "key release h",         "key press Shift_L",        "key press A",
      "key release A",   "key release Shift_L",   "key press F5",             "key release F5",
  };
  const std::vector<std::string> events = m_desktop.probe().waitForEvents(
      [&](const std::vector<std::string>& p_events) { return p_events.size() >= expected.size(); }, 20s);
  EXPECT_EQ(events, expected);
  ASSERT_EQ(xdotool("mousemove 401 303 click 3"), 0);
  const std::vector<std::string> clicked = m_desktop.probe().waitForEvents(
      [&](const std::vector<std::string>& p_events) { return p_events.size() >= expected.size() + 2; }, 20s);
  ASSERT_EQ(clicked.size(), expected.size() + 2);
  EXPECT_EQ(clicked[expected.size()], "button press 3 401 303");
  EXPECT_EQ(clicked[expected.size() + 1], "button release 3 401 303");
}

// The probe's screen placed into a larger canvas at an offset, its pixels repeated or skipped
// for a scale, on a background of its own.
RgbPicture placed(const RgbPicture& p_screen, int p_left, int p_top, double p_scale, uint8_t p_background) {
  RgbPicture canvas;
  canvas.width = p_left + static_cast<int>(std::lround(p_screen.width * p_scale)) + 37;
  canvas.height = p_top + static_cast<int>(std::lround(p_screen.height * p_scale)) + 29;
  canvas.rgb.assign(static_cast<size_t>(canvas.width) * canvas.height * 3, p_background);
  for (int y = 0; y < canvas.height; ++y) {
    for (int x = 0; x < canvas.width; ++x) {
      const int sx = static_cast<int>(std::floor((x - p_left) / p_scale));
      const int sy = static_cast<int>(std::floor((y - p_top) / p_scale));
      if (x >= p_left && y >= p_top && sx < p_screen.width && sy < p_screen.height) {
        const uint8_t* from = p_screen.at(sx, sy);
        uint8_t* to = &canvas.rgb[(static_cast<size_t>(y) * canvas.width + x) * 3];
        to[0] = from[0];
        to[1] = from[1];
        to[2] = from[2];
      }
    }
  }
  return canvas;
}

TEST_F(DesktopProbeOnItsScreen, TheLocatorFindsThePatternWhereAndAsLargeAsItIsShown) {
  const RgbPicture screen = grabWindow(m_display, DefaultRootWindow(m_display));
  ASSERT_EQ(screen.width, 1280);
  struct Case {
    int left;
    int top;
    double scale;
  };
  for (const Case& shown : {Case{1, 55, 1.0}, Case{300, 17, 0.5}, Case{0, 0, 1.5}}) {
    SCOPED_TRACE(std::to_string(shown.left) + "," + std::to_string(shown.top) + " x" + std::to_string(shown.scale));
    const std::optional<PictureLocation> location = locateRemotePicture(placed(screen, shown.left, shown.top, shown.scale, 20), 1280, 720);
    ASSERT_TRUE(location.has_value());
    EXPECT_NEAR(location->x, shown.left, 1);
    EXPECT_NEAR(location->y, shown.top, 1);
    EXPECT_NEAR(location->width, 1280 * shown.scale, 2);
    EXPECT_NEAR(location->height, 720 * shown.scale, 2);
  }

  // A page without the pattern, and the pattern with most of it covered, give nothing.
  RgbPicture blank = placed(screen, 10, 10, 1.0, 20);
  std::fill(blank.rgb.begin(), blank.rgb.end(), 20);
  EXPECT_FALSE(locateRemotePicture(blank, 1280, 720).has_value());
  RgbPicture covered = placed(screen, 10, 10, 1.0, 20);
  std::fill(covered.rgb.begin() + static_cast<std::ptrdiff_t>(covered.rgb.size() / 3), covered.rgb.end(), 20);
  EXPECT_FALSE(locateRemotePicture(covered, 1280, 720).has_value());
}

}  // namespace
