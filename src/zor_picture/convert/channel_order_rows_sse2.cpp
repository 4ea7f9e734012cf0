// The 128-bit rows SSE2 has the instructions for, without a byte shuffle: 4-byte pixels to 4-byte
// pixels, each destination byte shifted out of its 32-bit pixel and into place, and luminance to
// 4-byte pixels, each luminance byte repeated over its pixel. The other pairs take the portable
// rows.
#include <emmintrin.h>

#include "zor_picture/convert/channel_order_rows.h"

namespace zor {
namespace channel_order {
namespace {

// One destination byte's route through a 32-bit pixel. The shift counts sit in vector registers
// because that is the form the SSE2 shifts by a run-time count take.
struct BytePlacement {
  bool copied;
  __m128i fromShift;
  __m128i toShift;
};

// Handles four pixels a step by moving one byte position of all four at once. For RGBA_32 to
// BGRA_32, destination byte 0 has source 2: shift right by 16, mask, shift left by 0.
void convertFourByteRows(const ByteMap& p_map, const Rows& p_rows) {
  BytePlacement placements[4];
  uint32_t constants = 0;
  for (uint32_t i = 0; i < 4; ++i) {
    placements[i].copied = p_map.sources[i] != NO_SOURCE;
    // Byte k of a pixel occupies bits 8k to 8k + 7 of its little-endian lane. The 0 for a byte
    // without a source is a filler that the copied flag keeps from being used.
    placements[i].fromShift = _mm_cvtsi32_si128(placements[i].copied ? 8 * p_map.sources[i] : 0);
    placements[i].toShift = _mm_cvtsi32_si128(static_cast<int>(8 * i));
    constants |= static_cast<uint32_t>(p_map.constants[i]) << (8 * i);
  }
  const __m128i fill = _mm_set1_epi32(static_cast<int>(constants));
  const __m128i byteMask = _mm_set1_epi32(0xFF);
  for (uint32_t y = 0; y < p_rows.height; ++y) {
    const uint8_t* source = p_rows.source + static_cast<ptrdiff_t>(y) * p_rows.sourcePitch;
    uint8_t* destination = p_rows.destination + static_cast<ptrdiff_t>(y) * p_rows.destinationPitch;
    uint32_t x = 0;
    for (; x + 4 <= p_rows.width; x += 4) {
      const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + 4 * static_cast<size_t>(x)));
      // Starting from the constants settles the bytes without a source: an opaque alpha in byte 3
      // is 0xFF000000 here, and a spare byte stays 0.
      __m128i result = fill;
      for (const BytePlacement& placement : placements) {
        if (!placement.copied) continue;
        // The mask drops the higher channels that the right shift brings down along with the
        // wanted one.
        const __m128i byte = _mm_and_si128(_mm_srl_epi32(pixels, placement.fromShift), byteMask);
        result = _mm_or_si128(result, _mm_sll_epi32(byte, placement.toShift));
      }
      _mm_storeu_si128(reinterpret_cast<__m128i*>(destination + 4 * static_cast<size_t>(x)), result);
    }
    // Finishes the 0 to 3 pixels left over; with width 10 the loop stops at x = 8 and this writes
    // pixels 8 and 9.
    convertRowTail(p_map, source, destination, x, p_rows.width);
  }
}

void convertLuminanceRows(const ByteMap& p_map, const Rows& p_rows) {
  uint32_t kept = 0;
  uint32_t constants = 0;
  for (uint32_t i = 0; i < 4; ++i) {
    // Only the presence of a source matters, since a one-byte pixel has no index but 0. For
    // RGBA_32, kept is 0x00FFFFFF and constants is 0xFF000000.
    if (p_map.sources[i] != NO_SOURCE) kept |= 0xFFu << (8 * i);
    constants |= static_cast<uint32_t>(p_map.constants[i]) << (8 * i);
  }
  const __m128i keep = _mm_set1_epi32(static_cast<int>(kept));
  const __m128i fill = _mm_set1_epi32(static_cast<int>(constants));
  for (uint32_t y = 0; y < p_rows.height; ++y) {
    const uint8_t* source = p_rows.source + static_cast<ptrdiff_t>(y) * p_rows.sourcePitch;
    uint8_t* destination = p_rows.destination + static_cast<ptrdiff_t>(y) * p_rows.destinationPitch;
    uint32_t x = 0;
    for (; x + 16 <= p_rows.width; x += 16) {
      const __m128i luminance = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x));
      // Two rounds of unpacking a register with itself repeat each byte four times: L0 L1 becomes
      // L0 L0 L1 L1 here, then L0 four times and L1 four times below. The low half covers pixels 0
      // to 7, the high half 8 to 15.
      const __m128i pairs[2] = {_mm_unpacklo_epi8(luminance, luminance), _mm_unpackhi_epi8(luminance, luminance)};
      __m128i* out = reinterpret_cast<__m128i*>(destination + 4 * static_cast<size_t>(x));
      for (int i = 0; i < 2; ++i) {
        const __m128i first = _mm_unpacklo_epi16(pairs[i], pairs[i]);
        const __m128i second = _mm_unpackhi_epi16(pairs[i], pairs[i]);
        // The copied luminance is cleared from bytes without a source before the constants go in,
        // otherwise a spare byte would hold luminance instead of 0.
        _mm_storeu_si128(out + 2 * i, _mm_or_si128(_mm_and_si128(first, keep), fill));
        _mm_storeu_si128(out + 2 * i + 1, _mm_or_si128(_mm_and_si128(second, keep), fill));
      }
    }
    convertRowTail(p_map, source, destination, x, p_rows.width);
  }
}

}  // namespace

void convertRowsSSE2(const ByteMap& p_map, const Rows& p_rows) {
  if (p_map.destinationBytes == 4 && p_map.sourceBytes == 4) {
    convertFourByteRows(p_map, p_rows);
  } else if (p_map.destinationBytes == 4 && p_map.sourceBytes == 1) {
    convertLuminanceRows(p_map, p_rows);
  } else {
    convertRowsPortable(p_map, p_rows);
  }
}

}  // namespace channel_order
}  // namespace zor
