#include "zor_common/memory/heap.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// Rounds a request up to a multiple of 8; false when the rounded size plus the header would not
// fit a 64-bit count.
bool roundSize(size_t p_size, size_t& p_rounded) {
  if (p_size > SIZE_MAX - 7 - ZOR_HEAP_HEADER_SIZE) {
    return false;
  }
  p_rounded = (p_size + 7) & ~static_cast<size_t>(7);
  return true;
}

void* finishBlock(void* p_raw, size_t p_rounded) {
  if (p_raw == nullptr) {
    return nullptr;
  }
  *static_cast<uint64_t*>(p_raw) = p_rounded;
  return static_cast<unsigned char*>(p_raw) + ZOR_HEAP_HEADER_SIZE;
}

void* header(void* p_block) { return static_cast<unsigned char*>(p_block) - ZOR_HEAP_HEADER_SIZE; }

void* reallocate(void* p_block, size_t p_size, void* (*p_alloc)(size_t)) {
  if (p_block == nullptr) {
    return p_alloc(p_size);
  }
  if (p_size == 0) {
    zor_free(p_block);
    return nullptr;
  }
  // Never in place: allocate, copy the kept bytes, then release the old block. When the new
  // block cannot be had the old one stays valid, so the caller loses nothing.
  uint64_t oldSize = zor_getBlockSize(p_block);
  void* fresh = p_alloc(p_size);
  if (fresh == nullptr) {
    return nullptr;
  }
  memcpy(fresh, p_block, p_size < oldSize ? p_size : oldSize);
  zor_free(p_block);
  return fresh;
}

// The process-ending forms treat a zero-byte request as a one-byte one, so every caller gets a
// block it can hand back to zor_free.
size_t atLeastOne(size_t p_size) { return p_size == 0 ? 1 : p_size; }

void* orAbort(void* p_block) {
  if (p_block == nullptr) {
    abort();
  }
  return p_block;
}

}  // namespace

void* zor_tryMalloc(size_t p_size) {
  size_t rounded;
  if (p_size == 0 || !roundSize(p_size, rounded)) {
    return nullptr;
  }
  return finishBlock(malloc(rounded + ZOR_HEAP_HEADER_SIZE), rounded);
}

void* zor_tryMalloc0(size_t p_size) {
  size_t rounded;
  if (p_size == 0 || !roundSize(p_size, rounded)) {
    return nullptr;
  }
  return finishBlock(calloc(1, rounded + ZOR_HEAP_HEADER_SIZE), rounded);
}

void* zor_tryRealloc(void* p_block, size_t p_size) { return reallocate(p_block, p_size, zor_tryMalloc); }

void* zor_tryRealloc0(void* p_block, size_t p_size) { return reallocate(p_block, p_size, zor_tryMalloc0); }

void* zor_malloc(size_t p_size) { return orAbort(zor_tryMalloc(atLeastOne(p_size))); }

void* zor_malloc0(size_t p_size) { return orAbort(zor_tryMalloc0(atLeastOne(p_size))); }

void* zor_realloc(void* p_block, size_t p_size) {
  // A size of 0 yields a minimal block instead of a failure.
  return orAbort(zor_tryRealloc(p_block, atLeastOne(p_size)));
}

void* zor_realloc0(void* p_block, size_t p_size) { return orAbort(zor_tryRealloc0(p_block, atLeastOne(p_size))); }

void zor_free(void* p_block) {
  if (p_block != nullptr) {
    free(header(p_block));
  }
}

uint64_t zor_getBlockSize(const void* p_block) {
  return *reinterpret_cast<const uint64_t*>(static_cast<const unsigned char*>(p_block) - ZOR_HEAP_HEADER_SIZE);
}

int32_t zor_memcmp(const void* p_first, size_t p_firstLength, const void* p_second, size_t p_secondLength) {
  if (p_firstLength > p_secondLength) {
    return 1;
  }
  if (p_firstLength < p_secondLength) {
    return -1;
  }
  if (p_firstLength == 0) {
    return 0;
  }
  return memcmp(p_first, p_second, p_firstLength);
}

// The global allocation operators of the whole program are the framework heap's. They live in
// this translation unit so that linking the heap always brings them along.
void* operator new(size_t p_size) { return zor_malloc(p_size); }
void* operator new[](size_t p_size) { return zor_malloc(p_size == 0 ? 1 : p_size); }
void* operator new(size_t p_size, const std::nothrow_t&) noexcept { return zor_tryMalloc(p_size == 0 ? 1 : p_size); }
void* operator new[](size_t p_size, const std::nothrow_t&) noexcept { return zor_tryMalloc(p_size == 0 ? 1 : p_size); }
void operator delete(void* p_block) noexcept { zor_free(p_block); }
void operator delete[](void* p_block) noexcept { zor_free(p_block); }
void operator delete(void* p_block, size_t) noexcept { zor_free(p_block); }
void operator delete[](void* p_block, size_t) noexcept { zor_free(p_block); }
void operator delete(void* p_block, const std::nothrow_t&) noexcept { zor_free(p_block); }
void operator delete[](void* p_block, const std::nothrow_t&) noexcept { zor_free(p_block); }
