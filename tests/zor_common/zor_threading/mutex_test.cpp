/*
 * Checks mutual exclusion for the plain and the recursive mutex. A short-lived second thread tries
 * the lock and reports through its exit code, since a recursive mutex would let its owner in again
 * and prove nothing. A separate stress run has several threads raise one counter under the mutex.
 */
#include <gtest/gtest.h>

#include "zor_common/zor_threading/mutex.h"
#include "zor_common/zor_threading/recursive_mutex.h"
#include "zor_common/zor_threading/thread.h"

namespace {

// Whether another thread can take the lock right now (1) or not (0).
template <typename Lock>
uint32_t tryLockAndRelease(void* p_lock) {
  Lock* lock = static_cast<Lock*>(p_lock);
  if (!lock->tryLock()) {
    return 0;
  }
  lock->unlock();
  return 1;
}

template <typename Lock>
bool freeForAnotherThread(Lock& p_lock) {
  zor::Thread thread;
  thread.start(tryLockAndRelease<Lock>, &p_lock, FALSE);
  // The probe returns 0 or 1, so a leftover 2 never passes for a free lock.
  uint32_t exitCode = 2;
  EXPECT_TRUE(thread.join(&exitCode));
  return exitCode == 1;
}

TEST(Mutex, TryLockFailsWhileHeldElsewhere) {
  zor::Mutex mutex;
  EXPECT_TRUE(freeForAnotherThread(mutex));
  mutex.lock();
  EXPECT_FALSE(freeForAnotherThread(mutex));
  mutex.unlock();
  // Success here also takes the lock, hence the unlock below.
  EXPECT_TRUE(mutex.tryLock());
  EXPECT_FALSE(freeForAnotherThread(mutex));
  mutex.unlock();
  EXPECT_TRUE(freeForAnotherThread(mutex));
}

struct SharedCounter {
  zor::Mutex mutex;
  uint32_t value = 0;
};

constexpr uint32_t INCREMENTS_PER_THREAD = 20000;

uint32_t incrementUnderLock(void* p_counter) {
  SharedCounter* counter = static_cast<SharedCounter*>(p_counter);
  for (uint32_t i = 0; i < INCREMENTS_PER_THREAD; ++i) {
    counter->mutex.lock();
    // A read, an add and a write: without the lock two threads could store the same result and
    // lose a count.
    ++counter->value;
    counter->mutex.unlock();
  }
  return 0;
}

TEST(Mutex, ExcludesConcurrentWriters) {
  SharedCounter counter;
  zor::Thread threads[4];
  for (zor::Thread& thread : threads) {
    thread.start(incrementUnderLock, &counter, FALSE);
  }
  for (zor::Thread& thread : threads) {
    ASSERT_TRUE(thread.join(nullptr));
  }
  // 4 threads of 20000 rounds must give exactly 80000.
  EXPECT_EQ(counter.value, 4 * INCREMENTS_PER_THREAD);
}

TEST(RecursiveMutex, OwnerReentersAndUnlocksOncePerLock) {
  zor::RecursiveMutex mutex;
  mutex.lock();
  mutex.lock();
  // The third hold: after two unlocks one is left, so others stay shut out until the last.
  EXPECT_TRUE(mutex.tryLock());
  EXPECT_FALSE(freeForAnotherThread(mutex));
  mutex.unlock();
  mutex.unlock();
  EXPECT_FALSE(freeForAnotherThread(mutex));
  mutex.unlock();
  EXPECT_TRUE(freeForAnotherThread(mutex));
}

}  // namespace
