/*
 * Checks that a semaphore gives out exactly as many counts as it started with plus those
 * signalled. Polls with a zero timeout show on one thread what is left, and a second thread shows
 * that blocking and timed waits receive a count and the data written before it. A death test
 * covers the upper bound of the initial count.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>

#include <ctime>

#include "zor_common/zor_threading/semaphore.h"
#include "zor_common/zor_threading/thread.h"

namespace {

// Uses the monotonic clock, so setting the system time during a wait cannot distort the measured
// span.
long long monotonicMilliseconds() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000LL + now.tv_nsec / 1000000;
}

TEST(Semaphore, PollTakesOneCountPerSignal) {
  zor::Semaphore semaphore(0);
  EXPECT_FALSE(semaphore.tryWait(0));
  semaphore.signal();
  semaphore.signal();
  EXPECT_TRUE(semaphore.tryWait(0));
  EXPECT_TRUE(semaphore.tryWait(0));
  EXPECT_FALSE(semaphore.tryWait(0));
}

TEST(Semaphore, InitialCountIsTakenWithoutSignal) {
  zor::Semaphore semaphore(2);
  semaphore.wait();
  EXPECT_TRUE(semaphore.tryWait(0));
  EXPECT_FALSE(semaphore.tryWait(0));
}

TEST(Semaphore, TakeOfManyTakesWhatIsThereUpToTheAskedCount) {
  zor::Semaphore semaphore(5);
  EXPECT_EQ(semaphore.tryTake(0), 0u);
  EXPECT_EQ(semaphore.tryTake(3), 3u);
  // A partial take: of 5 counts the first call took 3, so asking for 3 more yields the 2 left.
  EXPECT_EQ(semaphore.tryTake(3), 2u);
  EXPECT_EQ(semaphore.tryTake(1), 0u);
  // The empty take above must not leave a debt that swallows this count.
  semaphore.signal();
  EXPECT_TRUE(semaphore.tryWait(0));
}

TEST(Semaphore, TimedWaitGivesUpAtTheDeadline) {
  zor::Semaphore semaphore(0);
  const long long start = monotonicMilliseconds();
  EXPECT_FALSE(semaphore.tryWait(30));
  EXPECT_GE(monotonicMilliseconds() - start, 30);
}

// What the main thread hands to a waiter: the payload is written before the signal and read by
// the waiter after taking the count, so the semaphore is the only ordering between them.
struct HandOver {
  zor::Semaphore* semaphore;
  int payload;
};

uint32_t waitWithoutLimit(void* p_handOver) {
  HandOver* handOver = static_cast<HandOver*>(p_handOver);
  if (!handOver->semaphore->tryWait(4294967295u)) {
    return 1000;
  }
  return static_cast<uint32_t>(handOver->payload);
}

uint32_t waitBlocking(void* p_handOver) {
  HandOver* handOver = static_cast<HandOver*>(p_handOver);
  handOver->semaphore->wait();
  return static_cast<uint32_t>(handOver->payload);
}

TEST(Semaphore, WaitsTakeCountsSignalledByAnotherThread) {
  // The same hand-over runs once through the timed wait with the largest timeout and once through
  // the plain wait.
  for (uint32_t (*waiter)(void*) : {waitWithoutLimit, waitBlocking}) {
    zor::Semaphore semaphore(0);
    HandOver handOver = {&semaphore, 0};
    zor::Thread thread;
    thread.start(waiter, &handOver, FALSE);
    handOver.payload = 42;
    semaphore.signal();
    uint32_t exitCode = 0;
    ASSERT_TRUE(thread.join(&exitCode));
    EXPECT_EQ(exitCode, 42u);
    // The waiter used up the only count.
    EXPECT_FALSE(semaphore.tryWait(0));
  }
}

TEST(SemaphoreDeathTest, InitialCountAboveTheNativeLimitIsFatal) {
  // 2147483648 is 2 to the power 31, one more than a signed 32-bit int holds. The child sends
  // stdout to stderr because the death test matches its pattern against stderr only.
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        zor::Semaphore semaphore(2147483648u);
      },
      testing::KilledBySignal(SIGABRT), "ERROR: assert\\(p_initialCount <= SEM_VALUE_MAX\\)");
}

}  // namespace
