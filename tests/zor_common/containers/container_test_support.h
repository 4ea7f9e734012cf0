// Helpers shared by the container tests: an allocator record that counts the blocks it hands out
// and takes back, so a test can tell which allocator served a container and that everything it
// took was given back.
#pragma once

#include <cstdint>

#include "zor_common/containers/allocator.h"
#include "zor_common/memory/heap.h"

namespace zor_container_test {

// Allocation counts of one allocator record; N tells records apart. The counts of an N are shared
// by the whole test program, so a test that reads them clears them first.
template <int N>
struct CountingAllocator {
  static inline int64_t s_allocations = 0;
  static inline int64_t s_frees = 0;

  static void* allocate(uint64_t p_size) {
    ++s_allocations;
    return zor_malloc(p_size);
  }
  static void* reallocate(void* p_block, uint64_t p_size) { return zor_realloc(p_block, p_size); }
  static void release(void* p_block) {
    if (p_block != nullptr) {
      ++s_frees;
    }
    zor_free(p_block);
  }
  static zor::Allocator* get() {
    static zor::Allocator record{allocate, reallocate, release};
    return &record;
  }
  static void reset() {
    s_allocations = 0;
    s_frees = 0;
  }
  static int64_t live() { return s_allocations - s_frees; }
};

}  // namespace zor_container_test
