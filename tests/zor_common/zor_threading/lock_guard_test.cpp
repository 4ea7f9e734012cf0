// The one scoped guard over every lock kind: it holds the lock for exactly its scope, whichever
// way the scope is left, and takes a reader/writer lock for writing or, when asked, for reading.
// An unlocked scope inside it gives the hold up and takes the same hold back at its end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>

#include "zor_common/zor_threading/lock_guard.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_common/zor_threading/recursive_mutex.h"
#include "zor_common/zor_threading/rw_lock.h"
#include "zor_common/zor_threading/thread.h"
#include "zor_common/zor_threading/unlocked_scope.h"

namespace {

enum class GuardProbeEnum { WHOLE, READ, WRITE };

struct GuardProbe {
  void* m_lock;
  GuardProbeEnum m_kind;
};

template <typename Lock>
uint32_t takeFromAnotherThread(void* p_probe) {
  GuardProbe* probe = static_cast<GuardProbe*>(p_probe);
  Lock* lock = static_cast<Lock*>(probe->m_lock);
  zor::bool_t taken = FALSE;
  if constexpr (requires { lock->tryReadLock(); }) {
    taken = probe->m_kind == GuardProbeEnum::READ ? lock->tryReadLock() : lock->tryWriteLock();
  } else {
    taken = lock->tryLock();
  }
  if (!taken) {
    return 0;
  }
  lock->unlock();
  return 1;
}

// Whether another thread could take the lock in the given way right now.
template <typename Lock>
bool takenElsewhere(Lock& p_lock, GuardProbeEnum p_kind = GuardProbeEnum::WHOLE) {
  GuardProbe probe = {&p_lock, p_kind};
  zor::Thread thread;
  thread.start(takeFromAnotherThread<Lock>, &probe, FALSE);
  uint32_t exitCode = 2;
  EXPECT_TRUE(thread.join(&exitCode));
  return exitCode == 1;
}

// Leaves its scope early with the guard alive, as a failed check in the middle of a function does.
template <typename Lock>
bool holdAndLeaveEarly(Lock& p_lock, bool p_early) {
  zor::LockGuard<Lock> guard(p_lock);
  if (p_early) {
    return !takenElsewhere(p_lock);
  }
  return false;
}

template <typename Lock>
class WholeLockGuard : public testing::Test {};
using WholeLockKinds = testing::Types<zor::Mutex, zor::RecursiveMutex, zor::RWLock>;
TYPED_TEST_SUITE(WholeLockGuard, WholeLockKinds);

TYPED_TEST(WholeLockGuard, HoldsTheLockForItsScopeAndGivesItBackOnEveryWayOut) {
  TypeParam lock;
  {
    zor::LockGuard<TypeParam> guard(lock);
    EXPECT_FALSE(takenElsewhere(lock));
  }
  EXPECT_TRUE(takenElsewhere(lock));
  EXPECT_TRUE(holdAndLeaveEarly(lock, true));
  EXPECT_TRUE(takenElsewhere(lock));
}

TEST(LockGuard, ARecursiveMutexIsGivenBackOncePerNestedGuard) {
  zor::RecursiveMutex lock;
  {
    zor::LockGuard<zor::RecursiveMutex> outer(lock);
    {
      zor::LockGuard<zor::RecursiveMutex> inner(lock);
    }
    // The inner guard gave back its own hold only.
    EXPECT_FALSE(takenElsewhere(lock));
  }
  EXPECT_TRUE(takenElsewhere(lock));
}

TEST(LockGuard, AReadersGuardLetsOtherReadersInAndKeepsWritersOut) {
  zor::RWLock lock;
  {
    zor::LockGuard<zor::RWLock> reader(lock, zor::SHARED_LOCK);
    EXPECT_TRUE(takenElsewhere(lock, GuardProbeEnum::READ));
    EXPECT_FALSE(takenElsewhere(lock, GuardProbeEnum::WRITE));
  }
  EXPECT_TRUE(takenElsewhere(lock, GuardProbeEnum::WRITE));
  {
    zor::LockGuard<zor::RWLock> writer(lock);
    EXPECT_FALSE(takenElsewhere(lock, GuardProbeEnum::READ));
  }
  EXPECT_TRUE(takenElsewhere(lock, GuardProbeEnum::READ));
}

TYPED_TEST(WholeLockGuard, AnUnlockedScopeGivesTheHoldUpAndTakesItBack) {
  TypeParam lock;
  {
    zor::LockGuard<TypeParam> guard(lock);
    {
      zor::UnlockedScope unlocked(guard);
      EXPECT_TRUE(takenElsewhere(lock));
    }
    EXPECT_FALSE(takenElsewhere(lock));
    {
      ZOR_UNLOCKED_SCOPE(guard);
      EXPECT_TRUE(takenElsewhere(lock));
    }
    EXPECT_FALSE(takenElsewhere(lock));
  }
  EXPECT_TRUE(takenElsewhere(lock));
}

TEST(UnlockedScope, AReaderOrAWriterIsTakenBackAsItWasHeld) {
  zor::RWLock lock;
  {
    zor::LockGuard<zor::RWLock> reader(lock, zor::SHARED_LOCK);
    {
      ZOR_UNLOCKED_SCOPE(reader);
      EXPECT_TRUE(takenElsewhere(lock, GuardProbeEnum::WRITE));
    }
    EXPECT_TRUE(takenElsewhere(lock, GuardProbeEnum::READ));
    EXPECT_FALSE(takenElsewhere(lock, GuardProbeEnum::WRITE));
  }
  {
    zor::LockGuard<zor::RWLock> writer(lock);
    {
      ZOR_UNLOCKED_SCOPE(writer);
      EXPECT_TRUE(takenElsewhere(lock, GuardProbeEnum::WRITE));
    }
    EXPECT_FALSE(takenElsewhere(lock, GuardProbeEnum::READ));
  }
  EXPECT_TRUE(takenElsewhere(lock, GuardProbeEnum::WRITE));
}

TEST(UnlockedScope, GivingUpAHoldTwiceEndsTheProcess) {
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        zor::Mutex lock;
        zor::LockGuard<zor::Mutex> guard(lock);
        ZOR_UNLOCKED_SCOPE(guard);
        ZOR_UNLOCKED_SCOPE(guard);
      },
      testing::KilledBySignal(SIGABRT), "ERROR: assert\\(held\\)");
}

}  // namespace
