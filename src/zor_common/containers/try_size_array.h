// Sizing a byte-like array to a length the input chose, or growing it as output is written,
// without ending the process when the memory is not there: the frame, message or file that asked
// for it fails alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "zor_common/base/types.h"
#include "zor_common/containers/allocator.h"
#include "zor_common/containers/array.h"
#include "zor_common/memory/heap.h"

namespace zor {

// Sizes p_array to p_size elements. A buffer that must grow is replaced by a block of exactly
// p_size elements from the heap's non-ending form, and the old elements are not kept: callers
// write the whole array next. False, with the array unchanged, when that block cannot be had or
// the array cannot take it (bound data, an allocator of its own, which sizes it the usual way).
template <typename T>
bool_t zor_trySizeArray(Array<T>& p_array, size_t p_size) {
  static_assert(std::is_scalar_v<T>, "only arrays of plain values are sized without their elements");
  if (p_size <= p_array.getAllocatedSize()) {
    return p_array.resize(p_size);
  }
  if (p_size > SIZE_MAX / sizeof(T)) {
    return FALSE;
  }
  T* block = static_cast<T*>(zor_tryMalloc(p_size * sizeof(T)));
  if (block == nullptr) {
    return FALSE;
  }
  if (p_array.adoptBuffer(block, p_size, p_size, getAllocator())) {
    return TRUE;
  }
  zor_free(block);
  return p_array.isFixedSizeDataBound() ? FALSE : p_array.resize(p_size);
}

// Grows p_array to p_size elements, keeping its elements, for output written piece by piece. A
// buffer that must grow is replaced by one from the heap's non-ending form, of the capacity the
// array's own model gives p_size (the power of two above it for a grow-only array), so a stream
// of small writes copies each element a bounded number of times. False, with the array unchanged,
// when that block cannot be had; an array that is bound or has an allocator of its own grows the
// usual way. A p_size at or below the size changes nothing.
template <typename T>
bool_t zor_tryGrowArray(Array<T>& p_array, size_t p_size) {
  static_assert(std::is_scalar_v<T>, "only arrays of plain values are grown by copying their bytes");
  const size_t size = p_array.getSize();
  if (p_size <= size) {
    return TRUE;
  }
  if (p_array.isFixedSizeDataBound()) {
    return p_array.resize(p_size);
  }
  const bool_t growOnly = p_array.getAllocCondition() == ArrayBase::ALLOC_CONDITION_GROW_ONLY ? TRUE : FALSE;
  uint64_t capacity = 0;
  if (!ArrayBase::computeCapacity(p_size, growOnly ? ArrayBase::ALLOC_STEP_POWER_OF_TWO : p_array.getAllocStep(),
                                  capacity) ||
      capacity > SIZE_MAX / sizeof(T)) {
    return FALSE;
  }
  if (growOnly ? p_size <= p_array.getAllocatedSize() : capacity == p_array.getAllocatedSize()) {
    return p_array.resize(p_size);
  }
  T* block = static_cast<T*>(zor_tryMalloc(static_cast<size_t>(capacity) * sizeof(T)));
  if (block == nullptr) {
    return FALSE;
  }
  copyItems(block, p_array.getData(), size);
  if (p_array.adoptBuffer(block, p_size, static_cast<size_t>(capacity), getAllocator())) {
    return TRUE;
  }
  zor_free(block);
  return p_array.resize(p_size);
}

}  // namespace zor
