// The owned thread: started with its function, asked to stop (its flag, then its wake), joined by
// its owner at the latest on destruction, bound to its own sequence checker; a self-stopping one
// stopped from itself goes to its joiner, which joins it once it has ended, as it joins the
// threads it starts itself.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <thread>

#include "zor_common/zor_threading/event.h"
#include "zor_common/zor_threading/owned_thread.h"
#include "zor_common/zor_threading/thread_joiner.h"

namespace zor_owned_thread_test {

// A function that waits for its stop on an event, which its wake signals.
struct Waiter {
  zor::Event event;
  zor::Event entered;
  std::atomic<int> wakes{0};
  std::atomic<bool> returned{false};
  std::atomic<bool> sawStopFirst{false};
  // Set as well, when given, for a test that outlives the waiter.
  std::atomic<bool>* returnedOutside = nullptr;
  // Last: destroyed first, while the event its wake signals is still there.
  zor::OwnedThread thread;
};

uint32_t waitForStop(void* p_waiter) {
  Waiter* waiter = static_cast<Waiter*>(p_waiter);
  waiter->sawStopFirst = waiter->thread.isStopRequested() ? true : false;
  waiter->entered.signal();
  while (!waiter->thread.isStopRequested()) {
    waiter->event.wait();
  }
  waiter->returned = true;
  if (waiter->returnedOutside != nullptr) {
    *waiter->returnedOutside = true;
  }
  return 0;
}

void wakeWaiter(void* p_waiter) {
  Waiter* waiter = static_cast<Waiter*>(p_waiter);
  ++waiter->wakes;
  waiter->event.signal();
}

uint32_t returnAtOnce(void*) { return 0; }

// Polls p_done for at most five seconds.
template <typename Done>
bool waitFor(Done p_done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < deadline) {
    if (p_done()) {
      return true;
    }
    usleep(1000);
  }
  return false;
}

TEST(OwnedThread, StopAsksThroughTheFlagAndTheWakeThenJoins) {
  Waiter waiter;
  EXPECT_FALSE(waiter.thread.isStarted());
  EXPECT_TRUE(waiter.thread.isStopRequested());
  ASSERT_TRUE(waiter.thread.start(&waitForStop, &waiter, &wakeWaiter));
  waiter.entered.wait();
  EXPECT_TRUE(waiter.thread.isStarted());
  EXPECT_FALSE(waiter.sawStopFirst);
  EXPECT_FALSE(waiter.thread.isStopRequested());

  waiter.thread.stop();
  EXPECT_TRUE(waiter.returned);
  EXPECT_EQ(waiter.wakes, 1);
  EXPECT_FALSE(waiter.thread.isStarted());
  // Nothing is left to ask or to join.
  waiter.thread.requestStop();
  waiter.thread.stop();
  EXPECT_EQ(waiter.wakes, 1);
}

TEST(OwnedThread, DestructionStopsAndJoinsAThreadStillStarted) {
  std::atomic<bool> returned{false};
  {
    Waiter waiter;
    waiter.returnedOutside = &returned;
    ASSERT_TRUE(waiter.thread.start(&waitForStop, &waiter, &wakeWaiter));
    waiter.entered.wait();
  }
  EXPECT_TRUE(returned);
}

TEST(OwnedThread, StartRefusesASecondThreadAndANullFunctionButRunsAgainOnceStopped) {
  Waiter waiter;
  testing::internal::CaptureStdout();
  EXPECT_FALSE(waiter.thread.start(nullptr, nullptr));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "WARN : Cannot start thread with NULL function\n");
  EXPECT_FALSE(waiter.thread.isStarted());

  ASSERT_TRUE(waiter.thread.start(&waitForStop, &waiter, &wakeWaiter));
  waiter.entered.wait();
  testing::internal::CaptureStdout();
  EXPECT_FALSE(waiter.thread.start(&returnAtOnce, nullptr));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "WARN : Thread is already started\n");
  waiter.thread.stop();

  // A new thread with a stop flag of its own.
  waiter.returned = false;
  ASSERT_TRUE(waiter.thread.start(&waitForStop, &waiter, &wakeWaiter));
  waiter.entered.wait();
  EXPECT_FALSE(waiter.sawStopFirst);
  EXPECT_FALSE(waiter.returned);
  waiter.thread.stop();
  EXPECT_TRUE(waiter.returned);
}

// What the function saw of its own thread, while the owner looks from outside.
struct Identity {
  zor::OwnedThread thread;
  zor::Event checked;
  zor::Event release;
  bool current = false;
  bool checkerValid = false;
};

uint32_t lookAtItself(void* p_identity) {
  Identity* identity = static_cast<Identity*>(p_identity);
  identity->current = identity->thread.isCurrentThread();
  identity->checkerValid = identity->thread.getSequenceChecker().isCalledOnValidSequence();
  identity->checked.signal();
  identity->release.wait();
  return 0;
}

TEST(OwnedThread, TheThreadAloneIsCurrentAndHoldsTheChecker) {
  Identity identity;
  ASSERT_TRUE(identity.thread.start(&lookAtItself, &identity));
  identity.checked.wait();
  EXPECT_TRUE(identity.current);
  EXPECT_FALSE(identity.thread.isCurrentThread());
#ifndef NDEBUG
  EXPECT_TRUE(identity.checkerValid);
  EXPECT_FALSE(identity.thread.getSequenceChecker().isCalledOnValidSequence());
#endif
  identity.release.signal();
  identity.thread.stop();
}

uint32_t waitForever(void* p_event) {
  static_cast<zor::Event*>(p_event)->wait();
  return 0;
}

