// Pixel-format conversion through the channels: one pixel per source and destination group with
// exact bytes, 1-bit rows, palettes, blocks, offsets and bounds, and the refusals that leave the
// destination untouched.
#include "zor_picture/convert/pixel_format_converter.h"
#include "zor_picture/yuv/yuv_layout_routines.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace zor_pixel_format_converter_test {

using zor::PixelDestinationDescription;
using zor::PixelPaletteDescription;
using zor::PixelSourceDescription;
using zor::zor_convertPixelFormat;
using F = zor::PixelFormatEnum;
using Bytes = std::vector<uint8_t>;

// Every destination starts out holding this byte, so fields the conversion must keep show.
constexpr uint8_t FILL = 0xEE;

// Writes each word low byte first by shifting, so 0x1234 becomes 34 12 whatever the byte order of
// the machine running the test.
Bytes le16(std::initializer_list<uint16_t> p_words) {
  Bytes bytes;
  for (uint16_t w : p_words) {
    bytes.push_back(static_cast<uint8_t>(w));
    bytes.push_back(static_cast<uint8_t>(w >> 8));
  }
  return bytes;
}

// The mirror of le16: the high byte goes first, so 0x1234 becomes 12 34.
Bytes be16(std::initializer_list<uint16_t> p_words) {
  Bytes bytes;
  for (uint16_t w : p_words) {
    bytes.push_back(static_cast<uint8_t>(w >> 8));
    bytes.push_back(static_cast<uint8_t>(w));
  }
  return bytes;
}

// Copies the bit pattern out with memcpy and emits it by shifts, which keeps the result
// independent of the host's byte order. For example 0.5f has the bits 0x3F000000 and gives 00 00
// 00 3F, or 3F 00 00 00 when big-endian is asked for.
Bytes floats(std::initializer_list<float> p_values, bool p_bigEndian = false) {
  Bytes bytes;
  for (float f : p_values) {
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    for (int i = 0; i < 4; ++i) {
      bytes.push_back(static_cast<uint8_t>(bits >> (8 * (p_bigEndian ? 3 - i : i))));
    }
  }
  return bytes;
}

// Little-endian only: 0.25 has the bits 0x3FD0000000000000 and gives six zero bytes, then D0 3F.
// The one big-endian double in the table is spelled out by hand.
Bytes doubles(std::initializer_list<double> p_values) {
  Bytes bytes;
  for (double d : p_values) {
    uint64_t bits;
    std::memcpy(&bits, &d, 8);
    for (int i = 0; i < 8; ++i) {
      bytes.push_back(static_cast<uint8_t>(bits >> (8 * i)));
    }
  }
  return bytes;
}

// The first part is taken by value, so it can be extended and returned without changing the
// caller's bytes.
Bytes concat(Bytes p_first, const Bytes& p_second) {
  p_first.insert(p_first.end(), p_second.begin(), p_second.end());
  return p_first;
}

// Returns what the action prints to standard output, which is where the converter's refusal
// messages are looked for. The action returns nothing, so callers hand the conversion's result out
// through a captured variable.
std::string captureLog(const std::function<void()>& p_action) {
  testing::internal::CaptureStdout();
  p_action();
  return testing::internal::GetCapturedStdout();
}

// An image of p_bytes laid out as p_height rows of p_pitch bytes.
struct TestImage {
  // The image owns its bytes, and the descriptions made below only point into them. The image must
  // therefore outlive its descriptions, and the vector must not be resized while one is in use.
  Bytes bytes;
  uint32_t width;
  uint32_t height;
  // Distance in bytes from one row's start to the next; it may be larger than the pixels of a row,
  // and the rest is padding.
  uint32_t pitch;
  F format;

  // The palette is passed on as a pointer and stays null for formats that are not indexed; the
  // caller keeps it alive until the conversion is done.
  PixelSourceDescription source(const PixelPaletteDescription* p_palette = nullptr) const {
    PixelSourceDescription d;
    d.m_data = bytes.data();
    d.m_size = bytes.size();
    d.m_width = width;
    d.m_height = height;
    d.m_pitch = pitch;
    d.m_format = format;
    d.m_palette = p_palette;
    return d;
  }
  // Not const, unlike the source side, because the conversion writes into the bytes through this
  // description.
  PixelDestinationDescription destination() {
    PixelDestinationDescription d;
    d.m_data = bytes.data();
    d.m_size = bytes.size();
    d.m_width = width;
    d.m_height = height;
    d.m_pitch = pitch;
    d.m_format = format;
    return d;
  }
};

// One pixel in, one pixel out. The lengths of the two byte lists also give the sizes and pitches
// of both images, so they must be the exact pixel sizes of their formats.
struct PixelCase {
  const char* what;
  F source;
  Bytes sourceBytes;
  F destination;
  Bytes expected;
  bool premultiply;
};

