// What the text tests of the GPU devices share: the measured text drawn at a pen, and the check
// that what it lights stays inside the box its measurement gives.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "zor_common/graphics/values/graphics_records.h"
#include "zor_common/math/vector2.h"

namespace zor_draw_text_test {

// "Hello" in red at this pen, read in the top left 200 x 120 of a frame cleared to black.
inline constexpr const char* kMeasuredText = "Hello";
inline const zor::Vector2<float> kMeasuredPen(20, 40);
inline constexpr int kMeasuredFrameWidth = 200;
inline constexpr int kMeasuredFrameHeight = 120;

// Every lit pixel of the frame (p_pixel(x, y): its RGB bytes, y from the top) is red only and lies
// in the box the extents give from the pen, two pixels allowed for filtering and the glyphs'
// bearings; and the text shows.
template <typename P>
void expectRedTextInsideItsExtents(const zor::TextExtents& p_extents, P p_pixel) {
  const zor::Vector2<float>& pen = kMeasuredPen;
  const int left = static_cast<int>(pen.x) - 2;
  const int right = static_cast<int>(pen.x + p_extents.m_width) + 2;
  const int top = static_cast<int>(pen.y + p_extents.m_yBearing) - 2;
  const int bottom = static_cast<int>(pen.y + p_extents.m_yBearing + p_extents.m_height) + 2;
  int lit = 0;
  int outside = 0;
  for (int y = 0; y < kMeasuredFrameHeight; ++y) {
    for (int x = 0; x < kMeasuredFrameWidth; ++x) {
      const uint8_t* pixel = p_pixel(x, y);
      if (pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0) {
        continue;
      }
      EXPECT_EQ(pixel[1], 0);
      EXPECT_EQ(pixel[2], 0);
      ++lit;
      if (x < left || x > right || y < top || y > bottom) {
        ++outside;
      }
    }
  }
  EXPECT_GT(lit, 40);
  EXPECT_EQ(outside, 0) << "box x " << left << ".." << right << ", y " << top << ".." << bottom;
}

}  // namespace zor_draw_text_test
