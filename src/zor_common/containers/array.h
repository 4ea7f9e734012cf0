// The framework's contiguous array of values: raw data and byte buffers, text, geometry and
// descriptions, the child lists of tree nodes.
//
// What sets it apart from an ordinary growable array is its allocation model. The alloc
// condition says who owns the buffer and when it is replaced:
//   0  fixed-size data bound: the buffer is the caller's; the array reads and writes elements
//      but never resizes, destroys or releases it
//   1  owning, the capacity follows the size: the buffer is replaced whenever the capacity
//      computed for a new size differs from the current one, growing or shrinking
//   6  owning, grow only: the buffer is replaced only when a new size exceeds its capacity, so a
//      buffer that is filled, emptied and refilled is not reallocated
// The alloc step decides the capacity for a size n by its top four bits: 0x2 the smallest power of
// two above n (the default), 0x1 twice n (refused under condition 1: no size change succeeds
// there), anything else n rounded up to a multiple of the whole step (n itself for steps 0 and 1).
//
// An owned buffer always holds m_allocatedSize constructed elements; those past m_size are spares
// that keep their last values until overwritten or released with the buffer. Shrinking without a
// new buffer destroys nothing.
//
// Every operation is virtual and the composite ones (copy, insert, replace, remove, the pushes and
// pops) change the size only through resize and empty the array only through clear, both reached
// through the table of operations, with one exception: a single-element pushBack or popBack that
// keeps the buffer under the grow-only or the power-of-two model moves the size itself, because
// that is the step every append loop takes. It ends exactly where resize would. Nothing is
// logged: each operation reports through its result.
// The array owns its elements' copies, never what a pointer element points to, and takes no lock.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "zor_common/base/log.h"
#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/allocator.h"
#include "zor_common/containers/typed_buffer.h"

namespace zor {

enum class ArrayBufferPlanEnum { KEEP, REPLACE, OVERSIZED };

// The mechanics that do not depend on the element type: the fields, the allocation model and
// its capacity rule. Array<T> adds the typed buffer handling and the table of operations.
class ArrayBase : public RefCountedData {
 public:
  // From this size of a new buffer of scalars on the framework heap, resize hands the block to
  // the C library's realloc instead of making a new block and copying.
  static constexpr uint64_t RESIZED_IN_PLACE_BYTES = 64 * 1024;
  static constexpr unsigned int ALLOC_CONDITION_FIXED_SIZE = 0;
  static constexpr unsigned int ALLOC_CONDITION_FOLLOW_SIZE = 1;
  static constexpr unsigned int ALLOC_CONDITION_GROW_ONLY = 6;
  static constexpr unsigned int ALLOC_STEP_DOUBLE = 0x10000000u;
  static constexpr unsigned int ALLOC_STEP_POWER_OF_TWO = 0x20000000u;

  // The capacity the step gives for p_size elements; false when it does not fit 64 bits.
  static bool_t computeCapacity(uint64_t p_size, unsigned int p_step, uint64_t& p_capacity);

 protected:
  ArrayBase();
  ArrayBase(const ArrayBase&) = delete;
  ArrayBase& operator=(const ArrayBase&) = delete;

  // Condition 0, and condition 1 with a doubling step, refuse every size change.
  bool_t canChangeSize() const;
  // Whether a size change to p_size needs a new buffer, and of which capacity.
  ArrayBufferPlanEnum planBuffer(uint64_t p_size, uint64_t& p_capacity) const;
  // TRUE when a size change to p_size certainly keeps the buffer: the grow-only model within the
  // capacity, or the power-of-two model whose capacity for p_size is the current one. FALSE
  // leaves the decision to planBuffer, which covers every model.
  bool_t keepsBuffer(uint64_t p_size) const {
    if (m_allocCondition == ALLOC_CONDITION_GROW_ONLY) {
      return p_size <= m_allocatedSize;
    }
    if (m_allocCondition != ALLOC_CONDITION_FOLLOW_SIZE || (m_allocStep & 0xF0000000u) != ALLOC_STEP_POWER_OF_TWO ||
        p_size >= (uint64_t(1) << 63)) {
      return FALSE;
    }
    return (uint64_t(1) << std::bit_width(p_size)) == m_allocatedSize;
  }
  // No buffer, no elements, condition 1, the power-of-two step and the default allocator.
  void enterDefaultState();
  void swapFields(ArrayBase& p_other);

