// Where the converters put and find the planes: the default layouts from planeY alone, alignments
// and pitches, bottom-up packed rows, byte order, pixel sizes and the partial blocks of odd
// edges. Buffers are sized exactly, so a write beyond a plane is caught by the sanitizer.
#include <gtest/gtest.h>

#include <algorithm>

#include "yuv_test_support.h"
#include "zor_picture/yuv/yuv_converters.h"

namespace zor_yuv_layout_test {

using namespace zor_yuv_test;

struct PlacementCase {
  PixelPlanesModelEnum model;
  uint32_t width, height;
  uint32_t widthAlignment, heightAlignment, planeAlignment;
  uint32_t pitchY, pitchU;
  // What the layout must come to, worked out by hand.
  uint32_t expectedPitchY, expectedPitchChroma;
  size_t expectedOffsetU, expectedOffsetV;
};

const PlacementCase PLACEMENT_CASES[] = {
    // Defaults: Y pitch alignUp(20, 16) = 32, chroma pitch 16, each chroma plane 16 x 6 / 2 bytes.
    {PixelPlanesModelEnum::I420, 20, 6, 0, 0, 0, 0, 0, 32, 16, 192, 240},
    {PixelPlanesModelEnum::YV12, 20, 6, 0, 0, 0, 0, 0, 32, 16, 240, 192},
    {PixelPlanesModelEnum::NV12, 20, 6, 0, 0, 0, 0, 0, 32, 32, 192, 193},
    {PixelPlanesModelEnum::NV21, 20, 6, 0, 0, 0, 0, 0, 32, 32, 193, 192},
    // Width to 8 (24), height to 4 (8), planes to 64: Y 192, chroma 12 x 8 / 2 = 48 -> 64.
    {PixelPlanesModelEnum::I420, 20, 6, 8, 4, 64, 0, 0, 24, 12, 192, 256},
    {PixelPlanesModelEnum::YV12, 20, 6, 0, 8, 0, 0, 0, 32, 16, 320, 256},
    {PixelPlanesModelEnum::NV12, 20, 6, 0, 0, 128, 0, 0, 32, 32, 256, 257},
    // Given pitches: Y 40 x 6, chroma 24 x 6 / 2; NV21's chroma follows the Y pitch.
    {PixelPlanesModelEnum::I420, 20, 6, 0, 0, 0, 40, 24, 40, 24, 240, 312},
    {PixelPlanesModelEnum::NV21, 20, 6, 0, 0, 0, 40, 0, 40, 40, 241, 240},
    // An odd aligned height halves the product, not the height: 16 x 3 / 2 = 24 bytes.
    {PixelPlanesModelEnum::I420, 16, 3, 0, 0, 0, 0, 0, 16, 8, 48, 60},
};

std::string describe(const PlacementCase& p_case) {
  return std::string(modelName(p_case.model)) + " " + std::to_string(p_case.width) + "x" +
         std::to_string(p_case.height) + " align " + std::to_string(p_case.widthAlignment) + "/" +
         std::to_string(p_case.heightAlignment) + "/" + std::to_string(p_case.planeAlignment) + " pitch " +
         std::to_string(p_case.pitchY) + "/" + std::to_string(p_case.pitchU);
}

// The converters with only planeY must write and read exactly what they do when handed the
// pointers and pitches the layout should come to.
TEST(YUVLayout, NullChromaPointersAndZeroPitchesFollowTheLayout) {
  for (const PlacementCase& c : PLACEMENT_CASES) {
    const Bytes packed = randomBytes(c.width * c.height * 4, c.width + c.height);
    const Bytes initial = randomBytes(1024, 99);
    Bytes derived = initial, given = initial;
    ASSERT_TRUE(zor::extern_convertRGBToYUV(c.width, c.height, packed.data(), 4, 0, FALSE, derived.data(), nullptr,
                                            nullptr, c.widthAlignment, c.heightAlignment, c.planeAlignment, c.pitchY,
                                            c.pitchU, 0, c.model, ColorSpaceEnum::BT_709));
    ASSERT_TRUE(zor::extern_convertRGBToYUV(
        c.width, c.height, packed.data(), 4, 0, FALSE, given.data(), given.data() + c.expectedOffsetU,
        given.data() + c.expectedOffsetV, c.widthAlignment, c.heightAlignment, 0, c.expectedPitchY,
        c.expectedPitchChroma, 0, c.model, ColorSpaceEnum::BT_709));
    ASSERT_NE(derived, initial) << describe(c);
    EXPECT_EQ(derived, given) << describe(c);

    Bytes rgbDerived(c.width * c.height * 4, 0), rgbGiven(c.width * c.height * 4, 0);
    ASSERT_TRUE(zor::extern_convertYUVToRGB(c.width, c.height, initial.data(), nullptr, nullptr, c.widthAlignment,
                                            c.heightAlignment, c.planeAlignment, c.pitchY, c.pitchU, 0,
                                            rgbDerived.data(), 4, 0, FALSE, c.model, ColorSpaceEnum::BT_709));
    ASSERT_TRUE(zor::extern_convertYUVToRGB(c.width, c.height, initial.data(), initial.data() + c.expectedOffsetU,
                                            initial.data() + c.expectedOffsetV, c.widthAlignment, c.heightAlignment, 0,
                                            c.expectedPitchY, c.expectedPitchChroma, 0, rgbGiven.data(), 4, 0, FALSE,
                                            c.model, ColorSpaceEnum::BT_709));
    EXPECT_EQ(rgbDerived, rgbGiven) << describe(c);
  }
}

// A uniform colour fills exactly the samples of the picture: the Y padding columns stay as they
// were and the buffer is no larger than the default layout says.
TEST(YUVLayout, DefaultFramesFillOnlyThePictureSamples) {
  constexpr uint32_t width = 20, height = 4;
  for (PixelPlanesModelEnum model : ALL_MODELS) {
    const DefaultFrame frame(model, width, height);
    Bytes packed(width * height * 4, 0);
    for (size_t i = 0; i < packed.size(); i += 4) packed[i] = 255;
    Bytes planes(frame.totalSize, 0xEE);
    ASSERT_TRUE(zor::extern_convertRGBToYUV(width, height, packed.data(), 4, 0, FALSE, planes.data(), nullptr, nullptr,
                                            0, 0, 0, 0, 0, 0, model, ColorSpaceEnum::BT_601));
    Bytes expected(frame.totalSize, 0xEE);
    for (uint32_t y = 0; y < height; ++y) {
      for (uint32_t x = 0; x < width; ++x) expected[frame.y(x, y)] = 81;
    }
    for (uint32_t k = 0; k < height / 2; ++k) {
      for (uint32_t j = 0; j < width / 2; ++j) {
        expected[frame.u(j, k)] = 90;
        expected[frame.v(j, k)] = 240;
      }
    }
    EXPECT_EQ(planes, expected) << modelName(model);
  }
}

// Giving one chroma pointer does not move the other: it is still derived from planeY.
TEST(YUVLayout, EachMissingChromaPointerIsDerivedOnItsOwn) {
  constexpr uint32_t width = 16, height = 2;
  const DefaultFrame frame(PixelPlanesModelEnum::I420, width, height);
  Bytes packed(width * height * 4, 0);
  for (size_t i = 0; i < packed.size(); i += 4) packed[i] = 255;
  Bytes planes(frame.totalSize, 0xEE), ownV(frame.chromaPitch, 0xEE);
  ASSERT_TRUE(zor::extern_convertRGBToYUV(width, height, packed.data(), 4, 0, FALSE, planes.data(), nullptr,
                                          ownV.data(), 0, 0, 0, 0, 0, 0, PixelPlanesModelEnum::I420,
                                          ColorSpaceEnum::BT_601));
  for (uint32_t j = 0; j < width / 2; ++j) {
    EXPECT_EQ(planes[frame.u(j, 0)], 90);
    EXPECT_EQ(planes[frame.v(j, 0)], 0xEE);
    EXPECT_EQ(ownV[j], 240);
  }
}

TEST(YUVLayout, NegativePitchesWalkBottomUpRowsTopRowFirst) {
  constexpr uint32_t width = 34, height = 4, pitch = width * 4;
  const Bytes topDown = randomBytes(pitch * height, 5);
  Bytes bottomUp(topDown.size());
  for (uint32_t row = 0; row < height; ++row) {
    std::copy_n(topDown.begin() + row * pitch, pitch, bottomUp.begin() + (height - 1 - row) * pitch);
  }
  const DefaultFrame frame(PixelPlanesModelEnum::I420, width, height);
  Bytes fromTopDown(frame.totalSize, 0), fromBottomUp(frame.totalSize, 0);
  ASSERT_TRUE(zor::extern_convertRGBToYUV(width, height, topDown.data(), 4, pitch, FALSE, fromTopDown.data(), nullptr,
                                          nullptr, 0, 0, 0, 0, 0, 0, PixelPlanesModelEnum::I420,
                                          ColorSpaceEnum::BT_709_FR));
  ASSERT_TRUE(zor::extern_convertRGBToYUV(width, height, bottomUp.data(), 4, static_cast<uint32_t>(-int32_t(pitch)),
                                          FALSE, fromBottomUp.data(), nullptr, nullptr, 0, 0, 0, 0, 0, 0,
                                          PixelPlanesModelEnum::I420, ColorSpaceEnum::BT_709_FR));
  EXPECT_EQ(fromBottomUp, fromTopDown);

  Bytes rgbTopDown(pitch * height, 0), rgbBottomUp(pitch * height, 0);
  ASSERT_TRUE(zor::extern_convertYUVToRGB(width, height, fromTopDown.data(), nullptr, nullptr, 0, 0, 0, 0, 0, 0,
                                          rgbTopDown.data(), 4, pitch, FALSE, PixelPlanesModelEnum::I420,
                                          ColorSpaceEnum::BT_709_FR));
  ASSERT_TRUE(zor::extern_convertYUVToRGB(width, height, fromTopDown.data(), nullptr, nullptr, 0, 0, 0, 0, 0, 0,
                                          rgbBottomUp.data(), 4, static_cast<uint32_t>(-int32_t(pitch)), FALSE,
                                          PixelPlanesModelEnum::I420, ColorSpaceEnum::BT_709_FR));
  for (uint32_t row = 0; row < height; ++row) {
    EXPECT_TRUE(std::equal(rgbTopDown.begin() + row * pitch, rgbTopDown.begin() + (row + 1) * pitch,
                           rgbBottomUp.begin() + (height - 1 - row) * pitch))
        << "row " << row;
  }
}

TEST(YUVLayout, BGROrderSwapsOnlyBytesZeroAndTwoAndTheFourthByteIsNotRead) {
  constexpr uint32_t width = 34, height = 2;
  const Bytes rgba = randomBytes(width * height * 4, 11);
  Bytes bgra = rgba;
  for (size_t i = 0; i < bgra.size(); i += 4) {
    std::swap(bgra[i], bgra[i + 2]);
    bgra[i + 3] = static_cast<uint8_t>(~bgra[i + 3]);
  }
  const DefaultFrame frame(PixelPlanesModelEnum::NV12, width, height);
  Bytes fromRGBA(frame.totalSize, 0), fromBGRA(frame.totalSize, 0);
  ASSERT_TRUE(zor::extern_convertRGBToYUV(width, height, rgba.data(), 4, 0, FALSE, fromRGBA.data(), nullptr, nullptr, 0,
                                          0, 0, 0, 0, 0, PixelPlanesModelEnum::NV12, ColorSpaceEnum::BT_601));
  ASSERT_TRUE(zor::extern_convertRGBToYUV(width, height, bgra.data(), 4, 0, TRUE, fromBGRA.data(), nullptr, nullptr, 0,
                                          0, 0, 0, 0, 0, PixelPlanesModelEnum::NV12, ColorSpaceEnum::BT_601));
  EXPECT_EQ(fromBGRA, fromRGBA);

  Bytes toRGBA(width * height * 4, 0), toBGRA(width * height * 4, 0);
  ASSERT_TRUE(zor::extern_convertYUVToRGB(width, height, fromRGBA.data(), nullptr, nullptr, 0, 0, 0, 0, 0, 0,
                                          toRGBA.data(), 4, 0, FALSE, PixelPlanesModelEnum::NV12,
                                          ColorSpaceEnum::BT_601));
  ASSERT_TRUE(zor::extern_convertYUVToRGB(width, height, fromRGBA.data(), nullptr, nullptr, 0, 0, 0, 0, 0, 0,
                                          toBGRA.data(), 4, 0, TRUE, PixelPlanesModelEnum::NV12,
                                          ColorSpaceEnum::BT_601));
  for (size_t i = 0; i < toRGBA.size(); i += 4) {
    ASSERT_EQ(toBGRA[i], toRGBA[i + 2]) << i;
    ASSERT_EQ(toBGRA[i + 1], toRGBA[i + 1]) << i;
    ASSERT_EQ(toBGRA[i + 2], toRGBA[i]) << i;
    ASSERT_EQ(toBGRA[i + 3], 255) << i;
    ASSERT_EQ(toRGBA[i + 3], 255) << i;
  }
}

TEST(YUVLayout, PixelSizesOtherThanThreeOrFourConvertNothing) {
  constexpr uint32_t width = 32, height = 2;
  const DefaultFrame frame(PixelPlanesModelEnum::I420, width, height);
  for (uint32_t bytesPerPixel : {1u, 2u, 5u}) {
    const Bytes packed = randomBytes(width * height * bytesPerPixel, bytesPerPixel);
    Bytes planes(frame.totalSize, 0xEE);
    EXPECT_TRUE(zor::extern_convertRGBToYUV(width, height, packed.data(), bytesPerPixel, 0, FALSE, planes.data(),
                                            nullptr, nullptr, 0, 0, 0, 0, 0, 0, PixelPlanesModelEnum::I420,
                                            ColorSpaceEnum::BT_601));
    EXPECT_EQ(planes, Bytes(frame.totalSize, 0xEE)) << bytesPerPixel;
    Bytes unchanged = packed;
    EXPECT_TRUE(zor::extern_convertYUVToRGB(width, height, planes.data(), nullptr, nullptr, 0, 0, 0, 0, 0, 0,
                                            unchanged.data(), bytesPerPixel, 0, FALSE, PixelPlanesModelEnum::I420,
                                            ColorSpaceEnum::BT_601));
    EXPECT_EQ(unchanged, packed) << bytesPerPixel;
  }
}

struct RGB {
  uint8_t r, g, b;
};
constexpr RGB RED{255, 0, 0};
constexpr RGB GREEN{0, 255, 0};
constexpr RGB BLUE{0, 0, 255};

Bytes packedOf(const std::vector<std::vector<RGB>>& p_rows) {
  Bytes packed;
  for (const auto& row : p_rows) {
    for (const RGB& pixel : row) packed.insert(packed.end(), {pixel.r, pixel.g, pixel.b});
  }
  return packed;
}

// 3x3 in BT_601. The right column's blocks average their two pixels (red over blue: 127, 0, 127
// gives U 165, V 175); the bottom row's blocks have a chroma row only when the height is aligned.
TEST(YUVLayout, OddEdgesConvertIntoTheChromaThePlanesHold) {
  const Bytes packed = packedOf({{RED, RED, RED}, {RED, RED, BLUE}, {GREEN, GREEN, GREEN}});
  const uint8_t E = 0xEE;
  // Default layout: Y 16 x 3, each chroma plane 8 x 3 / 2 = 12 bytes, so one chroma row.
  Bytes planes(48 + 12 + 12, E);
  ASSERT_TRUE(zor::extern_convertRGBToYUV(3, 3, packed.data(), 3, 0, FALSE, planes.data(), nullptr, nullptr, 0, 0, 0,
                                          0, 0, 0, PixelPlanesModelEnum::I420, ColorSpaceEnum::BT_601));
  const uint8_t lumaRows[3][3] = {{81, 81, 81}, {81, 81, 41}, {145, 145, 145}};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) EXPECT_EQ(planes[16 * y + x], lumaRows[y][x]) << x << "," << y;
  }
  EXPECT_EQ(planes[48], 90);
  EXPECT_EQ(planes[49], 165);
  EXPECT_EQ(planes[60], 240);
  EXPECT_EQ(planes[61], 175);
  for (size_t i : {50, 56, 57, 62, 68, 69}) EXPECT_EQ(planes[i], E) << i;

  // Height aligned to 2: chroma rows of 8 bytes, two of them, and the green row gets its own.
  Bytes aligned(64 + 16 + 16, E);
  ASSERT_TRUE(zor::extern_convertRGBToYUV(3, 3, packed.data(), 3, 0, FALSE, aligned.data(), nullptr, nullptr, 0, 2, 0,
                                          0, 0, 0, PixelPlanesModelEnum::I420, ColorSpaceEnum::BT_601));
  EXPECT_EQ(aligned[64 + 8], 54);
  EXPECT_EQ(aligned[64 + 9], 54);
  EXPECT_EQ(aligned[80 + 8], 34);
  EXPECT_EQ(aligned[80 + 9], 34);

  // Back: the right column takes its own block's chroma, the bottom row the nearest chroma row.
  Bytes yuv(48 + 12 + 12, 0);
  std::fill_n(yuv.begin(), 48, 81);
  yuv[48] = 90, yuv[60] = 240;  // red
  yuv[49] = 54, yuv[61] = 34;   // green, with Y 81: 0, 181, 0
  Bytes rgb(27, E);
  ASSERT_TRUE(zor::extern_convertYUVToRGB(3, 3, yuv.data(), nullptr, nullptr, 0, 0, 0, 0, 0, 0, rgb.data(), 3, 0,
                                          FALSE, PixelPlanesModelEnum::I420, ColorSpaceEnum::BT_601));
  const Bytes expected = {254, 0, 0, 254, 0, 0, 0, 181, 0, 254, 0, 0, 254, 0, 0, 0, 181, 0, 254, 0, 0, 254, 0, 0, 0, 181, 0};
  EXPECT_EQ(rgb, expected);
}

