// Holds a Mutex for one scope, so that every path out of the scope, an early return included,
// unlocks it.
#pragma once

#include "zor_common/zor_threading/mutex.h"

namespace zor {

class MutexGuard {
 public:
  explicit MutexGuard(Mutex& p_mutex) : m_mutex(p_mutex) { m_mutex.lock(); }
  ~MutexGuard() { m_mutex.unlock(); }
  MutexGuard(const MutexGuard&) = delete;
  MutexGuard& operator=(const MutexGuard&) = delete;

 private:
  Mutex& m_mutex;
};

}  // namespace zor
