/*
 * Forwards to a pthread reader/writer lock in a malloc'ed block, which the destructor destroys
 * before it releases the memory.
 */
#include "zor_common/zor_threading/rw_lock.h"

#include <cstdlib>

#include "zor_common/base/log.h"

namespace zor {

RWLock::RWLock() {
  m_rwl = static_cast<pthread_rwlock_t*>(malloc(sizeof(pthread_rwlock_t)));
  ZOR_ASSERT(m_rwl != nullptr);
  m_freeFunction = free;
  pthread_rwlock_init(m_rwl, nullptr);
}

RWLock::~RWLock() {
  pthread_rwlock_destroy(m_rwl);
  m_freeFunction(m_rwl);
}

void RWLock::readLock() { pthread_rwlock_rdlock(m_rwl); }

// Can succeed beside other readers; a writer holding the lock makes it FALSE.
bool_t RWLock::tryReadLock() { return pthread_rwlock_tryrdlock(m_rwl) == 0 ? TRUE : FALSE; }

bool_t RWLock::tryWriteLock() { return pthread_rwlock_trywrlock(m_rwl) == 0 ? TRUE : FALSE; }

void RWLock::writeLock() { pthread_rwlock_wrlock(m_rwl); }

void RWLock::unlock() { pthread_rwlock_unlock(m_rwl); }

}  // namespace zor