  void* m_data;
  uint64_t m_size;
  uint64_t m_allocatedSize;
  uint32_t m_allocCondition;
  uint32_t m_allocStep;
  Allocator* m_allocator;
};

template <typename T>
class Array : public ArrayBase {
 public:
  Array() {}
  // The copy has its own counter and its own buffer from the default allocator.
  Array(const Array& p_source) : ArrayBase() { copy(&p_source); }
  Array& operator=(const Array& p_source) {
    copy(&p_source);
    return *this;
  }

  ~Array() override { releaseOwnedBuffer(); }

  virtual void setAllocatorUnsafe(Allocator* p_allocator) { m_allocator = p_allocator; }

  // Whole contents, sizes, models and allocators change places; the reference counters stay.
  virtual void swap(Array<T>& p_other) { swapFields(p_other); }

  // Ends in condition 1 with the power-of-two step and the default allocator, whatever the
  // source's model, so the copy of bound data owns a buffer of its own. Copying the array onto
  // itself changes nothing.
  virtual void copy(const Array<T>* p_source) {
    if (p_source == this) {
      return;
    }
    clear();
    if (p_source == nullptr || p_source->m_data == nullptr) {
      return;
    }
    if (!resize(p_source->m_size, 0, 0)) {
      return;
    }
    copyItems(items(), static_cast<const T*>(p_source->m_data), p_source->m_size);
  }

  // A bound fixed-size buffer is only forgotten.
  virtual void clear() {
    releaseOwnedBuffer();
    enterDefaultState();
  }

  // Changes the size to p_size by the allocation model. Growing with p_keep not 0 opens a hole of
  // p_gap elements (the whole growth when p_gap is 0 or larger) in front of the last p_keep
  // elements; shrinking ignores both. New elements and the hole hold whatever the buffer holds
  // there. A shrink whose smaller buffer cannot be had keeps the current buffer, so shrinking
  // never fails once the size may change; a shrink to a capacity of 0 releases the buffer.
  virtual bool_t resize(size_t p_size, size_t p_keep = 0, size_t p_gap = 0) {
    if (!canChangeSize()) {
      return FALSE;
    }
    if (p_size == m_size) {
      return TRUE;
    }
    const bool_t grows = p_size > m_size;
    if (grows) {
      if (p_keep > m_size) {
        return FALSE;
      }
      const uint64_t growth = p_size - m_size;
      if (p_gap == 0 || p_gap > growth) {
        p_gap = growth;
      }
    } else {
      p_keep = 0;
    }
    uint64_t capacity = 0;
    switch (planBuffer(p_size, capacity)) {
      case ArrayBufferPlanEnum::OVERSIZED:
        refuseOversizedRequest(m_allocator, ZOR_FUNCTION, p_size, sizeof(T));
        return FALSE;
      case ArrayBufferPlanEnum::KEEP:
        if (p_keep != 0) {
          moveItems(items() + m_size - p_keep + p_gap, items() + m_size - p_keep, p_keep);
        }
        m_size = p_size;
        return TRUE;
      case ArrayBufferPlanEnum::REPLACE:
        break;
    }
    if (capacity == 0) {
      // Only a size of 0 has a capacity of 0: no zero-element buffer is kept.
      releaseOwnedBuffer();
      m_data = nullptr;
      m_size = 0;
      m_allocatedSize = 0;
      return TRUE;
    }
    T* old = items();
    if constexpr (std::is_scalar_v<T>) {
      // A large buffer of unconstructed elements on the framework heap is resized by the C
      // library, which grows it in place where it can and moves a mapped block by remapping its
      // pages: no copy, and no fresh pages to fault in where a new block and a copy would need
      // them. Small buffers are cheap to copy and keep the plain way; a caller's allocator sees
      // every new buffer.
      const bool_t frameworkHeap =
          m_allocator == nullptr || (m_allocator->m_allocate == zor_malloc && m_allocator->m_reallocate == zor_realloc);
      if (p_keep == 0 && old != nullptr && frameworkHeap && capacity <= UINT64_MAX / sizeof(T) &&
          capacity * sizeof(T) >= RESIZED_IN_PLACE_BYTES) {
        m_data = reallocArray(m_allocator, old, capacity * sizeof(T));
        m_size = p_size;
        m_allocatedSize = capacity;
        return TRUE;
      }
    }
    T* fresh = allocNewArray<T>(m_allocator, capacity);
    if (fresh == nullptr) {
      if (grows) {
        return FALSE;
      }
      m_size = p_size;
      return TRUE;
    }
    if (p_keep != 0) {
      // Each element is copied once, straight to its side of the hole.
      copyItems(fresh, old, m_size - p_keep);
      copyItems(fresh + m_size - p_keep + p_gap, old + m_size - p_keep, p_keep);
    } else if (old != nullptr) {
      copyItems(fresh, old, m_size < capacity ? m_size : capacity);
    }
    freeNewArray(m_allocator, old, m_allocatedSize);
    m_data = fresh;
    m_size = p_size;
    m_allocatedSize = capacity;
    return TRUE;
  }

