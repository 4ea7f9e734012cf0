// The row loops of the image channel operations: reading, writing and filling one channel of a
// row of pixels, as a bit field of 8-, 16- or 32-bit pixels or as a whole byte or word sample. Each
// loop has a scalar form and a 256-bit vector form; the caller picks the level, so that tests can
// run both on the same pixels.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"

namespace zor {

enum class ChannelKernelLevelEnum {
  SCALAR = 0,
  AVX2 = 1,
};

// The best level this processor runs.
ChannelKernelLevelEnum zor_getChannelKernelLevel();

// One channel of a packed pixel: its lowest bit and its width; the field mask is the width's
// maximum, unshifted.
struct ChannelField {
  uint32_t m_shift = 0;
  uint32_t m_bits = 0;
  uint32_t m_mask = 0;
};

ChannelField zor_makeChannelField(uint32_t p_shift, uint32_t p_bits);

// A channel value widened or narrowed from p_from to p_to bits, by the rule of the pixel-format
// converter: narrowing drops low bits, widening repeats a set low bit into the new ones.
uint32_t zor_rescaleChannelValue(uint32_t p_value, uint32_t p_from, uint32_t p_to);

// Row kernels over p_count pixels of p_pixelBytes (1, 2 or 4), each pixel read and written as a
// little-endian value, or with its bytes reversed when p_swap is set. Rows whose source and
// destination bytes overlap always run the scalar loop, which handles one pixel after another.

// Destination byte = the field rescaled to 8 bits.
void zor_extractChannelField(ChannelKernelLevelEnum p_level, const uint8_t* p_src, uint8_t* p_dst, uint32_t p_count,
                             uint32_t p_pixelBytes, bool_t p_swap, const ChannelField& p_field);
// The field of each pixel = the source byte rescaled to the field's width; the pixel's other bits
// are kept.
void zor_insertChannelField(ChannelKernelLevelEnum p_level, const uint8_t* p_src, uint8_t* p_dst, uint32_t p_count,
                            uint32_t p_pixelBytes, bool_t p_swap, const ChannelField& p_field);
// The field of each pixel = p_value (already of the field's width); the other bits are kept.
void zor_fillChannelField(ChannelKernelLevelEnum p_level, uint8_t* p_dst, uint32_t p_count, uint32_t p_pixelBytes,
                          bool_t p_swap, const ChannelField& p_field, uint32_t p_value);

// Sample k of p_sampleBytes (1, 2 or 4) of each p_pixelBytes pixel, copied to or from a row of
// tightly packed samples, its bytes reversed when p_swap is set.
void zor_gatherChannelSamples(ChannelKernelLevelEnum p_level, const uint8_t* p_src, uint8_t* p_dst, uint32_t p_count,
                              uint32_t p_pixelBytes, uint32_t p_sampleBytes, uint32_t p_sampleIndex, bool_t p_swap);
void zor_scatterChannelSamples(ChannelKernelLevelEnum p_level, const uint8_t* p_src, uint8_t* p_dst, uint32_t p_count,
                               uint32_t p_pixelBytes, uint32_t p_sampleBytes, uint32_t p_sampleIndex, bool_t p_swap);

}  // namespace zor
