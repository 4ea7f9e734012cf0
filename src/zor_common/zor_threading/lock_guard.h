// Holds one of the framework's locks for a scope, so that every path out of the scope, early
// returns and failed assertions included, gives it back. One guard serves every lock kind:
// Mutex and RecursiveMutex are taken whole, an RWLock for writing, or for reading when the guard
// is made with SHARED_LOCK. An UnlockedScope (unlocked_scope.h) gives the hold up for a part of
// the guard's scope.
#pragma once

#include "zor_common/base/types.h"

namespace zor {

struct SharedLockTag {
  explicit SharedLockTag() = default;
};
inline constexpr SharedLockTag SHARED_LOCK{};

template <typename M>
class UnlockedScope;

template <typename M>
class LockGuard {
 public:
  explicit LockGuard(M& p_lock) : m_lock(p_lock), m_shared(FALSE), m_given(FALSE) { take(); }
  // A reader's hold on a lock that tells readers from writers.
  LockGuard(M& p_lock, SharedLockTag)
    requires requires { p_lock.readLock(); }
      : m_lock(p_lock), m_shared(TRUE), m_given(FALSE) {
    take();
  }
  // Every lock kind gives back either hold through its one unlock.
  ~LockGuard() { m_lock.unlock(); }
  LockGuard(const LockGuard&) = delete;
  LockGuard& operator=(const LockGuard&) = delete;

 private:
  friend class UnlockedScope<M>;

  // Takes the hold this guard was made for.
  void take() {
    if constexpr (requires { m_lock.readLock(); }) {
      if (m_shared) {
        m_lock.readLock();
      } else {
        m_lock.writeLock();
      }
    } else {
      m_lock.lock();
    }
  }

  M& m_lock;
  bool_t m_shared;
  // TRUE while an UnlockedScope has given the hold up.
  bool_t m_given;
};

}  // namespace zor
