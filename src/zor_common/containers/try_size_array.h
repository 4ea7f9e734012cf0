// Sizing a byte-like array to a length the input chose without ending the process when the
// memory is not there: the frame, message or file that asked for it fails alone.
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

}  // namespace zor
