#include "zor_common/zor_threading/thread_pool.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <string>
#include <vector>

#include "thread_function_cases.h"
#include "zor_common/base/atomic.h"
#include "zor_common/os/time.h"
#include "zor_common/zor_threading/event.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_common/zor_threading/thread.h"
#include "zor_common/zor_threading/thread_id.h"

namespace {

using zor::Atomic;
using zor::Event;
using zor::ThreadData;
using zor::ThreadPool;

const uint32_t NO_LIMIT = 4294967295u;
// Long enough never to be reached on a loaded machine, short enough to end a broken test.
const uint32_t GENEROUS_MS = 30000;

// Counts the payloads that went away, so a test sees every reference the pool took given back.
class CountedData : public ThreadData {
 public:
  explicit CountedData(Atomic<uint32_t>* p_destroyed) : m_destroyed(p_destroyed) {}
  ~CountedData() override { m_destroyed->increment(); }

  Atomic<uint32_t>* m_destroyed;
  Atomic<uint32_t> m_runs;
};

void countRun(ThreadData* p_data, ThreadPool*) { static_cast<CountedData*>(p_data)->m_runs.increment(); }

// What the tasks of one test write down: the order they ran in, on which threads, and how many
// were under way at once.
struct Journal {
  zor::Mutex mutex;
  std::vector<int> order;
  std::vector<uint32_t> threadIds;
  uint32_t inFlight = 0;
  uint32_t maxInFlight = 0;
  // Pushed by the caller and not yet finished by a worker.
  uint32_t held = 0;
  uint32_t maxHeld = 0;
};

class StepData : public ThreadData {
 public:
  StepData(Journal* p_journal, int p_id) : m_journal(p_journal), m_id(p_id) {}

  Journal* m_journal;
  int m_id;
};

void recordStep(ThreadData* p_data, ThreadPool*) {
  StepData* step = static_cast<StepData*>(p_data);
  Journal* journal = step->m_journal;
  journal->mutex.lock();
  journal->order.push_back(step->m_id);
  journal->threadIds.push_back(zor_getCurrentThreadId());
  ++journal->inFlight;
  if (journal->inFlight > journal->maxInFlight) {
    journal->maxInFlight = journal->inFlight;
  }
  journal->mutex.unlock();
  // Gives a second task that wrongly runs beside this one the time to show up in inFlight.
  zor_switchToThread();
  journal->mutex.lock();
  --journal->inFlight;
  --journal->held;
  journal->mutex.unlock();
}

// Reserves, notes the task as held, then pushes: the calling order of every user of the pool.
void pushStep(ThreadPool& p_pool, Journal& p_journal, int p_id) {
  ASSERT_TRUE(p_pool.waitForCapacity(NO_LIMIT));
  p_journal.mutex.lock();
  ++p_journal.held;
  if (p_journal.held > p_journal.maxHeld) {
    p_journal.maxHeld = p_journal.held;
  }
  p_journal.mutex.unlock();
  StepData* data = new StepData(&p_journal, p_id);
  p_pool.pushBackNewTask(recordStep, data, TRUE);
  data->release();
}

// A task that reports it has begun and then holds its worker until the test lets it go.
class GateData : public ThreadData {
 public:
  Event m_entered;
  Event m_release;
  Atomic<uint32_t> m_finished;
};

void passGate(ThreadData* p_data, ThreadPool*) {
  GateData* gate = static_cast<GateData*>(p_data);
  gate->m_entered.signal();
  gate->m_release.tryWait(GENEROUS_MS);
  gate->m_finished.exchange(1);
}

uint32_t openGate(void* p_gate) {
  static_cast<GateData*>(p_gate)->m_release.signal();
  return 0;
}

class SignalData : public ThreadData {
 public:
  Event m_ran;
};

void signalRun(ThreadData* p_data, ThreadPool*) { static_cast<SignalData*>(p_data)->m_ran.signal(); }

// Shared by every task of a run: the last one to finish says so.
class CountdownData : public ThreadData {
 public:
  explicit CountdownData(uint32_t p_total) : m_total(p_total) {}