// Each row pins one rule of reading, widening, narrowing or writing a channel. Floats are cut, not
// rounded, on the way to a byte: 0.5 is 127.5 and gives 127, 0.25 is 63.75 and gives 63. Pure red
// gives luminance 255, which a weighted sum of the channels would not.
TEST(PixelFormatConverterTest, OnePixelPerGroup) {
  // Worked rows: 0x1234 as BGR 565 splits into blue 2, green 17 and red 20, which widen to 2 * 8 +
  // 7 = 23, 17 * 4 + 3 = 71 and 20 * 8 + 7 = 167, while red 16 stays 16 * 8 = 128. Into 332, red
  // 0xFF gives 7 in the top three bits and blue 0x80 gives 2 in the lowest two, so 0xE2.
  // Premultiplying 200 by alpha 128 is 200 * 128 / 255 = 100.4, so 100.
  const PixelCase cases[] = {
      // 32-bit orders: the name is the byte order in memory.
      {"BGRA to RGBA", F::BGRA_32, {10, 20, 30, 40}, F::RGBA_32, {30, 20, 10, 40}, false},
      {"ARGB to BGRA", F::ARGB_32, {40, 10, 20, 30}, F::BGRA_32, {30, 20, 10, 40}, false},
      {"ABGR to RGBA", F::ABGR_32, {40, 30, 20, 10}, F::RGBA_32, {10, 20, 30, 40}, false},
      {"RGBX is opaque", F::RGBX_32, {1, 2, 3, 99}, F::RGBA_32, {1, 2, 3, 255}, false},
      {"XRGB spare byte is 0", F::RGBA_32, {1, 2, 3, 4}, F::XRGB_32, {0, 1, 2, 3}, false},
      {"RGB_24 is opaque", F::RGB_24, {1, 2, 3}, F::RGBA_32, {1, 2, 3, 255}, false},
      {"BGR_24 bytes B, G, R", F::BGR_24, {1, 2, 3}, F::RGB_24, {3, 2, 1}, false},
      // Alpha and luminance.
      {"alpha-only is white", F::ALPHA_8, {77}, F::RGBA_32, {255, 255, 255, 77}, false},
      {"float alpha is black", F::ALPHA_32_LE_FLOAT, floats({0.5f}), F::RGBA_32, {0, 0, 0, 127}, false},
      {"red to luminance", F::RGBA_32, {255, 0, 0, 128}, F::LUMINANCE_8, {255}, false},
      {"red to float luminance", F::RGBA_32, {255, 0, 0, 128}, F::LUMINANCE_32_LE_FLOAT, floats({1.0f}), false},
      {"alpha to alpha", F::RGBA_32, {1, 2, 3, 0x9A}, F::ALPHA_16_BE, {0x9A, 0xFF}, false},
      {"luminance 16 swapped", F::LUMINANCE_16_BE, {0xAB, 0xCD}, F::LUMINANCE_16_LE, {0xCD, 0xAB}, false},
      {"luminance 24 little-endian", F::LUMINANCE_24, {0x11, 0x22, 0x33}, F::LUMINANCE_8, {0x33}, false},
      {"luminance 32 big-endian", F::LUMINANCE_32_BE, {0x80, 0, 0, 1}, F::LUMINANCE_24, {0, 0, 0x80}, false},
      {"luminance is opaque", F::LUMINANCE_32_BE, {0x80, 0, 0, 1}, F::ALPHA_24, {0xFF, 0xFF, 0xFF}, false},
      {"luminance 8 to 32", F::LUMINANCE_8, {0x40}, F::LUMINANCE_32_LE, {0xFF, 0xFF, 0xFF, 0x40}, false},
      {"luminance 8 zero stays zero", F::LUMINANCE_8, {0}, F::LUMINANCE_32_BE, {0, 0, 0, 0}, false},
      {"luminance 16 little-endian to 8", F::LUMINANCE_16_LE, {0xCD, 0xAB}, F::LUMINANCE_8, {0xAB}, false},
      {"double luminance", F::LUMINANCE_64_LE_DOUBLE, doubles({0.25}), F::RGBA_32, {63, 63, 63, 255}, false},
      {"double alpha to float alpha big-endian", F::ALPHA_64_BE_DOUBLE,
       {0x3F, 0xD0, 0, 0, 0, 0, 0, 0},  // 0.25
       F::ALPHA_32_BE_FLOAT, floats({0.25f}, true), false},
      {"integer to double", F::LUMINANCE_8, {51}, F::LUMINANCE_64_LE_DOUBLE, doubles({51.0 / 255.0}), false},
      {"luminance-alpha bytes L, A", F::LUMINANCE_ALPHA_16, {50, 60}, F::RGBA_32, {50, 50, 50, 60}, false},
      {"alpha-luminance bytes A, L", F::ALPHA_LUMINANCE_16, {60, 50}, F::RGBA_32, {50, 50, 50, 60}, false},
      {"luminance-alpha words big-endian", F::LUMINANCE_ALPHA_32_BE, {0x12, 0x34, 0x56, 0x78}, F::RGBA_32,
       {0x12, 0x12, 0x12, 0x56}, false},
      {"alpha-luminance words little-endian", F::ALPHA_LUMINANCE_32_LE, le16({0x5678, 0x1234}), F::RGBA_32,
       {0x12, 0x12, 0x12, 0x56}, false},
      // Packed 8 and 16 bits, widened with the low bits filled only when a low bit is set.
      {"332 full", F::RGB_332_8, {0xFF}, F::RGBA_32, {255, 255, 255, 255}, false},
      {"233 red in the low bits", F::BGR_233_8, {0x03}, F::RGBA_32, {255, 0, 0, 255}, false},
      {"to 332", F::RGBA_32, {0xFF, 0x00, 0x80, 0}, F::RGB_332_8, {0xE2}, false},
      {"565 full", F::RGB_565_16_LE, {0xFF, 0xFF}, F::RGBA_32, {255, 255, 255, 255}, false},
      {"565 red 16 is 128", F::RGB_565_16_LE, le16({0x8000}), F::RGBA_32, {128, 0, 0, 255}, false},
      {"luminance into 565 LE", F::LUMINANCE_8, {200}, F::RGB_565_16_LE, le16({25 << 11 | 50 << 5 | 25}), false},
      {"luminance into 565 BE", F::LUMINANCE_8, {200}, F::RGB_565_16_BE, be16({25 << 11 | 50 << 5 | 25}), false},
      {"BGR 565 LE", F::BGR_565_16_LE, le16({0x1234}), F::RGBA_32, {167, 71, 23, 255}, false},
      {"BGR 565 BE like its twin", F::BGR_565_16_BE, be16({0x1234}), F::RGBA_32, {167, 71, 23, 255}, false},
      {"into ABGR 1555 BE", F::RGBA_32, {0xFF, 0, 0, 0x80}, F::ABGR_1555_16_BE, be16({0x801F}), false},
      {"ARGB 4444 LE", F::RGBA_32, {0xFF, 0x00, 0x80, 0x10}, F::ARGB_4444_16_LE, le16({0x1F08}), false},
      {"XRGB 1555 spare bit 0", F::RGBA_32, {0xFF, 0xFF, 0xFF, 0xFF}, F::XRGB_1555_16_LE, le16({0x7FFF}), false},
      {"RGBA 5551 one-bit alpha", F::RGBA_5551_16_LE, le16({0x0001}), F::RGBA_32, {0, 0, 0, 255}, false},
      // Words and floats in the order of the name.
      {"64 LE to 32", F::RGBA_64_LE, le16({0x1234, 0xABCD, 0x00FF, 0xFFFF}), F::RGBA_32, {0x12, 0xAB, 0x00, 0xFF},
       false},
      {"64 BE to 32", F::BGRA_64_BE, be16({0x00FF, 0xABCD, 0x1234, 0xFFFF}), F::RGBA_32, {0x12, 0xAB, 0x00, 0xFF},
       false},
      {"32 to 64 LE", F::RGBA_32, {0x12, 0xAB, 0x00, 0x80}, F::RGBA_64_LE, le16({0x12FF, 0xABFF, 0, 0x80FF}), false},
      {"X word kept", F::RGBA_32, {0x12, 0x34, 0x56, 0x78}, F::XRGB_64_LE, le16({0xEEEE, 0x12FF, 0x34FF, 0x56FF}),
       false},
      {"48 BE to BGR_24", F::RGB_48_BE, be16({0x1100, 0x2200, 0x3300}), F::BGR_24, {0x33, 0x22, 0x11}, false},
      {"to BGR 48 LE", F::RGB_24, {0x11, 0x22, 0}, F::BGR_48_LE, le16({0, 0x22FF, 0x11FF}), false},
      {"float over 1 clamps", F::RGBA_128_LE_FLOAT, floats({1.5f, 0.5f, -1.0f, 1.0f}), F::RGBA_32, {255, 127, 0, 255},
       false},
      {"float kept unclamped", F::RGBA_128_LE_FLOAT, floats({1.5f, 0.5f, -1.0f, 1.0f}), F::RGBA_128_LE_FLOAT,
       floats({1.5f, 0.5f, -1.0f, 1.0f}), false},
      {"float BE read", F::BGR_96_BE_FLOAT, floats({0.0f, 0.5f, 1.0f}, true), F::RGBA_32, {255, 127, 0, 255}, false},
      {"X float kept", F::RGB_24, {255, 0, 51}, F::XBGR_128_LE_FLOAT,
       concat({FILL, FILL, FILL, FILL}, floats({51.0f / 255.0f, 0.0f, 1.0f})), false},
      // Premultiplying rounds, so full alpha keeps its colour.
      {"premultiply", F::RGBA_32, {200, 100, 50, 128}, F::RGBA_32, {100, 50, 25, 128}, true},
      {"premultiply full alpha", F::RGBA_32, {200, 100, 50, 255}, F::BGRA_32, {50, 100, 200, 255}, true},
      {"premultiply from 16 bits", F::RGBA_64_LE, le16({0xFFFF, 0, 0, 0x8000}), F::ABGR_32, {0x80, 0, 0, 0x80}, true},
      {"no premultiply without alpha field", F::RGBA_32, {200, 100, 50, 128}, F::RGBX_32, {200, 100, 50, 0}, true},
      {"no premultiply from float", F::RGBA_128_LE_FLOAT, floats({1.0f, 1.0f, 1.0f, 0.5f}), F::RGBA_32,
       {255, 255, 255, 127}, true},
  };
  for (const PixelCase& c : cases) {
    // With a single row the pitch is just the pixel's size, for instance 8 for a source with four
    // 16-bit words.
    TestImage source{c.sourceBytes, 1, 1, static_cast<uint32_t>(c.sourceBytes.size()), c.source};
    TestImage destination{Bytes(c.expected.size(), FILL), 1, 1, static_cast<uint32_t>(c.expected.size()),
                          c.destination};
    EXPECT_TRUE(zor_convertPixelFormat(source.source(), 0, 0, 0, destination.destination(), 0,
                                       c.premultiply ? TRUE : FALSE))
        << c.what;
    // The whole buffer is compared, so a spare X word or float that the conversion should leave
    // alone must still hold the fill bytes.
    EXPECT_EQ(destination.bytes, c.expected) << c.what;
  }
}

