// The whole-row conversions of the 8-bit channel orders against the pixel road: every kernel level
// must write exactly the bytes the pixel-by-pixel conversion writes, on random frames of odd sizes
// with padded rows, at offsets, with premultiplying asked for, bottom-up and in place.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../yuv/yuv_test_support.h"
#include "zor_common/picture/pixel_format_descriptor.h"
#include "zor_picture/convert/channel_order_rows.h"
#include "zor_picture/convert/pixel_format_converter.h"

namespace zor_channel_order_rows_test {

using zor::PixelDestinationDescription;
using zor::PixelSourceDescription;
using zor::channel_order::ByteMap;
using zor::channel_order::Rows;
using zor_yuv_test::availableLevels;
using zor_yuv_test::Bytes;
using zor_yuv_test::ForcedLevel;
using zor_yuv_test::KernelLevelEnum;
using zor_yuv_test::levelName;
using zor_yuv_test::randomBytes;
using F = zor::PixelFormatEnum;

const F FORMATS[] = {F::RGB_24,  F::BGR_24,  F::RGBA_32, F::RGBX_32, F::ARGB_32,    F::XRGB_32,
                     F::BGRA_32, F::BGRX_32, F::ABGR_32, F::XBGR_32, F::LUMINANCE_8};

uint32_t bytesPerPixel(F p_format) {
  zor::PixelFormatDescriptor descriptor;
  EXPECT_TRUE(zor_getPixelFormatDescriptor(p_format, descriptor));
  return descriptor.m_bitsPerPixel / 8;
}

// The pixel road alone while it lives.
class PixelRoad {
 public:
  PixelRoad() { zor::channel_order::setRowsEnabled(FALSE); }
  ~PixelRoad() { zor::channel_order::setRowsEnabled(TRUE); }
  PixelRoad(const PixelRoad&) = delete;
  PixelRoad& operator=(const PixelRoad&) = delete;
};

struct Frame {
  F sourceFormat;
  F destinationFormat;
  uint32_t width;
  uint32_t height;
  // Bytes past each row's pixels, and bytes before the block.
  uint32_t sourcePadding;
  uint32_t destinationPadding;
  size_t sourceOffset;
  size_t destinationOffset;
  bool premultiply;

  uint32_t sourcePitch() const { return width * bytesPerPixel(sourceFormat) + sourcePadding; }
  uint32_t destinationPitch() const { return width * bytesPerPixel(destinationFormat) + destinationPadding; }
  size_t sourceSize() const { return sourceOffset + static_cast<size_t>(sourcePitch()) * height; }
  size_t destinationSize() const { return destinationOffset + static_cast<size_t>(destinationPitch()) * height; }