  uint32_t m_total;
  Atomic<uint32_t> m_runs;
  Event m_allRan;
};

void countDown(ThreadData* p_data, ThreadPool*) {
  CountdownData* countdown = static_cast<CountdownData*>(p_data);
  // Keeps the workers busy now and then, so that pushes meet a pool with no idle worker.
  zor_switchToThread();
  if (countdown->m_runs.increment() == countdown->m_total) {
    countdown->m_allRan.signal();
  }
}

// Waits until every task of p_countdown has run, as long as some task runs within each
// p_stallMs: a lost wake-up leaves queued tasks that nothing runs, while a busy machine only runs
// them later, each after two wake-ups (the dispatcher's and the worker's) that may cost it a time
// slice apiece.
zor::bool_t waitWhileTasksRun(CountdownData& p_countdown, uint32_t p_stallMs) {
  uint32_t lastRuns = p_countdown.m_runs.get();
  int64_t lastProgress = zor_getCurrentTime();
  while (!p_countdown.m_allRan.tryWait(100)) {
    const uint32_t runs = p_countdown.m_runs.get();
    const int64_t now = zor_getCurrentTime();
    if (runs != lastRuns) {
      lastRuns = runs;
      lastProgress = now;
    } else if (now - lastProgress > static_cast<int64_t>(p_stallMs) * 1000000) {
      return FALSE;
    }
  }
  return TRUE;
}

TEST(ThreadPool, OneWorkerRunsReservedTasksInQueueOrderOneAtATime) {
  Journal journal;
  {
    ThreadPool pool(1);
    ASSERT_TRUE(pool.start());
    for (int id = 1; id <= 3; ++id) {
      pushStep(pool, journal, id);
    }
    // With one worker the drain comes only after the last task has ended.
    ASSERT_TRUE(pool.wait(GENEROUS_MS, FALSE));
    EXPECT_EQ(journal.order, (std::vector<int>{1, 2, 3}));
  }
  EXPECT_EQ(journal.maxInFlight, 1u);
  ASSERT_EQ(journal.threadIds.size(), 3u);
  EXPECT_NE(journal.threadIds[0], zor_getCurrentThreadId());
  EXPECT_EQ(journal.threadIds[1], journal.threadIds[0]);
  EXPECT_EQ(journal.threadIds[2], journal.threadIds[0]);
}

// Many small pools, because the faults this guards against show only in some interleavings: a
// drain reported while a task is still queued, and a task handed to a worker (whose thread may
// not even have begun) dropped when the pool is destroyed right after the wait.
TEST(ThreadPool, ReservingCallersNeverExceedTheWorkersAndLoseNoTaskAtDestruction) {
  const uint32_t WORKERS = 4;
  const int TASKS = 6;
  for (int round = 0; round < 500; ++round) {
    Journal journal;
    {
      ThreadPool pool(WORKERS);
      ASSERT_TRUE(pool.start());
      for (int id = 0; id < TASKS; ++id) {
        pushStep(pool, journal, id);
      }
      ASSERT_TRUE(pool.wait(GENEROUS_MS, FALSE));
    }
    ASSERT_EQ(journal.order.size(), static_cast<size_t>(TASKS)) << "round " << round;
    EXPECT_LE(journal.maxHeld, WORKERS);
    EXPECT_LE(journal.maxInFlight, WORKERS);
    EXPECT_EQ(journal.held, 0u);
  }
}

TEST(ThreadPool, PayloadReferenceIsHeldUntilTheFunctionHasReturned) {
  ThreadPool pool(1);
  ASSERT_TRUE(pool.start());
  GateData gate;
  ASSERT_TRUE(pool.waitForCapacity(0));
  pool.pushBackNewTask(passGate, &gate, TRUE);
  ASSERT_TRUE(gate.m_entered.tryWait(GENEROUS_MS));
  // The test's own reference plus the running task's.
  EXPECT_EQ(gate.getRefCount(), 1u);
  gate.m_release.signal();
  ASSERT_TRUE(pool.wait(GENEROUS_MS, FALSE));
  EXPECT_EQ(gate.getRefCount(), 0u);
}

TEST(ThreadPool, CapacityFollowsTheUnfinishedTasks) {
  GateData first;
  GateData second;
  ThreadPool pool(2);
  ASSERT_TRUE(pool.start());
  ASSERT_TRUE(pool.waitForCapacity(0));
  pool.pushBackNewTask(passGate, &first, TRUE);
  ASSERT_TRUE(pool.waitForCapacity(0));
  pool.pushBackNewTask(passGate, &second, TRUE);
  ASSERT_TRUE(first.m_entered.tryWait(GENEROUS_MS));
  ASSERT_TRUE(second.m_entered.tryWait(GENEROUS_MS));
  // Both tasks run at once, one on each worker.
  EXPECT_FALSE(pool.waitForCapacity(0));

  first.m_release.signal();
  EXPECT_TRUE(pool.waitForCapacity(GENEROUS_MS));
  EXPECT_EQ(first.m_finished.get(), 1u);
  EXPECT_FALSE(pool.waitForCapacity(0));

  second.m_release.signal();
  EXPECT_TRUE(pool.waitForCapacity(GENEROUS_MS));
  EXPECT_FALSE(pool.waitForCapacity(0));
}

TEST(ThreadPool, AFreeWorkerIsFoundWithoutTakingItsCapacity) {
  GateData busy;
  ThreadPool pool(1);
  EXPECT_EQ(pool.getNumOfThreads(), 1u);
  EXPECT_FALSE(pool.waitForFreeWorker(0));
  ASSERT_TRUE(pool.start());
  // Asking twice leaves the unit there for the reservation that follows.
  EXPECT_TRUE(pool.waitForFreeWorker(0));
  EXPECT_TRUE(pool.waitForFreeWorker(0));
  ASSERT_TRUE(pool.waitForCapacity(0));
  pool.pushBackNewTask(passGate, &busy, TRUE);
  ASSERT_TRUE(busy.m_entered.tryWait(GENEROUS_MS));
  EXPECT_FALSE(pool.waitForFreeWorker(20));
  busy.m_release.signal();
  EXPECT_TRUE(pool.waitForFreeWorker(GENEROUS_MS));
  EXPECT_TRUE(pool.waitForCapacity(0));
}

TEST(ThreadPool, ZeroWorkersGiveNoCapacity) {
  ThreadPool pool(0);
  ASSERT_TRUE(pool.start());
  EXPECT_FALSE(pool.waitForCapacity(20));
}

TEST(ThreadPool, WaitReportsTheDrainUntilTheNextPush) {
  ThreadPool pool(1);
  ASSERT_TRUE(pool.start());
  EXPECT_FALSE(pool.wait(20, FALSE));

  SignalData quick;
  ASSERT_TRUE(pool.waitForCapacity(NO_LIMIT));
  pool.pushBackNewTask(signalRun, &quick, TRUE);
  EXPECT_TRUE(pool.wait(GENEROUS_MS, FALSE));
  EXPECT_TRUE(quick.m_ran.tryWait(0));
  // The signal was taken, and stays taken.
  EXPECT_TRUE(pool.wait(0, FALSE));
  EXPECT_TRUE(pool.wait(0, FALSE));

  GateData gate;
  ASSERT_TRUE(pool.waitForCapacity(NO_LIMIT));
  pool.pushBackNewTask(passGate, &gate, TRUE);
  EXPECT_FALSE(pool.wait(0, FALSE));
  gate.m_release.signal();
  EXPECT_TRUE(pool.wait(GENEROUS_MS, FALSE));
  EXPECT_EQ(gate.m_finished.get(), 1u);
}

TEST(ThreadPool, WaitWithStopAfterEndsTheDispatcher) {
  ThreadPool pool(1);
  ASSERT_TRUE(pool.start());
  SignalData quick;
  ASSERT_TRUE(pool.waitForCapacity(NO_LIMIT));
  pool.pushBackNewTask(signalRun, &quick, TRUE);
  ASSERT_TRUE(pool.wait(GENEROUS_MS, TRUE));
  testing::internal::CaptureStdout();
  EXPECT_FALSE(pool.stop());
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "WARN : ThreadPool is not started yet\n");
}

