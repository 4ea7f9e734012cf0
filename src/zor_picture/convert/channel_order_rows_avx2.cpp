// The 256-bit rows: eight pixels a step, four in each 128-bit lane, since the byte shuffle works
// inside each lane. A 3-byte side is read or written as two 16-byte halves 12 bytes apart (the
// second overwrites the 4 spare bytes of the first), so those steps stop where the last 4 bytes
// would leave the row; the rest of the row takes the portable rule.
#include <immintrin.h>

#include <cstring>

#include "zor_picture/convert/channel_order_rows.h"
#include "zor_picture/convert/channel_order_shuffles.h"

#define ZOR_TARGET_AVX2 __attribute__((target("avx2")))

namespace zor {
namespace channel_order {
namespace {

template <uint32_t SOURCE_BYTES, uint32_t DESTINATION_BYTES>
ZOR_TARGET_AVX2 void convertRowsOf(const ByteMap& p_map, const Rows& p_rows) {
  // Luminance sources put all eight pixels in each lane; the second lane's are bytes 4 to 7.
  const LaneShuffle low = makeLaneShuffle(p_map, 0);
  const LaneShuffle high = makeLaneShuffle(p_map, SOURCE_BYTES == 1 ? 4 : 0);
  const __m256i shuffle =
      _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(low.shuffle))),
                              _mm_loadu_si128(reinterpret_cast<const __m128i*>(high.shuffle)), 1);
  const __m256i constants = _mm256_inserti128_si256(
      _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(low.constants))),
      _mm_loadu_si128(reinterpret_cast<const __m128i*>(high.constants)), 1);
  constexpr uint32_t PIXELS_NEEDED = SOURCE_BYTES == 3 || DESTINATION_BYTES == 3 ? 10 : 8;
  for (uint32_t y = 0; y < p_rows.height; ++y) {
    const uint8_t* source = p_rows.source + static_cast<ptrdiff_t>(y) * p_rows.sourcePitch;
    uint8_t* destination = p_rows.destination + static_cast<ptrdiff_t>(y) * p_rows.destinationPitch;
    uint32_t x = 0;
    if (SOURCE_BYTES == 4 && DESTINATION_BYTES == 4) {
      // The pairs that only reorder 4-byte pixels run two steps at a time.
      for (; x + 16 <= p_rows.width; x += 16) {
        const __m256i* in = reinterpret_cast<const __m256i*>(source + 4 * static_cast<size_t>(x));
        __m256i* out = reinterpret_cast<__m256i*>(destination + 4 * static_cast<size_t>(x));
        const __m256i first = _mm256_loadu_si256(in);
        const __m256i second = _mm256_loadu_si256(in + 1);
        _mm256_storeu_si256(out, _mm256_or_si256(_mm256_shuffle_epi8(first, shuffle), constants));
        _mm256_storeu_si256(out + 1, _mm256_or_si256(_mm256_shuffle_epi8(second, shuffle), constants));
      }
    }
    for (; x + PIXELS_NEEDED <= p_rows.width; x += 8) {
      const uint8_t* in = source + static_cast<size_t>(x) * SOURCE_BYTES;
      uint8_t* out = destination + static_cast<size_t>(x) * DESTINATION_BYTES;
      __m256i pixels;
      if (SOURCE_BYTES == 1) {
        int64_t word;
        std::memcpy(&word, in, 8);
        pixels = _mm256_set1_epi64x(word);
      } else if (SOURCE_BYTES == 3) {
        pixels = _mm256_inserti128_si256(
            _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in))),
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 12)), 1);
      } else {
        pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in));
      }
      const __m256i result = _mm256_or_si256(_mm256_shuffle_epi8(pixels, shuffle), constants);
      if (DESTINATION_BYTES == 1) {
        const __m128i words = _mm_unpacklo_epi32(_mm256_castsi256_si128(result), _mm256_extracti128_si256(result, 1));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out), words);
      } else if (DESTINATION_BYTES == 3) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm256_castsi256_si128(result));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 12), _mm256_extracti128_si256(result, 1));
      } else {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), result);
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

void convertRowsAVX2(const ByteMap& p_map, const Rows& p_rows) {
  switch (p_map.sourceBytes) {
    case 1: convertRowsFrom<1>(p_map, p_rows); return;
    case 3: convertRowsFrom<3>(p_map, p_rows); return;
    default: convertRowsFrom<4>(p_map, p_rows); return;
  }
}

}  // namespace channel_order
}  // namespace zor
