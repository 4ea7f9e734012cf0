/*
 * Pins how palette entries are converted between pixel formats, working on raw bytes throughout.
 * Small builders lay out source and expected entries, and one helper runs a conversion into a
 * prefilled destination and gathers the result, the bytes and the log. The prefill matters as much
 * as the output: bytes that still hold it were left alone by the converter. From there the tests
 * go from exact bytes for single entries, through a round trip of the handled formats, to the
 * limits set by buffer sizes and to refused formats.
 */
#include "zor_picture/palette/palette_conversion.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace zor_palette_conversion_test {

using zor::PixelFormatEnum;

typedef std::vector<uint8_t> Bytes;

// Stores the low byte first whatever the host, as the _LE formats need: 0xF800 becomes 0x00, 0xF8.
// The order of the words is their order in memory.
Bytes words(std::initializer_list<uint16_t> p_words) {
  Bytes bytes;
  for (uint16_t word : p_words) {
    bytes.push_back(static_cast<uint8_t>(word));
    bytes.push_back(static_cast<uint8_t>(word >> 8));
  }
  return bytes;
}

// Copies the host's own representation, so the result fits the _LE float formats on a
// little-endian host, where 1.0f becomes 00 00 80 3F. memcpy reads the bits without breaking the
// aliasing rules.
Bytes floats(std::initializer_list<float> p_values) {
  Bytes bytes;
  for (float value : p_values) {
    uint8_t raw[4];
    memcpy(raw, &value, 4);
    bytes.insert(bytes.end(), raw, raw + 4);
  }
  return bytes;
}

// The 8-byte counterpart of floats, with the same dependence on the host's byte order.
Bytes doubles(std::initializer_list<double> p_values) {
  Bytes bytes;
  for (double value : p_values) {
    uint8_t raw[8];
    memcpy(raw, &value, 8);
    bytes.insert(bytes.end(), raw, raw + 8);
  }
  return bytes;
}

// Converts p_source into a destination of p_destinationSize bytes that start as p_filler.
struct Outcome {
  bool m_result;
  // The whole buffer, including the bytes the conversion did not touch.
  Bytes m_destination;
  // What the conversion printed to stdout; the tests expect it empty after a success and search it
  // after a refusal.
  std::string m_log;
};

// Both sizes are in bytes, not entries. The filler is a parameter so that a test can tell
// untouched bytes from a constant that happens to equal 0xAA.
Outcome convert(const Bytes& p_source, PixelFormatEnum p_from, PixelFormatEnum p_to, size_t p_destinationSize,
                uint8_t p_filler = 0xAA) {
  Outcome outcome;
  outcome.m_destination.assign(p_destinationSize, p_filler);
  // gtest allows one stdout capture at a time, so it has to be closed by GetCapturedStdout before
  // the next call of this helper.
  testing::internal::CaptureStdout();
  outcome.m_result = zor::zor_convertPaletteEntries(p_source.data(), p_source.size(), p_from,
                                                    outcome.m_destination.data(), outcome.m_destination.size(), p_to);
  outcome.m_log = testing::internal::GetCapturedStdout();
  return outcome;
}

struct Case {
  const char* m_name;
  PixelFormatEnum m_from;
  Bytes m_source;
  PixelFormatEnum m_to;
  // Its length is also the size of the destination, so it has to cover a whole entry, unused
  // channels included.
  Bytes m_expected;
};