TEST(ThreadPool, OperationsBeforeStartWarnAndPushedTasksWaitForTheDispatcher) {
  ThreadPool pool(1);
  testing::internal::CaptureStdout();
  EXPECT_FALSE(pool.wait(0, FALSE));
  EXPECT_FALSE(pool.stop());
  EXPECT_FALSE(pool.waitForCapacity(0));
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "WARN : ThreadPool is not started yet\n"
            "WARN : ThreadPool is not started yet\n"
            "WARN : ThreadPool is not started yet\n");

  SignalData early;
  pool.pushBackNewTask(signalRun, &early, FALSE);
  EXPECT_EQ(early.getRefCount(), 1u);
  ASSERT_TRUE(pool.start());
  EXPECT_TRUE(early.m_ran.tryWait(GENEROUS_MS));
  EXPECT_TRUE(pool.wait(GENEROUS_MS, FALSE));
}

TEST(ThreadPool, StartsOnceInItsLife) {
  Atomic<uint32_t> destroyed;
  ThreadPool* pool = new ThreadPool(1);
  ASSERT_TRUE(pool->start());
  testing::internal::CaptureStdout();
  EXPECT_FALSE(pool->start());
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "WARN : ThreadPool is already started\n");

  ASSERT_TRUE(pool->stop());
  testing::internal::CaptureStdout();
  EXPECT_FALSE(pool->start());
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "WARN : ThreadPool was stopped and cannot be started again\n");

  // Queued after the stop: nothing dispatches it, and the pool gives it back unrun.
  CountedData* data = new CountedData(&destroyed);
  data->addRef();
  pool->pushBackNewTask(countRun, data, FALSE);
  EXPECT_EQ(data->getRefCount(), 2u);
  pool->release();
  EXPECT_EQ(data->m_runs.get(), 0u);
  EXPECT_EQ(data->getRefCount(), 1u);
  data->release();
  data->release();
  EXPECT_EQ(destroyed.get(), 1u);
}

