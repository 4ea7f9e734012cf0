// The framework heap: every allocation of the process, global new and delete included, lands
// here. Blocks carry a 16-byte header holding their size, so blocks from this layer and from the
// C library must never be mixed.
//
// Normally the size is rounded up to a multiple of 8. In sanitizer builds (ZOR_HEAP_EXACT_SIZE)
// a block is exactly the requested size and its header is poisoned, so that AddressSanitizer
// reports a one-byte overrun of any block and any write into the header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Size of the header in front of every block; the caller's area starts right after it.
constexpr size_t ZOR_HEAP_HEADER_SIZE = 16;

// Whether blocks keep the exact requested size (sanitizer builds) or a rounded one.
#ifdef ZOR_HEAP_EXACT_SIZE
constexpr bool ZOR_HEAP_EXACT_BLOCKS = true;
#else
constexpr bool ZOR_HEAP_EXACT_BLOCKS = false;
#endif

// Try-forms return null on exhaustion (and for a request of 0 bytes, or one whose rounding or
// header does not fit a 64-bit size); nothing is logged.
void* zor_tryMalloc(size_t p_size);
void* zor_tryMalloc0(size_t p_size);
// A new size of 0 releases p_block and returns null. When the new block cannot be had the old
// one stays valid and null is returned. The block grows or shrinks in place where the C library
// can; the kept bytes are at most the old block's size.
void* zor_tryRealloc(void* p_block, size_t p_size);
void* zor_tryRealloc0(void* p_block, size_t p_size);

// Null is ignored. The header needs no unpoisoning first: the C library's release re-marks the
// whole allocation.
inline void zor_free(void* p_block) {
  if (p_block != nullptr) {
    free(static_cast<unsigned char*>(p_block) - ZOR_HEAP_HEADER_SIZE);
  }
}

// Process-ending forms: never return null. A request of 0 bytes gives a valid minimal block.
inline void* zor_malloc(size_t p_size) {
  void* block = zor_tryMalloc(p_size == 0 ? 1 : p_size);
  if (block == nullptr) {
    abort();
  }
  return block;
}

inline void* zor_malloc0(size_t p_size) {
  void* block = zor_tryMalloc0(p_size == 0 ? 1 : p_size);
  if (block == nullptr) {
    abort();
  }
  return block;
}

// A size of 0 yields a minimal block instead of a release.
inline void* zor_realloc(void* p_block, size_t p_size) {
  void* block = zor_tryRealloc(p_block, p_size == 0 ? 1 : p_size);
  if (block == nullptr) {
    abort();
  }
  return block;
}

inline void* zor_realloc0(void* p_block, size_t p_size) {
  void* block = zor_tryRealloc0(p_block, p_size == 0 ? 1 : p_size);
  if (block == nullptr) {
    abort();
  }
  return block;
}

// The size stored in a block's header (for tests and diagnostics): the rounded size, or the
// requested one in sanitizer builds.
uint64_t zor_getBlockSize(const void* p_block);

// Length-first comparison: the shorter range orders first, equal lengths compare bytewise.
// Returns 1, -1 or the sign-carrying result of memcmp.
int32_t zor_memcmp(const void* p_first, size_t p_firstLength, const void* p_second, size_t p_secondLength);
