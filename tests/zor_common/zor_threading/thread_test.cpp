#include <gtest/gtest.h>
#include <pthread.h>

#include <cstdint>
#include <string>

#include "zor_common/zor_threading/event.h"
#include "zor_common/zor_threading/semaphore.h"
#include "zor_common/zor_threading/thread.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace {

uint32_t returnArgument(void* p_argument) { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p_argument)); }

// A thread function that reports it has begun, then holds until released, so a test can look at
// its Thread while the function is known to be executing.
struct Gate {
  zor::Event entered;
  zor::Event release;
  uint32_t exitCode = 0;
};

uint32_t passGate(void* p_gate) {
  Gate* gate = static_cast<Gate*>(p_gate);
  gate->entered.signal();
  gate->release.wait();
  return gate->exitCode;
}

TEST(Thread, JoinYieldsTheFunctionsReturnValue) {
  for (uint32_t expected : {0u, 7u, 4294967295u}) {
    zor::Thread thread;
    thread.start(returnArgument, reinterpret_cast<void*>(static_cast<uintptr_t>(expected)), FALSE);
    uint32_t exitCode = 12345;
    ASSERT_TRUE(thread.join(&exitCode));
    EXPECT_EQ(exitCode, expected);
  }
  zor::Thread discarded;
  discarded.start(returnArgument, reinterpret_cast<void*>(uintptr_t{3}), FALSE);
  EXPECT_TRUE(discarded.join(nullptr));
}

TEST(Thread, JoinOfAnUnstartedThreadFails) {
  zor::Thread thread;
  uint32_t exitCode = 5;
  EXPECT_FALSE(thread.join(&exitCode));
  EXPECT_EQ(exitCode, 5u);
}

TEST(Thread, IsRunningOnlyWhileTheFunctionExecutes) {
  Gate gate;
  zor::Thread thread;
  EXPECT_FALSE(thread.isRunning());
  thread.start(passGate, &gate, FALSE);
  gate.entered.wait();
  EXPECT_TRUE(thread.isRunning());
  gate.release.signal();
  ASSERT_TRUE(thread.join(nullptr));
  EXPECT_FALSE(thread.isRunning());
}

TEST(Thread, StartingAStartedThreadWarnsAndLeavesItAlone) {
  Gate gate;
  gate.exitCode = 21;
  zor::Thread thread;
  thread.start(passGate, &gate, FALSE);
  gate.entered.wait();

  testing::internal::CaptureStdout();
  thread.start(returnArgument, nullptr, FALSE);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "WARN : Thread is already started\n");
  EXPECT_TRUE(thread.isRunning());

  gate.release.signal();
  uint32_t exitCode = 0;
  ASSERT_TRUE(thread.join(&exitCode));
  EXPECT_EQ(exitCode, 21u);

  // The handle is kept after the join: the object cannot run a second thread.
  testing::internal::CaptureStdout();
  thread.start(returnArgument, nullptr, FALSE);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "WARN : Thread is already started\n");
}

TEST(Thread, NullFunctionWarnsAndLeavesTheThreadUnstarted) {
  zor::Thread thread;
  testing::internal::CaptureStdout();
  thread.start(nullptr, nullptr, FALSE);
  thread.start(returnArgument, reinterpret_cast<void*>(uintptr_t{9}), FALSE);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "WARN : Cannot start thread with NULL function\n");
  uint32_t exitCode = 0;
  ASSERT_TRUE(thread.join(&exitCode));
  EXPECT_EQ(exitCode, 9u);
}

uint32_t recordSelf(void* p_self) {
  *static_cast<pthread_t*>(p_self) = pthread_self();
  return 0;
}

TEST(Thread, NativeIdIsTheHandleOfTheStartedThread) {
  zor::Thread thread;
  EXPECT_EQ(thread.getNativeId(), 0u);
  pthread_t seen = 0;
  thread.start(recordSelf, &seen, FALSE);
  ASSERT_TRUE(thread.join(nullptr));
  EXPECT_NE(seen, pthread_t{0});
  EXPECT_EQ(thread.getNativeId(), static_cast<uint64_t>(seen));
}

// Signals when its thread has ended: thread-local objects are destroyed after the thread's start
// routine returned, that is after a detached Thread deleted itself.
struct ExitNotifier {
  zor::Semaphore* exited = nullptr;
  ~ExitNotifier() {
    if (exited != nullptr) {
      exited->signal();
    }
  }
};

struct DetachedRun {
  zor::Thread* thread;
  zor::Semaphore exited{0};
  bool sawItselfRunning = false;
  bool sawItsOwnHandle = false;
};

uint32_t runDetached(void* p_run) {
  DetachedRun* run = static_cast<DetachedRun*>(p_run);
  thread_local ExitNotifier notifier;
  notifier.exited = &run->exited;
  run->sawItselfRunning = run->thread->isRunning();
  run->sawItsOwnHandle = run->thread->getNativeId() == static_cast<uint64_t>(pthread_self());
  return 0;
}

TEST(Thread, DetachedThreadRunsAndDeletesItsObject) {
  DetachedRun run;
  // Owned by the thread from start on.
  run.thread = new zor::Thread();
  run.thread->start(runDetached, &run, TRUE);
  run.exited.wait();
  EXPECT_TRUE(run.sawItselfRunning);
  EXPECT_TRUE(run.sawItsOwnHandle);
#if defined(__SANITIZE_ADDRESS__)
  // Released memory stays poisoned while it waits in the address sanitizer's quarantine.
  EXPECT_TRUE(__asan_address_is_poisoned(run.thread)) << "the detached thread did not delete its object";
#endif
}

}  // namespace
