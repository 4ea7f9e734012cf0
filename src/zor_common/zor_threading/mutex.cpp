/*
 * Keeps a pthread mutex in a malloc'ed block, which the destructor destroys before it releases the
 * memory.
 */
#include "zor_common/zor_threading/mutex.h"

#include <cstdlib>

#include "zor_common/base/log.h"

namespace zor {

Mutex::Mutex() {
  m_mutex = static_cast<pthread_mutex_t*>(malloc(sizeof(pthread_mutex_t)));
  ZOR_ASSERT(m_mutex != nullptr);
  m_freeFunction = free;
  pthread_mutex_init(m_mutex, nullptr);
}

Mutex::~Mutex() {
  pthread_mutex_destroy(m_mutex);
  m_freeFunction(m_mutex);
}

void Mutex::lock() { pthread_mutex_lock(m_mutex); }

void Mutex::unlock() { pthread_mutex_unlock(m_mutex); }

// Any failure gives FALSE, also when the caller itself already holds the mutex.
bool_t Mutex::tryLock() { return pthread_mutex_trylock(m_mutex) == 0 ? TRUE : FALSE; }

}  // namespace zor
