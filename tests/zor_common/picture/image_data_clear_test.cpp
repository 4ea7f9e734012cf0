#include "zor_common/picture/image_data_clear.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace zor_image_data_clear_test {

using zor::ColorRGBA;
using zor::PixelFormatEnum;

typedef std::vector<uint8_t> Bytes;

constexpr uint8_t FILLER = 0xAA;

std::string clearAndCapture(uint32_t p_width, uint32_t p_height, uint32_t p_pitch, PixelFormatEnum p_format,
                            void* p_data, const ColorRGBA<float>& p_color) {
  testing::internal::CaptureStdout();
  zor_clearImageDataWithColorRGBA(p_width, p_height, p_pitch, p_format, p_data, p_color);
  return testing::internal::GetCapturedStdout();
}

Bytes floatBytes(std::initializer_list<float> p_values, bool p_bigEndian) {
  Bytes bytes;
  for (float value : p_values) {
    uint8_t raw[4];
    memcpy(raw, &value, 4);
    for (int i = 0; i < 4; ++i) {
      bytes.push_back(p_bigEndian ? raw[3 - i] : raw[i]);
    }
  }
  return bytes;
}

Bytes doubleBytes(double p_value, bool p_bigEndian) {
  uint8_t raw[8];
  memcpy(raw, &p_value, 8);
  Bytes bytes;
  for (int i = 0; i < 8; ++i) {
    bytes.push_back(p_bigEndian ? raw[7 - i] : raw[i]);
  }
  return bytes;
}

struct Case {
  const char* m_name;
  PixelFormatEnum m_format;
  ColorRGBA<float> m_color;
  Bytes m_pixel;
};

// A buffer of three pixels by two rows with two bytes of padding after each row: every pixel must
// hold the pattern, every padding byte the filler.
TEST(ImageDataClearTest, EveryLayoutWritesItsPixelIntoEveryPosition) {
  const ColorRGBA<float> red(1, 0, 0, 1);
  const ColorRGBA<float> white(1, 1, 1, 1);
  const Case cases[] = {
      {"RGBA_32", PixelFormatEnum::RGBA_32, red, {0xff, 0x00, 0x00, 0xff}},
      {"XRGB_32", PixelFormatEnum::XRGB_32, white, {0x00, 0xff, 0xff, 0xff}},
      {"ABGR_32", PixelFormatEnum::ABGR_32, ColorRGBA<float>(0, 0, 1, 1), {0xff, 0xff, 0x00, 0x00}},
      {"BGRA_32", PixelFormatEnum::BGRA_32, ColorRGBA<float>(1, 0.5f, 0, 1), {0x00, 0x7f, 0xff, 0xff}},
      {"RGB_565_16_LE", PixelFormatEnum::RGB_565_16_LE, white, {0xff, 0xff}},
      {"RGBA_5551_16_BE", PixelFormatEnum::RGBA_5551_16_BE, red, {0xf8, 0x01}},
      {"BGR_565_16_BE", PixelFormatEnum::BGR_565_16_BE, red, {0x00, 0x1f}},
      {"LUMINANCE_8", PixelFormatEnum::LUMINANCE_8, ColorRGBA<float>(0.5f, 1, 1, 1), {0x7f}},
      {"LUMINANCE_16_BE", PixelFormatEnum::LUMINANCE_16_BE, ColorRGBA<float>(0.5f, 0, 0, 0), {0x7f, 0xff}},
      {"LUMINANCE_24 full", PixelFormatEnum::LUMINANCE_24, red, {0xff, 0xff, 0xff}},
      {"LUMINANCE_24 half", PixelFormatEnum::LUMINANCE_24, ColorRGBA<float>(0.5f, 0, 0, 0), {0xff, 0xff, 0x7f}},
      {"LUMINANCE_32_BE", PixelFormatEnum::LUMINANCE_32_BE, red, {0xff, 0xff, 0xff, 0xff}},
      {"LUMINANCE_32_LE_FLOAT", PixelFormatEnum::LUMINANCE_32_LE_FLOAT, ColorRGBA<float>(0.25f, 0, 0, 0),
       floatBytes({0.25f}, false)},
      {"LUMINANCE_64_BE_DOUBLE", PixelFormatEnum::LUMINANCE_64_BE_DOUBLE, ColorRGBA<float>(0.25f, 0, 0, 0),
       doubleBytes(0.25, true)},
      {"RGB_332_8", PixelFormatEnum::RGB_332_8, red, {0xe0}},
      {"BGR_233_8", PixelFormatEnum::BGR_233_8, red, {0x03}},
      {"RGB_24", PixelFormatEnum::RGB_24, ColorRGBA<float>(1, 0.5f, 0, 0), {0xff, 0x7f, 0x00}},
      {"BGR_24", PixelFormatEnum::BGR_24, ColorRGBA<float>(1, 0.5f, 0, 0), {0x00, 0x7f, 0xff}},
      {"RGB_48_LE", PixelFormatEnum::RGB_48_LE, ColorRGBA<float>(1, 0.5f, 0, 0), {0xff, 0xff, 0xff, 0x7f, 0, 0}},
      {"BGR_48_BE", PixelFormatEnum::BGR_48_BE, ColorRGBA<float>(1, 0.5f, 0, 0), {0, 0, 0x7f, 0xff, 0xff, 0xff}},
      {"RGBA_64_LE", PixelFormatEnum::RGBA_64_LE, ColorRGBA<float>(1, 0, 0, 0), {0, 0, 0, 0, 0, 0, 0xff, 0xff}},
      {"RGBA_64_BE", PixelFormatEnum::RGBA_64_BE, ColorRGBA<float>(1, 0, 0, 0), {0xff, 0xff, 0, 0, 0, 0, 0, 0}},
      {"RGB_96_BE_FLOAT", PixelFormatEnum::RGB_96_BE_FLOAT, ColorRGBA<float>(1, 0.5f, 0.25f, 0),
       floatBytes({1, 0.5f, 0.25f}, true)},
      {"ABGR_128_LE_FLOAT", PixelFormatEnum::ABGR_128_LE_FLOAT, ColorRGBA<float>(1, 0.5f, 0.25f, 0.75f),
       floatBytes({0.75f, 0.25f, 0.5f, 1}, false)},
  };
  for (const Case& c : cases) {
    const size_t pixelSize = c.m_pixel.size();
    const uint32_t pitch = static_cast<uint32_t>(3 * pixelSize + 2);
    Bytes buffer(2 * pitch, FILLER);
    EXPECT_EQ(clearAndCapture(3, 2, pitch, c.m_format, buffer.data(), c.m_color), "") << c.m_name;
    for (size_t row = 0; row < 2; ++row) {
      for (size_t x = 0; x < 3; ++x) {
        const Bytes pixel(buffer.begin() + row * pitch + x * pixelSize,
                          buffer.begin() + row * pitch + (x + 1) * pixelSize);
        EXPECT_EQ(pixel, c.m_pixel) << c.m_name << " row " << row << " pixel " << x;
      }
      EXPECT_EQ(buffer[row * pitch + 3 * pixelSize], FILLER) << c.m_name;
      EXPECT_EQ(buffer[row * pitch + 3 * pixelSize + 1], FILLER) << c.m_name;
    }
  }
}

