// A reader/writer lock: any number of readers at once, or one writer alone. The framework's
// registries take it for reading on lookup and for writing on registration.
#pragma once

#include <pthread.h>

#include "zor_common/base/types.h"

namespace zor {

class RWLock {
 public:
  RWLock();
  // The lock must be free.
  ~RWLock();
  RWLock(const RWLock&) = delete;
  RWLock& operator=(const RWLock&) = delete;

  void readLock();
  // Never block; false whenever the lock could not be taken at once.
  bool_t tryReadLock();
  bool_t tryWriteLock();
  void writeLock();
  // Releases whichever kind the caller holds.
  void unlock();

 private:
  // See Mutex for why the native object lives in a block with a recorded release function.
  pthread_rwlock_t* m_rwl;
  void (*m_freeFunction)(void*);
};

}  // namespace zor