  // Inserts p_count elements of p_source at p_position, counted from the end when p_fromEnd is
  // true; the elements from there on move up.
  virtual bool_t insert(const T* p_source, size_t p_position, size_t p_count, bool_t p_fromEnd) {
    if (m_allocCondition == ALLOC_CONDITION_FIXED_SIZE || p_count == 0 || p_source == nullptr ||
        p_position > m_size) {
      return FALSE;
    }
    if (p_count > SIZE_MAX - m_size) {
      refuseOversizedRequest(m_allocator, ZOR_FUNCTION, SIZE_MAX, sizeof(T));
      return FALSE;
    }
    const size_t index = p_fromEnd ? m_size - p_position : p_position;
    StagedSource source(this, p_source, p_count);
    if (!resize(m_size + p_count, m_size - index, p_count)) {
      return FALSE;
    }
    copyItems(items() + index, source.get(), p_count);
    return TRUE;
  }

  // Overwrites p_count elements from p_position (counted from the end when p_fromEnd is true).
  // An owning array grows to the end of a range that runs past it; bound fixed-size data takes
  // only what fits. Returns the number of elements written.
  virtual size_t replace(const T* p_source, size_t p_position, size_t p_count, bool_t p_fromEnd) {
    if (p_count == 0 || p_source == nullptr || p_position > m_size) {
      return 0;
    }
    const size_t index = p_fromEnd ? m_size - p_position : p_position;
    StagedSource source(this, p_source, p_count);
    if (p_count > m_size - index) {
      if (m_allocCondition == ALLOC_CONDITION_FIXED_SIZE) {
        p_count = m_size - index;
      } else if (p_count > SIZE_MAX - index) {
        refuseOversizedRequest(m_allocator, ZOR_FUNCTION, SIZE_MAX, sizeof(T));
        return 0;
      } else if (!resize(index + p_count, 0, 0)) {
        return 0;
      }
    }
    copyItems(items() + index, source.get(), p_count);
    return p_count;
  }

  // Removes p_count elements from p_position (counted from the end when p_fromEnd is true); the
  // elements behind them move down. Nothing moves unless the size may change.
  virtual bool_t remove(size_t p_position, size_t p_count, bool_t p_fromEnd) {
    if (!canChangeSize() || p_position > m_size || p_count == 0) {
      return FALSE;
    }
    const size_t index = p_fromEnd ? m_size - p_position : p_position;
    if (p_count > m_size - index) {
      return FALSE;
    }
    const size_t end = index + p_count;
    if (end < m_size) {
      moveItems(items() + index, items() + end, m_size - end);
    }
    return resize(m_size - p_count, 0, 0);
  }

  // A null source only grows the array by p_count elements.
  virtual void pushBackRange(const T* p_source, size_t p_count) {
    if (p_count == 0 || m_allocCondition == ALLOC_CONDITION_FIXED_SIZE) {
      return;
    }
    if (p_count > SIZE_MAX - m_size) {
      refuseOversizedRequest(m_allocator, ZOR_FUNCTION, SIZE_MAX, sizeof(T));
      return;
    }
    const size_t oldSize = m_size;
    StagedSource source(this, p_source, p_count);
    if (!resize(oldSize + p_count, 0, 0)) {
      return;
    }
    if (p_source != nullptr) {
      copyItems(items() + oldSize, source.get(), p_count);
    }
  }

  // pushBackRange's append where the buffer certainly stays and p_source lies outside it, inline
  // and outside the table of virtual operations, for writers that append many small pieces; FALSE,
  // with nothing changed, leaves the append to pushBackRange.
  bool_t appendWithinCapacity(const T* p_source, size_t p_count) {
    // A size change that keepsBuffer allows is one that canChangeSize allows.
    if (p_source == nullptr || p_count > SIZE_MAX - m_size || !keepsBuffer(m_size + p_count)) {
      return FALSE;
    }
    const uintptr_t begin = reinterpret_cast<uintptr_t>(m_data);
    const uintptr_t end = begin + m_allocatedSize * sizeof(T);
    const uintptr_t source = reinterpret_cast<uintptr_t>(p_source);
    if (source < end && source + p_count * sizeof(T) > begin) {
      return FALSE;
    }
    copyItems(items() + m_size, p_source, p_count);
    m_size += p_count;
    return TRUE;
  }

