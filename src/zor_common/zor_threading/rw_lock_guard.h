// Scoped holders of a reader/writer lock: the lock is given back on every path out of the scope,
// early returns and failed assertions included.
#pragma once

#include "zor_common/zor_threading/rw_lock.h"

namespace zor {

class RWLockReadGuard {
 public:
  explicit RWLockReadGuard(RWLock& p_lock) : m_lock(p_lock) { m_lock.readLock(); }
  ~RWLockReadGuard() { m_lock.unlock(); }
  RWLockReadGuard(const RWLockReadGuard&) = delete;
  RWLockReadGuard& operator=(const RWLockReadGuard&) = delete;

 private:
  RWLock& m_lock;
};

class RWLockWriteGuard {
 public:
  explicit RWLockWriteGuard(RWLock& p_lock) : m_lock(p_lock) { m_lock.writeLock(); }
  ~RWLockWriteGuard() { m_lock.unlock(); }
  RWLockWriteGuard(const RWLockWriteGuard&) = delete;
  RWLockWriteGuard& operator=(const RWLockWriteGuard&) = delete;

 private:
  RWLock& m_lock;
};

}  // namespace zor
