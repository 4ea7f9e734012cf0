// A non-recursive lock for state shared between threads. Locking it again from the owning thread
// deadlocks; RecursiveMutex is the re-entrant form.
#pragma once

#include <pthread.h>

#include "zor_common/base/types.h"

namespace zor {

class Mutex {
 public:
  Mutex();
  // The mutex must be unlocked.
  ~Mutex();
  Mutex(const Mutex&) = delete;
  Mutex& operator=(const Mutex&) = delete;

  void lock();
  void unlock();
  // Takes the lock only when it is free; never blocks.
  bool_t tryLock();

 private:
  // The native mutex sits in a C-heap block of its own and goes back through the function
  // recorded beside it, so whichever deliverable destroys the owner releases it correctly.
  pthread_mutex_t* m_mutex;
  void (*m_freeFunction)(void*);
};

}  // namespace zor
