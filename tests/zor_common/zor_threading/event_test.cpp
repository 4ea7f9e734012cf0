/*
 * Exercises an event that remembers at most one signal and hands it to one waiter. Helper threads
 * block on it and report through a semaphore or their exit code, which shows the test thread
 * whether they got past the wait. Threads are joined before the locals they point to go out of
 * scope.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "zor_common/zor_threading/event.h"
#include "zor_common/zor_threading/semaphore.h"
#include "zor_common/zor_threading/thread.h"

namespace {

// How long a test lets a thread that must stay blocked prove it.
constexpr uint32_t BLOCKED_PROOF_MS = 50;

long long monotonicMilliseconds() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  // Whole milliseconds, rounded down: 2 s and 345678901 ns give 2345.
  return now.tv_sec * 1000LL + now.tv_nsec / 1000000;
}

struct Waiter {
  zor::Event* event;
  zor::Semaphore* released;
};

uint32_t waitThenReport(void* p_waiter) {
  Waiter* waiter = static_cast<Waiter*>(p_waiter);
  waiter->event->wait();
  waiter->released->signal();
  return 0;
}

TEST(Event, PollConsumesTheSignal) {
  zor::Event event;
  EXPECT_FALSE(event.tryWait(0));
  event.signal();
  EXPECT_TRUE(event.tryWait(0));
  EXPECT_FALSE(event.tryWait(0));
}

TEST(Event, SignalsGivenWhileSignalledAddNothing) {
  zor::Event event;
  zor::Semaphore released(0);
  event.signal();
  event.signal();
  event.wait();

  Waiter waiter = {&event, &released};
  zor::Thread thread;
  thread.start(waitThenReport, &waiter, FALSE);
  // Had the second signal been counted, the waiter would pass at once and this timed wait would
  // succeed.
  EXPECT_FALSE(released.tryWait(BLOCKED_PROOF_MS));
  event.signal();
  released.wait();
  ASSERT_TRUE(thread.join(nullptr));
}

TEST(Event, OneSignalReleasesExactlyOneWaiter) {
  zor::Event event;
  zor::Semaphore released(0);
  Waiter waiter = {&event, &released};
  zor::Thread threads[2];
  for (zor::Thread& thread : threads) {
    thread.start(waitThenReport, &waiter, FALSE);
  }
  // The waiters may not have reached their wait yet; a remembered signal still releases one of
  // them.
  event.signal();
  released.wait();
  EXPECT_FALSE(released.tryWait(BLOCKED_PROOF_MS));
  event.signal();
  released.wait();
  for (zor::Thread& thread : threads) {
    ASSERT_TRUE(thread.join(nullptr));
  }
  EXPECT_FALSE(event.tryWait(0));
}

TEST(Event, TimedWaitGivesUpAtTheDeadline) {
  zor::Event event;
  const long long start = monotonicMilliseconds();
  EXPECT_FALSE(event.tryWait(30));
  EXPECT_GE(monotonicMilliseconds() - start, 30);
}

struct HandOver {
  zor::Event* event;
  int payload;
};

uint32_t waitWithoutLimit(void* p_handOver) {
  HandOver* handOver = static_cast<HandOver*>(p_handOver);
  if (!handOver->event->tryWait(4294967295u)) {
    // Differs from the payload of 17, so a wait that gave up shows in the exit code.
    return 1000;
  }
  return static_cast<uint32_t>(handOver->payload);
}

TEST(Event, WaitWithoutLimitReturnsOnSignalFromAnotherThread) {
  zor::Event event;
  HandOver handOver = {&event, 0};
  zor::Thread thread;
  thread.start(waitWithoutLimit, &handOver, FALSE);
  // Written after the thread has started, so only the event orders this write before the waiter's
  // read.
  handOver.payload = 17;
  event.signal();
  uint32_t exitCode = 0;
  ASSERT_TRUE(thread.join(&exitCode));
  EXPECT_EQ(exitCode, 17u);
}

}  // namespace