// One row high, the default layout gives each chroma plane half a row (8 x 1 / 2 = 4 bytes): Y is
// written and the chroma left alone, and the other way the half row's samples convert the row.
// One pixel wide, the default pitch leaves room for the block's chroma.
TEST(YUVLayout, SingleRowsAndColumnsConvertWhatThePlanesHold) {
  const Bytes redRow = packedOf({{RED, RED, RED, RED}});
  Bytes planes(16 + 4 + 4, 0xEE);
  ASSERT_TRUE(zor::extern_convertRGBToYUV(4, 1, redRow.data(), 3, 0, FALSE, planes.data(), nullptr, nullptr, 0, 0, 0,
                                          0, 0, 0, PixelPlanesModelEnum::I420, ColorSpaceEnum::BT_601));
  EXPECT_EQ(Bytes(planes.begin(), planes.begin() + 4), Bytes(4, 81));
  EXPECT_EQ(Bytes(planes.begin() + 4, planes.end()), Bytes(20, 0xEE));
  planes[16] = 90, planes[20] = 240;  // red for the first block
  planes[17] = 54, planes[21] = 34;   // green for the second
  Bytes rgb(12, 0xEE);
  ASSERT_TRUE(zor::extern_convertYUVToRGB(4, 1, planes.data(), nullptr, nullptr, 0, 0, 0, 0, 0, 0, rgb.data(), 3, 0,
                                          FALSE, PixelPlanesModelEnum::I420, ColorSpaceEnum::BT_601));
  EXPECT_EQ(rgb, (Bytes{254, 0, 0, 254, 0, 0, 0, 181, 0, 0, 181, 0}));

  const Bytes redColumn = packedOf({{RED}, {RED}});
  Bytes column(32 + 8 + 8, 0xEE);
  ASSERT_TRUE(zor::extern_convertRGBToYUV(1, 2, redColumn.data(), 3, 0, FALSE, column.data(), nullptr, nullptr, 0, 0,
                                          0, 0, 0, 0, PixelPlanesModelEnum::NV12, ColorSpaceEnum::BT_601));
  EXPECT_EQ(column[0], 81);
  EXPECT_EQ(column[16], 81);
  EXPECT_EQ(column[32], 90);
  EXPECT_EQ(column[33], 240);
  Bytes back(6, 0xEE);
  ASSERT_TRUE(zor::extern_convertYUVToRGB(1, 2, column.data(), nullptr, nullptr, 0, 0, 0, 0, 0, 0, back.data(), 3, 0,
                                          FALSE, PixelPlanesModelEnum::NV12, ColorSpaceEnum::BT_601));
  EXPECT_EQ(back, (Bytes{254, 0, 0, 254, 0, 0}));
}

}  // namespace zor_yuv_layout_test