// Covers both directions: channels narrowed to single bits, then bits widened again to whole
// bytes, for luminance and for alpha.
TEST(PixelFormatConverterTest, OneBitRowsPackMostSignificantBitFirst) {
  // Ten pixels: the second byte holds pixels 8 and 9 in its top bits and zeros below.
  TestImage gray{{255, 0, 255, 255, 0, 0, 0, 1, 9, 255}, 10, 1, 10, F::LUMINANCE_8};
  // Every nonzero luminance sets its bit, even 1 and 9. The ten values give 1011 0001 and then 11,
  // so 0xB1 and 0xC0; the six unused bits must come out as 0 although the buffer started as 0xEE.
  TestImage bits{Bytes(2, FILL), 10, 1, 2, F::LUMINANCE_1};
  ASSERT_TRUE(zor_convertPixelFormat(gray.source(), 0, 0, 0, bits.destination(), 0, FALSE));
  EXPECT_EQ(bits.bytes, (Bytes{0xB1, 0xC0}));

  TestImage alphaBits{Bytes(2, FILL), 10, 1, 2, F::ALPHA_1};
  TestImage rgba{Bytes(40, 0), 10, 1, 40, F::RGBA_32};
  // Only the last pixel gets alpha, at byte 4 * 9 + 3 = 39, and with the smallest nonzero value.
  // Pixel 9 is the second bit of the second byte, hence 0x40.
  rgba.bytes[4 * 9 + 3] = 1;
  ASSERT_TRUE(zor_convertPixelFormat(rgba.source(), 0, 0, 0, alphaBits.destination(), 0, FALSE));
  EXPECT_EQ(alphaBits.bytes, (Bytes{0x00, 0x40}));

  // Read back: each bit widens to a full byte; an alpha bit reads over white.
  TestImage back{Bytes(10, FILL), 10, 1, 10, F::LUMINANCE_8};
  // The round trip is not lossless: the grays 1 and 9 became set bits, so they return as 255.
  ASSERT_TRUE(zor_convertPixelFormat(bits.source(), 0, 0, 0, back.destination(), 0, FALSE));
  EXPECT_EQ(back.bytes, (Bytes{255, 0, 255, 255, 0, 0, 0, 255, 255, 255}));
  TestImage white{Bytes(8, FILL), 2, 1, 8, F::RGBA_32};
  // The bits 10 mean one opaque and one fully transparent pixel; both keep white as their colour,
  // and only the last byte differs.
  TestImage alphaRow{{0x80}, 2, 1, 1, F::ALPHA_1};
  ASSERT_TRUE(zor_convertPixelFormat(alphaRow.source(), 0, 0, 0, white.destination(), 0, FALSE));
  EXPECT_EQ(white.bytes, (Bytes{255, 255, 255, 255, 255, 255, 255, 0}));
}

