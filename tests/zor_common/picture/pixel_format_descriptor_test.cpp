// Every pixel format's descriptor against what its name says, with a few layouts written out in
// full and the refused values.
#include "zor_common/picture/pixel_format_descriptor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "zor_common/picture/all_pixel_formats.h"

namespace zor_pixel_format_descriptor_test {

using zor::PixelFormatDescriptor;
using F = zor::PixelFormatEnum;
using T = zor::PixelComponentTypeEnum;
using E = zor::PixelEndiannessEnum;
using O = zor::ColorOrderEnum;
using M = zor::PixelColorModelEnum;

using zor_all_pixel_formats::ALL_FORMATS;
using zor_all_pixel_formats::NamedFormat;

// Cuts at each underscore and pushes the tail after the loop, so the result holds at least one
// token even for an empty name; describeFromName reads tokens[0] on that ground. ABGR_4444_16_LE
// gives ABGR, 4444, 16 and LE.
std::vector<std::string> splitName(const std::string& p_name) {
  std::vector<std::string> tokens;
  std::string token;
  for (char c : p_name) {
    if (c == '_') {
      tokens.push_back(token);
      token.clear();
    } else {
      token += c;
    }
  }
  tokens.push_back(token);
  return tokens;
}

// The empty check is needed because find_first_not_of also answers npos for an empty string, and
// std::stoul throws on one.
bool isNumber(const std::string& p_token) {
  return !p_token.empty() && p_token.find_first_not_of("0123456789") == std::string::npos;
}

// The size test must come first: without it the unsigned subtraction would wrap for a text shorter
// than the suffix.
bool endsWith(const std::string& p_text, const std::string& p_suffix) {
  return p_text.size() >= p_suffix.size() &&
         p_text.compare(p_text.size() - p_suffix.size(), p_suffix.size(), p_suffix) == 0;
}

void set4(uint32_t (&p_array)[4], uint32_t p_0, uint32_t p_1, uint32_t p_2, uint32_t p_3) {
  p_array[0] = p_0;
  p_array[1] = p_1;
  p_array[2] = p_2;
  p_array[3] = p_3;
}

// Rounds the width up to a whole number of bytes before filling it with ones, so a 1-bit component
// gets 0xff and not 1, as the INDEX_1 row below pins. Widths above 24 get the full 32 bits.
uint32_t wholeByteMaximum(uint32_t p_width) {
  if (p_width <= 8) {
    return 0xff;
  }
  if (p_width <= 16) {
    return 0xffff;
  }
  return p_width <= 24 ? 0xffffff : 0xffffffff;
}

// The plane geometry of the planar layouts as listed for them (it is not in the names).
struct PlanarRow {
  F value;
  uint8_t planes;
  // One divisor for each plane in plane order; a plane the layout does not have holds 0, not 1.
  uint32_t widthDivisors[4];
  uint32_t heightDivisors[4];
  // RBG marks YV12 and NV21, the two layouts that store V ahead of U.
  O order;
};
// Looked up by enum value, so a YUV name without a row here is refused by describeFromName. For
// I420 the second and third planes have half the width and half the height; NV12 has one chroma
// plane whose interleaved pairs fill the whole width, hence divisors 1 and 2.
const PlanarRow PLANAR_ROWS[] = {
    {F::YUV_I420, 3, {1, 2, 2, 0}, {1, 2, 2, 0}, O::RGB}, {F::YUV_YV12, 3, {1, 2, 2, 0}, {1, 2, 2, 0}, O::RBG},
    {F::YUV_NV12, 2, {1, 1, 0, 0}, {1, 2, 0, 0}, O::RGB}, {F::YUV_NV21, 2, {1, 1, 0, 0}, {1, 2, 0, 0}, O::RBG},
    {F::YUV_I410, 3, {1, 4, 4, 0}, {1, 4, 4, 0}, O::RGB}, {F::YUV_I411, 3, {1, 4, 4, 0}, {1, 1, 1, 0}, O::RGB},
    {F::YUV_I422, 3, {1, 2, 2, 0}, {1, 1, 1, 0}, O::RGB}, {F::YUV_I444, 3, {1, 1, 1, 0}, {1, 1, 1, 0}, O::RGB},
};

// Takes the letters by value because X is rewritten to A: XRGB reads as ARGB. The caller's text
// keeps its X, which it still needs to count channels. Whatever matches none of the five
// comparisons comes out as ABGR, so the letters must be checked before the call.
O orderOfLetters(std::string p_letters) {
  for (char& c : p_letters) {
    if (c == 'X') {
      c = 'A';
    }
  }
  if (p_letters == "RGB") return O::RGB;
  if (p_letters == "BGR") return O::BGR;
  if (p_letters == "RGBA") return O::RGBA;
  if (p_letters == "ARGB") return O::ARGB;
  if (p_letters == "BGRA") return O::BGRA;
  return O::ABGR;
}

// Slots follow the fixed order red, green, blue, alpha and not the order in the name. X shares
// slot 3 with A, which is how a spare field still gets a shift.
unsigned int slotOfLetter(char p_letter) {
  switch (p_letter) {
    case 'R':
      return 0;
    case 'G':
      return 1;
    case 'B':
      return 2;
    default:
      return 3;
  }
}

// The descriptor the name grammar gives, written over the common defaults; false for the names
// that have no rule (no format, two components, the other colour spaces).
bool describeFromName(F p_value, const std::string& p_name, PixelFormatDescriptor& p_out) {
  // The defaults are written before a rule is looked for, so a refused name leaves exactly what
  // the lookup is expected to leave for a refused format. Shifts, masks and bit counts are not
  // reset here; the caller has to pass a freshly constructed descriptor.
  p_out.m_isPackedInteger = FALSE;
  p_out.m_channelCount = 1;
  p_out.m_planeCount = 1;
  p_out.m_bitsPerPixel = 0;
  set4(p_out.m_planeWidthDivisors, 1, 0, 0, 0);
  set4(p_out.m_planeHeightDivisors, 1, 0, 0, 0);
  p_out.m_isPaletted = FALSE;
  p_out.m_format = p_value;
  p_out.m_componentType = T::UNSIGNED_INTEGER;
  p_out.m_colorModel = M::LUMINANCE;
  p_out.m_colorOrder = O::SINGLE;
  p_out.m_endianness = E::NONE;

  std::vector<std::string> tokens = splitName(p_name);
  if (tokens[0] == "YUV") {
    for (const PlanarRow& row : PLANAR_ROWS) {
      if (row.value == p_value) {
        p_out.m_colorModel = M::YUV;
        p_out.m_channelCount = 3;
        // Planar layouts carry the 8 bits of one sample here, not the 12 that an I420 pixel takes
        // on average over its three planes.
        p_out.m_bitsPerPixel = 8;
        p_out.m_planeCount = row.planes;
        p_out.m_colorOrder = row.order;
        for (int i = 0; i < 4; ++i) {
          p_out.m_planeWidthDivisors[i] = row.widthDivisors[i];
          p_out.m_planeHeightDivisors[i] = row.heightDivisors[i];
        }
        return true;
      }
    }
    return false;
  }
  T type = T::UNSIGNED_INTEGER;
  // The longer suffix is tested first, since a name ending in _HALF_FLOAT also ends in _FLOAT and
  // would otherwise be read as FLOAT.
  if (endsWith(p_name, "_HALF_FLOAT")) {
    type = T::HALF_FLOAT;
  } else if (endsWith(p_name, "_FLOAT")) {
    type = T::FLOAT;
  } else if (endsWith(p_name, "_DOUBLE")) {
    type = T::DOUBLE;
  }
  std::vector<std::string> words;
  std::vector<uint32_t> numbers;
  E endianness = E::NONE;
  // Words count only until the first number, which keeps the type words that follow it out of the
  // component list. ABGR_4444_16_LE leaves the word ABGR, the numbers 4444 and 16, and the
  // endianness LE.
  for (const std::string& token : tokens) {
    if (isNumber(token)) {
      numbers.push_back(static_cast<uint32_t>(std::stoul(token)));
    } else if (token == "LE") {
      endianness = E::LE;
    } else if (token == "BE") {
      endianness = E::BE;
    } else if (numbers.empty()) {
      words.push_back(token);
    }
  }
  // NONE ends here: it has a word but no size.
  if (numbers.empty()) {
    return false;
  }
  const bool integer = type == T::UNSIGNED_INTEGER;
  // The last number is the pixel size; a number ahead of it, as 332 in RGB_332_8, holds the field
  // widths.
  const uint32_t total = numbers.back();
  // Called only once a rule has matched, so that names refused further down keep bits per pixel 0
  // and endianness NONE.
  auto writeCommon = [&] {
    p_out.m_endianness = endianness;
    p_out.m_componentType = type;
    p_out.m_bitsPerPixel = total;
  };
  auto isSingleWord = [](const std::string& p_word) {
    return p_word == "INDEX" || p_word == "LUMINANCE" || p_word == "ALPHA";
  };

  if (words.size() == 1 && isSingleWord(words[0])) {
    writeCommon();
    // Alpha goes to slot 3 even when it is the sole component; luminance and index values use slot
    // 0.
    const unsigned int slot = words[0] == "ALPHA" ? 3 : 0;
    p_out.m_colorModel = words[0] == "INDEX" ? M::INDEX : words[0] == "ALPHA" ? M::ALPHA : M::LUMINANCE;
    p_out.m_bits[slot] = total;
    // The floating-point types skip this block and keep only a bit count: no mask, and the packed
    // flag stays FALSE.
    if (integer) {
      p_out.m_isPackedInteger = TRUE;
      p_out.m_masks[slot] = wholeByteMaximum(total);
      p_out.m_componentType = total == 1 ? T::BIT : type;
    }
    // INDEX is paletted at every width, the other two words at 2 and 4 bits but not at 1.
    p_out.m_isPaletted = words[0] == "INDEX" || total == 2 || total == 4;
    return true;
  }
  if (words.size() == 2 && isSingleWord(words[0]) && isSingleWord(words[1])) {
    writeCommon();
    // Both components share the pixel evenly: LUMINANCE_ALPHA_16 gives 8 bits each.
    const uint32_t c = total / 2;
    const bool indexed = words[0] == "INDEX" || words[1] == "INDEX";
    p_out.m_colorModel = indexed ? M::INDEX_ALPHA : M::LUMINANCE_ALPHA;
    p_out.m_colorOrder = words[0] == "ALPHA" ? O::ALPHA_COLOR : O::COLOR_ALPHA;
    p_out.m_channelCount = 2;
    p_out.m_bits[0] = c;
    p_out.m_bits[3] = c;
    if (integer) {
      p_out.m_isPackedInteger = TRUE;
      // The component named first takes the high half: 8 in slot 0 for LUMINANCE_ALPHA_16, 16 in
      // slot 3 for ALPHA_LUMINANCE_32_LE. The masks set next are not moved by that shift, unlike
      // the colour masks further down.
      p_out.m_shifts[words[0] == "ALPHA" ? 3 : 0] = c;
      p_out.m_masks[0] = wholeByteMaximum(c);
      p_out.m_masks[3] = wholeByteMaximum(c);
      p_out.m_componentType = c == 1 ? T::BIT : type;
    }
    // Decided by the width of one component, not by the total, and INDEX alone does not set it
    // here as it does for single components.
    p_out.m_isPaletted = c == 2 || c == 4;
    return true;
  }
  // Two or more words leave this empty and so end in the refusal below. The conditional yields a
  // temporary string, which the const reference keeps alive to the end of the function.
  const std::string& letters = words.size() == 1 ? words[0] : std::string();
  if (letters.empty() || letters.find_first_not_of("RGBAX") != std::string::npos ||
      letters.find('R') == std::string::npos) {
    return false;
  }
  writeCommon();
  p_out.m_colorModel = M::RGB;
  p_out.m_colorOrder = orderOfLetters(letters);
  // X is no channel: RGBX counts 3 although it has four letters and takes four fields' worth of
  // bits.
  p_out.m_channelCount = letters.find('A') != std::string::npos ? 4 : 3;
  std::vector<uint32_t> widths;
  for (size_t i = 0; i < letters.size(); ++i) {
    // With two numbers each digit of the first is one letter's width, so it needs a digit per
    // letter: 565 gives 5, 6, 5. With one number the letters share the total: RGBA_32 gives 8
    // each.
    widths.push_back(numbers.size() == 2 ? static_cast<uint32_t>(std::to_string(numbers[0])[i] - '0')
                                         : total / static_cast<uint32_t>(letters.size()));
  }
  // Fields are laid from the top bit down in the order of the letters. ARGB_1555_16_LE starts at
  // 16 and puts A at 15, R at 10, G at 5 and B at 0.
  uint32_t position = total;
  for (size_t i = 0; i < letters.size(); ++i) {
    const unsigned int slot = slotOfLetter(letters[i]);
    const bool spare = letters[i] == 'X';
    // Subtracted before use, so that position is the lowest bit of the current field.
    position -= widths[i];
    p_out.m_bits[slot] = spare ? 0 : widths[i];
    if (!integer) {
      continue;
    }
    p_out.m_shifts[slot] = position;
    // Totals other than 64 above 32 bits get shifts but no mask: RGB_48_LE has shifts 32, 16, 0
    // and zeros in both mask arrays. In BGR_565_16_BE the 6-bit green at 5 becomes 0x3f shifted by
    // 5, or 0x7e0.
    if (total <= 32) {
      p_out.m_masks[slot] = spare ? 0 : ((1u << widths[i]) - 1) << position;
    } else if (total == 64) {
      p_out.m_masks64[slot] = spare ? 0 : ((uint64_t{1} << widths[i]) - 1) << position;
    }
  }
  p_out.m_isPackedInteger = integer;
  // Read by its digits, blue would get 2 bits at 6 and red 3 bits at 0. The values here give red
  // two bits at 0, green three at 2 and blue three at 5, replacing what the loop wrote.
  if (p_value == F::BGR_233_8) {
    // The one layout that keeps red in the low bits whatever its name says.
    set4(p_out.m_shifts, 0, 2, 5, 0);
    set4(p_out.m_bits, 2, 3, 3, 0);
    set4(p_out.m_masks, 0x03, 0x1c, 0xe0, 0);
  }
  return true;
}

void expectSameDescriptor(const PixelFormatDescriptor& p_actual, const PixelFormatDescriptor& p_expected,
                          const char* p_name) {
  // Adds the format's name to each failure below; the checks are EXPECT ones, so one run shows all
  // the differing fields.
  SCOPED_TRACE(p_name);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(p_actual.m_shifts[i], p_expected.m_shifts[i]) << "shift " << i;
    EXPECT_EQ(p_actual.m_masks[i], p_expected.m_masks[i]) << "mask " << i;
    EXPECT_EQ(p_actual.m_bits[i], p_expected.m_bits[i]) << "bits " << i;
    EXPECT_EQ(p_actual.m_masks64[i], p_expected.m_masks64[i]) << "mask64 " << i;
    EXPECT_EQ(p_actual.m_planeWidthDivisors[i], p_expected.m_planeWidthDivisors[i]) << "width divisor " << i;
    EXPECT_EQ(p_actual.m_planeHeightDivisors[i], p_expected.m_planeHeightDivisors[i]) << "height divisor " << i;
  }
  EXPECT_EQ(p_actual.m_isPackedInteger, p_expected.m_isPackedInteger);
  EXPECT_EQ(p_actual.m_channelCount, p_expected.m_channelCount);
  EXPECT_EQ(p_actual.m_planeCount, p_expected.m_planeCount);
  EXPECT_EQ(p_actual.m_bitsPerPixel, p_expected.m_bitsPerPixel);
  EXPECT_EQ(p_actual.m_isPaletted, p_expected.m_isPaletted);
  EXPECT_EQ(p_actual.m_format, p_expected.m_format);
  EXPECT_EQ(p_actual.m_componentType, p_expected.m_componentType);
  EXPECT_EQ(p_actual.m_colorModel, p_expected.m_colorModel);
  EXPECT_EQ(p_actual.m_colorOrder, p_expected.m_colorOrder);
  EXPECT_EQ(p_actual.m_endianness, p_expected.m_endianness);
}

