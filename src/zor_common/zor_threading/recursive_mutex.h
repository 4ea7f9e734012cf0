// A lock that its owning thread may take again: each lock must be matched by one unlock before
// another thread can take it.
#pragma once

#include <pthread.h>

#include "zor_common/base/types.h"

namespace zor {

class RecursiveMutex {
 public:
  RecursiveMutex();
  // The mutex must be unlocked.
  ~RecursiveMutex();
  RecursiveMutex(const RecursiveMutex&) = delete;
  RecursiveMutex& operator=(const RecursiveMutex&) = delete;

  void lock();
  void unlock();
  // Takes the lock when it is free or already held by the caller; never blocks.
  bool_t tryLock();

 private:
  // See Mutex for why the native object lives in a block with a recorded release function.
  pthread_mutex_t* m_mutex;
  pthread_mutexattr_t m_attributes;
  void (*m_freeFunction)(void*);
};

}  // namespace zor