// Checks that an index is turned into a colour by the palette's own format, and that the usable
// entries are limited by the palette's bytes and not only by its stated count.
TEST(PixelFormatConverterTest, IndexedSourcesReadTheirPalette) {
  // Entries in RGB_24 are bytes R, G, B here; the third entry is cut off by the palette's size.
  const Bytes entries = {10, 20, 30, 40, 50, 60, 70};
  // The palette claims 3 entries but has 7 bytes, and 7 / 3 leaves 2 whole ones. The leftover byte
  // 70 must not appear in any output pixel.
  PixelPaletteDescription palette;
  palette.m_data = entries.data();
  palette.m_size = entries.size();
  palette.m_entryCount = 3;
  palette.m_format = F::RGB_24;

  // Index 2 lies below the stated count but its entry is incomplete, while 200 lies past both
  // limits; the two must read alike.
  TestImage indices{{1, 0, 2, 200}, 4, 1, 4, F::INDEX_8};
  TestImage out{Bytes(16, FILL), 4, 1, 16, F::RGBA_32};
  ASSERT_TRUE(zor_convertPixelFormat(indices.source(&palette), 0, 0, 0, out.destination(), 0, FALSE));
  // Indices past the whole entries read as no channels: black and opaque.
  EXPECT_EQ(out.bytes, (Bytes{40, 50, 60, 255, 10, 20, 30, 255, 0, 0, 0, 255, 0, 0, 0, 255}));

  // The words 1 and 256 are byte swaps of each other, so reading them in the wrong order would
  // exchange the coloured and the black pixel. The colour comes out as 60, 50, 40 because the
  // destination stores blue first.
  TestImage wide{be16({1, 0x0100}), 2, 1, 4, F::INDEX_16_BE};
  TestImage rgb{Bytes(6, FILL), 2, 1, 6, F::BGR_24};
  ASSERT_TRUE(zor_convertPixelFormat(wide.source(&palette), 0, 0, 0, rgb.destination(), 0, FALSE));
  EXPECT_EQ(rgb.bytes, (Bytes{60, 50, 40, 0, 0, 0}));

  // A palette in a wide format, read word by word in the order of its name.
  const Bytes wideEntries = le16({0x1100, 0x2200, 0x3300, 0x8000});
  // One entry of four words is 8 bytes. Narrowing keeps the high byte of each word, so 0x1100
  // gives 0x11 and the alpha 0x8000 gives 0x80.
  PixelPaletteDescription widePalette{wideEntries.data(), wideEntries.size(), 1, F::RGBA_64_LE};
  TestImage one{le16({0}), 1, 1, 2, F::INDEX_16_LE};
  TestImage pixel{Bytes(4, FILL), 1, 1, 4, F::RGBA_32};
  ASSERT_TRUE(zor_convertPixelFormat(one.source(&widePalette), 0, 0, 0, pixel.destination(), 0, FALSE));
  EXPECT_EQ(pixel.bytes, (Bytes{0x11, 0x22, 0x33, 0x80}));
}