// Sees what is printed to standard output. Captures cannot be nested, and the action has to return
// normally, or the capture is left open.
std::string captureLog(const std::function<void()>& p_action) {
  testing::internal::CaptureStdout();
  p_action();
  return testing::internal::GetCapturedStdout();
}

TEST(PixelFormatDescriptorTest, EveryFormatIsDescribedAsItsNameReads) {
  int described = 0;
  for (const NamedFormat& format : ALL_FORMATS) {
    PixelFormatDescriptor expected;
    const bool supported = describeFromName(format.value, format.name, expected);
    PixelFormatDescriptor actual;
    std::string log;
    zor::bool_t result = FALSE;
    log = captureLog([&] { result = zor_getPixelFormatDescriptor(format.value, actual); });
    EXPECT_EQ(result != FALSE, supported) << format.name;
    EXPECT_EQ(log.find("Unsupported pixel format") != std::string::npos, !supported) << format.name << ": " << log;
    expectSameDescriptor(actual, expected, format.name);
    // Counting guards against agreement by refusal: a name reader and a lookup that both gave up
    // on a format would still match field by field. The total has to come to 204.
    described += supported ? 1 : 0;
  }
  // NONE, the 6 two-component values and the 78 other colour-space values have no rule.
  EXPECT_EQ(described, 289 - 1 - 6 - 78);
}