TEST(ImageDataClearTest, TheSpareFloatKeepsItsBytes) {
  for (PixelFormatEnum format : {PixelFormatEnum::RGBX_128_LE_FLOAT, PixelFormatEnum::XBGR_128_BE_FLOAT}) {
    Bytes buffer(5 * 16, FILLER);
    clearAndCapture(5, 1, 5 * 16, format, buffer.data(), ColorRGBA<float>(1, 0.5f, 0.25f, 1));
    const bool bigEndian = format == PixelFormatEnum::XBGR_128_BE_FLOAT;
    const Bytes written = bigEndian ? floatBytes({0.25f, 0.5f, 1}, true) : floatBytes({1, 0.5f, 0.25f}, false);
    const size_t spare = bigEndian ? 0 : 12;
    const size_t first = bigEndian ? 4 : 0;
    for (size_t x = 0; x < 5; ++x) {
      const uint8_t* pixel = buffer.data() + 16 * x;
      EXPECT_EQ(Bytes(pixel + first, pixel + first + 12), written) << static_cast<int>(format) << " " << x;
      EXPECT_EQ(Bytes(pixel + spare, pixel + spare + 4), Bytes(4, FILLER)) << static_cast<int>(format) << " " << x;
    }
  }
}

// Rows longer than the fill block and of sizes that leave a tail.
TEST(ImageDataClearTest, LongRowsAreFilledToTheirLastByte) {
  for (uint32_t width : {15u, 16u, 17u, 100u}) {
    const uint32_t pitch = width * 3 + 1;
    Bytes buffer(pitch * 2, FILLER);
    clearAndCapture(width, 2, pitch, PixelFormatEnum::RGB_24, buffer.data(), ColorRGBA<float>(1, 0, 1, 1));
    for (uint32_t row = 0; row < 2; ++row) {
      for (uint32_t x = 0; x < width; ++x) {
        const uint8_t* pixel = buffer.data() + row * pitch + 3 * x;
        ASSERT_EQ(Bytes(pixel, pixel + 3), (Bytes{0xff, 0x00, 0xff})) << width << " " << row << " " << x;
      }
      ASSERT_EQ(buffer[row * pitch + pitch - 1], FILLER) << width;
    }
  }
}

TEST(ImageDataClearTest, RefusalsWriteNothing) {
  Bytes buffer(64, FILLER);
  const ColorRGBA<float> white(1, 1, 1, 1);
  // Layouts the fill does not know log the format's number.
  EXPECT_NE(clearAndCapture(2, 1, 8, PixelFormatEnum::INDEX_8, buffer.data(), white).find("Unsupported pixel format:4"),
            std::string::npos);
  EXPECT_NE(clearAndCapture(2, 2, 8, PixelFormatEnum::YUV_I420, buffer.data(), white)
                .find("Unsupported pixel format:1250"),
            std::string::npos);
  // A width of 0 still reports the unknown layout; a height of 0 reports nothing.
  EXPECT_NE(clearAndCapture(0, 1, 8, PixelFormatEnum::ALPHA_8, buffer.data(), white).find("Unsupported pixel format:103"),
            std::string::npos);
  EXPECT_EQ(clearAndCapture(2, 0, 8, PixelFormatEnum::INDEX_8, buffer.data(), white), "");
  EXPECT_EQ(clearAndCapture(0, 3, 8, PixelFormatEnum::RGBA_32, buffer.data(), white), "");
  // A format without a descriptor: the descriptor lookup's line only.
  const std::string noDescriptor =
      clearAndCapture(2, 1, 8, static_cast<PixelFormatEnum>(2000), buffer.data(), white);
  EXPECT_NE(noDescriptor.find("Unsupported pixel format 0x7D0"), std::string::npos);
  EXPECT_EQ(noDescriptor.find("Unsupported pixel format:"), std::string::npos);
  EXPECT_EQ(buffer, Bytes(64, FILLER));
}

}  // namespace zor_image_data_clear_test