  // The value may be an element of this array: when the buffer stays, it stays where it is, and
  // when it is replaced the full way copies it aside first.
  // This is the step of every append loop, so its common case is one capacity compare and a
  // store. The fields are read once into locals before the element is stored (an int element may
  // alias the 32-bit model fields), and the power-of-two model keeps the buffer exactly when the
  // capacity is a power of two and the new size lies in [capacity / 2, capacity), which is
  // keepsBuffer's rule without the shift. Everything else, the growth included, goes out of line.
  virtual void pushBack(const T& p_value) {
    const uint64_t size = m_size;
    const uint64_t capacity = m_allocatedSize;
    const uint64_t grown = size + 1;
    if (grown < capacity && m_allocCondition == ALLOC_CONDITION_FOLLOW_SIZE &&
        (m_allocStep & 0xF0000000u) == ALLOC_STEP_POWER_OF_TWO && grown >= capacity / 2 &&
        (capacity & (capacity - 1)) == 0) {
      T* data = items();
      // The size first, as resize does before the copy.
      m_size = grown;
      data[size] = p_value;
      return;
    }
    if (m_allocCondition == ALLOC_CONDITION_GROW_ONLY && size < capacity) {
      T* data = items();
      m_size = grown;
      data[size] = p_value;
      return;
    }
    growAndPushBack(p_value);
  }

  // Removes the last min(p_count, size) elements, copying them in their order to p_destination
  // when it is not null. Returns the number removed.
  virtual size_t popBackRange(T* p_destination, size_t p_count) {
    if (p_count == 0 || m_size == 0 || !canChangeSize()) {
      return 0;
    }
    const size_t count = p_count < m_size ? p_count : m_size;
    const size_t newSize = m_size - count;
    if (p_destination != nullptr) {
      copyItems(p_destination, items() + newSize, count);
    }
    resize(newSize, 0, 0);
    return count;
  }

  // A default value when nothing could be removed (empty, or a size that cannot change).
  virtual T popBack() {
    if (m_size != 0 && keepsBuffer(m_size - 1)) {
      --m_size;
      return items()[m_size];
    }
    T value{};
    popBackRange(&value, 1);
    return value;
  }

  // Sets the size inside the current capacity (spares keep their values) and makes an owning
  // array grow only. Bound fixed-size data stays the caller's: only its size is clamped.
  virtual void setOverridePosition(size_t p_position) {
    m_size = p_position < m_allocatedSize ? p_position : m_allocatedSize;
    if (m_allocCondition != ALLOC_CONDITION_FIXED_SIZE) {
      m_allocCondition = ALLOC_CONDITION_GROW_ONLY;
    }
  }

  // Works on the caller's p_count elements in place; the array never resizes or releases them.
  // The allocator stays.
  virtual void bindFixedSizeData(T* p_data, size_t p_count) {
    releaseOwnedBuffer();
    m_data = p_data;
    m_size = p_data != nullptr ? p_count : 0;
    m_allocatedSize = m_size;
    m_allocCondition = ALLOC_CONDITION_FIXED_SIZE;
    m_allocStep = 0;
  }

  // Adopts p_count constructed elements that must come from allocNewArray<T> with the default
  // allocator (or the framework heap): the array releases them that way.
  virtual void bindInitialData(T* p_data, size_t p_count) {
    releaseOwnedBuffer();
    enterDefaultState();
    if (p_data != nullptr) {
      m_data = p_data;
      m_size = p_count;
      m_allocatedSize = p_count;
    }
  }

  // Hands the buffer and the size over without releasing anything: the caller then owns the
  // buffer's getAllocatedSize() elements (read it first) and releases them through the
  // allocator the array used.
  virtual void unbindData(T** p_data, size_t* p_size) {
    if (p_data != nullptr) {
      *p_data = items();
    }
    if (p_size != nullptr) {
      *p_size = m_size;
    }
    enterDefaultState();
  }

