// Where each channel of a pixel format sits, how wide it is and what it means: the one place that
// pixel-level code asks about a format instead of testing format values itself.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/picture/pixel_format_enum.h"

namespace zor {

// The four channel slots are fixed: 0 red (or the luminance or index value), 1 green, 2 blue,
// 3 alpha; an alpha-only format uses slot 3. Every field reads zero until the lookup writes it.
struct PixelFormatDescriptor {
  // Bit position of the lowest bit of each slot's value within the pixel value.
  uint32_t m_shifts[4] = {};
  // Each slot's 32-bit mask; 0 for an absent slot. The single- and two-channel formats keep the
  // mask unshifted (the whole-byte maximum of the channel's width), the RGB formats in place.
  uint32_t m_masks[4] = {};
  // Bit width of each slot; 0 for an absent slot or a spare channel.
  uint32_t m_bits[4] = {};
  // Each slot's mask in place within a 64-bit pixel; only the 64-bit integer RGB formats have it.
  uint64_t m_masks64[4] = {};
  // Unsigned integer (or single-bit) channels located by the shifts and widths; false for the
  // half-float, float and double formats and for the planar formats.
  bool_t m_isPackedInteger = FALSE;
  // Stored channels; a spare channel is not counted.
  uint8_t m_channelCount = 0;
  uint8_t m_planeCount = 0;
  // Spare channels included; for the planar formats the bits of one sample of a plane.
  uint32_t m_bitsPerPixel = 0;
  // Per plane, the divisors that turn the image's row pitch into the plane's row length in bytes
  // and the image's height into the plane's row count; 0 for a plane that does not exist.
  uint32_t m_planeWidthDivisors[4] = {};
  uint32_t m_planeHeightDivisors[4] = {};
  // Images of this format keep their colours in a palette.
  bool_t m_isPaletted = FALSE;
  PixelFormatEnum m_format = PixelFormatEnum::NONE;
  PixelComponentTypeEnum m_componentType = static_cast<PixelComponentTypeEnum>(0);
  PixelColorModelEnum m_colorModel = static_cast<PixelColorModelEnum>(0);
  ColorOrderEnum m_colorOrder = static_cast<ColorOrderEnum>(0);
  PixelEndiannessEnum m_endianness = PixelEndiannessEnum::NONE;
};

}  // namespace zor

// Describes p_format in p_descriptor. Every call first writes the common defaults (one plane of
// divisors 1, one channel, no bits per pixel, unsigned integer luminance in a single order, no byte
// order, not paletted, not packed, m_format = p_format), then the fields of the format's family;
// fields the family leaves alone keep what the caller had. A value without a descriptor (NONE, the
// two-component and other colour-space formats, unnamed numbers) logs a warning and answers FALSE
// with the defaults written. No state, no allocation: any thread may call it.
zor::bool_t zor_getPixelFormatDescriptor(zor::PixelFormatEnum p_format, zor::PixelFormatDescriptor& p_descriptor);