// Values written out in full, so that a slip shared by the name reading above and the lookup shows.
TEST(PixelFormatDescriptorTest, LayoutsPinnedByValue) {
  struct Case {
    // Both arrays are indexed by slot, red, green, blue, alpha, whatever the order in the name.
    F format;
    uint32_t masks[4];
    uint32_t shifts[4];
  };
  const Case cases[] = {
      {F::RGBA_32, {0xff000000, 0xff0000, 0xff00, 0xff}, {24, 16, 8, 0}},
      {F::RGBX_32, {0xff000000, 0xff0000, 0xff00, 0}, {24, 16, 8, 0}},
      {F::XRGB_32, {0xff0000, 0xff00, 0xff, 0}, {16, 8, 0, 24}},
      {F::BGRA_32, {0xff00, 0xff0000, 0xff000000, 0xff}, {8, 16, 24, 0}},
      {F::ABGR_4444_16_LE, {0xf, 0xf0, 0xf00, 0xf000}, {0, 4, 8, 12}},
      {F::BGR_655_16_LE, {0x1f, 0x3e0, 0xfc00, 0}, {0, 5, 10, 0}},
      {F::BGR_565_16_BE, {0x1f, 0x7e0, 0xf800, 0}, {0, 5, 11, 0}},
      {F::BGR_233_8, {0x3, 0x1c, 0xe0, 0}, {0, 2, 5, 0}},
      {F::RGB_332_8, {0xe0, 0x1c, 0x3, 0}, {5, 2, 0, 0}},
      {F::ARGB_1555_16_LE, {0x7c00, 0x3e0, 0x1f, 0x8000}, {10, 5, 0, 15}},
      {F::RGBA_5551_16_BE, {0xf800, 0x7c0, 0x3e, 0x1}, {11, 6, 1, 0}},
      {F::LUMINANCE_ALPHA_16, {0xff, 0, 0, 0xff}, {8, 0, 0, 0}},
      {F::ALPHA_LUMINANCE_32_LE, {0xffff, 0, 0, 0xffff}, {0, 0, 0, 16}},
      {F::INDEX_1, {0xff, 0, 0, 0}, {0, 0, 0, 0}},
      {F::ALPHA_8, {0, 0, 0, 0xff}, {0, 0, 0, 0}},
      {F::RGB_48_LE, {0, 0, 0, 0}, {32, 16, 0, 0}},
  };
  for (const Case& c : cases) {
    PixelFormatDescriptor d;
    // ASSERT ends the whole test at the first refused format, since its fields would say nothing
    // about the layout.
    ASSERT_TRUE(zor_getPixelFormatDescriptor(c.format, d)) << static_cast<int>(c.format);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(d.m_masks[i], c.masks[i]) << static_cast<int>(c.format) << " slot " << i;
      EXPECT_EQ(d.m_shifts[i], c.shifts[i]) << static_cast<int>(c.format) << " slot " << i;
    }
  }
  // At 64 bits the masks sit in the wide array and the 32-bit ones stay 0.
  PixelFormatDescriptor d;
  ASSERT_TRUE(zor_getPixelFormatDescriptor(F::RGBA_64_LE, d));
  EXPECT_EQ(d.m_masks64[0], 0xffff000000000000ull);
  EXPECT_EQ(d.m_masks64[1], 0xffff00000000ull);
  EXPECT_EQ(d.m_masks64[2], 0xffff0000ull);
  EXPECT_EQ(d.m_masks64[3], 0xffffull);
  EXPECT_EQ(d.m_masks[0], 0u);
  // The spare field comes first in the name and so lies at 64 - 16 = 48: it has a shift, but no
  // mask and no place in the channel count.
  PixelFormatDescriptor x;
  ASSERT_TRUE(zor_getPixelFormatDescriptor(F::XBGR_64_BE, x));
  EXPECT_EQ(x.m_masks64[3], 0u);
  EXPECT_EQ(x.m_shifts[3], 48u);
  EXPECT_EQ(x.m_masks64[0], 0xffffull);
  EXPECT_EQ(x.m_channelCount, 3);
  EXPECT_EQ(x.m_endianness, E::BE);
}