// One entry each: the bytes a conversion must give, which pins every group's positions in memory.
TEST(PaletteConversionTest, EntriesConvertToTheExactBytes) {
  // Names list channels from the high end, so RGB_24 lies in memory as B, G, R. Grey 0x8410 holds
  // 16, 32 and 16; 16 * 8 and 32 * 4 both give 0x80, while a full 31 gives 0xFF. Going to
  // integers, floats are limited to 0 to 1 and cut: 0.5 * 255 gives 127. Between float formats,
  // values outside that range are kept. A missing alpha becomes opaque. Unused X words of 64-bit
  // formats stay 0xAAAA, the filler, but the X bit of RGBX_5551 is written as 0, turning 0xFFFF
  // into 0xFFFE.
  const Case cases[] = {
      {"565 red to RGB_24", PixelFormatEnum::RGB_565_16_LE, words({0xF800}), PixelFormatEnum::RGB_24, {0x00, 0x00, 0xFF}},
      {"565 grey to RGB_24", PixelFormatEnum::RGB_565_16_LE, words({0x8410}), PixelFormatEnum::RGB_24, {0x80, 0x80, 0x80}},
      {"565 red to BGR_24", PixelFormatEnum::RGB_565_16_LE, words({0xF800}), PixelFormatEnum::BGR_24, {0xFF, 0x00, 0x00}},
      {"L8 to RGBA_64_LE", PixelFormatEnum::LUMINANCE_8, {200}, PixelFormatEnum::RGBA_64_LE,
       words({0xFFFF, 0xC8FF, 0xC8FF, 0xC8FF})},
      {"RGB_24 to L8 takes red", PixelFormatEnum::RGB_24, {0x10, 0x20, 0x30}, PixelFormatEnum::LUMINANCE_8, {0x30}},
      {"565 to RGBA_4444 is opaque", PixelFormatEnum::RGB_565_16_LE, words({0xF800}), PixelFormatEnum::RGBA_4444_16_LE,
       words({0xF00F})},
      {"BGR_565 to RGBA_4444 is opaque", PixelFormatEnum::BGR_565_16_LE, words({0x001F}),
       PixelFormatEnum::RGBA_4444_16_LE, words({0xF00F})},
      {"ARGB_1555 alpha bit to ARGB_64_LE", PixelFormatEnum::ARGB_1555_16_LE, words({0x8000 | 0x001F}),
       PixelFormatEnum::ARGB_64_LE, words({0xFFFF, 0x0000, 0x0000, 0xFFFF})},
      {"RGB_332 to RGB_48_LE", PixelFormatEnum::RGB_332_8, {0xE3}, PixelFormatEnum::RGB_48_LE,
       words({0xFFFF, 0x0000, 0xFFFF})},
      {"BGR_233 red to BGR_48_LE", PixelFormatEnum::BGR_233_8, {0x03}, PixelFormatEnum::BGR_48_LE,
       words({0xFFFF, 0x0000, 0x0000})},
      {"L16 to L24 widens", PixelFormatEnum::LUMINANCE_16_LE, words({0x8001}), PixelFormatEnum::LUMINANCE_24,
       {0xFF, 0x01, 0x80}},
      {"L32 to L8 narrows", PixelFormatEnum::LUMINANCE_32_LE, {0x00, 0x00, 0x00, 0x9A}, PixelFormatEnum::LUMINANCE_8,
       {0x9A}},
      {"L8 to L32 widens to full scale", PixelFormatEnum::LUMINANCE_8, {0xFF}, PixelFormatEnum::LUMINANCE_32_LE,
       {0xFF, 0xFF, 0xFF, 0xFF}},
      {"ABGR_64_LE to XBGR_64_LE", PixelFormatEnum::ABGR_64_LE, words({0x1111, 0x2222, 0x3333, 0x4444}),
       PixelFormatEnum::XBGR_64_LE, words({0x1111, 0x2222, 0x3333, 0xAAAA})},
      {"BGRA_64_LE to RGBX_64_LE", PixelFormatEnum::BGRA_64_LE, words({0x4444, 0x1111, 0x2222, 0x3333}),
       PixelFormatEnum::RGBX_64_LE, words({0xAAAA, 0x3333, 0x2222, 0x1111})},
      {"RGBA_128 red half to L8", PixelFormatEnum::RGBA_128_LE_FLOAT, floats({1, 0, 0, 0.5f}),
       PixelFormatEnum::LUMINANCE_8, {127}},
      {"RGBA_128 red above one to L8", PixelFormatEnum::RGBA_128_LE_FLOAT, floats({1, 0, 0, 1.5f}),
       PixelFormatEnum::LUMINANCE_8, {255}},
      {"RGBA_128 red below zero to L8", PixelFormatEnum::RGBA_128_LE_FLOAT, floats({1, 0, 0, -0.25f}),
       PixelFormatEnum::LUMINANCE_8, {0}},
      {"RGBA_128 keeps values outside one", PixelFormatEnum::RGBA_128_LE_FLOAT, floats({0.5f, -0.25f, 0, 1.5f}),
       PixelFormatEnum::RGBA_128_LE_FLOAT, floats({0.5f, -0.25f, 0, 1.5f})},
      {"ARGB_128 to BGRA_128 moves every float", PixelFormatEnum::ARGB_128_LE_FLOAT, floats({0.1f, 0.2f, 0.3f, 0.4f}),
       PixelFormatEnum::BGRA_128_LE_FLOAT, floats({0.4f, 0.3f, 0.2f, 0.1f})},
      {"RGB_96 to RGBA_128 is opaque", PixelFormatEnum::RGB_96_LE_FLOAT, floats({0.25f, 0.5f, 0.75f}),
       PixelFormatEnum::RGBA_128_LE_FLOAT, floats({1, 0.25f, 0.5f, 0.75f})},
      {"BGR_96 to L32 float takes red", PixelFormatEnum::BGR_96_LE_FLOAT, floats({0.25f, 0.5f, 0.75f}),
       PixelFormatEnum::LUMINANCE_32_LE_FLOAT, floats({0.25f})},
      {"L double above one to RGB_24", PixelFormatEnum::LUMINANCE_64_LE_DOUBLE, doubles({2.0}), PixelFormatEnum::RGB_24,
       {0xFF, 0xFF, 0xFF}},
      {"L double below zero to RGB_24", PixelFormatEnum::LUMINANCE_64_LE_DOUBLE, doubles({-1.0}),
       PixelFormatEnum::RGB_24, {0x00, 0x00, 0x00}},
      {"L double to RGBA_128 is opaque", PixelFormatEnum::LUMINANCE_64_LE_DOUBLE, doubles({2.0}),
       PixelFormatEnum::RGBA_128_LE_FLOAT, floats({1, 2, 2, 2})},
      {"L double to ARGB_4444 alpha full", PixelFormatEnum::LUMINANCE_64_LE_DOUBLE, doubles({0.5}),
       PixelFormatEnum::ARGB_4444_16_LE, words({0xF777})},
      {"L8 to L double", PixelFormatEnum::LUMINANCE_8, {51}, PixelFormatEnum::LUMINANCE_64_LE_DOUBLE,
       doubles({51.0 * (1.0 / 255.0)})},
      {"RGB_24 to L32 float", PixelFormatEnum::RGB_24, {0, 0, 51}, PixelFormatEnum::LUMINANCE_32_LE_FLOAT,
       floats({51.0f * (1.0f / 255.0f)})},
      {"RGBA_5551 to RGBX_5551 clears the X bit", PixelFormatEnum::RGBA_5551_16_LE, words({0xFFFF}),
       PixelFormatEnum::RGBX_5551_16_LE, words({0xFFFE})},
      {"XRGB_4444 ignores its X nibble", PixelFormatEnum::XRGB_4444_16_LE, words({0xF00F}),
       PixelFormatEnum::RGBA_4444_16_LE, words({0x00FF})},
  };
  // Bytes are compared exactly, floats too. That is why the table spells 0.2 as 51 * (1 / 255):
  // the product may differ from the literal in its last bit.
  for (const Case& c : cases) {
    const Outcome outcome = convert(c.m_source, c.m_from, c.m_to, c.m_expected.size());
    EXPECT_TRUE(outcome.m_result) << c.m_name;
    EXPECT_EQ(outcome.m_destination, c.m_expected) << c.m_name;
    EXPECT_EQ(outcome.m_log, "") << c.m_name;
  }
}

