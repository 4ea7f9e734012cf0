#include "zor_common/picture/color_packing.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using zor::ColorOrderEnum;
using zor::ColorRGBA;

TEST(MathColorTest, PackingInTheFourByteOrders) {
  struct Case {
    ColorOrderEnum order;
    uint32_t packed;
  };
  // (1, 0.5, 0, 1): r = FF, g = 7F, b = 00, a = FF, placed from the least significant byte.
  const Case cases[] = {
      {ColorOrderEnum::RGBA, 0xFF007FFFu},
      {ColorOrderEnum::ARGB, 0x007FFFFFu},
      {ColorOrderEnum::BGRA, 0xFFFF7F00u},
      {ColorOrderEnum::ABGR, 0xFF7F00FFu},
  };
  const ColorRGBA<float> color(1, 0.5f, 0, 1);
  for (const Case& c : cases) {
    EXPECT_EQ(zor_convertColorRGBAToUInt32(c.order, color), c.packed) << static_cast<int>(c.order);
    const ColorRGBA<float> unpacked = zor_convertUInt32ToColorRGBA(c.order, c.packed);
    EXPECT_TRUE(unpacked == ColorRGBA<float>(1, 127.0f / 255.0f, 0, 1)) << static_cast<int>(c.order);
  }
  // Channel bytes: component x 65535, truncated, shifted right by 8.
  EXPECT_EQ(
      zor_convertColorRGBAToUInt32(ColorOrderEnum::RGBA, ColorRGBA<float>(0.1f, 0.2f, 0.3f, 0.4f)),
      (static_cast<uint32_t>(0.1f * 65535.0f) >> 8) | ((static_cast<uint32_t>(0.2f * 65535.0f) >> 8) << 8) |
          ((static_cast<uint32_t>(0.3f * 65535.0f) >> 8) << 16) |
          ((static_cast<uint32_t>(0.4f * 65535.0f) >> 8) << 24));
}

TEST(MathColorTest, UnpackingAssignsTheBytesByOrder) {
  EXPECT_TRUE(zor_convertUInt32ToColorRGBA(ColorOrderEnum::RGBA, 0xFF0000FFu) ==
              ColorRGBA<float>(1, 0, 0, 1));
  EXPECT_TRUE(zor_convertUInt32ToColorRGBA(ColorOrderEnum::ARGB, 0xFF0000FFu) ==
              ColorRGBA<float>(0, 0, 1, 1));
  EXPECT_TRUE(zor_convertUInt32ToColorRGBA(ColorOrderEnum::BGRA, 0x80402010u) ==
              ColorRGBA<float>(64 / 255.0f, 32 / 255.0f, 16 / 255.0f, 128 / 255.0f));
  EXPECT_TRUE(zor_convertUInt32ToColorRGBA(ColorOrderEnum::ABGR, 0x80402010u) ==
              ColorRGBA<float>(128 / 255.0f, 64 / 255.0f, 32 / 255.0f, 16 / 255.0f));
}

TEST(MathColorTest, UnpackThenPackGivesTheWordBack) {
  const uint32_t words[] = {0u, 0xFFFFFFFFu, 0x12345678u, 0x80402010u, 0x01FE7F80u, 0xDEADBEEFu};
  const ColorOrderEnum orders[] = {ColorOrderEnum::RGBA, ColorOrderEnum::ARGB,
                                   ColorOrderEnum::BGRA, ColorOrderEnum::ABGR};
  for (ColorOrderEnum order : orders) {
    for (uint32_t word : words) {
      EXPECT_EQ(zor_convertColorRGBAToUInt32(order, zor_convertUInt32ToColorRGBA(order, word)), word)
          << static_cast<int>(order) << " " << std::hex << word;
    }
  }
  for (uint32_t byte = 0; byte < 256; ++byte) {
    EXPECT_EQ(zor_convertColorRGBAToUInt32(ColorOrderEnum::RGBA,
                                           zor_convertUInt32ToColorRGBA(ColorOrderEnum::RGBA, byte)),
              byte);
  }
}

TEST(MathColorTest, OtherOrdersAreRefused) {
  const ColorRGBA<float> color(1, 1, 1, 1);
  for (int order : {4, 5, 8, 13}) {
    EXPECT_EQ(zor_convertColorRGBAToUInt32(static_cast<ColorOrderEnum>(order), color), 0u) << order;
    EXPECT_TRUE(zor_convertUInt32ToColorRGBA(static_cast<ColorOrderEnum>(order), 0xFFFFFFFFu) ==
                ColorRGBA<float>(0, 0, 0, 0))
        << order;
  }
}

// Out of the range 0 to 1 a channel saturates instead of spilling into its neighbour.
TEST(MathColorTest, OutOfRangeComponentsSaturate) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(zor_convertColorRGBAToUInt32(ColorOrderEnum::RGBA, ColorRGBA<float>(-0.5f, 2, nan, 1.01f)),
            0xFF00FF00u);
  EXPECT_EQ(zor_convertColorRGBAToUInt32(ColorOrderEnum::RGBA, ColorRGBA<float>(1e30f, 0, 0, 0)),
            0x000000FFu);
}

}  // namespace
