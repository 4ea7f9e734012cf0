/*
 * Computes how an array's buffer should follow its size, without knowing the element type. Array's
 * resize asks canChangeSize first, then planBuffer, which consults computeCapacity, and carries
 * out the resulting plan itself. The ArrayBase methods here never release a block or move
 * elements; they only work on sizes and fields.
 */
#include "zor_common/containers/array.h"

#include <bit>

namespace zor {

ArrayBase::ArrayBase() { enterDefaultState(); }

bool_t ArrayBase::computeCapacity(uint64_t p_size, unsigned int p_step, uint64_t& p_capacity) {
  switch (p_step & 0xF0000000u) {
    case ALLOC_STEP_DOUBLE:
      if (p_size > UINT64_MAX / 2) {
        return FALSE;
      }
      p_capacity = p_size * 2;
      return TRUE;
    case ALLOC_STEP_POWER_OF_TWO: {
      // Strictly above the size, so a power of two doubles: 1 for 0, 2 for 1, 4 for 2 and 3.
      if (p_size >= (uint64_t(1) << 63)) {
        return FALSE;
      }
      // For 5 the bit width is 3, giving 8; from 2^63 on the shift would be by 64, which is
      // undefined, hence the refusal above.
      p_capacity = uint64_t(1) << std::bit_width(p_size);
      return TRUE;
    }
    default:
      // Catches step 0 before it could become a zero divisor below.
      if (p_step < 2) {
        p_capacity = p_size;
        return TRUE;
      }
      {
        const uint64_t remainder = p_size % p_step;
        if (remainder == 0) {
          p_capacity = p_size;
          return TRUE;
        }
        // Size 10 with step 8 leaves remainder 2, so padding 6 gives 16.
        const uint64_t padding = p_step - remainder;
        if (p_size > UINT64_MAX - padding) {
          return FALSE;
        }
        p_capacity = p_size + padding;
        return TRUE;
      }
  }
}

bool_t ArrayBase::canChangeSize() const {
  if (m_allocCondition == ALLOC_CONDITION_FIXED_SIZE) {
    return FALSE;
  }
  return !(m_allocCondition == ALLOC_CONDITION_FOLLOW_SIZE && (m_allocStep & 0xF0000000u) == ALLOC_STEP_DOUBLE);
}

ArrayBufferPlanEnum ArrayBase::planBuffer(uint64_t p_size, uint64_t& p_capacity) const {
  // p_capacity stays unwritten here, so callers may read it only for REPLACE.
  if (m_allocCondition == ALLOC_CONDITION_GROW_ONLY && p_size <= m_allocatedSize) {
    return ArrayBufferPlanEnum::KEEP;
  }
  if (!computeCapacity(p_size, m_allocStep, p_capacity)) {
    return ArrayBufferPlanEnum::OVERSIZED;
  }
  // With the power-of-two step, a capacity of 8 is kept for sizes 4 to 7, while 3 asks for 4 and
  // replaces it.
  return p_capacity == m_allocatedSize ? ArrayBufferPlanEnum::KEEP : ArrayBufferPlanEnum::REPLACE;
}

// Overwrites the pointer and allocator without freeing, so an owned buffer must be released or
// handed over beforehand.
void ArrayBase::enterDefaultState() {
  m_data = nullptr;
  m_size = 0;
  m_allocatedSize = 0;
  m_allocCondition = ALLOC_CONDITION_FOLLOW_SIZE;
  m_allocStep = ALLOC_STEP_POWER_OF_TWO;
  m_allocator = getAllocator();
}

void ArrayBase::swapFields(ArrayBase& p_other) {
  void* data = m_data;
  uint64_t size = m_size;
  uint64_t allocatedSize = m_allocatedSize;
  uint32_t condition = m_allocCondition;
  uint32_t step = m_allocStep;
  Allocator* allocator = m_allocator;
  m_data = p_other.m_data;
  m_size = p_other.m_size;
  m_allocatedSize = p_other.m_allocatedSize;
  m_allocCondition = p_other.m_allocCondition;
  m_allocStep = p_other.m_allocStep;
  // The allocator travels with its buffer, because the block must be freed through it.
  m_allocator = p_other.m_allocator;
  p_other.m_data = data;
  p_other.m_size = size;
  p_other.m_allocatedSize = allocatedSize;
  p_other.m_allocCondition = condition;
  p_other.m_allocStep = step;
  p_other.m_allocator = allocator;
}

template class Array<char>;
template class Array<unsigned char>;
template class Array<char16>;
template class Array<char32>;
template class Array<int>;
template class Array<unsigned int>;
template class Array<int64_t>;
template class Array<uint64_t>;
template class Array<float>;
template class Array<double>;

}  // namespace zor
