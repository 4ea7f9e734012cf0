/*
 * Both checksums are passed straight to the xxHash library, so the seed changes the result.
 */
#include "zor_common/crypto/xxhash.h"

#include <xxhash.h>

uint32_t zor_xxHash32(const void* p_data, size_t p_length, uint32_t p_seed) { return XXH32(p_data, p_length, p_seed); }

uint64_t zor_xxHash64(const void* p_data, size_t p_length, uint64_t p_seed) { return XXH64(p_data, p_length, p_seed); }
