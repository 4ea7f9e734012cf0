#include "zor_common/memory/heap.h"

#include <cstring>
#include <new>

#include "zor_common/memory/heap_counts.h"

#ifdef ZOR_HEAP_EXACT_SIZE
#include <sanitizer/asan_interface.h>
#endif

namespace {

// Per thread, so counting costs no shared cache line.
thread_local uint64_t t_allocations = 0;

#ifdef ZOR_HEAP_EXACT_SIZE
// The rest of the header is slack that no caller may touch.
void poisonHeader(void* p_raw) { ASAN_POISON_MEMORY_REGION(p_raw, ZOR_HEAP_HEADER_SIZE); }
// The C library's realloc may copy the header itself, and in-place growth must not leave the
// old header poisoned under the new one.
void unpoisonHeader(void* p_raw) { ASAN_UNPOISON_MEMORY_REGION(p_raw, ZOR_HEAP_HEADER_SIZE); }

// The same bound as the rounding form, so both builds refuse the same requests.
bool blockSize(size_t p_size, size_t& p_stored) {
  if (p_size > SIZE_MAX - 7 - ZOR_HEAP_HEADER_SIZE) {
    return false;
  }
  p_stored = p_size;
  return true;
}
#else
void poisonHeader(void*) {}
void unpoisonHeader(void*) {}

// Rounds a request up to a multiple of 8; false when the rounded size plus the header would not
// fit a 64-bit count.
bool blockSize(size_t p_size, size_t& p_stored) {
  if (p_size > SIZE_MAX - 7 - ZOR_HEAP_HEADER_SIZE) {
    return false;
  }
  p_stored = (p_size + 7) & ~static_cast<size_t>(7);
  return true;
}
#endif

void* header(const void* p_block) {
  return const_cast<unsigned char*>(static_cast<const unsigned char*>(p_block)) - ZOR_HEAP_HEADER_SIZE;
}

// Reads the poisoned header without tripping the sanitizer and without unpoisoning it, so that
// concurrent readers of one block never see each other's window.
__attribute__((no_sanitize("address"))) uint64_t readSize(const void* p_raw) {
  uint64_t size;
  const volatile unsigned char* source = static_cast<const volatile unsigned char*>(p_raw);
  unsigned char* target = reinterpret_cast<unsigned char*>(&size);
  for (size_t i = 0; i < sizeof(size); ++i) {
    target[i] = source[i];
  }
  return size;
}

void* finishBlock(void* p_raw, size_t p_stored) {
  if (p_raw == nullptr) {
    return nullptr;
  }
  *static_cast<uint64_t*>(p_raw) = p_stored;
  poisonHeader(p_raw);
  return static_cast<unsigned char*>(p_raw) + ZOR_HEAP_HEADER_SIZE;
}

void* reallocate(void* p_block, size_t p_size, bool p_zeroGrowth) {
  if (p_block == nullptr) {
    return p_zeroGrowth ? zor_tryMalloc0(p_size) : zor_tryMalloc(p_size);
  }
  if (p_size == 0) {
    zor_free(p_block);
    return nullptr;
  }
  size_t stored;
  if (!blockSize(p_size, stored)) {
    return nullptr;
  }
  ++t_allocations;
  void* raw = header(p_block);
  uint64_t oldSize = readSize(raw);
  unpoisonHeader(raw);
  // The C library keeps the old block valid when it cannot grow, so the caller loses nothing.
  void* grown = realloc(raw, stored + ZOR_HEAP_HEADER_SIZE);
  if (grown == nullptr) {
    poisonHeader(raw);
    return nullptr;
  }
  void* block = finishBlock(grown, stored);
  size_t kept = p_size < oldSize ? p_size : oldSize;
  if (p_zeroGrowth && stored > kept) {
    memset(static_cast<unsigned char*>(block) + kept, 0, stored - kept);
  }
  return block;
}

}  // namespace

void* zor_tryMalloc(size_t p_size) {
  size_t stored;
  if (p_size == 0 || !blockSize(p_size, stored)) {
    return nullptr;
  }
  ++t_allocations;
  return finishBlock(malloc(stored + ZOR_HEAP_HEADER_SIZE), stored);
}

void* zor_tryMalloc0(size_t p_size) {
  size_t stored;
  if (p_size == 0 || !blockSize(p_size, stored)) {
    return nullptr;
  }
  ++t_allocations;
  return finishBlock(calloc(1, stored + ZOR_HEAP_HEADER_SIZE), stored);
}

void* zor_tryRealloc(void* p_block, size_t p_size) { return reallocate(p_block, p_size, false); }

void* zor_tryRealloc0(void* p_block, size_t p_size) { return reallocate(p_block, p_size, true); }

uint64_t zor_getThreadAllocationCount() { return t_allocations; }

uint64_t zor_getBlockSize(const void* p_block) { return readSize(header(p_block)); }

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