TEST(PixelFormatDescriptorTest, UnsupportedValuesAreRefusedWithTheDefaultsWritten) {
  // The hex text is the value as an unsigned 32-bit number in upper-case digits without padding,
  // so -1 reads 0xFFFFFFFF.
  const struct {
    int value;
    const char* hex;
  } cases[] = {{0, "0x0"}, {802, "0x322"}, {906, "0x38A"}, {7, "0x7"}, {2000, "0x7D0"}, {-1, "0xFFFFFFFF"}};
  for (const auto& c : cases) {
    // A record that held another format's layout: the defaults must replace its plane and count fields.
    PixelFormatDescriptor d;
    ASSERT_TRUE(zor_getPixelFormatDescriptor(F::YUV_I420, d));
    // Starts as the opposite of the expected answer, so the check depends on what the call
    // returned.
    zor::bool_t result = TRUE;
    const std::string log = captureLog([&] { result = zor_getPixelFormatDescriptor(static_cast<F>(c.value), d); });
    EXPECT_FALSE(result) << c.value;
    EXPECT_NE(log.find(std::string("Unsupported pixel format ") + c.hex), std::string::npos) << log;
    // The refused number itself is still stored as the format.
    EXPECT_EQ(static_cast<int>(d.m_format), c.value);
    EXPECT_EQ(d.m_channelCount, 1);
    EXPECT_EQ(d.m_planeCount, 1);
    EXPECT_EQ(d.m_bitsPerPixel, 0u);
    // I420 had put 2 here, so 0 shows that the old divisors were overwritten.
    EXPECT_EQ(d.m_planeWidthDivisors[1], 0u);
    EXPECT_EQ(d.m_planeHeightDivisors[0], 1u);
    EXPECT_EQ(d.m_colorModel, M::LUMINANCE);
    EXPECT_EQ(d.m_colorOrder, O::SINGLE);
    EXPECT_EQ(d.m_componentType, T::UNSIGNED_INTEGER);
    EXPECT_FALSE(d.m_isPackedInteger);
  }
}

}  // namespace zor_pixel_format_descriptor_test
