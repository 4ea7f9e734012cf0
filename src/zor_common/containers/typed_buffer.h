// Buffers of constructed elements obtained through an Allocator: what an owning array keeps.
// Scalar elements (arithmetic, enumeration, pointer) are neither constructed nor destroyed, so
// for them these reduce to allocArray, a copy of the kept elements and freeArray.
#pragma once

#include <cstdint>
#include <new>
#include <type_traits>

#include "zor_common/base/log.h"
#include "zor_common/containers/allocator.h"

namespace zor {

namespace detail {

template <typename T>
inline void destroyItems(T* p_items, uint64_t p_count) {
  if constexpr (!std::is_trivially_destructible_v<T>) {
    for (uint64_t i = 0; i < p_count; ++i) {
      p_items[i].~T();
    }
  }
}

}  // namespace detail

// A block of p_count default-constructed elements, or null when a caller's allocator has none
// (the framework heap ends the process instead). A count whose byte size does not fit 64 bits is
// a failed request. When a constructor throws, the elements made so far are destroyed, last
// first, and the block is given back before the exception passes on.
template <typename T>
T* allocNewArray(Allocator* p_allocator, uint64_t p_count) {
  if (p_count > UINT64_MAX / sizeof(T)) {
    return static_cast<T*>(refuseOversizedRequest(p_allocator, ZOR_FUNCTION, p_count, sizeof(T)));
  }
  T* block = static_cast<T*>(allocArray(p_allocator, p_count * sizeof(T)));
  if (block == nullptr) {
    return nullptr;
  }
  if constexpr (!std::is_scalar_v<T>) {
    uint64_t made = 0;
    try {
      for (; made < p_count; ++made) {
        ::new (static_cast<void*>(block + made)) T();
      }
    } catch (...) {
      while (made > 0) {
        block[--made].~T();
      }
      freeArray(p_allocator, block);
      throw;
    }
  }
  return block;
}

// Destroys p_count elements, first to last, then gives the block back. Null is accepted.
template <typename T>
void freeNewArray(Allocator* p_allocator, T* p_block, uint64_t p_count) {
  if (p_block == nullptr) {
    return;
  }
  detail::destroyItems(p_block, p_count);
  freeArray(p_allocator, p_block);
}

// A new block of p_newCount elements holding copies of the first min(old, new) elements of
// p_oldBlock, which is then destroyed and released. When no new block can be had the result is
// null and the old block is left as it was.
template <typename T>
T* reallocNewArray(Allocator* p_allocator, T* p_oldBlock, uint64_t p_oldCount, uint64_t p_newCount) {
  T* block = allocNewArray<T>(p_allocator, p_newCount);
  if (block == nullptr || p_oldBlock == nullptr) {
    return block;
  }
  uint64_t kept = p_oldCount < p_newCount ? p_oldCount : p_newCount;
  try {
    copyItems(block, p_oldBlock, kept);
  } catch (...) {
    freeNewArray(p_allocator, block, p_newCount);
    throw;
  }
  freeNewArray(p_allocator, p_oldBlock, p_oldCount);
  return block;
}

}  // namespace zor
