// The framework heap: every allocation of the process, global new and delete included, lands
// here. Blocks carry a 16-byte header holding their rounded size, so blocks from this layer and
// from the C library must never be mixed.
#pragma once

#include <cstddef>
#include <cstdint>

// Size of the header in front of every block; the caller's area starts right after it.
constexpr size_t ZOR_HEAP_HEADER_SIZE = 16;

// Try-forms return null on exhaustion (and for a request of 0 bytes, or one whose rounding or
// header does not fit a 64-bit size); nothing is logged.
void* zor_tryMalloc(size_t p_size);
void* zor_tryMalloc0(size_t p_size);
// A new size of 0 releases p_block and returns null. When the new block cannot be had the old
// one stays valid and null is returned.
void* zor_tryRealloc(void* p_block, size_t p_size);
void* zor_tryRealloc0(void* p_block, size_t p_size);

// Process-ending forms: never return null. A request of 0 bytes gives a valid minimal block.
void* zor_malloc(size_t p_size);
void* zor_malloc0(size_t p_size);
void* zor_realloc(void* p_block, size_t p_size);
void* zor_realloc0(void* p_block, size_t p_size);

// Null is ignored.
void zor_free(void* p_block);

// The rounded size stored in a block's header (for tests and diagnostics).
uint64_t zor_getBlockSize(const void* p_block);

// Length-first comparison: the shorter range orders first, equal lengths compare bytewise.
// Returns 1, -1 or the sign-carrying result of memcmp.
int32_t zor_memcmp(const void* p_first, size_t p_firstLength, const void* p_second, size_t p_secondLength);

