// The allocation layer beneath every container: the Allocator record a container keeps, the
// process default one, and the functions that allocate, resize, release and copy runs of
// elements through it. A null allocator pointer stands for the framework heap.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "zor_common/base/types.h"
#include "zor_common/memory/heap.h"

namespace zor {

// Three functions over raw blocks. A container never owns its record: whoever supplies one other
// than the default keeps it alive while any container uses it, and a block always goes back
// through the record (or the null pointer) that gave it. m_free must accept null.
struct Allocator {
  void* (*m_allocate)(uint64_t p_size);
  void* (*m_reallocate)(void* p_block, uint64_t p_size);
  void (*m_free)(void* p_block);
};

// The process default record (the framework heap's functions), created on the first call from
// whichever thread comes first and never released; every call returns the same pointer.
Allocator* getAllocator();

// Byte counts pass through unchanged: callers multiply element counts themselves.
inline void* allocArray(Allocator* p_allocator, uint64_t p_size) {
  return p_allocator != nullptr ? p_allocator->m_allocate(p_size) : zor_malloc(p_size);
}

inline void* reallocArray(Allocator* p_allocator, void* p_block, uint64_t p_size) {
  return p_allocator != nullptr ? p_allocator->m_reallocate(p_block, p_size) : zor_realloc(p_block, p_size);
}

inline void freeArray(Allocator* p_allocator, void* p_block) {
  if (p_allocator != nullptr) {
    p_allocator->m_free(p_block);
  } else {
    zor_free(p_block);
  }
}

// True when running out of memory through this allocator ends the process (the framework heap's
// own functions), so its callers never see a null block.
inline bool_t isProcessEndingAllocator(const Allocator* p_allocator) {
  return p_allocator == nullptr || p_allocator->m_allocate == zor_malloc;
}

// A request whose byte count does not fit 64 bits is never passed on with a wrapped-around size.
// Through a process-ending allocator it ends the process, as exhausted memory does (logged with
// p_function); a caller's allocator is not called and the request fails with null.
void* refuseOversizedRequest(Allocator* p_allocator, const char* p_function, uint64_t p_count,
                             uint64_t p_elementSize);

namespace detail {
// Block copies are exact for arithmetic values; everything else goes through its assignment.
template <typename T>
inline constexpr bool kCopiedAsBytes = std::is_arithmetic_v<T>;
}  // namespace detail

// Copies p_count elements first to last; the two runs must not overlap.
template <typename T>
inline void copyItems(T* p_destination, const T* p_source, uint64_t p_count) {
  if (p_count == 0) {
    return;
  }
  if constexpr (detail::kCopiedAsBytes<T>) {
    memcpy(p_destination, p_source, p_count * sizeof(T));
  } else {
    for (uint64_t i = 0; i < p_count; ++i) {
      p_destination[i] = p_source[i];
    }
  }
}

// Copies p_count elements between runs that may overlap, as if the source had been copied aside
// first: upwards moves walk from the last element, downwards moves from the first.
template <typename T>
inline void moveItems(T* p_destination, const T* p_source, uint64_t p_count) {
  if (p_count == 0 || p_destination == p_source) {
    return;
  }
  if constexpr (detail::kCopiedAsBytes<T>) {
    memmove(p_destination, p_source, p_count * sizeof(T));
  } else if (reinterpret_cast<uintptr_t>(p_destination) < reinterpret_cast<uintptr_t>(p_source)) {
    for (uint64_t i = 0; i < p_count; ++i) {
      p_destination[i] = p_source[i];
    }
  } else {
    for (uint64_t i = p_count; i > 0; --i) {
      p_destination[i - 1] = p_source[i - 1];
    }
  }
}

}  // namespace zor
