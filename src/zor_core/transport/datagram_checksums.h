// XXH32 (seed 0) of several datagrams' data at once. One XXH32 is a chain of dependent multiplies
// that no processor runs faster than a few bytes per cycle; where AVX2 is available, up to eight
// datagrams are hashed side by side in vector registers, each datagram's four lanes in one half,
// so the multiplies of different datagrams overlap. The results are those of XXH32 one by one.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zor {

// How many checksums one vectored round takes; callers batch by this.
constexpr size_t DATAGRAM_CHECKSUM_BATCH = 8;

// p_results[i] = XXH32(p_data[i], p_sizes[i], 0) for each of the p_count datagrams.
void zor_computeDatagramChecksums(const unsigned char* const* p_data, const uint32_t* p_sizes, size_t p_count,
                                  uint32_t* p_results);

}  // namespace zor
