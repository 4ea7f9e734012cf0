// Known colours through both converters, in every colour space, layout and kernel level: the
// frames are wide enough that the vector steps and the scalar columns after them both run.
#include <gtest/gtest.h>

#include "yuv_test_support.h"
#include "zor_picture/yuv/yuv_converters.h"

namespace zor_yuv_known_colours_test {

using namespace zor_yuv_test;

// 32 columns for the widest vector step, and one more block for the scalar rule.
constexpr uint32_t WIDTH = 34;
// Two rows are one row of 2x2 blocks, which is why the chroma checks below look at chroma row 0
// only.
constexpr uint32_t HEIGHT = 2;

// One input colour and the exact samples it must give in one colour space. There is no tolerance,
// so every kernel level has to round alike. The name only serves the failure messages.
struct RGBToYUVCase {
  ColorSpaceEnum colorSpace;
  const char* name;
  uint8_t r, g, b;
  uint8_t y, u, v;
};

// The expected samples follow from the standard weights. For red in BT_601_FR, Y is 0.299 * 255 =
// 76.2, so 76, and U is 128 - 0.169 * 255 = 85. In BT_601 the luma is squeezed into 16 to 235: 16
// + 0.299 * 219 = 81.5, expected as 81. White and black carry no colour, so both chroma samples
// rest at 128 in every space.
const RGBToYUVCase RGB_TO_YUV_CASES[] = {
    {ColorSpaceEnum::BT_601_FR, "red", 255, 0, 0, 76, 85, 255},
    {ColorSpaceEnum::BT_601, "red", 255, 0, 0, 81, 90, 240},
    {ColorSpaceEnum::BT_709, "red", 255, 0, 0, 63, 102, 240},
    {ColorSpaceEnum::BT_709_FR, "red", 255, 0, 0, 54, 99, 255},
    {ColorSpaceEnum::BT_601_FR, "green", 0, 255, 0, 150, 44, 21},
    {ColorSpaceEnum::BT_601, "green", 0, 255, 0, 145, 54, 34},
    {ColorSpaceEnum::BT_709, "green", 0, 255, 0, 173, 42, 26},
    {ColorSpaceEnum::BT_709_FR, "green", 0, 255, 0, 182, 30, 12},
    {ColorSpaceEnum::BT_601_FR, "blue", 0, 0, 255, 29, 255, 107},
    {ColorSpaceEnum::BT_601, "blue", 0, 0, 255, 41, 240, 110},
    {ColorSpaceEnum::BT_709, "blue", 0, 0, 255, 32, 240, 118},
    {ColorSpaceEnum::BT_709_FR, "blue", 0, 0, 255, 18, 255, 116},
    {ColorSpaceEnum::BT_601, "white", 255, 255, 255, 235, 128, 128},
    {ColorSpaceEnum::BT_709, "white", 255, 255, 255, 235, 128, 128},
    {ColorSpaceEnum::BT_601_FR, "white", 255, 255, 255, 255, 128, 128},
    {ColorSpaceEnum::BT_709_FR, "white", 255, 255, 255, 255, 128, 128},
    {ColorSpaceEnum::BT_601, "black", 0, 0, 0, 16, 128, 128},
    {ColorSpaceEnum::BT_709, "black", 0, 0, 0, 16, 128, 128},
    {ColorSpaceEnum::BT_601_FR, "black", 0, 0, 0, 0, 128, 128},
    {ColorSpaceEnum::BT_709_FR, "black", 0, 0, 0, 0, 128, 128},
    {ColorSpaceEnum::BT_709, "orange", 255, 128, 0, 141, 59, 189},
    {ColorSpaceEnum::BT_601_FR, "orange", 255, 128, 0, 151, 43, 202},
};

TEST(YUVKnownColours, UniformFramesGiveTheColoursSamplesEverywhere) {
  for (KernelLevelEnum level : availableLevels()) {
    // A named local, so it lives until the end of this pass and covers every conversion below; a
    // temporary would be gone before the first one.
    ForcedLevel forced(level);
    for (PixelPlanesModelEnum model : ALL_MODELS) {
      const DefaultFrame frame(model, WIDTH, HEIGHT);
      for (const RGBToYUVCase& c : RGB_TO_YUV_CASES) {
        for (uint32_t bytesPerPixel : {3u, 4u}) {
          for (bool bgr : {false, true}) {
            // Rows are tight, as the pitch of 0 in the call expects: with 3 bytes per pixel a row
            // is 102 bytes, not padded to a multiple of 4. In 4-byte pixels the last byte stays 0,
            // and the expected samples are the same as for 3-byte ones.
            Bytes packed(WIDTH * HEIGHT * bytesPerPixel, 0);
            for (size_t i = 0; i < packed.size(); i += bytesPerPixel) {
              packed[i] = bgr ? c.b : c.r;
              packed[i + 1] = c.g;
              packed[i + 2] = bgr ? c.r : c.b;
            }
            // 0xEE is 238, a value no case expects, so a sample the converter leaves unwritten
            // fails the comparison.
            Bytes planes(frame.totalSize, 0xEE);
            ASSERT_TRUE(zor::extern_convertRGBToYUV(WIDTH, HEIGHT, packed.data(), bytesPerPixel, 0, bgr, planes.data(),
                                                    nullptr, nullptr, 0, 0, 0, 0, 0, 0, model, c.colorSpace));
            const std::string where = levelName(level) + " " + modelName(model) + " " + c.name + " " +
                                      std::to_string(static_cast<int>(c.colorSpace)) + " bpp " +
                                      std::to_string(bytesPerPixel) + (bgr ? " bgr" : "");
            // Only the picture's own columns are compared. A failure at x 32 or 33 alone points to
            // the scalar columns after a 32-column step.
            for (uint32_t y = 0; y < HEIGHT; ++y) {
              for (uint32_t x = 0; x < WIDTH; ++x) ASSERT_EQ(planes[frame.y(x, y)], c.y) << where << " x " << x;
            }
            // 17 blocks: 0 to 15 lie under the first 32 columns and block 16 under the last two.
            // The frame works out the offsets, so one loop serves planar and interleaved chroma
            // alike.
            for (uint32_t j = 0; j < WIDTH / 2; ++j) {
              ASSERT_EQ(planes[frame.u(j, 0)], c.u) << where << " block " << j;
              ASSERT_EQ(planes[frame.v(j, 0)], c.v) << where << " block " << j;
            }
          }
        }
      }
    }
  }
}

// A block's chroma comes from the averages of its channels, not from four converted samples.
TEST(YUVKnownColours, MixedBlocksTakeTheirChromaFromTheChannelAverages) {
  // Each block is red and green over blue and white. Every channel then holds two 255s and two 0s,
  // averaging 127.5; however that is rounded, the three channels stay equal, so the block is a
  // grey and its U and V are 128.
  const uint8_t top[2][3] = {{255, 0, 0}, {0, 255, 0}};
  const uint8_t bottom[2][3] = {{0, 0, 255}, {255, 255, 255}};
  Bytes packed(WIDTH * HEIGHT * 4, 0x5A);
  for (uint32_t x = 0; x < WIDTH; ++x) {
    for (int channel = 0; channel < 3; ++channel) {
      // The pattern repeats every two columns from x 0, so each 2x2 block holds all four colours.
      // The bottom row starts at byte 4 * 34 = 136.
      packed[4 * x + channel] = top[x % 2][channel];
      packed[4 * (WIDTH + x) + channel] = bottom[x % 2][channel];
    }
  }
  for (KernelLevelEnum level : availableLevels()) {
    ForcedLevel forced(level);
    const DefaultFrame frame(PixelPlanesModelEnum::I420, WIDTH, HEIGHT);
    Bytes planes(frame.totalSize, 0);
    ASSERT_TRUE(zor::extern_convertRGBToYUV(WIDTH, HEIGHT, packed.data(), 4, 0, FALSE, planes.data(), nullptr,
                                            nullptr, 0, 0, 0, 0, 0, 0, PixelPlanesModelEnum::I420,
                                            ColorSpaceEnum::BT_601_FR));
    for (uint32_t x = 0; x < WIDTH; ++x) {
      // Luma is not averaged: each pixel keeps the Y its colour has in the BT_601_FR cases above,
      // 76 for red and 150 for green, then 29 for blue and 255 for white below.
      ASSERT_EQ(planes[frame.y(x, 0)], x % 2 == 0 ? 76 : 150) << levelName(level) << " x " << x;
      ASSERT_EQ(planes[frame.y(x, 1)], x % 2 == 0 ? 29 : 255) << levelName(level) << " x " << x;
    }
    for (uint32_t j = 0; j < WIDTH / 2; ++j) {
      ASSERT_EQ(planes[frame.u(j, 0)], 128) << levelName(level);
      ASSERT_EQ(planes[frame.v(j, 0)], 128) << levelName(level);
    }
  }
}

struct YUVToRGBCase {
  ColorSpaceEnum colorSpace;
  uint8_t y, u, v;
  uint8_t r, g, b;
};

// Going back is not exact. Red's BT_601 samples 81, 90, 240 give R = 1.164 * 65 + 1.596 * 112 =
// 254.4, so 254 rather than 255, while G and B come out just below 0 and clamp.
const YUVToRGBCase YUV_TO_RGB_CASES[] = {
    {ColorSpaceEnum::BT_709, 235, 128, 128, 255, 255, 255},
    {ColorSpaceEnum::BT_601, 235, 128, 128, 255, 255, 255},
    {ColorSpaceEnum::BT_709, 16, 128, 128, 0, 0, 0},
    {ColorSpaceEnum::BT_601, 16, 128, 128, 0, 0, 0},
    // Below the limited range: Y - 16 is negative and the channels clamp at 0.
    {ColorSpaceEnum::BT_601, 0, 128, 128, 0, 0, 0},
    {ColorSpaceEnum::BT_709_FR, 235, 128, 128, 235, 235, 235},
    {ColorSpaceEnum::BT_601_FR, 16, 128, 128, 16, 16, 16},
    {ColorSpaceEnum::BT_601_FR, 255, 128, 128, 255, 255, 255},
    {ColorSpaceEnum::BT_601, 81, 90, 240, 254, 0, 0},
    {ColorSpaceEnum::BT_601_FR, 76, 85, 255, 254, 0, 0},
    {ColorSpaceEnum::BT_709, 100, 200, 50, 0, 124, 250},
    {ColorSpaceEnum::BT_709_FR, 100, 200, 50, 0, 123, 234},
    {ColorSpaceEnum::BT_601, 100, 200, 50, 0, 133, 243},
    {ColorSpaceEnum::BT_601_FR, 100, 200, 50, 0, 131, 227},
    {ColorSpaceEnum::BT_709, 60, 16, 240, 252, 15, 0},
    {ColorSpaceEnum::BT_709_FR, 60, 16, 240, 236, 29, 0},
    {ColorSpaceEnum::BT_601, 60, 16, 240, 230, 4, 0},
    {ColorSpaceEnum::BT_601_FR, 60, 16, 240, 217, 19, 0},
    {ColorSpaceEnum::BT_709, 180, 90, 140, 212, 193, 111},
    {ColorSpaceEnum::BT_601_FR, 180, 90, 140, 197, 185, 113},
};

TEST(YUVKnownColours, UniformPlanesGiveTheSameRGBInEveryPixel) {
  for (KernelLevelEnum level : availableLevels()) {
    ForcedLevel forced(level);
    for (PixelPlanesModelEnum model : ALL_MODELS) {
      const DefaultFrame frame(model, WIDTH, HEIGHT);
      for (const YUVToRGBCase& c : YUV_TO_RGB_CASES) {
        Bytes planes(frame.totalSize, 0);
        for (uint32_t y = 0; y < HEIGHT; ++y) {
          for (uint32_t x = 0; x < WIDTH; ++x) planes[frame.y(x, y)] = c.y;
        }
        // Each chroma pair is set once for its whole block. The finished planes are then only
        // input, shared by the four conversions of pixel size and byte order.
        for (uint32_t j = 0; j < WIDTH / 2; ++j) {
          planes[frame.u(j, 0)] = c.u;
          planes[frame.v(j, 0)] = c.v;
        }
        for (uint32_t bytesPerPixel : {3u, 4u}) {
          for (bool bgr : {false, true}) {
            // 0x11 is 17, which no case expects in any channel, so a byte left unwritten shows up.
            Bytes packed(WIDTH * HEIGHT * bytesPerPixel, 0x11);
            ASSERT_TRUE(zor::extern_convertYUVToRGB(WIDTH, HEIGHT, planes.data(), nullptr, nullptr, 0, 0, 0, 0, 0, 0,
                                                    packed.data(), bytesPerPixel, 0, bgr, model, c.colorSpace));
            const std::string where = levelName(level) + " " + modelName(model) + " Y " + std::to_string(c.y) +
                                      " space " + std::to_string(static_cast<int>(c.colorSpace)) + " bpp " +
                                      std::to_string(bytesPerPixel) + (bgr ? " bgr" : "");
            // With tight rows the index runs straight from the first row into the second, which
            // begins at byte 102 or 136.
            for (size_t i = 0; i < packed.size(); i += bytesPerPixel) {
              ASSERT_EQ(packed[i], bgr ? c.b : c.r) << where << " byte " << i;
              ASSERT_EQ(packed[i + 1], c.g) << where << " byte " << i;
              ASSERT_EQ(packed[i + 2], bgr ? c.r : c.b) << where << " byte " << i;
              // The fourth byte must be written as 255, not left at its initial 0x11.
              if (bytesPerPixel == 4) {
                ASSERT_EQ(packed[i + 3], 255) << where << " byte " << i;
              }
            }
          }
        }
      }
    }
  }
}

}  // namespace zor_yuv_known_colours_test
