// Holds one of the framework's locks for a scope, so that every path out of the scope, early
// returns and failed assertions included, gives it back. One guard serves every lock kind:
// Mutex and RecursiveMutex are taken whole, an RWLock for writing, or for reading when the guard
// is made with SHARED_LOCK.
#pragma once

#include "zor_common/base/types.h"

namespace zor {

struct SharedLockTag {
  explicit SharedLockTag() = default;
};
inline constexpr SharedLockTag SHARED_LOCK{};

template <typename M>
class LockGuard {
 public:
  explicit LockGuard(M& p_lock) : m_lock(p_lock) {
    if constexpr (requires { p_lock.writeLock(); }) {
      m_lock.writeLock();
    } else {
      m_lock.lock();
    }
  }
  // A reader's hold on a lock that tells readers from writers.
  LockGuard(M& p_lock, SharedLockTag)
    requires requires { p_lock.readLock(); }
      : m_lock(p_lock) {
    m_lock.readLock();
  }
  // Every lock kind gives back either hold through its one unlock.
  ~LockGuard() { m_lock.unlock(); }
  LockGuard(const LockGuard&) = delete;
  LockGuard& operator=(const LockGuard&) = delete;

 private:
  M& m_lock;
};

}  // namespace zor