TEST(ThreadPool, TaskWithoutReservationOnAFullPoolWarnsAndStillRuns) {
  ThreadPool pool(1);
  ASSERT_TRUE(pool.start());
  // The caller takes the only unit but pushes as if it had not.
  ASSERT_TRUE(pool.waitForCapacity(0));
  SignalData task;
  testing::internal::CaptureStdout();
  pool.pushBackNewTask(signalRun, &task, FALSE);
  ASSERT_TRUE(task.m_ran.tryWait(GENEROUS_MS));
  ASSERT_TRUE(pool.wait(GENEROUS_MS, FALSE));
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "WARN : Blocked semaphore with available threads. It should never happen\n");
  // The worker gave a unit back all the same.
  EXPECT_TRUE(pool.waitForCapacity(0));
  EXPECT_FALSE(pool.waitForCapacity(0));
}

// Without reservations most pushes find every worker busy, and their tasks stay queued: a worker
// that comes free has to get the next one without waiting for a further push, and as its unit of
// capacity is back by then, no task may be reported as dispatched beyond the capacity.
TEST(ThreadPool, UnreservedTasksOnFewWorkersAllRunWithoutCapacityWarnings) {
  const uint32_t TASKS = 20000;
  CountdownData countdown(TASKS);
  {
    ThreadPool pool(2);
    ASSERT_TRUE(pool.start());
    testing::internal::CaptureStdout();
    for (uint32_t index = 0; index < TASKS; ++index) {
      pool.pushBackNewTask(countDown, &countdown, FALSE);
    }
    const zor::bool_t allRan = waitWhileTasksRun(countdown, GENEROUS_MS);
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(allRan) << "no task ran for " << GENEROUS_MS << " ms";
    EXPECT_EQ(countdown.m_runs.get(), TASKS);
    EXPECT_EQ(output.find("Blocked semaphore"), std::string::npos) << output.substr(0, 200);
    EXPECT_TRUE(pool.wait(GENEROUS_MS, FALSE));
  }
  EXPECT_EQ(countdown.getRefCount(), 0u);
}

TEST(ThreadPool, DestructionFinishesTheRunningTaskAndReleasesQueuedOnesUnrun) {
  Atomic<uint32_t> destroyed;
  GateData gate;
  CountedData* queued = new CountedData(&destroyed);
  {
    ThreadPool* pool = new ThreadPool(1);
    ASSERT_TRUE(pool->start());
    ASSERT_TRUE(pool->waitForCapacity(0));
    pool->pushBackNewTask(passGate, &gate, TRUE);
    ASSERT_TRUE(gate.m_entered.tryWait(GENEROUS_MS));
    // The only worker is busy, so this task stays queued; after stop nothing can dispatch it.
    pool->pushBackNewTask(countRun, queued, FALSE);
    ASSERT_TRUE(pool->stop());

    zor::Thread opener;
    opener.start(openGate, &gate, FALSE);
    pool->release();
    opener.join(nullptr);
  }
  EXPECT_EQ(gate.m_finished.get(), 1u);
  EXPECT_EQ(gate.getRefCount(), 0u);
  EXPECT_EQ(queued->m_runs.get(), 0u);
  EXPECT_EQ(queued->getRefCount(), 0u);
  queued->release();
  EXPECT_EQ(destroyed.get(), 1u);
}

TEST(ThreadPoolDeathTest, ThreadFunctionsRefuseANullArgument) {
  zor_test::expectThreadFunctionsRefuseANullArgument({
      {"worker", ThreadPool::threadFunction},
      {"dispatcher", ThreadPool::mainThreadFunction},
  });
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        zor::ThreadTask task(nullptr, nullptr, TRUE);
      },
      testing::KilledBySignal(SIGABRT), "ERROR: assert\\(p_function != NULL\\)");
}

}  // namespace