// Shows how the size arguments, the two byte offsets and the two pitches together choose the
// pixels read and the pixels written.
TEST(PixelFormatConverterTest, BlocksAreCutToBothImagesAndPlacedByOffsetAndPitch) {
  // A 3x3 RGB_24 source with 2 bytes of padding a row; pixel (x, y) holds x + 10 y in every byte.
  TestImage source{Bytes(3 * 11), 3, 3, 11, F::RGB_24};
  // The pitch of 11 is 9 bytes of pixels plus 2 of padding, and the padding stays 0. Pixel (2, 1)
  // holds 12, so each expected byte below names the pixel it came from.
  for (uint32_t y = 0; y < 3; ++y) {
    for (uint32_t x = 0; x < 3; ++x) {
      for (int c = 0; c < 3; ++c) {
        source.bytes[y * 11 + x * 3 + c] = static_cast<uint8_t>(x + 10 * y);
      }
    }
  }
  // Width and height 0 convert the whole overlap: two columns, three rows; so does a block wider
  // and taller than the destination.
  for (uint32_t size : {0u, 9u}) {
    // Only two of the three source columns fit, so 2, 12 and 22 are dropped and every row starts
    // again at column 0. The requested 9 is cut down in the same way as 0 is widened.
    TestImage narrow{Bytes(3 * 2, FILL), 2, 3, 2, F::LUMINANCE_8};
    ASSERT_TRUE(zor_convertPixelFormat(source.source(), 0, size, size, narrow.destination(), 0, FALSE));
    EXPECT_EQ(narrow.bytes, (Bytes{0, 1, 10, 11, 20, 21})) << size;
  }

  // A 2x2 block from pixel (1, 1) into pixel (1, 0) of a 4x3 destination; everything outside the
  // block stays.
  TestImage destination{Bytes(4 * 3, FILL), 4, 3, 4, F::LUMINANCE_8};
  // The offsets are in bytes: 11 + 3 is one source row plus one 3-byte pixel, and 1 is one
  // luminance pixel in the first destination row.
  ASSERT_TRUE(zor_convertPixelFormat(source.source(), 11 + 3, 2, 2, destination.destination(), 1, FALSE));
  // Source row 1 lands in destination row 0 and source row 2 in row 1; the third destination row
  // and the outer columns keep the fill.
  const Bytes expected = {FILL, 11, 12, FILL, FILL, 21, 22, FILL, FILL, FILL, FILL, FILL};
  EXPECT_EQ(destination.bytes, expected);

  TestImage empty{Bytes(4, FILL), 2, 2, 2, F::LUMINANCE_8};
  // The image has bytes but no rows. An empty overlap counts as success with nothing written,
  // unlike an image without content, which is refused.
  TestImage noRows{Bytes(4, 1), 2, 0, 2, F::LUMINANCE_8};
  EXPECT_TRUE(zor_convertPixelFormat(noRows.source(), 0, 0, 0, empty.destination(), 0, FALSE));
  EXPECT_EQ(empty.bytes, Bytes(4, FILL));
}

// A block fits when its offset, plus pitch times the rows before the last, plus the last row's own
// bytes, stays within the data. Each case breaks this on one side, and the message must name that
// side.
TEST(PixelFormatConverterTest, BlocksOutsideEitherImageAreRefused) {
  // With 12 bytes a row the source needs 2 * 12 + 12 = 36 bytes. A pitch of 16 needs 32 + 12 = 44,
  // and an offset of 4 needs 40. The offset SIZE_MAX - 2 plus 36 would wrap around to 33 and look
  // as if it fitted. On the other side, offset 1 needs 1 + 6 + 3 = 10 of 9 bytes.
  struct Case {
    const char* what;
    size_t sourceSize;
    uint32_t sourcePitch;
    size_t sourceOffset;
    size_t destinationSize;
    size_t destinationOffset;
    uint32_t width;
    const char* log;
  };
  // A 3x3 RGBA_32 source into a 3x3 LUMINANCE_8 destination (pitch 3, 9 bytes).
  const Case cases[] = {
      {"source smaller than its pitch x height", 35, 12, 0, 9, 0, 0, "outside srcImage"},
      {"source offset pushes the last row out", 36, 12, 4, 9, 0, 0, "outside srcImage"},
      {"pitch that lets rows run past the data", 36, 16, 0, 9, 0, 0, "outside srcImage"},
      {"destination offset pushes the last row out", 36, 12, 0, 9, 1, 0, "outside dstImage"},
      {"huge offset does not wrap around", 36, 12, SIZE_MAX - 2, 9, 0, 0, "outside srcImage"},
      {"destination smaller than its rows", 36, 12, 0, 8, 0, 0, "outside dstImage"},
  };
  for (const Case& c : cases) {
    Bytes sourceBytes(c.sourceSize, 7);
    PixelSourceDescription source;
    source.m_data = sourceBytes.data();
    source.m_size = sourceBytes.size();
    source.m_width = 3;
    source.m_height = 3;
    source.m_pitch = c.sourcePitch;
    source.m_format = F::RGBA_32;
    TestImage destination{Bytes(c.destinationSize, FILL), 3, 3, 3, F::LUMINANCE_8};
    // Starts as TRUE so that only a FALSE really returned by the conversion can satisfy the check
    // below.
    zor::bool_t result = TRUE;
    const std::string log = captureLog([&] {
      result = zor_convertPixelFormat(source, c.sourceOffset, c.width, 0, destination.destination(),
                                      c.destinationOffset, FALSE);
    });
    EXPECT_FALSE(result) << c.what;
    EXPECT_NE(log.find(c.log), std::string::npos) << c.what << ": " << log;
    // No byte may have changed, so the bounds have to be checked for the whole block before the
    // first row is written; stopping at the bad row would be too late.
    EXPECT_EQ(destination.bytes, Bytes(c.destinationSize, FILL)) << c.what;
  }
  // A last row that ends exactly at the data's end is inside: rows are pitch apart, the last one
  // only as long as the block.
  Bytes tight(12 * 2 + 12, 7);
  PixelSourceDescription source;
  source.m_data = tight.data();
  source.m_size = tight.size();
  source.m_width = 3;
  source.m_height = 3;
  source.m_pitch = 12;
  source.m_format = F::RGBA_32;
  TestImage destination{Bytes(9, FILL), 3, 3, 3, F::LUMINANCE_8};
  // The counterpart of the case with 35 bytes: the need is exactly 36, and 36 are there.
  EXPECT_TRUE(zor_convertPixelFormat(source, 0, 0, 0, destination.destination(), 0, FALSE));
}