// Every handled format, told from its name alone: what it keeps of an entry that goes into it
// and back out of it from RGBA_64_LE (words A, B, G, R), with full red, no green and no blue.
TEST(PaletteConversionTest, EveryHandledFormatKeepsRedAndItsAlpha) {
  // Runs parallel to formats below: entry i of both must be the same format, since the
  // expectations come from the name and the conversion from the enumerator. A new format goes into
  // both at the same position.
  const char* const names[] = {
      "LUMINANCE_8", "LUMINANCE_16_LE", "LUMINANCE_24", "LUMINANCE_32_LE", "LUMINANCE_32_LE_FLOAT",
      "LUMINANCE_64_LE_DOUBLE", "RGB_332_8", "BGR_233_8", "RGB_565_16_LE", "RGB_655_16_LE", "RGB_556_16_LE",
      "RGBX_5551_16_LE", "RGBX_4444_16_LE", "XRGB_1555_16_LE", "XRGB_4444_16_LE", "BGR_565_16_LE", "BGR_655_16_LE",
      "BGR_556_16_LE", "BGRX_5551_16_LE", "BGRX_4444_16_LE", "XBGR_1555_16_LE", "XBGR_4444_16_LE",
      "RGBA_5551_16_LE", "RGBA_4444_16_LE", "ARGB_1555_16_LE", "ARGB_4444_16_LE", "BGRA_5551_16_LE",
      "BGRA_4444_16_LE", "ABGR_1555_16_LE", "ABGR_4444_16_LE", "RGB_24", "BGR_24", "RGB_48_LE", "BGR_48_LE",
      "RGBA_64_LE", "RGBX_64_LE", "ARGB_64_LE", "XRGB_64_LE", "BGRA_64_LE", "BGRX_64_LE", "ABGR_64_LE",
      "XBGR_64_LE", "RGB_96_LE_FLOAT", "BGR_96_LE_FLOAT", "RGBA_128_LE_FLOAT", "RGBX_128_LE_FLOAT",
      "ARGB_128_LE_FLOAT", "XRGB_128_LE_FLOAT", "BGRA_128_LE_FLOAT", "BGRX_128_LE_FLOAT", "ABGR_128_LE_FLOAT",
      "XBGR_128_LE_FLOAT"};
  const PixelFormatEnum formats[] = {
      PixelFormatEnum::LUMINANCE_8, PixelFormatEnum::LUMINANCE_16_LE, PixelFormatEnum::LUMINANCE_24,
      PixelFormatEnum::LUMINANCE_32_LE, PixelFormatEnum::LUMINANCE_32_LE_FLOAT, PixelFormatEnum::LUMINANCE_64_LE_DOUBLE,
      PixelFormatEnum::RGB_332_8, PixelFormatEnum::BGR_233_8, PixelFormatEnum::RGB_565_16_LE,
      PixelFormatEnum::RGB_655_16_LE, PixelFormatEnum::RGB_556_16_LE, PixelFormatEnum::RGBX_5551_16_LE,
      PixelFormatEnum::RGBX_4444_16_LE, PixelFormatEnum::XRGB_1555_16_LE, PixelFormatEnum::XRGB_4444_16_LE,
      PixelFormatEnum::BGR_565_16_LE, PixelFormatEnum::BGR_655_16_LE, PixelFormatEnum::BGR_556_16_LE,
      PixelFormatEnum::BGRX_5551_16_LE, PixelFormatEnum::BGRX_4444_16_LE, PixelFormatEnum::XBGR_1555_16_LE,
      PixelFormatEnum::XBGR_4444_16_LE, PixelFormatEnum::RGBA_5551_16_LE, PixelFormatEnum::RGBA_4444_16_LE,
      PixelFormatEnum::ARGB_1555_16_LE, PixelFormatEnum::ARGB_4444_16_LE, PixelFormatEnum::BGRA_5551_16_LE,
      PixelFormatEnum::BGRA_4444_16_LE, PixelFormatEnum::ABGR_1555_16_LE, PixelFormatEnum::ABGR_4444_16_LE,
      PixelFormatEnum::RGB_24, PixelFormatEnum::BGR_24, PixelFormatEnum::RGB_48_LE, PixelFormatEnum::BGR_48_LE,
      PixelFormatEnum::RGBA_64_LE, PixelFormatEnum::RGBX_64_LE, PixelFormatEnum::ARGB_64_LE,
      PixelFormatEnum::XRGB_64_LE, PixelFormatEnum::BGRA_64_LE, PixelFormatEnum::BGRX_64_LE,
      PixelFormatEnum::ABGR_64_LE, PixelFormatEnum::XBGR_64_LE, PixelFormatEnum::RGB_96_LE_FLOAT,
      PixelFormatEnum::BGR_96_LE_FLOAT, PixelFormatEnum::RGBA_128_LE_FLOAT, PixelFormatEnum::RGBX_128_LE_FLOAT,
      PixelFormatEnum::ARGB_128_LE_FLOAT, PixelFormatEnum::XRGB_128_LE_FLOAT, PixelFormatEnum::BGRA_128_LE_FLOAT,
      PixelFormatEnum::BGRX_128_LE_FLOAT, PixelFormatEnum::ABGR_128_LE_FLOAT, PixelFormatEnum::XBGR_128_LE_FLOAT};
  // Catches an entry added to one table alone, but not two entries in a different order. The loop
  // below also counts to 52 and has to change with it.
  static_assert(sizeof(names) / sizeof(names[0]) == 52 && sizeof(formats) / sizeof(formats[0]) == 52);
  // Zero and full scale survive any channel depth, even the 2 bits blue has in RGB_332, so one
  // expectation serves narrow and wide formats alike. Alpha is zero so that a format that drops it
  // shows, by coming back opaque.
  const Bytes transparentRed = words({0x0000, 0x0000, 0x0000, 0xFFFF});
  for (size_t i = 0; i < 52; ++i) {
    const std::string name = names[i];
    EXPECT_TRUE(zor::zor_isPaletteConversionFormat(formats[i])) << name;
    // The letters before the first underscore: RGBA_64_LE gives RGBA and RGB_332_8 gives RGB.
    const std::string channels = name.substr(0, name.find('_'));
    const bool luminance = channels == "LUMINANCE";
    // Luminance has to be ruled out first, because the word LUMINANCE itself contains an A.
    const bool alpha = !luminance && channels.find('A') != std::string::npos;
    // The source is one 8-byte entry, so one entry is converted; 64 bytes have room for it in the
    // widest formats, which take 16. The rest stays filler.
    const Outcome there = convert(transparentRed, PixelFormatEnum::RGBA_64_LE, formats[i], 64);
    ASSERT_TRUE(there.m_result) << name;
    // Here the destination is the limit: its 8 bytes hold one RGBA_64_LE entry, so the filler
    // behind the first entry of the source is not converted.
    const Outcome back = convert(there.m_destination, formats[i], PixelFormatEnum::RGBA_64_LE, 8);
    ASSERT_TRUE(back.m_result) << name;
    // Luminance keeps red in every colour channel; alpha survives only where the format has it.
    const uint16_t other = luminance ? 0xFFFF : 0x0000;
    // In words A, B, G, R, RGB_565 gives FFFF, 0, 0, FFFF, RGBA_4444 gives 0, 0, 0, FFFF, and
    // LUMINANCE_8 gives FFFF four times.
    EXPECT_EQ(back.m_destination, words({static_cast<uint16_t>(alpha ? 0x0000 : 0xFFFF), other, other, 0xFFFF}))
        << name;
  }
  // The rest is refused, ABGR_32 (a new palette's format) and the big-endian twins among it.
  for (PixelFormatEnum format : {PixelFormatEnum::ABGR_32, PixelFormatEnum::RGBA_32, PixelFormatEnum::RGB_565_16_BE,
                                 PixelFormatEnum::RGBA_64_BE, PixelFormatEnum::INDEX_8, PixelFormatEnum::ALPHA_8,
                                 PixelFormatEnum::LUMINANCE_ALPHA_16, PixelFormatEnum::RGB_48_LE_HALF_FLOAT}) {
    EXPECT_FALSE(zor::zor_isPaletteConversionFormat(format)) << static_cast<int>(format);
  }
}