#ifndef NDEBUG

struct Entered {
  zor::Event entered;
  zor::Event never;
};

uint32_t enterAndWait(void* p_entered) {
  Entered* entered = static_cast<Entered*>(p_entered);
  entered->entered.signal();
  entered->never.wait();
  return 0;
}

// The checker is the thread's before its function looks at it: the owner's check fails at once.
TEST(OwnedThread, AMemberOfTheThreadCheckedElsewhereEndsTheProcess) {
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        Entered entered;
        zor::OwnedThread thread;
        if (thread.start(&enterAndWait, &entered)) {
          entered.entered.wait();
          ZOR_ASSERT_SEQUENCE(thread.getSequenceChecker());
        }
      },
      testing::KilledBySignal(SIGABRT),
      "assert\\(\\(thread\\.getSequenceChecker\\(\\)\\)\\.isCalledOnValidSequence\\(\\)\\)");
}

#endif

uint32_t stopItself(void* p_thread) {
  static_cast<zor::OwnedThread*>(p_thread)->stop();
  return 0;
}

TEST(OwnedThread, StoppingItselfEndsTheProcess) {
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        zor::OwnedThread thread;
        if (thread.start(&stopItself, &thread)) {
          sleep(5);
        }
      },
      testing::KilledBySignal(SIGABRT), "ERROR: assert\\(selfStopping\\)");
}

// An object that its own thread may release, as a connection whose thread ends it: the release
// stops the thread from itself.
struct SelfReleasing {
  zor::Event release;
  std::atomic<bool>* finished = nullptr;
  zor::SelfStoppingThread thread;
};

uint32_t releaseOwnerFromItsThread(void* p_owner) {
  SelfReleasing* owner = static_cast<SelfReleasing*>(p_owner);
  std::atomic<bool>* finished = owner->finished;
  owner->release.wait();
  delete owner;
  // The owner is gone; the thread runs on until its function returns.
  usleep(20000);
  *finished = true;
  return 0;
}

TEST(SelfStoppingThread, StoppedFromItselfItIsHandedToTheJoinerWhichJoinsIt) {
  zor::ThreadJoiner joiner;
  std::atomic<bool> finished{false};
  SelfReleasing* owner = new SelfReleasing();
  owner->finished = &finished;
  ASSERT_TRUE(owner->thread.start(joiner, &releaseOwnerFromItsThread, owner));
  EXPECT_EQ(joiner.getPendingCount(), 0u);
  owner->release.signal();
  EXPECT_TRUE(waitFor([&] { return finished.load(); }));
  // Joined by the joiner's thread, not at the joiner's end.
  EXPECT_TRUE(waitFor([&] { return joiner.getPendingCount() == 0; }));
}

TEST(SelfStoppingThread, StoppedFromAnotherThreadItIsJoinedThere) {
  zor::ThreadJoiner joiner;
  zor::Event never;
  {
    zor::SelfStoppingThread thread;
    ASSERT_TRUE(thread.start(joiner, &waitForever, &never, [](void* p_event) {
      static_cast<zor::Event*>(p_event)->signal();
    }));
    thread.stop();
    EXPECT_FALSE(thread.isStarted());
  }
  EXPECT_EQ(joiner.getPendingCount(), 0u);
}

// A thread whose function closes its own owner through the joiner, as a pass that finds its
// connection beyond repair: the close joins the thread that asked for it.
struct Closing {
  zor::OwnedThread thread;
  zor::ThreadJoiner* joiner = nullptr;
  zor::Event closed;
  std::atomic<bool> joinedBeforeClose{false};
};

uint32_t closeOwner(void* p_closing) {
  Closing* closing = static_cast<Closing*>(p_closing);
  closing->thread.stop();
  closing->joinedBeforeClose = !closing->thread.isStarted();
  closing->closed.signal();
  return 0;
}

uint32_t askForClose(void* p_closing) {
  Closing* closing = static_cast<Closing*>(p_closing);
  EXPECT_TRUE(closing->joiner->start(&closeOwner, closing));
  while (!closing->thread.isStopRequested()) {
    usleep(1000);
  }
  return 0;
}

TEST(ThreadJoiner, ItsThreadsMayJoinTheThreadThatStartedThem) {
  zor::ThreadJoiner joiner;
  Closing closing;
  closing.joiner = &joiner;
  ASSERT_TRUE(closing.thread.start(&askForClose, &closing));
  closing.closed.wait();
  EXPECT_TRUE(closing.joinedBeforeClose);
  EXPECT_TRUE(waitFor([&] { return joiner.getPendingCount() == 0; }));
}

struct Slow {
  zor::Event go;
  std::atomic<bool> done{false};
};

uint32_t runSlowly(void* p_slow) {
  Slow* slow = static_cast<Slow*>(p_slow);
  slow->go.wait();
  slow->done = true;
  return 0;
}

TEST(ThreadJoiner, ItsEndWaitsForTheThreadsItStillHolds) {
  Slow slow;
  std::thread starter;
  {
    zor::ThreadJoiner joiner;
    ASSERT_TRUE(joiner.start(&runSlowly, &slow));
    testing::internal::CaptureStdout();
    EXPECT_FALSE(joiner.start(nullptr, nullptr));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "WARN : Cannot start thread with NULL function\n");
    EXPECT_EQ(joiner.getPendingCount(), 1u);
    starter = std::thread([&] {
      usleep(50000);
      slow.go.signal();
    });
  }
  EXPECT_TRUE(slow.done);
  starter.join();
}

}  // namespace zor_owned_thread_test