// Three kinds of refusal meet here: formats that cannot be used, palettes that do not suit the
// source, and images without content.
TEST(PixelFormatConverterTest, RefusalsLogAndWriteNothing) {
  const Bytes entries = {1, 2, 3};
  struct Case {
    F source;
    F destination;
    const char* log;
    // NONE means that the call gets no palette at all, not a palette with an unset format.
    F paletteFormat;
  };
  // Support differs by direction and by pairing. RGB_48_BE is refused here as a destination but is
  // read as a source in the table of single pixels, and one-bit output refuses float sources while
  // it takes 8-bit luminance. The format numbers in the messages are the enum's values, so
  // renumbering the enum changes the expected texts.
  const Case cases[] = {
      {F::NONE, F::RGBA_32, "Unable to convert: srcFormat has invalid descriptor", F::NONE},
      {F::HSV_24, F::RGBA_32, "Unable to convert: srcFormat has invalid descriptor", F::NONE},
      {F::RGBA_32, F::CMYK_32, "Unable to convert: dstFormat has invalid descriptor", F::NONE},
      {F::LUMINANCE_2, F::RGBA_32, "Unsupported src pixel format:51", F::NONE},
      {F::RGBA_64_LE_HALF_FLOAT, F::RGBA_32, "Unsupported src pixel format:616", F::NONE},
      {F::LUMINANCE_ALPHA_8, F::RGBA_32, "Unsupported src pixel format:252", F::NONE},
      {F::YUV_I444, F::RGBA_32, "Unsupported src pixel format:1257", F::NONE},
      {F::RGBA_32, F::LUMINANCE_ALPHA_16, "Unsupported dst pixel format:253", F::NONE},
      {F::RGBA_32, F::RGB_48_BE, "Unsupported dst pixel format:551", F::NONE},
      {F::RGBA_32, F::RGBA_64_BE, "Unsupported dst pixel format:601", F::NONE},
      {F::RGBA_32, F::RGBA_128_BE_FLOAT, "Unsupported dst pixel format:701", F::NONE},
      {F::RGBA_32, F::RGB_48_LE_HALF_FLOAT, "Unsupported dst pixel format:554", F::NONE},
      {F::RGBA_32, F::INDEX_8, "Unsupported dst pixel format:4", F::NONE},
      {F::LUMINANCE_32_LE_FLOAT, F::LUMINANCE_1, "Unsupported dst pixel format:50", F::NONE},
      {F::LUMINANCE_64_LE_DOUBLE, F::ALPHA_1, "Unsupported dst pixel format:100", F::NONE},
      {F::ARGB_32, F::YUV_I420, "Unable to convert from format:502 to format:1250: unsupported channel order",
       F::NONE},
      {F::YUV_NV12, F::ABGR_32, "Unable to convert from format:1252 to format:506: unsupported channel order",
       F::NONE},
      {F::RGB_565_16_LE, F::YUV_NV21, "pixel size:2 is not converted to or from YUV", F::NONE},
      {F::YUV_I420, F::RGB_48_LE, "pixel size:6 is not converted to or from YUV", F::NONE},
      {F::INDEX_4, F::RGBA_32, "Pixel format:3 incompatible with palette", F::RGB_24},
      {F::INDEX_8, F::RGBA_32, "Unsupported palette pixel format:50", F::LUMINANCE_1},
      {F::INDEX_8, F::RGBA_32, "Unsupported palette pixel format:52", F::LUMINANCE_4},
      {F::INDEX_8, F::RGBA_32, "Unable to convert: srcFormat has invalid descriptor", F::XY_64_LE},
      {F::INDEX_8, F::RGBA_32, "indexed srcImage has no palette", F::NONE},
  };
  for (const Case& c : cases) {
    // A single entry of 3 bytes, enough for one RGB_24 colour; the other palette formats are
    // expected to be refused for what they are.
    PixelPaletteDescription palette{entries.data(), entries.size(), 1, c.paletteFormat};
    TestImage source{Bytes(64, 0), 2, 2, 16, c.source};
    // Two pixels of the widest packed destination, four 32-bit floats each, take 2 * 16 = 32 bytes
    // a row and 64 in all. Packed images thus fit, and a refusal comes from the format and not
    // from the bounds.
    TestImage destination{Bytes(64, FILL), 2, 2, 32, c.destination};
    zor::bool_t result = TRUE;
    const std::string log = captureLog([&] {
      result = zor_convertPixelFormat(source.source(c.paletteFormat == F::NONE ? nullptr : &palette), 0, 0, 0,
                                      destination.destination(), 0, FALSE);
    });
    EXPECT_FALSE(result) << c.log;
    EXPECT_NE(log.find(c.log), std::string::npos) << c.log << " / " << log;
    EXPECT_EQ(destination.bytes, Bytes(64, FILL)) << c.log;
  }

  TestImage pixels{Bytes(4, 0), 1, 1, 4, F::RGBA_32};
  PixelSourceDescription noData = pixels.source();
  // The size stays 4, so the null pointer alone must be enough for the refusal.
  noData.m_data = nullptr;
  PixelDestinationDescription noDestination = pixels.destination();
  // Here the pointer stays valid, and the size of 0 alone must be enough.
  noDestination.m_size = 0;
  // The inner check looks at the returned value while the output is being captured, the outer one
  // at the message.
  EXPECT_NE(captureLog([&] { EXPECT_FALSE(zor_convertPixelFormat(noData, 0, 0, 0, pixels.destination(), 0, FALSE)); })
                .find("srcImage has no content"),
            std::string::npos);
  EXPECT_NE(captureLog([&] { EXPECT_FALSE(zor_convertPixelFormat(pixels.source(), 0, 0, 0, noDestination, 0, FALSE)); })
                .find("dstImage has no content"),
            std::string::npos);
}

