/*
 * Turns a pixel format value into a descriptor holding channel widths, shifts, masks, component
 * type, colour order, byte order and planes. The entry point at the end writes the defaults, then
 * describeFormat picks a family by case label and hands the numbers to one helper, which
 * overwrites the fields that its family needs. Four-element arrays run in slot order: red,
 * luminance or index first, then green, blue and alpha. Fields that neither the defaults nor the
 * chosen helper writes keep what the passed object held. Several branches compute with the numeric
 * enum values, so renumbering the formats changes the results.
 */
#include "zor_common/picture/pixel_format_descriptor.h"

#include "zor_common/base/log.h"

namespace {

using zor::PixelFormatDescriptor;
using F = zor::PixelFormatEnum;
using T = zor::PixelComponentTypeEnum;
using E = zor::PixelEndiannessEnum;
using O = zor::ColorOrderEnum;
using M = zor::PixelColorModelEnum;

// Taking the array by reference to exactly four elements makes an array of another length fail to
// compile.
void set4(uint32_t (&p_array)[4], uint32_t p_0, uint32_t p_1, uint32_t p_2, uint32_t p_3) {
  p_array[0] = p_0;
  p_array[1] = p_1;
  p_array[2] = p_2;
  p_array[3] = p_3;
}

// Must run before a describe helper, because the helpers skip fields whose default already fits:
// the float paths, for instance, rely on m_isPackedInteger being FALSE here. Widths, shifts and
// masks are not reset.
void writeDefaults(PixelFormatDescriptor& p_descriptor, F p_format) {
  p_descriptor.m_isPackedInteger = FALSE;
  p_descriptor.m_channelCount = 1;
  p_descriptor.m_planeCount = 1;
  // The describe helpers all replace this, so 0 remains only for a format that was rejected.
  p_descriptor.m_bitsPerPixel = 0;
  // The first plane has full size. A divisor of 0 belongs to a plane that does not exist, so code
  // that divides by these has to stop at m_planeCount.
  set4(p_descriptor.m_planeWidthDivisors, 1, 0, 0, 0);
  set4(p_descriptor.m_planeHeightDivisors, 1, 0, 0, 0);
  p_descriptor.m_isPaletted = FALSE;
  p_descriptor.m_format = p_format;
  p_descriptor.m_componentType = T::UNSIGNED_INTEGER;
  p_descriptor.m_colorModel = M::LUMINANCE;
  p_descriptor.m_colorOrder = O::SINGLE;
  p_descriptor.m_endianness = E::NONE;
}

// The largest value of the whole bytes a channel of p_width bits is stored in: 0xff for 1 to 8
// bits, 0xffff for 16 and so on. The sub-byte formats keep one value a byte once unpacked.
uint32_t getWholeByteMaximum(uint32_t p_width) {
  // Rounds the width up to whole bytes: 24 bits give 3 bytes and 0xFFFFFF. Four bytes take their
  // own branch because shifting a 32-bit 1 by 32 is undefined.
  const uint32_t bytes = (p_width + 7) / 8;
  return bytes >= 4 ? 0xFFFFFFFFu : (1u << (bytes * 8)) - 1;
}

// BIT does not count as an integer type here. Callers therefore test the type they were given, not
// m_componentType, which they may change to BIT for one-bit channels.
bool isIntegerType(T p_type) { return p_type == T::UNSIGNED_INTEGER; }

// Index, luminance or alpha alone, p_width bits.
zor::bool_t describeSingle(PixelFormatDescriptor& p_descriptor, M p_model, uint32_t p_width, T p_type, E p_endianness) {
  // Alpha alone sits in the fourth slot, so its colour slots have width 0; index and luminance
  // share the first slot.
  const unsigned int slot = p_model == M::ALPHA ? 3 : 0;
  p_descriptor.m_colorModel = p_model;
  p_descriptor.m_colorOrder = O::SINGLE;
  p_descriptor.m_channelCount = 1;
  p_descriptor.m_bitsPerPixel = p_width;
  p_descriptor.m_endianness = p_endianness;
  p_descriptor.m_componentType = p_type;
  set4(p_descriptor.m_bits, 0, 0, 0, 0);
  p_descriptor.m_bits[slot] = p_width;
  // Half-float, float and double formats skip this block: they have a width but no shifts or
  // masks, and stay marked as not packed.
  if (isIntegerType(p_type)) {
    p_descriptor.m_isPackedInteger = TRUE;
    set4(p_descriptor.m_shifts, 0, 0, 0, 0);
    set4(p_descriptor.m_masks, 0, 0, 0, 0);
    // The mask can be wider than the channel: a 4-bit luminance has m_bits 4 but mask 0xFF.
    p_descriptor.m_masks[slot] = getWholeByteMaximum(p_width);
    // Only one-bit channels are reported as BIT; 2- and 4-bit ones stay UNSIGNED_INTEGER.
    if (p_width == 1) {
      p_descriptor.m_componentType = T::BIT;
    }
  }
  // Index formats are paletted at any width. Luminance and alpha are paletted at 2 and 4 bits
  // only, so one-bit luminance is not.
  p_descriptor.m_isPaletted = p_model == M::INDEX || p_width == 2 || p_width == 4;
  return TRUE;
}

// Index or luminance with alpha, p_total bits split evenly; the first-named channel is the high half.
zor::bool_t describePair(PixelFormatDescriptor& p_descriptor, M p_model, O p_order, uint32_t p_total, T p_type,
                         E p_endianness) {
  // The total has to be even. The totals passed in run from 2, giving one bit for each channel, to
  // 128, giving two doubles.
  const uint32_t width = p_total / 2;
  p_descriptor.m_colorModel = p_model;
  p_descriptor.m_colorOrder = p_order;
  p_descriptor.m_channelCount = 2;
  p_descriptor.m_bitsPerPixel = p_total;
  p_descriptor.m_endianness = p_endianness;
  p_descriptor.m_componentType = p_type;
  // Written before the type test so that the float and double pairs get their widths too.
  set4(p_descriptor.m_bits, width, 0, 0, width);
  if (isIntegerType(p_type)) {
    p_descriptor.m_isPackedInteger = TRUE;
    // For 16 bits in COLOR_ALPHA order the colour gets shift 8 and alpha shift 0; in ALPHA_COLOR
    // order the two swap.
    if (p_order == O::COLOR_ALPHA) {
      set4(p_descriptor.m_shifts, width, 0, 0, 0);
    } else {
      set4(p_descriptor.m_shifts, 0, 0, 0, width);
    }
    // These masks are not moved into position, unlike those of the RGB layouts: a 16-bit pair has
    // 0xFF in both slots whatever the shifts are.
    const uint32_t mask = getWholeByteMaximum(width);
    set4(p_descriptor.m_masks, mask, 0, 0, mask);
    if (width == 1) {
      p_descriptor.m_componentType = T::BIT;
    }
  }
  // The test is on the width of one channel, not on the total, so it marks the pairs of 4 and 8
  // bits in all.
  p_descriptor.m_isPaletted = width == 2 || width == 4;
  return TRUE;
}

// A mask already moved to the channel's place in the pixel: width 6 at shift 5 gives 0x3F << 5 =
// 0x7E0. The branch for 32 bits avoids an undefined shift by the full width of the type.
uint32_t getMask32(uint32_t p_width, uint32_t p_shift) {
  return p_width == 0 ? 0 : ((p_width >= 32 ? 0xFFFFFFFFu : (1u << p_width) - 1) << p_shift);
}

// The width must stay below 64, since there is no branch for a full-width channel. The 64-bit
// layouts use 16-bit channels, so the top one, at shift 48, gets 0xFFFF000000000000.
uint64_t getMask64(uint32_t p_width, uint32_t p_shift) {
  return p_width == 0 ? 0 : (((uint64_t{1} << p_width) - 1) << p_shift);
}

// Holds what integer and float RGB layouts have in common; the caller still has to set the
// component type and the widths, and the packed flag for integers.
void writeRgbCommon(PixelFormatDescriptor& p_descriptor, O p_order, uint8_t p_channelCount, uint32_t p_bitsPerPixel,
                    E p_endianness) {
  p_descriptor.m_colorModel = M::RGB;
  p_descriptor.m_colorOrder = p_order;
  p_descriptor.m_channelCount = p_channelCount;
  p_descriptor.m_bitsPerPixel = p_bitsPerPixel;
  p_descriptor.m_endianness = p_endianness;
}

// An integer RGB layout given by its widths and shifts in slot order (R, G, B, A); a spare channel
// has width 0 and keeps its position as shift. The masks go where the pixel word fits them: 32-bit
// masks up to 32 bits, 64-bit masks for 64 bits, none for the 48-bit layouts.
zor::bool_t describeRgbLayout(PixelFormatDescriptor& p_descriptor, O p_order, uint8_t p_channelCount,
                              uint32_t p_bitsPerPixel, const uint32_t (&p_widths)[4], const uint32_t (&p_shifts)[4],
                              E p_endianness) {
  writeRgbCommon(p_descriptor, p_order, p_channelCount, p_bitsPerPixel, p_endianness);
  p_descriptor.m_componentType = T::UNSIGNED_INTEGER;
  p_descriptor.m_isPackedInteger = TRUE;
  for (unsigned int slot = 0; slot < 4; ++slot) {
    p_descriptor.m_bits[slot] = p_widths[slot];
    p_descriptor.m_shifts[slot] = p_shifts[slot];
    // Only one of the two mask arrays is written, and for 48 bits neither is, so a reader has to
    // choose by m_bitsPerPixel. A spare channel gets mask 0 even though its shift is kept.
    if (p_bitsPerPixel <= 32) {
      p_descriptor.m_masks[slot] = getMask32(p_widths[slot], p_shifts[slot]);
    } else if (p_bitsPerPixel == 64) {
      p_descriptor.m_masks64[slot] = getMask64(p_widths[slot], p_shifts[slot]);
    }
  }
  return TRUE;
}

// The whole-byte and whole-word RGB layouts: equal channels of p_bitsPerPixel / 4 bits (or / 3
// without a fourth channel), the first-named channel in the most significant bits.
zor::bool_t describeRgbWords(PixelFormatDescriptor& p_descriptor, O p_order, uint8_t p_channelCount,
                             uint32_t p_bitsPerPixel, E p_endianness) {
  // Decided by the order and not by the channel count, because a layout with a spare channel has
  // count 3 but still divides its pixel by four: 32 bits give 8 for each channel, where dividing
  // by three would give 10.
  const bool fourChannels = p_order == O::RGBA || p_order == O::ARGB || p_order == O::BGRA || p_order == O::ABGR;
  const uint32_t u = p_bitsPerPixel / (fourChannels ? 4 : 3);
  uint32_t shifts[4] = {};
  // Each shift is u times the number of channels named after that one. ARGB at 32 bits has u = 8,
  // so alpha gets 24, red 16, green 8 and blue 0, stored as {16, 8, 0, 24} in slot order.
  switch (p_order) {
    case O::RGB:
      set4(shifts, 2 * u, u, 0, 0);
      break;
    case O::BGR:
      set4(shifts, 0, u, 2 * u, 0);
      break;
    case O::RGBA:
      set4(shifts, 3 * u, 2 * u, u, 0);
      break;
    case O::ARGB:
      set4(shifts, 2 * u, u, 0, 3 * u);
      break;
    case O::BGRA:
      set4(shifts, u, 2 * u, 3 * u, 0);
      break;
    // Any order without its own case ends here, so a new order needs a case of its own or it takes
    // these shifts.
    default:  // ABGR
      set4(shifts, 0, u, 2 * u, 3 * u);
      break;
  }
  // A spare fourth channel (channel count 3 in a four-channel order) has no width.
  const uint32_t widths[4] = {u, u, u, p_channelCount == 4 ? u : 0};
  return describeRgbLayout(p_descriptor, p_order, p_channelCount, p_bitsPerPixel, widths, shifts, p_endianness);
}

// Half-float and float RGB: equal channels of p_width bits, no shifts or masks.
zor::bool_t describeRgbFloat(PixelFormatDescriptor& p_descriptor, O p_order, uint8_t p_channelCount,
                             uint32_t p_bitsPerPixel, uint32_t p_width, T p_type, E p_endianness) {
  writeRgbCommon(p_descriptor, p_order, p_channelCount, p_bitsPerPixel, p_endianness);
  p_descriptor.m_componentType = p_type;
  // The widths need not add up to the pixel size: a 128-bit layout with a spare float has 32, 32,
  // 32 and 0, which is 96, and the spare one is seen only in m_bitsPerPixel.
  set4(p_descriptor.m_bits, p_width, p_width, p_width, p_channelCount == 4 ? p_width : 0);
  return TRUE;
}

// The colour order carries the order of the chroma samples: RGB when U comes first, as in I420 and
// NV12, and RBG when V does, as in YV12 and NV21. Widths, shifts and masks are not written.
zor::bool_t describeYuv(PixelFormatDescriptor& p_descriptor, uint8_t p_planeCount, uint32_t p_chromaWidthDivisor,
                        uint32_t p_chromaHeightDivisor, O p_order) {
  p_descriptor.m_colorModel = M::YUV;
  p_descriptor.m_componentType = T::UNSIGNED_INTEGER;
  p_descriptor.m_isPackedInteger = FALSE;
  p_descriptor.m_channelCount = 3;
  // The size of one sample, not the average over the planes, which for I420 would be 8 + 2 + 2 =
  // 12. A buffer size has to be summed plane by plane with the divisors.
  p_descriptor.m_bitsPerPixel = 8;
  p_descriptor.m_planeCount = p_planeCount;
  p_descriptor.m_colorOrder = p_order;
  // With divisors 2 and 2, a 640 x 480 image has one plane of 640 x 480 and two of 320 x 240. The
  // other branch describes a single chroma plane, so its third divisor is 0.
  if (p_planeCount == 3) {
    set4(p_descriptor.m_planeWidthDivisors, 1, p_chromaWidthDivisor, p_chromaWidthDivisor, 0);
    set4(p_descriptor.m_planeHeightDivisors, 1, p_chromaHeightDivisor, p_chromaHeightDivisor, 0);
  } else {
    set4(p_descriptor.m_planeWidthDivisors, 1, p_chromaWidthDivisor, 0, 0);
    set4(p_descriptor.m_planeHeightDivisors, 1, p_chromaHeightDivisor, 0, 0);
  }
  return TRUE;
}

// The 8- and 16-bit layouts whose channel widths are named digit by digit.
zor::bool_t describeSmallRgb(PixelFormatDescriptor& p_descriptor, F p_format) {
  // Each little-endian layout is followed by its big-endian twin with the same channels.
  const int value = static_cast<int>(p_format);
  // The 16-bit formats start at 400, with little-endian on even values and big-endian on odd ones.
  // The two 8-bit formats lie below and have no byte order.
  const E endianness = value >= 400 ? (value % 2 == 0 ? E::LE : E::BE) : E::NONE;
  // An odd value from 400 up is lowered by one, so 401 is looked up as 400 and one case serves
  // both twins; the endianness was taken from the real value before this. The 8-bit formats go
  // through unchanged, as their neighbours are not twins.
  switch (value >= 400 ? static_cast<F>(value - (value % 2)) : p_format) {
    case F::RGB_332_8:
      // Red has 3 bits at 5, green 3 bits at 2 and blue 2 bits at 0, giving the masks 0xE0, 0x1C
      // and 0x03.
      return describeRgbLayout(p_descriptor, O::RGB, 3, 8, {3, 3, 2, 0}, {5, 2, 0, 0}, endianness);
    case F::BGR_233_8:
      // Not the letter rule: red sits in the low bits here.
      return describeRgbLayout(p_descriptor, O::BGR, 3, 8, {2, 3, 3, 0}, {0, 2, 5, 0}, endianness);
    // In the 16-bit cases a shift is the sum of the widths named after the channel: blue at 0,
    // green above its 5 bits at 5, red at 5 + 6 = 11. The masks become 0xF800, 0x07E0 and 0x001F.
    case F::RGB_565_16_LE:
      return describeRgbLayout(p_descriptor, O::RGB, 3, 16, {5, 6, 5, 0}, {11, 5, 0, 0}, endianness);
    case F::RGB_655_16_LE:
      return describeRgbLayout(p_descriptor, O::RGB, 3, 16, {6, 5, 5, 0}, {10, 5, 0, 0}, endianness);
    case F::RGB_556_16_LE:
      return describeRgbLayout(p_descriptor, O::RGB, 3, 16, {5, 5, 6, 0}, {11, 6, 0, 0}, endianness);
    case F::RGBA_5551_16_LE:
      return describeRgbLayout(p_descriptor, O::RGBA, 4, 16, {5, 5, 5, 1}, {11, 6, 1, 0}, endianness);
    case F::RGBA_4444_16_LE:
      return describeRgbLayout(p_descriptor, O::RGBA, 4, 16, {4, 4, 4, 4}, {12, 8, 4, 0}, endianness);
    // The same positions as RGBA_5551, but with alpha width 0 and three channels: bit 0 belongs to
    // no channel and is covered by no mask.
    case F::RGBX_5551_16_LE:
      return describeRgbLayout(p_descriptor, O::RGBA, 3, 16, {5, 5, 5, 0}, {11, 6, 1, 0}, endianness);
    case F::RGBX_4444_16_LE:
      return describeRgbLayout(p_descriptor, O::RGBA, 3, 16, {4, 4, 4, 0}, {12, 8, 4, 0}, endianness);
    case F::ARGB_1555_16_LE:
      return describeRgbLayout(p_descriptor, O::ARGB, 4, 16, {5, 5, 5, 1}, {10, 5, 0, 15}, endianness);
    case F::ARGB_4444_16_LE:
      return describeRgbLayout(p_descriptor, O::ARGB, 4, 16, {4, 4, 4, 4}, {8, 4, 0, 12}, endianness);
    // The spare bit keeps its position 15 as a shift, although its width and mask are 0.
    case F::XRGB_1555_16_LE:
      return describeRgbLayout(p_descriptor, O::ARGB, 3, 16, {5, 5, 5, 0}, {10, 5, 0, 15}, endianness);
    case F::XRGB_4444_16_LE:
      return describeRgbLayout(p_descriptor, O::ARGB, 3, 16, {4, 4, 4, 0}, {8, 4, 0, 12}, endianness);
    case F::BGR_565_16_LE:
      return describeRgbLayout(p_descriptor, O::BGR, 3, 16, {5, 6, 5, 0}, {0, 5, 11, 0}, endianness);
    // The digits of the name follow the letters B, G, R while the widths are in slot order, so
    // they appear reversed: blue has the 6 bits and is written third, and red has 5 bits at shift
    // 0.
    case F::BGR_655_16_LE:
      return describeRgbLayout(p_descriptor, O::BGR, 3, 16, {5, 5, 6, 0}, {0, 5, 10, 0}, endianness);
    case F::BGR_556_16_LE:
      return describeRgbLayout(p_descriptor, O::BGR, 3, 16, {6, 5, 5, 0}, {0, 6, 11, 0}, endianness);
    case F::BGRA_5551_16_LE:
      return describeRgbLayout(p_descriptor, O::BGRA, 4, 16, {5, 5, 5, 1}, {1, 6, 11, 0}, endianness);
    case F::BGRA_4444_16_LE:
      return describeRgbLayout(p_descriptor, O::BGRA, 4, 16, {4, 4, 4, 4}, {4, 8, 12, 0}, endianness);
    case F::BGRX_5551_16_LE:
      return describeRgbLayout(p_descriptor, O::BGRA, 3, 16, {5, 5, 5, 0}, {1, 6, 11, 0}, endianness);
    case F::BGRX_4444_16_LE:
      return describeRgbLayout(p_descriptor, O::BGRA, 3, 16, {4, 4, 4, 0}, {4, 8, 12, 0}, endianness);
    // Red is lowest here: the masks are 0x001F for red, 0x03E0 for green, 0x7C00 for blue and
    // 0x8000 for alpha.
    case F::ABGR_1555_16_LE:
      return describeRgbLayout(p_descriptor, O::ABGR, 4, 16, {5, 5, 5, 1}, {0, 5, 10, 15}, endianness);
    case F::ABGR_4444_16_LE:
      return describeRgbLayout(p_descriptor, O::ABGR, 4, 16, {4, 4, 4, 4}, {0, 4, 8, 12}, endianness);
    case F::XBGR_1555_16_LE:
      return describeRgbLayout(p_descriptor, O::ABGR, 3, 16, {5, 5, 5, 0}, {0, 5, 10, 15}, endianness);
    case F::XBGR_4444_16_LE:
      return describeRgbLayout(p_descriptor, O::ABGR, 3, 16, {4, 4, 4, 0}, {0, 4, 8, 12}, endianness);
    // A 16-bit format added to the case list in describeFormat also needs a layout here, or it is
    // reported as unsupported.
    default:
      return FALSE;
  }
}

// The four-channel orders of the wide RGB families, in the order their values run within a
// family: RGBA, RGBX, ARGB, XRGB, BGRA, BGRX, ABGR, XBGR.
O getWideOrder(int p_index) {
  // Four entries serve eight layouts, because the alpha and the spare variant of an order are
  // neighbours: indices 2 and 3 both give ARGB. The modulo keeps a non-negative index inside the
  // array.
  static const O ORDERS[] = {O::RGBA, O::ARGB, O::BGRA, O::ABGR};
  return ORDERS[(p_index / 2) % 4];
}

// Returns FALSE without touching the descriptor when the format has no case. The case labels also
// guard the arithmetic below: only values listed by name reach the table lookups.
zor::bool_t describeFormat(PixelFormatDescriptor& p_descriptor, F p_format) {
  const int value = static_cast<int>(p_format);
  switch (p_format) {
    case F::INDEX_1:
      return describeSingle(p_descriptor, M::INDEX, 1, T::UNSIGNED_INTEGER, E::NONE);
    case F::INDEX_2:
      return describeSingle(p_descriptor, M::INDEX, 2, T::UNSIGNED_INTEGER, E::NONE);
    case F::INDEX_4:
      return describeSingle(p_descriptor, M::INDEX, 4, T::UNSIGNED_INTEGER, E::NONE);
    case F::INDEX_8:
      return describeSingle(p_descriptor, M::INDEX, 8, T::UNSIGNED_INTEGER, E::NONE);
    case F::INDEX_16_LE:
      return describeSingle(p_descriptor, M::INDEX, 16, T::UNSIGNED_INTEGER, E::LE);
    case F::INDEX_16_BE:
      return describeSingle(p_descriptor, M::INDEX, 16, T::UNSIGNED_INTEGER, E::BE);

    case F::LUMINANCE_1:
    case F::ALPHA_1:
    case F::LUMINANCE_2:
    case F::ALPHA_2:
    case F::LUMINANCE_4:
    case F::ALPHA_4:
    case F::LUMINANCE_8:
    case F::ALPHA_8:
    case F::LUMINANCE_16_LE:
    case F::ALPHA_16_LE:
    case F::LUMINANCE_16_BE:
    case F::ALPHA_16_BE:
    case F::LUMINANCE_16_LE_HALF_FLOAT:
    case F::ALPHA_16_LE_HALF_FLOAT:
    case F::LUMINANCE_16_BE_HALF_FLOAT:
    case F::ALPHA_16_BE_HALF_FLOAT:
    case F::LUMINANCE_24:
    case F::ALPHA_24:
    case F::LUMINANCE_32_LE:
    case F::ALPHA_32_LE:
    case F::LUMINANCE_32_BE:
    case F::ALPHA_32_BE:
    case F::LUMINANCE_32_LE_FLOAT:
    case F::ALPHA_32_LE_FLOAT:
    case F::LUMINANCE_32_BE_FLOAT:
    case F::ALPHA_32_BE_FLOAT:
    case F::LUMINANCE_64_LE_DOUBLE:
    case F::ALPHA_64_LE_DOUBLE:
    case F::LUMINANCE_64_BE_DOUBLE:
    case F::ALPHA_64_BE_DOUBLE: {
      // The luminance and alpha families run in step: 50 + i and 100 + i have the same layout.
      struct Layout {
        uint32_t width;
        T type;
        E endianness;
      };
      // The position in this table is the format's offset in its family, so entries must stay in
      // enum order. Value 103 gives 103 % 50 = 3, the 8-bit entry, just as 53 does.
      static const Layout LAYOUTS[] = {
          {1, T::UNSIGNED_INTEGER, E::NONE},  {2, T::UNSIGNED_INTEGER, E::NONE},
          {4, T::UNSIGNED_INTEGER, E::NONE},  {8, T::UNSIGNED_INTEGER, E::NONE},
          {16, T::UNSIGNED_INTEGER, E::LE},   {16, T::UNSIGNED_INTEGER, E::BE},
          {16, T::HALF_FLOAT, E::LE},         {16, T::HALF_FLOAT, E::BE},
          {24, T::UNSIGNED_INTEGER, E::NONE}, {32, T::UNSIGNED_INTEGER, E::LE},
          {32, T::UNSIGNED_INTEGER, E::BE},   {32, T::FLOAT, E::LE},
          {32, T::FLOAT, E::BE},              {64, T::DOUBLE, E::LE},
          {64, T::DOUBLE, E::BE}};
      const M model = value >= 100 ? M::ALPHA : M::LUMINANCE;
      const Layout& layout = LAYOUTS[value % 50];
      return describeSingle(p_descriptor, model, layout.width, layout.type, layout.endianness);
    }

    case F::INDEX_ALPHA_2:
    case F::INDEX_ALPHA_4:
    case F::INDEX_ALPHA_8:
    case F::INDEX_ALPHA_16:
    case F::INDEX_ALPHA_32_LE:
    case F::INDEX_ALPHA_32_BE:
    case F::ALPHA_INDEX_2:
    case F::ALPHA_INDEX_4:
    case F::ALPHA_INDEX_8:
    case F::ALPHA_INDEX_16:
    case F::ALPHA_INDEX_32_LE:
    case F::ALPHA_INDEX_32_BE:
    case F::LUMINANCE_ALPHA_2:
    case F::LUMINANCE_ALPHA_4:
    case F::LUMINANCE_ALPHA_8:
    case F::LUMINANCE_ALPHA_16:
    case F::LUMINANCE_ALPHA_32_LE:
    case F::LUMINANCE_ALPHA_32_BE:
    case F::LUMINANCE_ALPHA_32_LE_HALF_FLOAT:
    case F::LUMINANCE_ALPHA_32_BE_HALF_FLOAT:
    case F::LUMINANCE_ALPHA_48_LE:
    case F::LUMINANCE_ALPHA_48_BE:
    case F::LUMINANCE_ALPHA_64_LE:
    case F::LUMINANCE_ALPHA_64_BE:
    case F::LUMINANCE_ALPHA_64_LE_FLOAT:
    case F::LUMINANCE_ALPHA_64_BE_FLOAT:
    case F::LUMINANCE_ALPHA_128_LE_DOUBLE:
    case F::LUMINANCE_ALPHA_128_BE_DOUBLE:
    case F::ALPHA_LUMINANCE_2:
    case F::ALPHA_LUMINANCE_4:
    case F::ALPHA_LUMINANCE_8:
    case F::ALPHA_LUMINANCE_16:
    case F::ALPHA_LUMINANCE_32_LE:
    case F::ALPHA_LUMINANCE_32_BE:
    case F::ALPHA_LUMINANCE_32_LE_HALF_FLOAT:
    case F::ALPHA_LUMINANCE_32_BE_HALF_FLOAT:
    case F::ALPHA_LUMINANCE_48_LE:
    case F::ALPHA_LUMINANCE_48_BE:
    case F::ALPHA_LUMINANCE_64_LE:
    case F::ALPHA_LUMINANCE_64_BE:
    case F::ALPHA_LUMINANCE_64_LE_FLOAT:
    case F::ALPHA_LUMINANCE_64_BE_FLOAT:
    case F::ALPHA_LUMINANCE_128_LE_DOUBLE:
    case F::ALPHA_LUMINANCE_128_BE_DOUBLE: {
      // The four two-channel families share their first six layouts; the luminance ones go on.
      struct Layout {
        uint32_t total;
        T type;
        E endianness;
      };
      // Indexed like the table above, by the value modulo 50, with the total for both channels;
      // describePair halves it.
      static const Layout LAYOUTS[] = {
          {2, T::UNSIGNED_INTEGER, E::NONE},  {4, T::UNSIGNED_INTEGER, E::NONE},
          {8, T::UNSIGNED_INTEGER, E::NONE},  {16, T::UNSIGNED_INTEGER, E::NONE},
          {32, T::UNSIGNED_INTEGER, E::LE},   {32, T::UNSIGNED_INTEGER, E::BE},
          {32, T::HALF_FLOAT, E::LE},         {32, T::HALF_FLOAT, E::BE},
          {48, T::UNSIGNED_INTEGER, E::LE},   {48, T::UNSIGNED_INTEGER, E::BE},
          {64, T::UNSIGNED_INTEGER, E::LE},   {64, T::UNSIGNED_INTEGER, E::BE},
          {64, T::FLOAT, E::LE},              {64, T::FLOAT, E::BE},
          {128, T::DOUBLE, E::LE},            {128, T::DOUBLE, E::BE}};
      // Value 253 gives family 5, which is above 4 and odd, so luminance comes first and alpha
      // second; 253 % 50 = 3 then picks the 16-bit entry, 8 bits for each channel.
      const int family = value / 50;  // 3 index-alpha, 4 alpha-index, 5 luminance-alpha, 6 alpha-luminance
      const M model = family <= 4 ? M::INDEX_ALPHA : M::LUMINANCE_ALPHA;
      const O order = family % 2 == 1 ? O::COLOR_ALPHA : O::ALPHA_COLOR;
      const Layout& layout = LAYOUTS[value % 50];
      return describePair(p_descriptor, model, order, layout.total, layout.type, layout.endianness);
    }

    case F::RGB_332_8:
    case F::BGR_233_8:
    case F::RGB_565_16_LE:
    case F::RGB_565_16_BE:
    case F::RGB_655_16_LE:
    case F::RGB_655_16_BE:
    case F::RGB_556_16_LE:
    case F::RGB_556_16_BE:
    case F::RGBA_5551_16_LE:
    case F::RGBA_5551_16_BE:
    case F::RGBA_4444_16_LE:
    case F::RGBA_4444_16_BE:
    case F::RGBX_5551_16_LE:
    case F::RGBX_5551_16_BE:
    case F::RGBX_4444_16_LE:
    case F::RGBX_4444_16_BE:
    case F::ARGB_1555_16_LE:
    case F::ARGB_1555_16_BE:
    case F::ARGB_4444_16_LE:
    case F::ARGB_4444_16_BE:
    case F::XRGB_1555_16_LE:
    case F::XRGB_1555_16_BE:
    case F::XRGB_4444_16_LE:
    case F::XRGB_4444_16_BE:
    case F::BGR_565_16_LE:
    case F::BGR_565_16_BE:
    case F::BGR_655_16_LE:
    case F::BGR_655_16_BE:
    case F::BGR_556_16_LE:
    case F::BGR_556_16_BE:
    case F::BGRA_5551_16_LE:
    case F::BGRA_5551_16_BE:
    case F::BGRA_4444_16_LE:
    case F::BGRA_4444_16_BE:
    case F::BGRX_5551_16_LE:
    case F::BGRX_5551_16_BE:
    case F::BGRX_4444_16_LE:
    case F::BGRX_4444_16_BE:
    case F::ABGR_1555_16_LE:
    case F::ABGR_1555_16_BE:
    case F::ABGR_4444_16_LE:
    case F::ABGR_4444_16_BE:
    case F::XBGR_1555_16_LE:
    case F::XBGR_1555_16_BE:
    case F::XBGR_4444_16_LE:
    case F::XBGR_4444_16_BE:
      return describeSmallRgb(p_descriptor, p_format);

    case F::RGB_24:
      // Three channels of 8 bits with red at shift 16, green at 8 and blue at 0.
      return describeRgbWords(p_descriptor, O::RGB, 3, 24, E::NONE);
    case F::BGR_24:
      return describeRgbWords(p_descriptor, O::BGR, 3, 24, E::NONE);

    case F::RGBA_32:
    case F::RGBX_32:
    case F::ARGB_32:
    case F::XRGB_32:
    case F::BGRA_32:
    case F::BGRX_32:
    case F::ABGR_32:
    case F::XBGR_32:
      // These eight values start at 500, even ones with alpha and odd ones with a spare byte.
      // Value 503 has index 3, which gives ARGB with three channels, so its top byte is the spare
      // one.
      return describeRgbWords(p_descriptor, getWideOrder(value - 500), value % 2 == 0 ? 4 : 3, 32, E::NONE);

    case F::RGB_48_LE:
      // 48 / 3 gives 16-bit channels with red at shift 32, green at 16 and blue at 0.
      return describeRgbWords(p_descriptor, O::RGB, 3, 48, E::LE);
    case F::RGB_48_BE:
      return describeRgbWords(p_descriptor, O::RGB, 3, 48, E::BE);
    case F::BGR_48_LE:
      return describeRgbWords(p_descriptor, O::BGR, 3, 48, E::LE);
    case F::BGR_48_BE:
      return describeRgbWords(p_descriptor, O::BGR, 3, 48, E::BE);
    case F::RGB_48_LE_HALF_FLOAT:
      return describeRgbFloat(p_descriptor, O::RGB, 3, 48, 16, T::HALF_FLOAT, E::LE);
    case F::RGB_48_BE_HALF_FLOAT:
      return describeRgbFloat(p_descriptor, O::RGB, 3, 48, 16, T::HALF_FLOAT, E::BE);
    case F::BGR_48_LE_HALF_FLOAT:
      return describeRgbFloat(p_descriptor, O::BGR, 3, 48, 16, T::HALF_FLOAT, E::LE);
    case F::BGR_48_BE_HALF_FLOAT:
      return describeRgbFloat(p_descriptor, O::BGR, 3, 48, 16, T::HALF_FLOAT, E::BE);

    case F::RGBA_64_LE:
    case F::RGBA_64_BE:
    case F::RGBX_64_LE:
    case F::RGBX_64_BE:
    case F::ARGB_64_LE:
    case F::ARGB_64_BE:
    case F::XRGB_64_LE:
    case F::XRGB_64_BE:
    case F::BGRA_64_LE:
    case F::BGRA_64_BE:
    case F::BGRX_64_LE:
    case F::BGRX_64_BE:
    case F::ABGR_64_LE:
    case F::ABGR_64_BE:
    case F::XBGR_64_LE:
    case F::XBGR_64_BE:
    case F::RGBA_64_LE_HALF_FLOAT:
    case F::RGBA_64_BE_HALF_FLOAT:
    case F::RGBX_64_LE_HALF_FLOAT:
    case F::RGBX_64_BE_HALF_FLOAT:
    case F::ARGB_64_LE_HALF_FLOAT:
    case F::ARGB_64_BE_HALF_FLOAT:
    case F::XRGB_64_LE_HALF_FLOAT:
    case F::XRGB_64_BE_HALF_FLOAT:
    case F::BGRA_64_LE_HALF_FLOAT:
    case F::BGRA_64_BE_HALF_FLOAT:
    case F::BGRX_64_LE_HALF_FLOAT:
    case F::BGRX_64_BE_HALF_FLOAT:
    case F::ABGR_64_LE_HALF_FLOAT:
    case F::ABGR_64_BE_HALF_FLOAT:
    case F::XBGR_64_LE_HALF_FLOAT:
    case F::XBGR_64_BE_HALF_FLOAT:
    case F::RGBA_128_LE_FLOAT:
    case F::RGBA_128_BE_FLOAT:
    case F::RGBX_128_LE_FLOAT:
    case F::RGBX_128_BE_FLOAT:
    case F::ARGB_128_LE_FLOAT:
    case F::ARGB_128_BE_FLOAT:
    case F::XRGB_128_LE_FLOAT:
    case F::XRGB_128_BE_FLOAT:
    case F::BGRA_128_LE_FLOAT:
    case F::BGRA_128_BE_FLOAT:
    case F::BGRX_128_LE_FLOAT:
    case F::BGRX_128_BE_FLOAT:
    case F::ABGR_128_LE_FLOAT:
    case F::ABGR_128_BE_FLOAT:
    case F::XBGR_128_LE_FLOAT:
    case F::XBGR_128_BE_FLOAT: {
      // Each family runs through the eight orders, little-endian then big-endian for each: the
      // value's place in its block of four is (alpha LE, alpha BE, spare LE, spare BE).
      const int base = value >= 700 ? 700 : 600;
      // Within 600 the indices 0 to 15 are the 64-bit integer layouts and 16 to 31 the half-float
      // ones; 700 has only 0 to 15, the 128-bit floats.
      const int index = value - base;
      // Dropping the block of 16 and then the endianness bit leaves a place from 0 to 7. For value
      // 623 the index is 23, 23 % 16 = 7 and 7 / 2 = 3, which is ARGB; 23 / 2 = 11 is odd, so the
      // fourth channel is spare, and 23 is odd, so it is big-endian.
      const O order = getWideOrder((index % 16) / 2);
      const uint8_t channelCount = (index / 2) % 2 == 0 ? 4 : 3;
      const E endianness = index % 2 == 0 ? E::LE : E::BE;
      // Has to be settled before the integer return below: an index in the 700 range is under 16
      // and would otherwise be described as a 64-bit integer layout.
      if (base == 700) {
        return describeRgbFloat(p_descriptor, order, channelCount, 128, 32, T::FLOAT, endianness);
      }
      if (index >= 16) {
        return describeRgbFloat(p_descriptor, order, channelCount, 64, 16, T::HALF_FLOAT, endianness);
      }
      return describeRgbWords(p_descriptor, order, channelCount, 64, endianness);
    }

    // The three-channel float formats have no alpha or spare variants, so they are spelled out and
    // not computed from their values.
    case F::RGB_96_LE_FLOAT:
      return describeRgbFloat(p_descriptor, O::RGB, 3, 96, 32, T::FLOAT, E::LE);
    case F::RGB_96_BE_FLOAT:
      return describeRgbFloat(p_descriptor, O::RGB, 3, 96, 32, T::FLOAT, E::BE);
    case F::BGR_96_LE_FLOAT:
      return describeRgbFloat(p_descriptor, O::BGR, 3, 96, 32, T::FLOAT, E::LE);
    case F::BGR_96_BE_FLOAT:
      return describeRgbFloat(p_descriptor, O::BGR, 3, 96, 32, T::FLOAT, E::BE);

    case F::YUV_I420:
      return describeYuv(p_descriptor, 3, 2, 2, O::RGB);
    case F::YUV_YV12:
      return describeYuv(p_descriptor, 3, 2, 2, O::RBG);
    case F::YUV_NV12:
      // One interleaved chroma plane: full row length in bytes, half the rows.
      return describeYuv(p_descriptor, 2, 1, 2, O::RGB);
    case F::YUV_NV21:
      return describeYuv(p_descriptor, 2, 1, 2, O::RBG);
    case F::YUV_I410:
      // A quarter of the width and of the height: 640 x 480 has chroma planes of 160 x 120. The 4
      // and 1 of the next case keep the full height, giving 160 x 480.
      return describeYuv(p_descriptor, 3, 4, 4, O::RGB);
    case F::YUV_I411:
      return describeYuv(p_descriptor, 3, 4, 1, O::RGB);
    case F::YUV_I422:
      return describeYuv(p_descriptor, 3, 2, 1, O::RGB);
    case F::YUV_I444:
      return describeYuv(p_descriptor, 3, 1, 1, O::RGB);

    default:
      return FALSE;
  }
}

}  // namespace

// The descriptor is written even on failure: it then has the defaults, the rejected value in
// m_format and 0 bits per pixel. Callers have to check the result before using it.
zor::bool_t zor_getPixelFormatDescriptor(zor::PixelFormatEnum p_format, zor::PixelFormatDescriptor& p_descriptor) {
  writeDefaults(p_descriptor, p_format);
  if (!describeFormat(p_descriptor, p_format)) {
    ZOR_LOG_WARN("Unsupported pixel format 0x%X", static_cast<unsigned int>(p_format));
    return FALSE;
  }
  return TRUE;
}
