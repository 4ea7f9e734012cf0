// The demo decides that the viewer shows its desktop by finding the desktop's picture in a grab of
// the viewer's window and counting the pixels that differ, the clock aside.
#include "apps/vyxdemo/desktop/desktop_picture.h"

#include <gtest/gtest.h>

namespace {

vyx::DemoPicture patternPicture(uint32_t p_width, uint32_t p_height, uint32_t p_shiftX = 0) {
  vyx::DemoPicture picture;
  picture.width = p_width;
  picture.height = p_height;
  picture.rgb.resize(static_cast<size_t>(p_width) * p_height * 3);
  for (uint32_t y = 0; y < p_height; ++y) {
    for (uint32_t x = 0; x < p_width; ++x) {
      const uint32_t color = vyx::demoPatternColor(x + p_shiftX, y, p_width, p_height);
      uint8_t* out = &picture.rgb[(static_cast<size_t>(y) * p_width + x) * 3];
      out[0] = static_cast<uint8_t>(color >> 16);
      out[1] = static_cast<uint8_t>(color >> 8);
      out[2] = static_cast<uint8_t>(color);
    }
  }
  return picture;
}

// A window of p_width x p_height in the viewer's light background with p_inner drawn at (p_x, p_y).
vyx::DemoPicture windowWith(const vyx::DemoPicture& p_inner, uint32_t p_width, uint32_t p_height, uint32_t p_x,
                            uint32_t p_y) {
  vyx::DemoPicture window;
  window.width = p_width;
  window.height = p_height;
  window.rgb.resize(static_cast<size_t>(p_width) * p_height * 3);
  for (size_t i = 0; i < window.rgb.size(); i += 3) {
    window.rgb[i] = 193;
    window.rgb[i + 1] = 207;
    window.rgb[i + 2] = 253;
  }
  for (uint32_t y = 0; y < p_inner.height; ++y) {
    std::copy_n(p_inner.at(0, y), p_inner.width * 3, &window.rgb[((static_cast<size_t>(p_y) + y) * p_width + p_x) * 3]);
  }
  return window;
}

void paint(vyx::DemoPicture& p_picture, const vyx::DemoRect& p_rect, uint8_t p_value) {
  for (int y = p_rect.y; y < p_rect.y + p_rect.height; ++y) {
    for (int x = p_rect.x; x < p_rect.x + p_rect.width; ++x) {
      uint8_t* pixel = &p_picture.rgb[(static_cast<size_t>(y) * p_picture.width + static_cast<size_t>(x)) * 3];
      pixel[0] = pixel[1] = pixel[2] = p_value;
    }
  }
}

TEST(DemoPicture, TheDesktopIsFoundWhereTheWindowShowsIt) {
  const vyx::DemoPicture desktop = patternPicture(640, 360);
  const vyx::DemoPicture window = windowWith(desktop, 900, 500, 37, 55);
  int x = -1;
  int y = -1;
  ASSERT_TRUE(vyx::locateDemoPicture(window, desktop, x, y));
  EXPECT_EQ(x, 37);
  EXPECT_EQ(y, 55);
  EXPECT_EQ(vyx::demoDifferingShare(window, x, y, desktop, vyx::demoClockRect(640, 360), 8), 0.0);
}

TEST(DemoPicture, AWindowWithoutTheDesktopOrTooSmallForItHasNone) {
  const vyx::DemoPicture desktop = patternPicture(640, 360);
  int x = 0;
  int y = 0;
  // The light page alone, the pattern moved by one cell, and a window smaller than the desktop.
  EXPECT_FALSE(vyx::locateDemoPicture(windowWith(patternPicture(8, 8), 900, 500, 0, 0), desktop, x, y));
  EXPECT_FALSE(vyx::locateDemoPicture(windowWith(patternPicture(640, 360, 40), 900, 500, 10, 10), desktop, x, y));
  EXPECT_FALSE(vyx::locateDemoPicture(patternPicture(600, 360), desktop, x, y));
}

TEST(DemoPicture, OnlyDifferencesOutsideTheClockAndBeyondTheToleranceCount) {
  const vyx::DemoPicture desktop = patternPicture(640, 360);
  vyx::DemoPicture window = windowWith(desktop, 700, 400, 20, 10);
  const vyx::DemoRect clock = vyx::demoClockRect(640, 360);
  // The clock has ticked on since the desktop was read.
  paint(window, vyx::DemoRect{20 + clock.x, 10 + clock.y, clock.width, clock.height}, 255);
  EXPECT_EQ(vyx::demoDifferingShare(window, 20, 10, desktop, clock, 8), 0.0);
  // A band of 640 x 36 pixels (a tenth of the picture) in another colour counts; a change of 8 in
  // one channel does not.
  paint(window, vyx::DemoRect{20, 10 + 100, 640, 36}, 0);
  const double share = vyx::demoDifferingShare(window, 20, 10, desktop, clock, 8);
  EXPECT_NEAR(share, 640.0 * 36 / (640.0 * 360 - clock.width * clock.height), 0.01);
  vyx::DemoPicture nudged = windowWith(desktop, 700, 400, 20, 10);
  for (size_t i = 0; i < nudged.rgb.size(); i += 3) {
    nudged.rgb[i] = static_cast<uint8_t>(nudged.rgb[i] < 248 ? nudged.rgb[i] + 8 : nudged.rgb[i] - 8);
  }
  EXPECT_EQ(vyx::demoDifferingShare(nudged, 20, 10, desktop, clock, 8), 0.0);
  // A place that leaves the desktop partly outside the window is all different.
  EXPECT_EQ(vyx::demoDifferingShare(window, 61, 10, desktop, clock, 8), 1.0);
}

}  // namespace
