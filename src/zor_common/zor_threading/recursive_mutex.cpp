/*
 * Keeps a pthread mutex of the recursive type in a malloc'ed block, which is destroyed before its
 * memory is released.
 */
#include "zor_common/zor_threading/recursive_mutex.h"

#include <cstdlib>

#include "zor_common/base/log.h"

namespace zor {

RecursiveMutex::RecursiveMutex() {
  m_mutex = static_cast<pthread_mutex_t*>(malloc(sizeof(pthread_mutex_t)));
  ZOR_ASSERT(m_mutex != nullptr);
  m_freeFunction = free;
  pthread_mutexattr_init(&m_attributes);
  // The type must be set before the mutex is initialised from the attributes; a default mutex
  // would not let its owner lock again.
  pthread_mutexattr_settype(&m_attributes, PTHREAD_MUTEX_RECURSIVE);
  pthread_mutex_init(m_mutex, &m_attributes);
}

RecursiveMutex::~RecursiveMutex() {
  pthread_mutex_destroy(m_mutex);
  pthread_mutexattr_destroy(&m_attributes);
  m_freeFunction(m_mutex);
}

void RecursiveMutex::lock() { pthread_mutex_lock(m_mutex); }

void RecursiveMutex::unlock() { pthread_mutex_unlock(m_mutex); }

bool_t RecursiveMutex::tryLock() { return pthread_mutex_trylock(m_mutex) == 0 ? TRUE : FALSE; }

}  // namespace zor