// Packed RGB to and from the four 4:2:0 layouts goes to the YUV layout routines with the frame in
// the image layout (Y at the image's pitch, chroma at half of it or, interleaved, at all of it),
// the BGR flag of the RGB format and the coefficient set of the YUV image's colour space.
TEST(PixelFormatConverterTest, RgbAndYuvGoThroughTheLayoutRoutines) {
  using zor::ColorSpaceEnum;
  // Pairs each layout with the routines that are called directly to build the expected bytes, so
  // the converter is compared with them exactly and needs no tolerance.
  struct Layout {
    F format;
    void (*toYuv)(const zor::RGBToYUVParams&);
    void (*toRgb)(const zor::YUVToRGBParams&);
    bool interleaved;
  };
  const Layout layouts[] = {{F::YUV_I420, zor::convertRGBToI420, zor::convertI420ToRGB, false},
                            {F::YUV_YV12, zor::convertRGBToYV12, zor::convertYV12ToRGB, false},
                            {F::YUV_NV12, zor::convertRGBToNV12, zor::convertNV12ToRGB, true},
                            {F::YUV_NV21, zor::convertRGBToNV21, zor::convertNV21ToRGB, true}};
  struct Rgb {
    F format;
    uint32_t bytesPerPixel;
    bool bgr;
  };
  const Rgb rgbs[] = {{F::RGBA_32, 4, false}, {F::RGBX_32, 4, false}, {F::BGRA_32, 4, true},
                      {F::RGB_24, 3, false}, {F::BGR_24, 3, true}};
  // Maps each colour space to the coefficient set the converter must choose. An image without a
  // colour space is treated like BT_709_FR, set 1.
  const struct {
    ColorSpaceEnum space;
    uint32_t set;
  } spaces[] = {{ColorSpaceEnum::BT_709, 0}, {ColorSpaceEnum::BT_709_FR, 1}, {ColorSpaceEnum::BT_601, 2},
                {ColorSpaceEnum::BT_601_FR, 3}, {ColorSpaceEnum::NONE, 1}};
  // The odd height tests the rounding of the chroma rows, 5 / 2 = 2. Both pitches exceed their
  // rows, 8 over 6 bytes and 32 over at most 24, so every row has padding.
  const uint32_t width = 6, height = 5, yuvPitch = 8, rgbPitch = 32;
  // Gives 8 * 5 = 40 bytes of Y and 4 * 2 * 2 = 16 of chroma, 56 in all. The sum is the same for
  // separate and interleaved chroma.
  const size_t yuvSize = yuvPitch * height + (yuvPitch / 2) * 2 * (height / 2);
  for (const Layout& layout : layouts) {
    for (const Rgb& rgb : rgbs) {
      for (const auto& space : spaces) {
        const std::string what = std::to_string(static_cast<int>(layout.format)) + " / " +
                                 std::to_string(static_cast<int>(rgb.format)) + " / set " + std::to_string(space.set);
        TestImage packed{Bytes(rgbPitch * height), width, height, rgbPitch, rgb.format};
        // The factor 37 is odd, so the byte values repeat only after 256 steps. All 160 bytes of
        // the image differ, and swapped channels or rows show up.
        for (size_t i = 0; i < packed.bytes.size(); ++i) packed.bytes[i] = static_cast<uint8_t>(i * 37 + 11);
        TestImage frame{Bytes(yuvSize, FILL), width, height, yuvPitch, layout.format};
        PixelDestinationDescription frameDestination = frame.destination();
        // The colour space is set on the YUV side only; the packed description keeps its default.
        frameDestination.m_colorSpace = space.space;
        ASSERT_TRUE(zor_convertPixelFormat(packed.source(), 0, 0, 0, frameDestination, 0, FALSE)) << what;

        // Starts with the same fill as the converted frame, so that bytes the routine leaves
        // alone, such as padding, compare equal only if the converter leaves them alone too.
        Bytes expected(yuvSize, FILL);
        zor::RGBToYUVParams toYuv;
        toYuv.width = width;
        toYuv.height = height;
        toYuv.source = packed.bytes.data();
        toYuv.sourceBytesPerPixel = rgb.bytesPerPixel;
        toYuv.sourcePitch = rgbPitch;
        toYuv.bgrOrder = rgb.bgr ? TRUE : FALSE;
        // The image layout: chroma after Y, half the rows (rounded down) each.
        const size_t lumaBytes = yuvPitch * height;
        uint8_t* first = expected.data() + lumaBytes;
        // Interleaved chroma starts one byte later, at 41; a separate second plane starts after 4
        // * 2 bytes of the first, at 48.
        uint8_t* second = layout.interleaved ? first + 1 : first + (yuvPitch / 2) * (height / 2);
        // I420 and NV12 store U first, YV12 and NV21 store V first. The parameters name the planes
        // by meaning, so the two addresses are swapped for the latter pair.
        const bool uFirst = layout.format == F::YUV_I420 || layout.format == F::YUV_NV12;
        toYuv.planeY = expected.data();
        toYuv.planeU = uFirst ? first : second;
        toYuv.planeV = uFirst ? second : first;
        toYuv.pitchY = yuvPitch;
        // An interleaved chroma row holds both channels and takes the full pitch of 8, a separate
        // one takes 4.
        toYuv.pitchU = toYuv.pitchV = layout.interleaved ? yuvPitch : yuvPitch / 2;
        toYuv.coefficientSet = space.set;
        layout.toYuv(toYuv);
        EXPECT_EQ(frame.bytes, expected) << what;

        // The way back reads the frame converted above and starts from a filled image, so the
        // padding of the packed rows is compared as well.
        TestImage back{Bytes(rgbPitch * height, FILL), width, height, rgbPitch, rgb.format};
        PixelSourceDescription frameSource = frame.source();
        frameSource.m_colorSpace = space.space;
        ASSERT_TRUE(zor_convertPixelFormat(frameSource, 0, 0, 0, back.destination(), 0, FALSE)) << what;
        Bytes expectedBack(rgbPitch * height, FILL);
        zor::YUVToRGBParams toRgb;
        toRgb.width = width;
        toRgb.height = height;
        toRgb.planeY = frame.bytes.data();
        // The plane pointers set up before point into the expected buffer. Their distance from its
        // start, for example 40 for U in I420, is applied to the converted frame.
        toRgb.planeU = frame.bytes.data() + (static_cast<uint8_t*>(toYuv.planeU) - expected.data());
        toRgb.planeV = frame.bytes.data() + (static_cast<uint8_t*>(toYuv.planeV) - expected.data());
        toRgb.pitchY = yuvPitch;
        toRgb.pitchU = toRgb.pitchV = toYuv.pitchU;
        toRgb.coefficientSet = space.set;
        toRgb.destination = expectedBack.data();
        toRgb.destinationBytesPerPixel = rgb.bytesPerPixel;
        toRgb.destinationPitch = rgbPitch;
        toRgb.bgrOrder = toYuv.bgrOrder;
        layout.toRgb(toRgb);
        // The result is compared with the routine's output and not with the first packed image,
        // since 4:2:0 keeps one chroma sample for a 2x2 block and cannot give every pixel back.
        EXPECT_EQ(back.bytes, expectedBack) << what;
      }
    }
  }
}