  std::string describe() const {
    return "format " + std::to_string(static_cast<int>(sourceFormat)) + " to " +
           std::to_string(static_cast<int>(destinationFormat)) + " " + std::to_string(width) + "x" +
           std::to_string(height) + " padding " + std::to_string(sourcePadding) + "/" +
           std::to_string(destinationPadding) + " offset " + std::to_string(sourceOffset) + "/" +
           std::to_string(destinationOffset) + (premultiply ? " premultiplied" : "");
  }
};

// The destination buffer after converting p_source into a copy of p_initial.
Bytes convertFrame(const Frame& p_frame, const Bytes& p_source, const Bytes& p_initial) {
  Bytes destination = p_initial;
  PixelSourceDescription source;
  source.m_data = p_source.data();
  source.m_size = p_source.size();
  source.m_width = p_frame.width;
  source.m_height = p_frame.height;
  source.m_pitch = p_frame.sourcePitch();
  source.m_format = p_frame.sourceFormat;
  PixelDestinationDescription target;
  target.m_data = destination.data();
  target.m_size = destination.size();
  target.m_width = p_frame.width;
  target.m_height = p_frame.height;
  target.m_pitch = p_frame.destinationPitch();
  target.m_format = p_frame.destinationFormat;
  EXPECT_TRUE(zor::zor_convertPixelFormat(source, p_frame.sourceOffset, 0, 0, target, p_frame.destinationOffset,
                                          p_frame.premultiply ? TRUE : FALSE))
      << p_frame.describe();
  return destination;
}

void expectEveryLevelLikeThePixelRoad(const Frame& p_frame, uint32_t p_seed) {
  const Bytes source = randomBytes(p_frame.sourceSize(), p_seed);
  const Bytes initial = randomBytes(p_frame.destinationSize(), ~p_seed);
  Bytes expected;
  {
    PixelRoad road;
    expected = convertFrame(p_frame, source, initial);
  }
  for (KernelLevelEnum level : availableLevels()) {
    ForcedLevel forced(level);
    ASSERT_EQ(convertFrame(p_frame, source, initial), expected) << levelName(level) << " " << p_frame.describe();
  }
}

TEST(ChannelOrderRows, EveryPairOfTheEightBitFormatsHasAByteMap) {
  for (F source : FORMATS) {
    for (F destination : FORMATS) {
      ByteMap map;
      EXPECT_TRUE(zor::channel_order::findByteMap(source, destination, map))
          << static_cast<int>(source) << " to " << static_cast<int>(destination);
    }
  }
  ByteMap map;
  const F others[] = {F::ALPHA_8, F::RGB_565_16_LE, F::RGBA_64_LE, F::LUMINANCE_16_LE, F::INDEX_8, F::YUV_I420};
  for (F other : others) {
    EXPECT_FALSE(zor::channel_order::findByteMap(other, F::RGBA_32, map)) << static_cast<int>(other);
    EXPECT_FALSE(zor::channel_order::findByteMap(F::RGBA_32, other, map)) << static_cast<int>(other);
  }
}

// Widths around every level's step (4 or 8 pixels, 6 or 10 where a side has 3-byte pixels).
TEST(ChannelOrderRows, EveryLevelWritesThePixelRoadsBytesForEveryPair) {
  const uint32_t widths[] = {1, 5, 6, 9, 10, 11, 17, 33, 67};
  uint32_t seed = 1;
  for (F source : FORMATS) {
    for (F destination : FORMATS) {
      for (uint32_t width : widths) {
        const uint32_t height = 1 + seed % 3;
        const Frame frame{source, destination, width, height, seed % 7, (seed / 7) % 5, seed % 3, seed % 5, false};
        expectEveryLevelLikeThePixelRoad(frame, seed++);
      }
      // Premultiplying mends the moved rows where the source has alpha, and changes nothing where not.
      expectEveryLevelLikeThePixelRoad(Frame{source, destination, 37, 3, 3, 1, 0, 0, true}, seed++);
    }
  }
}

// A frame as wide as a screen row takes many vector steps before its tail.
TEST(ChannelOrderRows, AWideFrameMatchesThePixelRoad) {
  const Frame pairs[] = {{F::RGB_24, F::BGRA_32, 1023, 3, 1, 0, 0, 0, false},
                         {F::RGBA_32, F::BGRA_32, 1023, 3, 0, 4, 0, 0, false},
                         {F::BGRA_32, F::RGBA_32, 1021, 2, 12, 0, 4, 0, false},
                         {F::BGRX_32, F::RGB_24, 1022, 2, 0, 3, 0, 0, false},
                         {F::RGBA_32, F::BGRA_32, 1023, 3, 8, 4, 4, 0, true},
                         {F::ABGR_32, F::ARGB_32, 1021, 2, 0, 0, 0, 4, true}};
  uint32_t seed = 7;
  for (const Frame& frame : pairs) expectEveryLevelLikeThePixelRoad(frame, seed++);
}

// A screen is opaque but for a few pixels: premultiplying must mend exactly those, wherever they
// fall in a run of opaque ones, alone or side by side.
TEST(ChannelOrderRows, AnOpaqueFrameWithFewTranslucentPixelsMatchesThePixelRoad) {
  const Frame pairs[] = {{F::RGBA_32, F::BGRA_32, 1023, 4, 8, 4, 4, 0, true},
                         {F::ARGB_32, F::BGRA_32, 61, 3, 0, 12, 0, 8, true},
                         {F::BGRA_32, F::ABGR_32, 37, 2, 4, 0, 0, 0, true}};
  uint32_t seed = 40;
  for (const Frame& frame : pairs) {
    Bytes source = randomBytes(frame.sourceSize(), seed);
    const size_t alphaByte = frame.sourceFormat == F::ARGB_32 ? 0 : 3;
    for (uint32_t y = 0; y < frame.height; ++y) {
      for (uint32_t x = 0; x < frame.width; ++x) {
        uint8_t& alpha = source[frame.sourceOffset + static_cast<size_t>(y) * frame.sourcePitch() + 4 * x + alphaByte];
        // Translucent alone, in pairs and at a row's end; 0 and 254 among the values.
        const uint32_t index = x + y * frame.width;
        alpha = index % 29 == 0 || index % 29 == 1 || x + 1 == frame.width ? static_cast<uint8_t>(index % 255) : 255;
      }
    }
    const Bytes initial = randomBytes(frame.destinationSize(), ~seed);
    Bytes expected;
    {
      PixelRoad road;
      expected = convertFrame(frame, source, initial);
    }
    for (KernelLevelEnum level : availableLevels()) {
      ForcedLevel forced(level);
      ASSERT_EQ(convertFrame(frame, source, initial), expected) << levelName(level) << " " << frame.describe();
    }
    ++seed;
  }
}

// The kernels take signed steps: walked bottom-up, each row is the pixel road's row.
TEST(ChannelOrderRows, BottomUpRowsAreThePixelRoadsRows) {
  const uint32_t width = 45;
  const uint32_t height = 4;
  uint32_t seed = 100;
  for (F source : FORMATS) {
    for (F destination : FORMATS) {
      const Frame frame{source, destination, width, height, 3, 2, 0, 0, false};
      const Bytes sourceBytes = randomBytes(frame.sourceSize(), seed);
      const Bytes initial = randomBytes(frame.destinationSize(), ~seed);
      ++seed;
      Bytes expected;
      {
        PixelRoad road;
        expected = convertFrame(frame, sourceBytes, initial);
      }
      ByteMap map;
      ASSERT_TRUE(zor::channel_order::findByteMap(source, destination, map));
      for (KernelLevelEnum level : availableLevels()) {
        ForcedLevel forced(level);
        Bytes converted = initial;
        Rows rows;
        rows.source = sourceBytes.data() + static_cast<size_t>(height - 1) * frame.sourcePitch();
        rows.sourcePitch = -static_cast<ptrdiff_t>(frame.sourcePitch());
        rows.destination = converted.data() + static_cast<size_t>(height - 1) * frame.destinationPitch();
        rows.destinationPitch = -static_cast<ptrdiff_t>(frame.destinationPitch());
        rows.width = width;
        rows.height = height;
        zor::channel_order::convertRows(map, rows);
        ASSERT_EQ(converted, expected) << levelName(level) << " " << frame.describe();
      }
    }
  }
}

// Converting an image into itself reads each pixel before it is written on the pixel road; the rows
// must give the same bytes.
TEST(ChannelOrderRows, ConvertingInPlaceMatchesThePixelRoad) {
  const F pairs[][2] = {{F::RGB_24, F::BGR_24}, {F::BGRA_32, F::RGBA_32}, {F::XRGB_32, F::ABGR_32}};
  for (const auto& pair : pairs) {
    const uint32_t width = 29;
    const uint32_t height = 3;
    const uint32_t pitch = width * bytesPerPixel(pair[0]) + 2;
    const Bytes initial = randomBytes(static_cast<size_t>(pitch) * height, 5);
    auto convertInPlace = [&]() {
      Bytes bytes = initial;
      PixelSourceDescription source;
      source.m_data = bytes.data();
      source.m_size = bytes.size();
      source.m_width = width;
      source.m_height = height;
      source.m_pitch = pitch;
      source.m_format = pair[0];
      PixelDestinationDescription target;
      target.m_data = bytes.data();
      target.m_size = bytes.size();
      target.m_width = width;
      target.m_height = height;
      target.m_pitch = pitch;
      target.m_format = pair[1];
      EXPECT_TRUE(zor::zor_convertPixelFormat(source, 0, 0, 0, target, 0, FALSE));
      return bytes;
    };
    Bytes expected;
    {
      PixelRoad road;
      expected = convertInPlace();
    }
    for (KernelLevelEnum level : availableLevels()) {
      ForcedLevel forced(level);
      ASSERT_EQ(convertInPlace(), expected) << levelName(level) << " " << static_cast<int>(pair[0]);
    }
  }
}

}  // namespace zor_channel_order_rows_test
