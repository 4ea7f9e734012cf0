#include "zor_core/transport/datagram_checksums.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <cstring>

#include "zor_common/base/processor.h"
#include "zor_common/crypto/xxhash.h"

namespace zor {

namespace {

constexpr uint32_t PRIME1 = 2654435761U;
constexpr uint32_t PRIME2 = 2246822519U;
constexpr uint32_t PRIME3 = 3266489917U;
constexpr uint32_t PRIME4 = 668265263U;
constexpr uint32_t PRIME5 = 374761393U;
constexpr uint32_t STRIPE = 16;

uint32_t rotateLeft(uint32_t p_value, int p_bits) { return (p_value << p_bits) | (p_value >> (32 - p_bits)); }

uint32_t read32(const unsigned char* p_bytes) {
  uint32_t value;
  memcpy(&value, p_bytes, sizeof(value));
  return value;
}

uint32_t round32(uint32_t p_lane, uint32_t p_input) { return rotateLeft(p_lane + p_input * PRIME2, 13) * PRIME1; }

// The rest of one XXH32 of p_size bytes (at least one stripe) once p_stripesDone stripes are in
// the four lanes: the stripes left, the tail and the avalanche.
uint32_t finishChecksum(const unsigned char* p_data, uint32_t p_size, uint32_t p_stripesDone, uint32_t* p_lanes) {
  const unsigned char* at = p_data + static_cast<size_t>(p_stripesDone) * STRIPE;
  const unsigned char* const stripesEnd = p_data + (p_size / STRIPE) * STRIPE;
  for (; at < stripesEnd; at += STRIPE) {
    for (int lane = 0; lane < 4; ++lane) {
      p_lanes[lane] = round32(p_lanes[lane], read32(at + 4 * lane));
    }
  }
  uint32_t hash = rotateLeft(p_lanes[0], 1) + rotateLeft(p_lanes[1], 7) + rotateLeft(p_lanes[2], 12) +
                  rotateLeft(p_lanes[3], 18);
  hash += p_size;
  const unsigned char* const end = p_data + p_size;
  for (; at + 4 <= end; at += 4) {
    hash = rotateLeft(hash + read32(at) * PRIME3, 17) * PRIME4;
  }
  for (; at < end; ++at) {
    hash = rotateLeft(hash + *at * PRIME5, 11) * PRIME1;
  }
  hash ^= hash >> 15;
  hash *= PRIME2;
  hash ^= hash >> 13;
  hash *= PRIME3;
  hash ^= hash >> 16;
  return hash;
}

void initialLanes(uint32_t* p_lanes) {
  p_lanes[0] = PRIME1 + PRIME2;
  p_lanes[1] = PRIME2;
  p_lanes[2] = 0;
  p_lanes[3] = 0U - PRIME1;
}

#if defined(__x86_64__)
__attribute__((target("avx2"))) __m256i roundVector(__m256i p_lanes, __m256i p_input) {
  const __m256i prime1 = _mm256_set1_epi32(static_cast<int>(PRIME1));
  const __m256i prime2 = _mm256_set1_epi32(static_cast<int>(PRIME2));
  const __m256i sum = _mm256_add_epi32(p_lanes, _mm256_mullo_epi32(p_input, prime2));
  const __m256i rotated = _mm256_or_si256(_mm256_slli_epi32(sum, 13), _mm256_srli_epi32(sum, 19));
  return _mm256_mullo_epi32(rotated, prime1);
}

__attribute__((target("avx2"))) __m256i loadPair(const unsigned char* p_low, const unsigned char* p_high) {
  return _mm256_set_m128i(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p_high)),
                          _mm_loadu_si128(reinterpret_cast<const __m128i*>(p_low)));
}