  // Takes p_data, p_capacity constructed elements from allocNewArray<T> through p_allocator, as
  // its owned buffer of p_size elements, in place of the buffer it held; model and allocator
  // stay. The array frees the block as its own, so p_allocator must be the array's. Refused, the
  // block staying the caller's, for a null block, a size beyond the capacity, another allocator,
  // or an array whose size cannot change (bound data, the doubling step under condition 1).
  // Not virtual: the table of operations other modules call through stays as it is.
  bool_t adoptBuffer(T* p_data, size_t p_size, size_t p_capacity, const Allocator* p_allocator) {
    if (p_data == nullptr || p_size > p_capacity || p_allocator != m_allocator || !canChangeSize()) {
      return FALSE;
    }
    releaseOwnedBuffer();
    m_data = p_data;
    m_size = p_size;
    m_allocatedSize = p_capacity;
    return TRUE;
  }

  // Moves an owning array between conditions 1 and 6; bound data refuses. The buffer is not
  // touched: the model applies from the next size change.
  virtual bool_t setAllocationModel(unsigned int p_condition, unsigned int p_step) {
    if (!isOwningCondition(m_allocCondition) || !isOwningCondition(p_condition)) {
      return FALSE;
    }
    m_allocCondition = p_condition;
    m_allocStep = p_step;
    return TRUE;
  }

  virtual unsigned int getAllocCondition() const { return m_allocCondition; }
  virtual unsigned int getAllocStep() const { return m_allocStep; }
  virtual const T* getData() const { return static_cast<const T*>(m_data); }
  virtual T* getData() { return items(); }
  virtual size_t getSize() const { return m_size; }
  virtual bool_t isEmpty() const { return m_size == 0; }
  virtual size_t getAllocatedSize() const { return m_allocatedSize; }
  virtual bool_t isFixedSizeDataBound() const { return m_allocCondition == ALLOC_CONDITION_FIXED_SIZE; }

  T& operator[](size_t p_index) {
    ZOR_ASSERT(p_index < m_size);
    return items()[p_index];
  }
  const T& operator[](size_t p_index) const {
    ZOR_ASSERT(p_index < m_size);
    return static_cast<const T*>(m_data)[p_index];
  }

 private:
  // A source inside the array's own buffer would dangle once the buffer is replaced, or shift
  // under the elements it is copied over, so such a source is copied aside first.
  class StagedSource {
   public:
    StagedSource(const Array<T>* p_array, const T* p_source, size_t p_count)
        : m_source(p_source), m_copy(nullptr), m_count(p_count) {
      const uintptr_t begin = reinterpret_cast<uintptr_t>(p_array->m_data);
      const uintptr_t end = begin + p_array->m_allocatedSize * sizeof(T);
      const uintptr_t source = reinterpret_cast<uintptr_t>(p_source);
      const bool overlaps = source < end && (source >= begin || (begin - source) / sizeof(T) < p_count);
      if (p_source != nullptr && begin != 0 && overlaps) {
        m_copy = allocNewArray<T>(nullptr, p_count);
        copyItems(m_copy, p_source, p_count);
        m_source = m_copy;
      }
    }
    ~StagedSource() { freeNewArray<T>(nullptr, m_copy, m_count); }
    StagedSource(const StagedSource&) = delete;
    StagedSource& operator=(const StagedSource&) = delete;

    const T* get() const { return m_source; }

   private:
    const T* m_source;
    T* m_copy;
    size_t m_count;
  };

  // A scalar goes by value, so that the caller's variable does not have its address taken by
  // every append and can stay in a register through the loop.
  using PushedValue = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

  // Out of line and through the table of operations, as every size change that may replace the
  // buffer goes.
  [[gnu::noinline]] void growAndPushBack(PushedValue p_value) { pushBackRange(&p_value, 1); }

  static bool_t isOwningCondition(unsigned int p_condition) {
    return p_condition == ALLOC_CONDITION_FOLLOW_SIZE || p_condition == ALLOC_CONDITION_GROW_ONLY;
  }

  T* items() const { return static_cast<T*>(m_data); }

  void releaseOwnedBuffer() {
    if (m_allocCondition != ALLOC_CONDITION_FIXED_SIZE) {
      freeNewArray(m_allocator, items(), m_allocatedSize);
    }
  }
};

// The element types most code uses are compiled once, in the array's own source file.
extern template class Array<char>;
extern template class Array<unsigned char>;
extern template class Array<char16>;
extern template class Array<char32>;
extern template class Array<int>;
extern template class Array<unsigned int>;
extern template class Array<int64_t>;
extern template class Array<uint64_t>;
extern template class Array<float>;
extern template class Array<double>;

}  // namespace zor
