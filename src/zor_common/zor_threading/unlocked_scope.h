// Gives up the hold of a LockGuard for a scope inside the guard's and takes it back, the way the
// guard took it, when that scope ends: the stretch of a locked function that must run without
// the lock (a call into another object, a wait, a slow step on values copied under the lock).
// What the lock guards may have changed by the time it is held again. Only the guard's own hold
// is given up: a recursive mutex that an outer guard holds as well stays held.
//
//   LockGuard<Mutex> guard(m_mutex);
//   ...
//   {
//     ZOR_UNLOCKED_SCOPE(guard);
//     p_listener->onChanged();
//   }
#pragma once

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/zor_threading/lock_guard.h"

namespace zor {

template <typename M>
class UnlockedScope {
 public:
  // A guard whose hold another UnlockedScope has already given up is a failed assertion.
  explicit UnlockedScope(LockGuard<M>& p_guard) : m_guard(p_guard) {
    const bool_t held = m_guard.m_given ? FALSE : TRUE;
    ZOR_ASSERT(held);
    m_guard.m_given = TRUE;
    m_guard.m_lock.unlock();
  }
  ~UnlockedScope() {
    m_guard.take();
    m_guard.m_given = FALSE;
  }
  UnlockedScope(const UnlockedScope&) = delete;
  UnlockedScope& operator=(const UnlockedScope&) = delete;

 private:
  LockGuard<M>& m_guard;
};

}  // namespace zor

#define ZOR_UNLOCKED_SCOPE_JOIN(p_first, p_second) p_first##p_second
#define ZOR_UNLOCKED_SCOPE_NAME(p_line) ZOR_UNLOCKED_SCOPE_JOIN(zorUnlockedScope_, p_line)
// Gives up p_guard's hold until the end of the enclosing scope.
#define ZOR_UNLOCKED_SCOPE(p_guard) const ::zor::UnlockedScope ZOR_UNLOCKED_SCOPE_NAME(__LINE__)(p_guard)