// 2 * PAIRS datagrams of at least one stripe each: the stripes all of them have run in PAIRS
// vectors of two datagrams each, then every datagram finishes on its own. One vector's rounds are
// a chain of dependent multiplies; several vectors side by side keep the multiplier busy while
// each chain waits. On the sending side the data usually comes fresh from memory: while the rounds
// take a line of every datagram, the same line of each of the p_aheadCount datagrams after the
// group (p_data[COUNT] on) is asked for, so the next group finds its data on the way. Hints within
// the group's own datagrams were measured slower than the processor's own prefetching.
template <int PAIRS>
__attribute__((target("avx2"))) void computeGroupAvx2(const unsigned char* const* p_data, const uint32_t* p_sizes,
                                                      uint32_t* p_results, size_t p_aheadCount) {
  constexpr int COUNT = 2 * PAIRS;
  // Rounds are taken a cache line of every datagram at a time.
  constexpr uint32_t LINE_STRIPES = 4;
  uint32_t common = p_sizes[0] / STRIPE;
  for (int i = 1; i < COUNT; ++i) {
    if (p_sizes[i] / STRIPE < common) {
      common = p_sizes[i] / STRIPE;
    }
  }
  uint32_t start[4];
  initialLanes(start);
  const __m256i initial = _mm256_set_epi32(static_cast<int>(start[3]), static_cast<int>(start[2]),
                                           static_cast<int>(start[1]), static_cast<int>(start[0]),
                                           static_cast<int>(start[3]), static_cast<int>(start[2]),
                                           static_cast<int>(start[1]), static_cast<int>(start[0]));
  __m256i lanes[PAIRS];
  for (int pair = 0; pair < PAIRS; ++pair) {
    lanes[pair] = initial;
  }
  uint32_t stripe = 0;
  for (; stripe + LINE_STRIPES <= common; stripe += LINE_STRIPES) {
    const size_t offset = static_cast<size_t>(stripe) * STRIPE;
    for (size_t i = COUNT; i < COUNT + p_aheadCount; ++i) {
      if (offset < p_sizes[i]) {
        _mm_prefetch(reinterpret_cast<const char*>(p_data[i] + offset), _MM_HINT_T0);
      }
    }
    for (uint32_t step = 0; step < LINE_STRIPES; ++step) {
      const size_t at = offset + static_cast<size_t>(step) * STRIPE;
      for (int pair = 0; pair < PAIRS; ++pair) {
        lanes[pair] = roundVector(lanes[pair], loadPair(p_data[2 * pair] + at, p_data[2 * pair + 1] + at));
      }
    }
  }
  for (; stripe < common; ++stripe) {
    const size_t at = static_cast<size_t>(stripe) * STRIPE;
    for (int pair = 0; pair < PAIRS; ++pair) {
      lanes[pair] = roundVector(lanes[pair], loadPair(p_data[2 * pair] + at, p_data[2 * pair + 1] + at));
    }
  }
  alignas(32) uint32_t stored[8 * PAIRS];
  for (int pair = 0; pair < PAIRS; ++pair) {
    _mm256_store_si256(reinterpret_cast<__m256i*>(stored + 8 * pair), lanes[pair]);
  }
  for (int i = 0; i < COUNT; ++i) {
    p_results[i] = finishChecksum(p_data[i], p_sizes[i], common, stored + 4 * i);
  }
}

bool hasAvx2() { return zor_hasAVX2(); }

// Hashes a group of 2 * PAIRS datagrams side by side when each holds a stripe; false, nothing
// done, otherwise. p_count counts the datagrams from p_data on, the group's and those after it.
template <int PAIRS>
bool computeGroup(const unsigned char* const* p_data, const uint32_t* p_sizes, uint32_t* p_results, size_t p_count) {
  for (int i = 0; i < 2 * PAIRS; ++i) {
    if (p_sizes[i] < STRIPE) {
      return false;
    }
  }
  constexpr size_t COUNT = 2 * PAIRS;
  computeGroupAvx2<PAIRS>(p_data, p_sizes, p_results, p_count - COUNT < COUNT ? p_count - COUNT : COUNT);
  return true;
}
#else
bool hasAvx2() { return false; }
template <int PAIRS>
bool computeGroup(const unsigned char* const*, const uint32_t*, uint32_t*, size_t) {
  return false;
}
#endif

}  // namespace

void zor_computeDatagramChecksums(const unsigned char* const* p_data, const uint32_t* p_sizes, size_t p_count,
                                  uint32_t* p_results) {
  size_t i = 0;
  if (hasAvx2()) {
    // Widest groups first; a group with a datagram shorter than a stripe goes one by one.
    while (i + 8 <= p_count) {
      if (computeGroup<4>(p_data + i, p_sizes + i, p_results + i, p_count - i)) {
        i += 8;
      } else if (computeGroup<2>(p_data + i, p_sizes + i, p_results + i, p_count - i)) {
        i += 4;
      } else {
        p_results[i] = zor_xxHash32(p_data[i], p_sizes[i], 0);
        ++i;
      }
    }
    while (i + 4 <= p_count) {
      if (computeGroup<2>(p_data + i, p_sizes + i, p_results + i, p_count - i)) {
        i += 4;
      } else {
        p_results[i] = zor_xxHash32(p_data[i], p_sizes[i], 0);
        ++i;
      }
    }
  }
  for (; i < p_count; ++i) {
    p_results[i] = zor_xxHash32(p_data[i], p_sizes[i], 0);
  }
}

}  // namespace zor
