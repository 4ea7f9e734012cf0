/*
 * Exercises the geometry operations of Image (mirroring, comparing, stretching, resizing) and the
 * half-float conversions the resampling tests rely on. Test pictures are written as tightly packed
 * rows: makeImage spreads them over the image's own pitch, an operation runs, and rowsOf packs the
 * result again, so expected tables don't depend on row padding. Refusals are checked through the
 * return value, mostly together with the captured log text. Images are reference counted and
 * released by hand at the end of each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "zor_picture/image/half_float.h"
#include "zor_picture/image/image.h"
#include "zor_picture/image/image_picture_fixture.h"

namespace zor_image_geometry_test {

using zor::ColorSpaceEnum;
using zor::Image;
using zor::InterpolationEnum;
using zor::PixelFormatEnum;
using zor::SubsamplingEnum;
using zor_image_picture_test::captureLog;

class ImageGeometryTest : public zor_image_picture_test::PictureClasses {};

// The pitch is passed as 0, so the image derives its own. p_rows must be empty or hold p_height
// packed rows, since the copy reads rowBytes for every row without checking the vector's size. The
// caller owns the image and has to release it.
Image* makeImage(uint32_t p_width, uint32_t p_height, PixelFormatEnum p_format, const std::vector<uint8_t>& p_rows = {}) {
  Image* image = new Image();
  image->init(p_width, p_height, 0, p_format, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  // Clears the padding as well as the pixels, so a target that an operation leaves alone reads
  // back as zeros.
  memset(image->getData(), 0, image->getSize());
  // The division rounds down to whole bytes: 3 pixels of 24 bits give 9, 8 pixels of 1 bit give 1.
  const uint32_t rowBytes = p_width * image->getBitsPerPixel() / 8;
  for (uint32_t y = 0; y < p_height && !p_rows.empty(); ++y) {
    memcpy(image->getData() + y * image->getPitch(), p_rows.data() + y * rowBytes, rowBytes);
  }
  return image;
}

// Collects the pixel bytes of each row and skips the padding up to the pitch, which makes images
// of different pitch comparable with one packed vector.
std::vector<uint8_t> rowsOf(const Image* p_image) {
  std::vector<uint8_t> rows;
  const uint32_t rowBytes = p_image->getWidth() * p_image->getBitsPerPixel() / 8;
  for (uint32_t y = 0; y < p_image->getHeight(); ++y) {
    const uint8_t* row = p_image->getData() + y * p_image->getPitch();
    rows.insert(rows.end(), row, row + rowBytes);
  }
  return rows;
}

// 3 x 2 pixels of two bytes each (LUMINANCE_ALPHA_16): a pixel's bytes stay in order when mirrored.
const std::vector<uint8_t> PIXELS = {0x10, 0x11, 0x20, 0x21, 0x30, 0x31, 0x40, 0x41, 0x50, 0x51, 0x60, 0x61};

// Each case runs twice, once from source into target and once in place, and both ways must give
// the same bytes.
TEST_F(ImageGeometryTest, MirrorReversesPixelsAndRowsOfTheCommonArea) {
  struct Case {
    bool m_horizontal;
    bool m_vertical;
    std::vector<uint8_t> m_expected;
  };
  const Case cases[] = {
      {false, false, PIXELS},
      {true, false, {0x30, 0x31, 0x20, 0x21, 0x10, 0x11, 0x60, 0x61, 0x50, 0x51, 0x40, 0x41}},
      {false, true, {0x40, 0x41, 0x50, 0x51, 0x60, 0x61, 0x10, 0x11, 0x20, 0x21, 0x30, 0x31}},
      {true, true, {0x60, 0x61, 0x50, 0x51, 0x40, 0x41, 0x30, 0x31, 0x20, 0x21, 0x10, 0x11}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.m_horizontal << c.m_vertical);
    Image* source = makeImage(3, 2, PixelFormatEnum::LUMINANCE_ALPHA_16, PIXELS);
    Image* target = makeImage(3, 2, PixelFormatEnum::LUMINANCE_ALPHA_16);
    EXPECT_TRUE(source->mirror(target, c.m_horizontal, c.m_vertical));
    EXPECT_EQ(rowsOf(target), c.m_expected);
    // changeVerse overwrites the source, so it has to follow the mirror call that still needs the
    // original pixels.
    EXPECT_TRUE(source->changeVerse(c.m_horizontal, c.m_vertical));
    EXPECT_EQ(rowsOf(source), c.m_expected);
    source->release();
    target->release();
  }
  // A smaller destination takes the smaller area of both: its one row is row 0, reversed.
  Image* source = makeImage(3, 2, PixelFormatEnum::LUMINANCE_ALPHA_16, PIXELS);
  // The mirroring happens inside the common 2 x 1 area: pixels 0x10 and 0x20 swap. Mirroring
  // across the whole 3 x 2 source would put 0x60 and 0x50 here instead.
  Image* small = makeImage(2, 1, PixelFormatEnum::LUMINANCE_ALPHA_16);
  EXPECT_TRUE(source->mirror(small, true, true));
  EXPECT_EQ(rowsOf(small), (std::vector<uint8_t>{0x20, 0x21, 0x10, 0x11}));
  small->release();
  source->release();
}

TEST_F(ImageGeometryTest, MirrorAndChangeVerseRefusals) {
  Image* source = makeImage(3, 2, PixelFormatEnum::RGB_24);
  // BGR_24 has the same pixel size as RGB_24, so the refusal must come from the format itself and
  // not from a difference in bytes.
  Image* other = makeImage(3, 2, PixelFormatEnum::BGR_24);
  std::string log = captureLog([&] { EXPECT_FALSE(source->mirror(nullptr, true, false)); });
  EXPECT_NE(log.find("dstImage is NULL"), std::string::npos) << log;
  log = captureLog([&] { EXPECT_FALSE(source->mirror(other, true, false)); });
  EXPECT_NE(log.find("Source image and destination image have two different formats"), std::string::npos) << log;
  // Pixels below a byte are not mirrored: mirror copies nothing, changeVerse keeps the picture.
  const std::vector<uint8_t> bits = {0xA5, 0x0F};
  Image* mono = makeImage(8, 2, PixelFormatEnum::LUMINANCE_1, bits);
  Image* monoTarget = makeImage(8, 2, PixelFormatEnum::LUMINANCE_1);
  // The call still reports success, so the return value alone doesn't tell whether pixels were
  // written.
  EXPECT_TRUE(mono->mirror(monoTarget, true, true));
  EXPECT_EQ(rowsOf(monoTarget), (std::vector<uint8_t>{0, 0}));
  log = captureLog([&] { EXPECT_FALSE(mono->changeVerse(true, false)); });
  EXPECT_NE(log.find("Unable to change verse: pixels of 1 bits are not mirrored"), std::string::npos) << log;
  EXPECT_EQ(rowsOf(mono), bits);
  // Four rows of a 16-byte pitch fill these 64 bytes exactly. The image works on this memory,
  // which stays in scope until the image is released below.
  uint8_t memory[64] = {};
  Image* bound = new Image();
  bound->bindFixedSizeData(memory, 4, 4, 16, PixelFormatEnum::RGBA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  // An image bound to fixed memory refuses both the in-place mirror and a new size, even a smaller
  // one.
  EXPECT_FALSE(bound->changeVerse(true, true));
  EXPECT_FALSE(bound->changeSize(2, 2, false, InterpolationEnum::NEAREST, SubsamplingEnum{}));
  for (Image* image : {source, other, mono, monoTarget, bound}) {
    image->release();
  }
}

TEST_F(ImageGeometryTest, CompareLooksAtTheRowBytesOnly) {
  Image* image = makeImage(3, 2, PixelFormatEnum::RGB_24, std::vector<uint8_t>(18, 9));
  Image* same = new Image();
  // A pitch of 40 leaves 31 bytes behind the 9 pixel bytes of a row. They are filled with 0x77, so
  // a comparison that ran over the padding would report a difference.
  same->init(3, 2, 40, PixelFormatEnum::RGB_24, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  memset(same->getData(), 0x77, same->getSize());
  for (uint32_t y = 0; y < 2; ++y) {
    memset(same->getData() + y * 40, 9, 9);
  }
  EXPECT_TRUE(image->compare(same));
  // Offset 40 + 8 is the last pixel byte of the second row, which catches a comparison that stops
  // a row or a byte early.
  same->getData()[40 + 8] = 8;
  EXPECT_FALSE(image->compare(same));
  Image* wider = makeImage(4, 2, PixelFormatEnum::RGB_24, std::vector<uint8_t>(24, 9));
  Image* bgr = makeImage(3, 2, PixelFormatEnum::BGR_24, std::vector<uint8_t>(18, 9));
  // A different width or format is an ordinary "not equal" and logs nothing about comparing; only
  // the null image below is reported.
  const std::string quiet = captureLog([&] {
    EXPECT_FALSE(image->compare(wider));
    EXPECT_FALSE(image->compare(bgr));
  });
  EXPECT_EQ(quiet.find("compare"), std::string::npos) << quiet;
  const std::string log = captureLog([&] { EXPECT_FALSE(image->compare(nullptr)); });
  EXPECT_NE(log.find("Unable to compare: prevImage is NULL"), std::string::npos) << log;
  for (Image* i : {image, same, wider, bgr}) {
    i->release();
  }
}

TEST_F(ImageGeometryTest, HalfFloatsConvertExactlyAndRoundToNearestEven) {
  struct Case {
    uint16_t m_half;
    float m_value;
  };
  // These values have an exact half-float form, so they are converted in both directions: 0x7BFF
  // is the largest finite value, 0x0400 the smallest normal one, 0x0001 the smallest subnormal.
  const Case exact[] = {{0x0000, 0.0f},          {0x8000, -0.0f},         {0x3C00, 1.0f},
                        {0x3800, 0.5f},          {0xC000, -2.0f},         {0x7BFF, 65504.0f},
                        {0x0400, 0x1p-14f},      {0x0001, 0x1p-24f},      {0x03FF, 0x3FFp-24f},
                        {0x7C00, INFINITY},      {0xFC00, -INFINITY}};
  for (const Case& c : exact) {
    SCOPED_TRACE(c.m_half);
    // Float equality treats -0.0 and 0.0 as the same, so the sign of zero is settled by the bit
    // comparison on the next line.
    EXPECT_EQ(zor::zor_convertHalfToFloat(c.m_half), c.m_value);
    EXPECT_EQ(zor::zor_convertFloatToHalf(c.m_value), c.m_half);
  }
  // Near 1 the half-float step is 2^-10. 1 + 2^-11 lies midway between 0x3C00 and 0x3C01 and goes
  // to the even 0x3C00; 1 + 3 * 2^-11 goes up to 0x3C02. 65520 is midway past the largest finite
  // value and becomes infinity. 0x1.FFFp-15 is 1023.875 subnormal steps, which rounds to 1024 and
  // carries into the smallest normal number, 0x0400.
  const Case rounded[] = {{0x3C00, 1.0f + 0x1p-11f},  {0x3C02, 1.0f + 3 * 0x1p-11f}, {0x7C00, 65520.0f},
                          {0x7BFF, 65519.0f},         {0x0000, 0x1p-26f},            {0x0001, 0x1.8p-25f},
                          {0x0400, 0x1.FFFp-15f}};
  for (const Case& c : rounded) {
    SCOPED_TRACE(c.m_value);
    EXPECT_EQ(zor::zor_convertFloatToHalf(c.m_value), c.m_half);
  }
  // NaN compares unequal to itself, so only its being NaN after the round trip is checked, not its
  // bits.
  EXPECT_TRUE(std::isnan(zor::zor_convertHalfToFloat(zor::zor_convertFloatToHalf(NAN))));
}

TEST_F(ImageGeometryTest, StretchResamplesWithTheNearestOrTheLinearFilter) {
  struct Case {
    const char* m_name;
    PixelFormatEnum m_format;
    InterpolationEnum m_filter;
    uint32_t m_srcWidth;
    std::vector<uint8_t> m_source;
    uint32_t m_dstWidth;
    std::vector<uint8_t> m_expected;
  };
  // Nearest takes the source pixel under the centre of each target pixel: going from 4 to 2, the
  // centres 0.5 and 1.5 map to 1.0 and 3.0, which picks the values 2 and 4. In the half-float case
  // the skipped pixel 0x7C01 is a NaN, which must not leak into the result.
  const Case cases[] = {
      {"nearest down", PixelFormatEnum::LUMINANCE_8, InterpolationEnum::NEAREST, 4, {1, 2, 3, 4}, 2, {2, 4}},
      {"nearest up", PixelFormatEnum::LUMINANCE_8, InterpolationEnum::NEAREST, 2, {1, 2}, 4, {1, 1, 2, 2}},
      {"nearest keeps half floats", PixelFormatEnum::LUMINANCE_16_LE_HALF_FLOAT, InterpolationEnum::NEAREST, 2,
       {0x01, 0x7C, 0x00, 0x3C}, 1, {0x00, 0x3C}},
      {"linear 8-bit", PixelFormatEnum::LUMINANCE_8, InterpolationEnum::LINEAR, 2, {0, 200}, 1, {100}},
      {"linear 16-bit big-endian", PixelFormatEnum::LUMINANCE_16_BE, InterpolationEnum::LINEAR, 2,
       {0x00, 0x00, 0x10, 0x00}, 1, {0x08, 0x00}},
      {"linear half float", PixelFormatEnum::LUMINANCE_16_LE_HALF_FLOAT, InterpolationEnum::LINEAR, 2,
       {0x00, 0x00, 0x00, 0x3C}, 1, {0x00, 0x38}},
      {"linear half float big-endian", PixelFormatEnum::LUMINANCE_16_BE_HALF_FLOAT, InterpolationEnum::LINEAR, 2,
       {0x40, 0x00, 0x44, 0x00}, 1, {0x42, 0x00}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    Image* source = makeImage(c.m_srcWidth, 1, c.m_format, c.m_source);
    Image* target = makeImage(c.m_dstWidth, 1, c.m_format);
    // Linear cases shrink two pixels to their mean in the format's own number type. The half
    // floats 0 and 1.0 give 0.5, or 0x3800, where averaging the bit patterns would give 0x1E00.
    // The big-endian pair 2.0 and 4.0 gives 3.0, stored as 0x42, 0x00.
    EXPECT_TRUE(source->stretch(target, c.m_filter, SubsamplingEnum{}));
    EXPECT_EQ(rowsOf(target), c.m_expected);
    source->release();
    target->release();
  }
}

TEST_F(ImageGeometryTest, StretchOfAnRGBAFrameAndItsRefusals) {
  std::vector<uint8_t> pixels;
  for (int i = 0; i < 200 * 100; ++i) {
    pixels.insert(pixels.end(), {10, 20, 30, 255});
  }
  Image* source = makeImage(200, 100, PixelFormatEnum::RGBA_32, pixels);
  Image* target = makeImage(100, 50, PixelFormatEnum::RGBA_32);
  EXPECT_TRUE(source->stretch(target, InterpolationEnum::LINEAR, SubsamplingEnum{}));
  // All source pixels are equal, so the first 100 * 50 of them serve as the expected picture.
  EXPECT_EQ(rowsOf(target), std::vector<uint8_t>(pixels.begin(), pixels.begin() + 100 * 50 * 4));
  // The same source and target were just stretched successfully, which leaves the filter as the
  // only reason to refuse.
  std::string log = captureLog([&] { EXPECT_FALSE(source->stretch(target, InterpolationEnum::QUADRATIC, SubsamplingEnum{})); });
  EXPECT_NE(log.find("Unsupported filter in stb_image_resize2:2"), std::string::npos) << log;
  // Both images share this format and the filter is supported, so the refusal is about pixels that
  // pack their channels into one 16-bit word.
  Image* packed = makeImage(4, 4, PixelFormatEnum::RGB_565_16_LE);
  Image* packedTarget = makeImage(2, 2, PixelFormatEnum::RGB_565_16_LE);
  log = captureLog([&] { EXPECT_FALSE(packed->stretch(packedTarget, InterpolationEnum::LINEAR, SubsamplingEnum{})); });
  EXPECT_NE(log.find("Unable to stretch"), std::string::npos) << log;
  log = captureLog([&] { EXPECT_FALSE(source->stretch(packedTarget, InterpolationEnum::LINEAR, SubsamplingEnum{})); });
  EXPECT_NE(log.find("Source image and destination image have two different formats"), std::string::npos) << log;
  for (Image* image : {source, target, packed, packedTarget}) {
    image->release();
  }
}

// A remote picture shown smaller: at ratios like these the resizer's filter weights need scaling
// back to 1, and a plain colour stays that colour.
TEST_F(ImageGeometryTest, LinearDownscalesAtEveryRatioKeepAPlainColour) {
  std::vector<uint8_t> pixels;
  for (int i = 0; i < 1280 * 2; ++i) {
    pixels.insert(pixels.end(), {10, 20, 30, 255});
  }
  Image* source = makeImage(1280, 2, PixelFormatEnum::RGBA_32, pixels);
  // None of these widths divides 1280; the ratios run from 1.28 to nearly 2, so the source pixels
  // under a target pixel shift along the row.
  for (const uint32_t width : {819u, 830u, 1000u, 641u}) {
    SCOPED_TRACE(width);
    Image* target = makeImage(width, 1, PixelFormatEnum::RGBA_32);
    EXPECT_TRUE(source->stretch(target, InterpolationEnum::LINEAR, SubsamplingEnum{}));
    // The comparison is exact: weights adding up to slightly less than 1 would already show as 254
    // in the alpha.
    EXPECT_EQ(rowsOf(target), std::vector<uint8_t>(pixels.begin(), pixels.begin() + width * 4));
    target->release();
  }
  source->release();
}

TEST_F(ImageGeometryTest, ChangeSizeCropsOrResamples) {
  std::vector<uint8_t> pixels;
  // Pixel (x, y) starts with the value y * 12 + x * 4, so a byte found later tells which pixel it
  // came from.
  for (uint8_t i = 0; i < 24; ++i) {
    pixels.push_back(i);
  }
  Image* image = makeImage(3, 2, PixelFormatEnum::RGBA_32, pixels);
  // With the third argument false the pixels keep their place and size, and the picture is only
  // cut or extended.
  ASSERT_TRUE(image->changeSize(4, 3, false, InterpolationEnum::NEAREST, SubsamplingEnum{}));
  EXPECT_EQ(image->getWidth(), 4u);
  EXPECT_EQ(image->getHeight(), 3u);
  EXPECT_EQ(image->getFormat(), PixelFormatEnum::RGBA_32);
  // Data and pitch are fetched after the resize because the earlier ones describe the 3-pixel
  // layout. Only the 12 bytes of each old row are compared, not the added column and row.
  const uint8_t* row0 = image->getData();
  const uint8_t* row1 = image->getData() + image->getPitch();
  EXPECT_EQ(std::vector<uint8_t>(row0, row0 + 12), std::vector<uint8_t>(pixels.begin(), pixels.begin() + 12));
  EXPECT_EQ(std::vector<uint8_t>(row1, row1 + 12), std::vector<uint8_t>(pixels.begin() + 12, pixels.end()));
  // True resamples instead: the centre of target pixel (0, 0) maps to x = 0.5 * 4 / 2 = 1 and y =
  // 0.5 * 3 / 1 = 1.5, which is in row 1. That pixel starts with 12 + 4 = 16.
  ASSERT_TRUE(image->changeSize(2, 1, true, InterpolationEnum::NEAREST, SubsamplingEnum{}));
  EXPECT_EQ(image->getWidth(), 2u);
  EXPECT_EQ(image->getHeight(), 1u);
  // The centre of the first of 2 x 1 pixels falls on pixel (1, 1) of the 4 x 3 image.
  EXPECT_EQ(std::vector<uint8_t>(image->getData(), image->getData() + 4), (std::vector<uint8_t>{16, 17, 18, 19}));
  // A failed resample keeps the image as it was.
  const std::vector<uint8_t> before = rowsOf(image);
  EXPECT_FALSE(image->changeSize(8, 8, true, InterpolationEnum::CUBIC, SubsamplingEnum{}));
  EXPECT_EQ(image->getWidth(), 2u);
  EXPECT_EQ(image->getHeight(), 1u);
  EXPECT_EQ(rowsOf(image), before);
  image->release();
}

}  // namespace zor_image_geometry_test