TEST(PaletteConversionTest, TheSmallerPaletteBoundsTheEntries) {
  const Bytes source = {1, 2, 3, 4};
  // Four source entries of one byte meet 5 / 2 = 2 whole destination entries, so the smaller count
  // of 2 applies and the source values 3 and 4 are not used.
  const Outcome outcome = convert(source, PixelFormatEnum::LUMINANCE_8, PixelFormatEnum::LUMINANCE_16_LE, 5);
  EXPECT_TRUE(outcome.m_result);
  // Two whole 16-bit entries fit (each widened with ones); the odd byte is not an entry and stays.
  EXPECT_EQ(outcome.m_destination, (Bytes{0xFF, 0x01, 0xFF, 0x02, 0xAA}));
  // An XRGB_64_LE destination (words B, G, R, X) keeps its X words.
  const Outcome spare = convert({0x10, 0x20, 0x30}, PixelFormatEnum::RGB_24, PixelFormatEnum::XRGB_64_LE, 8, 0x55);
  // The filler is 0x55 here instead of the usual 0xAA, which shows that the X word is the
  // destination's own content and not a constant written by the converter.
  EXPECT_EQ(spare.m_destination, words({0x10FF, 0x20FF, 0x30FF, 0x5555}));
}

// The source and destination formats are refused with messages of their own, and the filler must
// be intact afterwards. With no entries at all, a known but unhandled format is accepted, while a
// number that is no format still fails.
TEST(PaletteConversionTest, UnhandledFormatsAreRefusedBeforeAnyByteIsWritten) {
  // Differs from the 0xAA filler, so copied source bytes would show in the destination.
  const Bytes entries(8, 0x11);
  Outcome outcome = convert(entries, PixelFormatEnum::ABGR_32, PixelFormatEnum::RGB_24, 6);
  EXPECT_FALSE(outcome.m_result);
  // 506 is the number of ABGR_32, the source format.
  EXPECT_NE(outcome.m_log.find("Unsupported pixel format:506"), std::string::npos);
  EXPECT_EQ(outcome.m_destination, Bytes(6, 0xAA));
  // The 8 source bytes hold two whole RGB_24 entries and the 16 destination bytes two of
  // RGBA_64_BE, so there is work to do and the refusal is due to the format alone.
  outcome = convert(entries, PixelFormatEnum::RGB_24, PixelFormatEnum::RGBA_64_BE, 16);
  EXPECT_FALSE(outcome.m_result);
  // The dst in the message sets this apart from a refused source; 601 is the number of RGBA_64_BE.
  EXPECT_NE(outcome.m_log.find("Unsupported dst pixel format:601"), std::string::npos);
  EXPECT_EQ(outcome.m_destination, Bytes(16, 0xAA));
  // Nothing to convert: the formats are only looked up.
  EXPECT_TRUE(convert(Bytes(), PixelFormatEnum::ABGR_32, PixelFormatEnum::RGB_24, 6).m_result);
  // A format without a descriptor fails even then.
  outcome = convert(Bytes(), PixelFormatEnum::RGB_24, static_cast<PixelFormatEnum>(9999), 6);
  EXPECT_FALSE(outcome.m_result);
  // 0x270F is 9999 in hexadecimal. This message differs from the two above, so the test also tells
  // a failed format lookup from a format that is merely not handled.
  EXPECT_NE(outcome.m_log.find("Unsupported pixel format 0x270F"), std::string::npos);
}

}  // namespace zor_palette_conversion_test