// A frame whose planes, at the YUV image's pitch, would reach past either buffer is refused before
// anything is written, as is a pitch shorter than a row.
TEST(PixelFormatConverterTest, YuvFramesOutsideEitherImageAreRefused) {
  TestImage packed{Bytes(16 * 4, 7), 4, 4, 16, F::RGBA_32};
  // 4 * 4 bytes of Y and two chroma planes of 2 * 2 bytes make 24, the smallest buffer that holds
  // the frame at pitch 4.
  const size_t wholeFrame = 4 * 4 + 2 * 2 * 2;
  struct Case {
    const char* what;
    size_t frameBytes;
    uint32_t framePitch;
    size_t destinationOffset;
    const char* log;
  };
  // The first case has 23 bytes for 24, and the second would need 25. With pitch 3 the planes
  // would take only 12 + 2 * 2 = 16 bytes and fit by size, so that refusal must come from
  // comparing the pitch with the 4 bytes of a Y row.
  const Case cases[] = {
      {"one byte short", wholeFrame - 1, 4, 0, "the frame lies outside dstImage"},
      {"placed past the end", wholeFrame, 4, 1, "the frame lies outside dstImage"},
      {"pitch shorter than a row", wholeFrame, 3, 0, "the frame lies outside dstImage"},
  };
  for (const Case& c : cases) {
    TestImage frame{Bytes(c.frameBytes, FILL), 4, 4, c.framePitch, F::YUV_I420};
    zor::bool_t result = TRUE;
    const std::string log = captureLog(
        [&] { result = zor_convertPixelFormat(packed.source(), 0, 0, 0, frame.destination(), c.destinationOffset, FALSE); });
    EXPECT_FALSE(result) << c.what;
    EXPECT_NE(log.find(c.log), std::string::npos) << c.what << " / " << log;
    // Neither Y nor chroma may have been started: the Y plane alone would fit in each of these
    // buffers, so the planes have to be checked together before any is written.
    EXPECT_EQ(frame.bytes, Bytes(c.frameBytes, FILL)) << c.what;
  }
  // Now the packed side is short, 63 bytes where 3 * 16 + 16 = 64 are needed, and the frame below
  // has its full 24. The message must therefore name the source.
  TestImage shortPacked{Bytes(16 * 4 - 1, 7), 4, 4, 16, F::RGBA_32};
  TestImage frame{Bytes(wholeFrame, FILL), 4, 4, 4, F::YUV_I420};
  EXPECT_NE(captureLog([&] {
              EXPECT_FALSE(zor_convertPixelFormat(shortPacked.source(), 0, 0, 0, frame.destination(), 0, FALSE));
            }).find("the frame lies outside srcImage"),
            std::string::npos);
}

}  // namespace zor_pixel_format_converter_test
