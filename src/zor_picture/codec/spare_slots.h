// SpareSlots, a few working buffers of one codec context that its concurrent frames share: each
// frame takes a free one for as long as it works and gives it back, so frames of a stream that
// are worked side by side on a pool each find one already grown to the stream's size.
#pragma once

#include <cstdint>

#include "zor_common/zor_threading/mutex.h"
#include "zor_common/zor_threading/mutex_guard.h"

namespace zor {

template <typename T, uint32_t N = 4>
class SpareSlots {
 public:
  SpareSlots() = default;
  SpareSlots(const SpareSlots&) = delete;
  SpareSlots& operator=(const SpareSlots&) = delete;

  // A free slot for the caller alone until it gives it back; null when all are taken (the caller
  // then works with something of its own).
  T* take() {
    MutexGuard guard(m_lock);
    for (uint32_t slot = 0; slot < N; ++slot) {
      if (!m_taken[slot]) {
        m_taken[slot] = true;
        return &m_slots[slot];
      }
    }
    return nullptr;
  }

  // Null is ignored.
  void give(T* p_slot) {
    if (p_slot == nullptr) {
      return;
    }
    MutexGuard guard(m_lock);
    m_taken[p_slot - m_slots] = false;
  }

 private:
  Mutex m_lock;
  T m_slots[N];
  bool m_taken[N] = {};
};

}  // namespace zor
