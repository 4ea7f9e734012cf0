/*
 * Checks that readers share the lock while a writer has it alone. Single-threaded steps take and
 * release holds while a second thread probes, by trying a read or write lock, what others could
 * get at that moment. A stress run then lets writers and readers loose on a pair of counters,
 * where a reader that finds them unequal has overlapped a write.
 */
#include <gtest/gtest.h>

#include "zor_common/zor_threading/rw_lock.h"
#include "zor_common/zor_threading/thread.h"

namespace {

enum class AttemptEnum { READ, WRITE };

struct Attempt {
  zor::RWLock* lock;
  AttemptEnum kind;
};

uint32_t tryAndRelease(void* p_attempt) {
  Attempt* attempt = static_cast<Attempt*>(p_attempt);
  const zor::bool_t taken =
      attempt->kind == AttemptEnum::READ ? attempt->lock->tryReadLock() : attempt->lock->tryWriteLock();
  if (!taken) {
    return 0;
  }
  // One unlock serves both kinds of hold; without it the probe would leave the lock taken and
  // spoil the caller's next check.
  attempt->lock->unlock();
  return 1;
}

// Whether another thread could take the lock of the given kind right now.
bool availableElsewhere(zor::RWLock& p_lock, AttemptEnum p_kind) {
  Attempt attempt = {&p_lock, p_kind};
  zor::Thread thread;
  thread.start(tryAndRelease, &attempt, FALSE);
  uint32_t exitCode = 2;
  EXPECT_TRUE(thread.join(&exitCode));
  return exitCode == 1;
}

TEST(RWLock, ReadersShareAndKeepWritersOut) {
  zor::RWLock lock;
  lock.readLock();
  // A second read hold by the same thread, so it takes two unlocks before a writer gets in.
  EXPECT_TRUE(lock.tryReadLock());
  EXPECT_TRUE(availableElsewhere(lock, AttemptEnum::READ));
  EXPECT_FALSE(availableElsewhere(lock, AttemptEnum::WRITE));
  lock.unlock();
  // One read lock is still held.
  EXPECT_FALSE(availableElsewhere(lock, AttemptEnum::WRITE));
  lock.unlock();
  EXPECT_TRUE(availableElsewhere(lock, AttemptEnum::WRITE));
}

TEST(RWLock, WriterExcludesEveryone) {
  zor::RWLock lock;
  lock.writeLock();
  EXPECT_FALSE(availableElsewhere(lock, AttemptEnum::READ));
  EXPECT_FALSE(availableElsewhere(lock, AttemptEnum::WRITE));
  lock.unlock();
  // Both a check that the lock is free and the hold that the next probe runs into.
  EXPECT_TRUE(lock.tryWriteLock());
  EXPECT_FALSE(availableElsewhere(lock, AttemptEnum::READ));
  lock.unlock();
  EXPECT_TRUE(availableElsewhere(lock, AttemptEnum::READ));
}

// Writers keep both halves equal; a reader that ever sees them differ saw a write half done.
struct Pair {
  zor::RWLock lock;
  uint32_t first = 0;
  uint32_t second = 0;
};

constexpr uint32_t ROUNDS = 5000;

uint32_t writeBothHalves(void* p_pair) {
  Pair* pair = static_cast<Pair*>(p_pair);
  for (uint32_t i = 0; i < ROUNDS; ++i) {
    pair->lock.writeLock();
    ++pair->first;
    ++pair->second;
    pair->lock.unlock();
  }
  return 0;
}

// Returns the number of mismatches as the exit code, from 0 to ROUNDS.
uint32_t countTornReads(void* p_pair) {
  Pair* pair = static_cast<Pair*>(p_pair);
  uint32_t torn = 0;
  for (uint32_t i = 0; i < ROUNDS; ++i) {
    pair->lock.readLock();
    if (pair->first != pair->second) {
      ++torn;
    }
    pair->lock.unlock();
  }
  return torn;
}

TEST(RWLock, ReadersNeverSeeAWriteHalfDone) {
  Pair pair;
  zor::Thread writers[2];
  zor::Thread readers[2];
  for (zor::Thread& writer : writers) {
    writer.start(writeBothHalves, &pair, FALSE);
  }
  for (zor::Thread& reader : readers) {
    reader.start(countTornReads, &pair, FALSE);
  }
  for (zor::Thread& reader : readers) {
    // Starts as a failure, so an exit code that was not filled in cannot pass for zero torn reads.
    uint32_t torn = 1;
    ASSERT_TRUE(reader.join(&torn));
    EXPECT_EQ(torn, 0u);
  }
  for (zor::Thread& writer : writers) {
    ASSERT_TRUE(writer.join(nullptr));
  }
  // Read without the lock, as the writers have been joined. Two writers of 5000 rounds give 10000;
  // less would mean they overlapped and lost a count.
  EXPECT_EQ(pair.first, 2 * ROUNDS);
  EXPECT_EQ(pair.second, 2 * ROUNDS);
}

}  // namespace
