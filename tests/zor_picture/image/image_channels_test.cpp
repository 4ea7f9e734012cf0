/*
 * Checks how a channel is copied out of an image, filled with a value and copied into an image.
 * Tables of one-pixel images fix the exact bytes: each case is built by row, passed to getChannel,
 * setChannelValue or setChannel, and read back through head. Other tests cover images of unequal
 * size, refused calls and an image that is its own destination. The kernel test at the end uses no
 * images: it runs the kernel functions at two levels over the same random rows and takes the
 * scalar result as the reference.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>

#include "zor_picture/image/image_channel_kernels.h"
#include "zor_picture/image/image_picture_fixture.h"

namespace zor_image_channels_test {

using namespace zor;
using zor_image_picture_test::Bytes;
using zor_image_picture_test::captureLog;
typedef PixelFormatEnum F;

// The helpers are static and keep no state, so tests share nothing through them. An image returned
// by row belongs to the caller, which must release it.
class ImageChannelsTest : public zor_image_picture_test::PictureClasses {
 protected:
  // One row of pixels given as its bytes.
  static Image* row(F p_format, uint32_t p_width, const Bytes& p_bytes) {
    // The pitch of 0 leaves the row length to init, so the buffer may be longer than the pixels.
    // It is zeroed first to give the bytes after p_bytes a known value. p_bytes must fit in the
    // buffer, because the copy is not bounded by the image's size.
    Image* image = new Image();
    image->init(p_width, 1, 0, p_format, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
    memset(image->getData(), 0, image->getSize());
    if (!p_bytes.empty()) {
      memcpy(image->getData(), p_bytes.data(), p_bytes.size());
    }
    return image;
  }
  // Compares pixels without row padding: the caller passes the number of pixel bytes, which must
  // not exceed the image's data.
  static Bytes head(const IImage* p_image, size_t p_count) {
    return Bytes(p_image->getData(), p_image->getData() + p_count);
  }
};

// Widening a 5-bit field is neither a plain shift nor a rounded ratio. The bytes 00 80 form the
// word 0x8000, whose top five bits hold 16, and the sample must be 0x80, which is 16 times 8. The
// full value 31 must still reach 0xFF, although 31 times 8 is only 248.
TEST_F(ImageChannelsTest, GetChannelReadsTheChannelScaledToTheSampleAndInItsByteOrder) {
  struct Case {
    const char* m_name;
    F m_source;
    Bytes m_pixel;
    F m_destination;
    // In the colour formats 0, 1, 2 and 3 select red, green, blue and alpha. Luminance answers to
    // 0, and the alpha of LUMINANCE_ALPHA_16 to 3.
    uint32_t m_channel;
    Bytes m_sample;
  };
  // Channel order depends on the format's width. ARGB_32 has red in its second byte, as the name
  // reads, but ARGB_64_LE is one little-endian number with alpha in its highest word, so alpha is
  // the last two bytes and red the two before them. A channel that the source lacks is no error:
  // the call succeeds and writes 0.
  const Case cases[] = {
      {"565 full red", F::RGB_565_16_LE, {0x00, 0xF8}, F::LUMINANCE_8, 0, {0xFF}},
      {"565 full green", F::RGB_565_16_LE, {0xE0, 0x07}, F::ALPHA_8, 1, {0xFF}},
      {"565 half red", F::RGB_565_16_LE, {0x00, 0x80}, F::LUMINANCE_8, 0, {0x80}},
      {"565 big-endian", F::RGB_565_16_BE, {0xF8, 0x00}, F::LUMINANCE_8, 0, {0xFF}},
      {"RGBA red", F::RGBA_32, {1, 2, 3, 4}, F::LUMINANCE_8, 0, {1}},
      {"ARGB red", F::ARGB_32, {1, 2, 3, 4}, F::LUMINANCE_8, 0, {2}},
      {"BGRA alpha", F::BGRA_32, {1, 2, 3, 4}, F::ALPHA_8, 3, {4}},
      {"luminance in the high byte", F::LUMINANCE_ALPHA_16, {0x11, 0x22}, F::LUMINANCE_8, 0, {0x11}},
      {"alpha in the low byte", F::LUMINANCE_ALPHA_16, {0x11, 0x22}, F::LUMINANCE_8, 3, {0x22}},
      {"absent slot", F::LUMINANCE_8, {0x77}, F::LUMINANCE_8, 1, {0}},
      {"RGB blue", F::RGB_24, {1, 2, 3}, F::LUMINANCE_8, 2, {3}},
      {"BGR blue", F::BGR_24, {1, 2, 3}, F::LUMINANCE_8, 2, {1}},
      {"ARGB 64 alpha", F::ARGB_64_LE, {1, 1, 2, 2, 3, 3, 4, 4}, F::LUMINANCE_16_LE, 3, {4, 4}},
      {"ARGB 64 red", F::ARGB_64_LE, {1, 1, 2, 2, 3, 3, 4, 4}, F::LUMINANCE_16_LE, 0, {3, 3}},
      {"big-endian word into little-endian", F::RGBA_64_BE, {0x12, 0x34, 0, 0, 0, 0, 0, 0}, F::LUMINANCE_16_LE, 0,
       {0x34, 0x12}},
      {"big-endian word into big-endian", F::RGBA_64_BE, {0x12, 0x34, 0, 0, 0, 0, 0, 0}, F::LUMINANCE_16_BE, 0,
       {0x12, 0x34}},
      {"two 32-bit words", F::LUMINANCE_ALPHA_64_LE, {1, 1, 1, 1, 2, 2, 2, 2}, F::LUMINANCE_32_LE, 0, {2, 2, 2, 2}},
      {"float alpha", F::RGBA_128_LE_FLOAT, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x3F},
       F::LUMINANCE_32_LE_FLOAT, 3, {0, 0, 0x80, 0x3F}},
  };
  for (const Case& c : cases) {
    Image* source = row(c.m_source, 1, c.m_pixel);
    // The 0xEE filler makes the absent-slot case meaningful, since its expected 0 must have been
    // written by the call.
    Image* destination = row(c.m_destination, 1, Bytes(c.m_sample.size(), 0xEE));
    EXPECT_TRUE(source->getChannel(destination, c.m_channel)) << c.m_name;
    EXPECT_EQ(head(destination, c.m_sample.size()), c.m_sample) << c.m_name;
    // The source has to come through the read unchanged.
    EXPECT_EQ(head(source, c.m_pixel.size()), c.m_pixel) << c.m_name;
    source->release();
    destination->release();
  }
}

// The images overlap in 4 columns and 5 rows: the source is wider, the destination taller. Outside
// that area the destination must keep its filler.
TEST_F(ImageChannelsTest, GetChannelCoversTheTopLeftOfBothImages) {
  Image* source = new Image();
  source->init(10, 5, 0, F::BGRA_32, ColorSpaceEnum::RGB, F::NONE, 0);
  for (uint32_t y = 0; y < 5; ++y) {
    for (uint32_t x = 0; x < 10; ++x) {
      // Offset 3 is the alpha byte of a BGRA pixel. The values run from 0 to 49, so each one names
      // its own pixel and none can be mistaken for the filler 0xEE, which is 238.
      source->getData()[y * source->getPitch() + x * 4 + 3] = static_cast<uint8_t>(y * 10 + x);
    }
  }
  Image* destination = new Image();
  destination->init(4, 8, 0, F::ALPHA_8, ColorSpaceEnum::RGB, F::NONE, 0);
  memset(destination->getData(), 0xEE, destination->getSize());
  EXPECT_TRUE(source->getChannel(destination, 3));
  for (uint32_t y = 0; y < 8; ++y) {
    // Runs to the pitch instead of the width, so any padding after the fourth column is checked
    // for stray writes as well.
    for (uint32_t x = 0; x < destination->getPitch(); ++x) {
      const uint8_t expected = y < 5 && x < 4 ? static_cast<uint8_t>(y * 10 + x) : 0xEE;
      EXPECT_EQ(destination->getData()[y * destination->getPitch() + x], expected) << x << "," << y;
    }
  }
  source->release();
  destination->release();
}

// The value is clamped and scaled to the largest number the channel holds, and the fraction is
// dropped. For 0.5 that gives 127 from 127.5 in eight bits, and 15 from 15.5 in five bits. Shifted
// to the red field, 15 becomes 0x7800, stored as 00 78.
TEST_F(ImageChannelsTest, SetChannelValueFillsTheChannelAtItsWidth) {
  struct Case {
    const char* m_name;
    F m_format;
    Bytes m_pixel;
    float m_value;
    uint32_t m_channel;
    Bytes m_expected;
  };
  // Floating-point channels store the value itself: 1.0 as a half float is 0x3C00, and 0.25 as a
  // float is 0x3E800000. In the first 565 case green and blue are already full (0x07FF), so adding
  // red must give 0xFFFF without disturbing them.
  const Case cases[] = {
      {"BGRA opaque", F::BGRA_32, {1, 2, 3, 4}, 1.0f, 3, {1, 2, 3, 255}},
      {"RGBA half red", F::RGBA_32, {1, 2, 3, 4}, 0.5f, 0, {127, 2, 3, 4}},
      {"RGBX keeps its spare byte", F::RGBX_32, {1, 2, 3, 4}, 1.0f, 0, {255, 2, 3, 4}},
      {"565 full red", F::RGB_565_16_LE, {0xFF, 0x07}, 1.0f, 0, {0xFF, 0xFF}},
      {"565 half red", F::RGB_565_16_LE, {0, 0}, 0.5f, 0, {0x00, 0x78}},
      {"565 big-endian", F::RGB_565_16_BE, {0x00, 0x00}, 1.0f, 0, {0xF8, 0x00}},
      {"value above one is clamped", F::RGB_565_16_LE, {0, 0}, 7.0f, 2, {0x1F, 0x00}},
      {"RGB green", F::RGB_24, {1, 2, 3}, 1.0f, 1, {1, 255, 3}},
      {"BGR 48 red", F::BGR_48_LE, {0, 0, 0, 0, 0, 0}, 1.0f, 0, {0, 0, 0, 0, 0xFF, 0xFF}},
      {"RGB 48 big-endian", F::RGB_48_BE, {0, 0, 0, 0, 0, 0}, 0.5f, 0, {0x7F, 0xFF, 0, 0, 0, 0}},
      {"ARGB 64 alpha", F::ARGB_64_LE, {9, 9, 9, 9, 9, 9, 9, 9}, 0.0f, 3, {9, 9, 9, 9, 9, 9, 0, 0}},
      {"half float", F::RGBA_64_LE_HALF_FLOAT, {0, 0, 0, 0, 0, 0, 0, 0}, 1.0f, 0, {0x00, 0x3C, 0, 0, 0, 0, 0, 0}},
      {"float blue", F::RGB_96_LE_FLOAT, Bytes(12, 0), 0.25f, 2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x3E}},
      {"float big-endian", F::RGB_96_BE_FLOAT, Bytes(12, 0), 0.25f, 0, {0x3E, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"double is not served", F::LUMINANCE_64_LE_DOUBLE, Bytes(8, 5), 1.0f, 0, Bytes(8, 5)},
      {"two-channel 48 is not served", F::LUMINANCE_ALPHA_48_LE, Bytes(6, 5), 1.0f, 0, Bytes(6, 5)},
  };
  for (const Case& c : cases) {
    Image* image = row(c.m_format, 1, c.m_pixel);
    // TRUE does not prove that something was written: the two formats marked as not served also
    // return it and keep their pixel.
    EXPECT_TRUE(image->setChannelValue(c.m_value, c.m_channel)) << c.m_name;
    EXPECT_EQ(head(image, c.m_expected.size()), c.m_expected) << c.m_name;
    image->release();
  }
}

// The sample is scaled to the field and merged into the pixel, so neighbouring channels survive.
// An 8-bit 0xFF becomes 63 in the six green bits of 565, giving 0x07E0 or E0 07 in memory. Widened
// to 16 bits it becomes 0xFFFF.
TEST_F(ImageChannelsTest, SetChannelWritesTheSampleScaledIntoTheChannel) {
  struct Case {
    const char* m_name;
    F m_source;
    Bytes m_sample;
    F m_destination;
    Bytes m_pixel;
    uint32_t m_channel;
    Bytes m_expected;
  };
  // Which word channel 1 of a luminance and alpha pixel means depends on the width: the second
  // word for 16-bit samples, the first for 32-bit ones. A 32-bit sample goes into a float pixel as
  // raw bits, with no numeric conversion.
  const Case cases[] = {
      {"RGBA alpha", F::ALPHA_8, {0x80}, F::RGBA_32, {0x11, 0x22, 0x33, 0x44}, 3, {0x11, 0x22, 0x33, 0x80}},
      {"565 green stays in its bits", F::LUMINANCE_8, {0xFF}, F::RGB_565_16_LE, {0, 0}, 1, {0xE0, 0x07}},
      {"565 big-endian blue", F::LUMINANCE_8, {0xFF}, F::RGB_565_16_BE, {0xF8, 0x00}, 2, {0xF8, 0x1F}},
      {"absent slot", F::LUMINANCE_8, {0xF0}, F::LUMINANCE_8, {0x0F}, 1, {0x0F}},
      {"RGBX keeps its spare byte", F::LUMINANCE_8, {9}, F::RGBX_32, {1, 2, 3, 4}, 0, {9, 2, 3, 4}},
      {"luminance widened", F::LUMINANCE_8, {0xFF}, F::LUMINANCE_16_LE, {0, 0}, 0, {0xFF, 0xFF}},
      {"BGR byte", F::LUMINANCE_8, {7}, F::BGR_24, {1, 2, 3}, 0, {1, 2, 7}},
      {"second 16-bit word", F::LUMINANCE_16_LE, {0x34, 0x12}, F::LUMINANCE_ALPHA_32_LE, {0, 0, 0, 0}, 1,
       {0, 0, 0x34, 0x12}},
      {"big-endian sample into a little-endian pixel", F::LUMINANCE_16_BE, {0x12, 0x34}, F::RGBA_64_LE, Bytes(8, 0),
       0, {0, 0, 0, 0, 0, 0, 0x34, 0x12}},
      {"first 32-bit word", F::LUMINANCE_32_LE, {1, 2, 3, 4}, F::LUMINANCE_ALPHA_64_LE, Bytes(8, 0), 1,
       {1, 2, 3, 4, 0, 0, 0, 0}},
      {"bit pattern kept", F::LUMINANCE_32_LE, {1, 2, 3, 4}, F::RGBA_128_LE_FLOAT, Bytes(16, 0), 1,
       {0, 0, 0, 0, 1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"24-bit source is not served", F::RGB_24, {1, 2, 3}, F::RGBA_32, {5, 5, 5, 5}, 0, {5, 5, 5, 5}},
      {"single order is not served", F::LUMINANCE_8, {1}, F::LUMINANCE_24, {5, 5, 5}, 0, {5, 5, 5}},
      {"double is not served", F::LUMINANCE_32_LE, {1, 2, 3, 4}, F::LUMINANCE_ALPHA_128_LE_DOUBLE, Bytes(16, 5), 0,
       Bytes(16, 5)},
  };
  for (const Case& c : cases) {
    Image* source = row(c.m_source, 1, c.m_sample);
    Image* destination = row(c.m_destination, 1, c.m_pixel);
    // As with setChannelValue, a pair of formats that is not served returns TRUE and leaves the
    // destination as it was.
    EXPECT_TRUE(destination->setChannel(source, c.m_channel)) << c.m_name;
    EXPECT_EQ(head(destination, c.m_expected.size()), c.m_expected) << c.m_name;
    source->release();
    destination->release();
  }
}

// A refused call returns FALSE, logs its reason and leaves the pixels alone. Unlike the formats
// that are quietly not served, these cases are errors the caller can detect.
TEST_F(ImageChannelsTest, ChannelRefusalsLogAndWriteNothing) {
  Image* rgba = row(F::RGBA_32, 2, {1, 2, 3, 4, 5, 6, 7, 8});
  Image* rgb = row(F::RGB_24, 1, {1, 2, 3});
  Image* luminance8 = row(F::LUMINANCE_8, 2, {9, 9});
  Image* luminance16 = row(F::LUMINANCE_16_LE, 1, {9, 9});
  Image* luminance32 = row(F::LUMINANCE_32_LE, 1, {9, 9, 9, 9});
  Image* rgb565 = row(F::RGB_565_16_LE, 1, {9, 9});
  Image* index1 = row(F::INDEX_1, 8, {0xAA});
  Image* flat = new Image();
  // Zero height and zero width behave differently. This image has no rows, so a bad channel index
  // is accepted; the one below has a row without pixels, and there index 9 is still refused.
  flat->init(4, 0, 0, F::RGBA_32, ColorSpaceEnum::RGB, F::NONE, 0);
  Image* narrow = new Image();
  narrow->init(0, 1, 0, F::RGBA_32, ColorSpaceEnum::RGB, F::NONE, 0);
  struct Case {
    const char* m_line;
    // The call is stored and not run here, so that it executes inside captureLog and its message
    // can be tied to the case.
    std::function<bool_t()> m_call;
  };
  // The number in a message tells which side was rejected. Reading from an 8-bit source into 16
  // bits, or from a 32-bit source into 32 bits, reports the width of the source, while setChannel
  // and setChannelValue report the width of the destination.
  const Case cases[] = {
      {"dstImage is NULL", [&] { return rgba->getChannel(nullptr, 0); }},
      {"Unsupported src bits per pixel:8", [&] { return luminance8->getChannel(luminance16, 0); }},
      {"Unsupported src bits per pixel:32", [&] { return rgba->getChannel(luminance32, 0); }},
      {"Unsupported channel index:3", [&] { return rgb->getChannel(luminance8, 3); }},
      {"srcImage is NULL", [&] { return rgba->setChannel(nullptr, 0); }},
      {"Unsupported dst bits per pixel:16", [&] { return rgb565->setChannel(luminance16, 0); }},
      {"Unsupported channel index:3", [&] { return rgb->setChannel(luminance8, 3); }},
      {"Unsupported channel index:9", [&] { return narrow->setChannel(luminance8, 9); }},
      {"Unsupported dst bits per pixel:1", [&] { return index1->setChannelValue(1.0f, 0); }},
      {"Unsupported channel index:4", [&] { return rgba->setChannelValue(1.0f, 4); }},
  };
  // The copies are taken once before the loop and compared once after it, so a change made by any
  // of the calls shows up at the end.
  const Bytes before[] = {head(rgba, 8), head(rgb, 3), head(luminance8, 2), head(rgb565, 2), head(index1, 1)};
  for (const Case& c : cases) {
    const std::string log = captureLog([&] { EXPECT_FALSE(c.m_call()) << c.m_line; });
    EXPECT_NE(log.find(c.m_line), std::string::npos) << c.m_line << ": " << log;
  }
  const Bytes after[] = {head(rgba, 8), head(rgb, 3), head(luminance8, 2), head(rgb565, 2), head(index1, 1)};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(after[i], before[i]) << i;
  }
  // A height of 0 leaves nothing to check the index against; a destination of 24 bits takes nothing.
  EXPECT_TRUE(flat->setChannelValue(1.0f, 4));
  EXPECT_TRUE(flat->setChannel(luminance8, 9));
  // The call succeeds, yet the next line expects the three destination bytes to be unchanged.
  EXPECT_TRUE(rgba->getChannel(rgb, 0));
  EXPECT_EQ(head(rgb, 3), Bytes({1, 2, 3}));
  for (Image* image : {rgba, rgb, luminance8, luminance16, luminance32, rgb565, index1, flat, narrow}) {
    image->release();
  }
}

TEST_F(ImageChannelsTest, AnImageReadsAndWritesItsOwnChannel) {
  // Reading in place works here because pixel and sample are both one byte, so writing a sample
  // does not touch a pixel still to be read. The 40 pixels go past the 32 that the kernel test
  // probes around, leaving a remainder of 8.
  Image* image = row(F::RGB_332_8, 40, Bytes(40, 0xE3));
  // Red (the top three bits) read into the image itself: every pixel becomes the widened 7.
  EXPECT_TRUE(image->getChannel(image, 0));
  EXPECT_EQ(head(image, 40), Bytes(40, 0xFF));
  image->release();
}

// Every vector loop against the scalar one on the same rows, at lengths around the vector step.
TEST(ImageChannelKernelsTest, VectorLoopsMatchTheScalarLoops) {
  // The fixed seed makes each run use the same bytes, so a failure can be reproduced.
  std::mt19937 random(21);
  // 0 and 1 never fill a step, 31 to 33 sit on either side of one, and 77 and 130 leave a
  // remainder after several.
  const uint32_t lengths[] = {0, 1, 31, 32, 33, 77, 130};
  struct FieldCase {
    uint32_t m_pixelBytes;
    uint32_t m_shift;
    uint32_t m_bits;
  };
  // Each entry is pixel size in bytes, lowest bit of the field and its width. The last has a width
  // of 0, the case of a channel that is not there, and {4, 0, 32} takes up the whole pixel.
  const FieldCase fields[] = {{1, 0, 8}, {1, 5, 3}, {1, 0, 2}, {2, 11, 5}, {2, 5, 6}, {2, 8, 8},
                              {2, 0, 16}, {4, 24, 8}, {4, 0, 32}, {4, 16, 16}, {4, 8, 0}};
  const ChannelKernelLevelEnum levels[] = {ChannelKernelLevelEnum::SCALAR, ChannelKernelLevelEnum::AVX2};
  for (uint32_t length : lengths) {
    // Sixteen bytes per pixel is the largest layout used below. The extra byte keeps the buffer
    // from being empty at length 0.
    Bytes pixels(length * 16 + 1);
    Bytes samples(length * 4 + 1);
    for (uint8_t& b : pixels) {
      b = static_cast<uint8_t>(random());
    }
    for (uint8_t& b : samples) {
      b = static_cast<uint8_t>(random());
    }
    for (const FieldCase& f : fields) {
      const ChannelField field = zor_makeChannelField(f.m_shift, f.m_bits);
      for (bool_t swap : {FALSE, TRUE}) {
        Bytes out[2];
        Bytes inserted[2];
        Bytes filled[2];
        for (int l = 0; l < 2; ++l) {
          // Extraction yields one byte per pixel whatever the pixel size. The spare byte stays 0
          // unless a loop writes past the end.
          out[l] = Bytes(length + 1, 0);
          zor_extractChannelField(levels[l], pixels.data(), out[l].data(), length, f.m_pixelBytes, swap, field);
          // Starts from a full copy of the random pixels, so the comparison also covers the bits
          // outside the field and the bytes after the row.
          inserted[l] = pixels;
          zor_insertChannelField(levels[l], samples.data(), inserted[l].data(), length, f.m_pixelBytes, swap, field);
          filled[l] = pixels;
          // The fill value is cut down to the field's mask, so no bits outside that mask are
          // passed in.
          zor_fillChannelField(levels[l], filled[l].data(), length, f.m_pixelBytes, swap, field, 0x5A5A5A5Au & field.m_mask);
        }
        const std::string name = std::to_string(length) + " px, " + std::to_string(f.m_pixelBytes) + " bytes, shift " +
                                 std::to_string(f.m_shift) + ", " + std::to_string(f.m_bits) + " bits, swap " +
                                 std::to_string(swap);
        // Index 0 is the scalar level and index 1 the AVX2 level. Agreement is all that is tested
        // here; the exact values are fixed by the tables above.
        EXPECT_EQ(out[1], out[0]) << "extract " << name;
        EXPECT_EQ(inserted[1], inserted[0]) << "insert " << name;
        EXPECT_EQ(filled[1], filled[0]) << "fill " << name;
      }
    }
    // Each pair is bytes per pixel and bytes per sample, and their quotient is the number of
    // samples to try: {12, 4} gives indices 0 to 2.
    const uint32_t layouts[][2] = {{3, 1}, {4, 2}, {6, 2}, {8, 2}, {8, 4}, {12, 4}, {16, 4}};
    for (const auto& layout : layouts) {
      for (uint32_t index = 0; index < layout[0] / layout[1]; ++index) {
        for (bool_t swap : {FALSE, TRUE}) {
          Bytes gathered[2];
          Bytes scattered[2];
          for (int l = 0; l < 2; ++l) {
            // Gathering packs the samples tightly, so the output needs the sample size for each
            // pixel, again with one spare byte.
            gathered[l] = Bytes(length * layout[1] + 1, 0);
            zor_gatherChannelSamples(levels[l], pixels.data(), gathered[l].data(), length, layout[0], layout[1], index,
                                     swap);
            scattered[l] = pixels;
            zor_scatterChannelSamples(levels[l], samples.data(), scattered[l].data(), length, layout[0], layout[1],
                                      index, swap);
          }
          EXPECT_EQ(gathered[1], gathered[0]) << length << " " << layout[0] << "/" << layout[1] << " " << index;
          EXPECT_EQ(scattered[1], scattered[0]) << length << " " << layout[0] << "/" << layout[1] << " " << index;
        }
      }
    }
  }
}

}  // namespace zor_image_channels_test
