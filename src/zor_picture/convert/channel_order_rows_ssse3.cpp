// The 128-bit rows for processors with SSSE3: four pixels a step through one byte shuffle, whatever
// the two pixel sizes. A 3-byte side reads or writes 16 bytes for its 12, so those steps stop where
// the 4 further bytes would leave the row, and the rest of the row takes the portable rule.
#include <tmmintrin.h>

#include <cstring>

#include "zor_picture/convert/channel_order_rows.h"
#include "zor_picture/convert/channel_order_shuffles.h"

#define ZOR_TARGET_SSSE3 __attribute__((target("ssse3")))

namespace zor {
namespace channel_order {
namespace {

template <uint32_t SOURCE_BYTES, uint32_t DESTINATION_BYTES>
ZOR_TARGET_SSSE3 void convertRowsOf(const ByteMap& p_map, const Rows& p_rows) {
  const LaneShuffle lane = makeLaneShuffle(p_map, 0);
  const __m128i shuffle = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lane.shuffle));
  const __m128i constants = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lane.constants));
  constexpr uint32_t PIXELS_NEEDED = SOURCE_BYTES == 3 || DESTINATION_BYTES == 3 ? 6 : 4;
  for (uint32_t y = 0; y < p_rows.height; ++y) {
    const uint8_t* source = p_rows.source + static_cast<ptrdiff_t>(y) * p_rows.sourcePitch;
    uint8_t* destination = p_rows.destination + static_cast<ptrdiff_t>(y) * p_rows.destinationPitch;
    uint32_t x = 0;
    for (; x + PIXELS_NEEDED <= p_rows.width; x += 4) {
      const uint8_t* in = source + static_cast<size_t>(x) * SOURCE_BYTES;
      uint8_t* out = destination + static_cast<size_t>(x) * DESTINATION_BYTES;
      __m128i pixels;
      if (SOURCE_BYTES == 1) {
        int32_t word;
        std::memcpy(&word, in, 4);
        pixels = _mm_cvtsi32_si128(word);
      } else {
        pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
      }
      const __m128i result = _mm_or_si128(_mm_shuffle_epi8(pixels, shuffle), constants);
      if (DESTINATION_BYTES == 1) {
        const int32_t word = _mm_cvtsi128_si32(result);
        std::memcpy(out, &word, 4);
      } else {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), result);
      }
    }
    convertRowTail(p_map, source, destination, x, p_rows.width);
  }
}

template <uint32_t SOURCE_BYTES>
void convertRowsFrom(const ByteMap& p_map, const Rows& p_rows) {
  switch (p_map.destinationBytes) {
    case 1: convertRowsOf<SOURCE_BYTES, 1>(p_map, p_rows); return;
    case 3: convertRowsOf<SOURCE_BYTES, 3>(p_map, p_rows); return;
    default: convertRowsOf<SOURCE_BYTES, 4>(p_map, p_rows); return;
  }
}

}  // namespace

void convertRowsSSSE3(const ByteMap& p_map, const Rows& p_rows) {
  switch (p_map.sourceBytes) {
    case 1: convertRowsFrom<1>(p_map, p_rows); return;
    case 3: convertRowsFrom<3>(p_map, p_rows); return;
    default: convertRowsFrom<4>(p_map, p_rows); return;
  }
}

}  // namespace channel_order
}  // namespace zor
