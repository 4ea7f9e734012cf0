#include "zor_common/zor_threading/task_queue.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <vector>

#include "thread_function_cases.h"
#include "zor_common/base/atomic.h"
#include "zor_common/os/time.h"
#include "zor_common/zor_threading/event.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_common/zor_threading/thread.h"
#include "zor_common/zor_threading/thread_id.h"

namespace {

using zor::AsyncData;
using zor::Atomic;
using zor::Event;
using zor::TaskQueue;

// Long enough never to be reached on a loaded machine, short enough to end a broken test.
const uint32_t GENEROUS_MS = 30000;
// A delay no test lives to see.
const uint64_t ONE_MINUTE_US = 60000000;

int64_t elapsedMilliseconds(int64_t p_since) { return (zor_getCurrentTime() - p_since) / 1000000; }

// What the callbacks of one test write down: the order they ran in and on which threads.
struct Journal {
  zor::Mutex mutex;
  std::vector<int> order;
  std::vector<uint32_t> threadIds;
  std::vector<int64_t> times;

  size_t size() {
    mutex.lock();
    const size_t result = order.size();
    mutex.unlock();
    return result;
  }
};

// A payload that records its run in a journal and counts its own destruction.
class StepData : public AsyncData {
 public:
  StepData(Journal* p_journal, int p_id, Atomic<uint32_t>* p_destroyed = nullptr)
      : m_journal(p_journal), m_id(p_id), m_destroyed(p_destroyed) {}
  ~StepData() override {
    if (m_destroyed != nullptr) {
      m_destroyed->increment();
    }
  }

  Journal* m_journal;
  int m_id;
  Atomic<uint32_t>* m_destroyed;
};

void recordStep(AsyncData* p_data, TaskQueue*) {
  StepData* step = static_cast<StepData*>(p_data);
  step->m_journal->mutex.lock();
  step->m_journal->order.push_back(step->m_id);
  step->m_journal->threadIds.push_back(zor_getCurrentThreadId());
  step->m_journal->times.push_back(zor_getCurrentTime());
  step->m_journal->mutex.unlock();
}

void post(TaskQueue& p_queue, Journal& p_journal, int p_id, uint64_t p_delay = 0,
          Atomic<uint32_t>* p_destroyed = nullptr) {
  StepData* data = new StepData(&p_journal, p_id, p_destroyed);
  p_queue.pushBackNewTask(recordStep, data, FALSE, p_delay);
  data->release();
}

// Records itself, then posts a task with the id one hundred higher.
void recordAndPost(AsyncData* p_data, TaskQueue* p_queue) {
  recordStep(p_data, p_queue);
  StepData* step = static_cast<StepData*>(p_data);
  post(*p_queue, *step->m_journal, step->m_id + 100);
}

// Drains until the journal holds p_count entries, as an owner's loop would.
void drainUntil(TaskQueue& p_queue, Journal& p_journal, size_t p_count) {
  const int64_t start = zor_getCurrentTime();
  while (p_journal.size() < p_count && elapsedMilliseconds(start) < GENEROUS_MS) {
    ASSERT_TRUE(p_queue.flushAll(100));
  }
}

TEST(TaskQueue, EmptyQueueReturnsAtOnce) {
  TaskQueue queue;
  EXPECT_TRUE(queue.iterate(0));
  EXPECT_TRUE(queue.flushAll(0));
}

TEST(TaskQueue, FlushAllRunsTheReadyTasksInPostingOrderOnTheOwnersThread) {
  Journal journal;
  TaskQueue queue;
  post(queue, journal, 1);
  StepData* second = new StepData(&journal, 2);
  queue.pushBackNewTask(recordAndPost, second, FALSE, 0);
  second->release();
  post(queue, journal, 3);

  ASSERT_TRUE(queue.flushAll(0));
  // The task posted by the second callback waits for the next call.
  EXPECT_EQ(journal.order, (std::vector<int>{1, 2, 3}));
  ASSERT_TRUE(queue.flushAll(0));
  EXPECT_EQ(journal.order, (std::vector<int>{1, 2, 3, 102}));
  ASSERT_TRUE(queue.flushAll(0));
  EXPECT_EQ(journal.order.size(), 4u);
  for (uint32_t threadId : journal.threadIds) {
    EXPECT_EQ(threadId, zor_getCurrentThreadId());
  }
}

TEST(TaskQueue, IterateRunsOneTaskACall) {
  Journal journal;
  TaskQueue queue;
  post(queue, journal, 1);
  post(queue, journal, 2);
  ASSERT_TRUE(queue.iterate(0));
  EXPECT_EQ(journal.order, (std::vector<int>{1}));
  ASSERT_TRUE(queue.iterate(0));
  EXPECT_EQ(journal.order, (std::vector<int>{1, 2}));
  ASSERT_TRUE(queue.iterate(0));
  EXPECT_EQ(journal.order.size(), 2u);
}

// One turn of an owner's loop: post so many tasks, then drain them with flushAll or with one
// iterate a task.
struct DrainRound {
  int posts;
  bool byIterate;
};

// The nodes of run tasks serve the next posts, and the queue keeps only so many of them: rounds
// larger than that stock, rounds that leave it part-used and single takes must all still run
// every task once, in posting order.
TEST(TaskQueue, LaterPostsReuseTheNodesOfRunTasksInPostingOrder) {
  const int MORE_THAN_KEPT = static_cast<int>(zor::ReadyTaskList::MAX_SPARE_NODES) + 44;
  const DrainRound rounds[] = {
      {MORE_THAN_KEPT, false}, {MORE_THAN_KEPT, false}, {3, true}, {1, false},
      {7, true},               {MORE_THAN_KEPT, true},  {2, false}, {MORE_THAN_KEPT, false},
  };
  Journal journal;
  Atomic<uint32_t> destroyed;
  {
    TaskQueue queue;
    std::vector<int> expected;
    int id = 0;
    for (const DrainRound& round : rounds) {
      for (int index = 0; index < round.posts; ++index) {
        post(queue, journal, id, 0, &destroyed);
        expected.push_back(id);
        ++id;
      }
      if (round.byIterate) {
        for (int index = 0; index < round.posts; ++index) {
          ASSERT_TRUE(queue.iterate(0));
        }
      } else {
        ASSERT_TRUE(queue.flushAll(0));
      }
      ASSERT_EQ(journal.order, expected) << "after " << round.posts << " posts";
    }
    // Nothing left over: neither a task nor a count.
    ASSERT_TRUE(queue.flushAll(0));
    EXPECT_EQ(journal.order, expected);
    EXPECT_EQ(destroyed.get(), static_cast<uint32_t>(id));
  }
}

struct Producer {
  TaskQueue* queue;
  Journal* journal;
  Atomic<uint32_t>* destroyed;
  int base;
};

const int TASKS_PER_PRODUCER = 250;

uint32_t produce(void* p_producer) {
  Producer* producer = static_cast<Producer*>(p_producer);
  for (int index = 0; index < TASKS_PER_PRODUCER; ++index) {
    post(*producer->queue, *producer->journal, producer->base + index, 0, producer->destroyed);
  }
  return 0;
}

TEST(TaskQueue, TasksFromOtherThreadsKeepEachProducersOrder) {
  const int PRODUCERS = 4;
  Journal journal;
  Atomic<uint32_t> destroyed;
  {
    TaskQueue queue;
    Producer producers[PRODUCERS];
    zor::Thread threads[PRODUCERS];
    for (int index = 0; index < PRODUCERS; ++index) {
      producers[index] = {&queue, &journal, &destroyed, index * 10000};
      threads[index].start(produce, &producers[index], FALSE);
    }
    drainUntil(queue, journal, PRODUCERS * TASKS_PER_PRODUCER);
    for (zor::Thread& thread : threads) {
      thread.join(nullptr);
    }
  }
  ASSERT_EQ(journal.order.size(), static_cast<size_t>(PRODUCERS * TASKS_PER_PRODUCER));
  int next[PRODUCERS] = {};
  for (int id : journal.order) {
    const int producer = id / 10000;
    EXPECT_EQ(id % 10000, next[producer]) << "producer " << producer;
    next[producer] = id % 10000 + 1;
  }
  EXPECT_EQ(destroyed.get(), static_cast<uint32_t>(PRODUCERS * TASKS_PER_PRODUCER));
}

TEST(TaskQueue, TaskWithoutCallbackIsReleasedWithoutEffect) {
  for (zor::bool_t runOnOwnThread : {FALSE, TRUE}) {
    Atomic<uint32_t> destroyed;
    Journal journal;
    TaskQueue queue;
    StepData* data = new StepData(&journal, 1, &destroyed);
    queue.pushBackNewTask(nullptr, data, runOnOwnThread, 0);
    EXPECT_EQ(data->getRefCount(), 1u);
    data->release();
    ASSERT_TRUE(queue.flushAll(0));
    EXPECT_EQ(destroyed.get(), 1u) << "own thread " << runOnOwnThread;
    EXPECT_TRUE(journal.order.empty());
  }
}

TEST(TaskQueue, DelayedTaskRunsOnTheOwnersThreadOnceDue) {
  Journal journal;
  Atomic<uint32_t> destroyed;
  TaskQueue queue;
  const int64_t posted = zor_getCurrentTime();
  // Long enough that the second post lands well before the first is due, on a loaded machine too.
  post(queue, journal, 1, 500000, &destroyed);
  post(queue, journal, 2);
  drainUntil(queue, journal, 2);
  ASSERT_EQ(journal.order, (std::vector<int>{2, 1}));
  EXPECT_GE(journal.times[1] - posted, 500000000);
  EXPECT_EQ(journal.threadIds[1], zor_getCurrentThreadId());
  // The delayed-task thread lets go of its reference after handing the task over, which can be
  // after the owner ran it: the data goes once both are done.
  const int64_t ran = zor_getCurrentTime();
  while (destroyed.get() == 0 && elapsedMilliseconds(ran) < GENEROUS_MS) {
    zor_sleep(1000);
  }
  EXPECT_EQ(destroyed.get(), 1u);
}

TEST(TaskQueue, ClearDropsDelayedAndReadyTasksAndLeavesTheQueueUsable) {
  Journal journal;
  Atomic<uint32_t> destroyed;
  TaskQueue queue;
  post(queue, journal, 1, ONE_MINUTE_US, &destroyed);
  post(queue, journal, 2, 0, &destroyed);
  post(queue, journal, 3, 0, &destroyed);
  EXPECT_EQ(destroyed.get(), 0u);

  queue.clear();
  EXPECT_EQ(destroyed.get(), 3u);
  // The counts of the dropped tasks went with them: this waits its whole time for nothing.
  const int64_t start = zor_getCurrentTime();
  EXPECT_TRUE(queue.iterate(30));
  EXPECT_GE(elapsedMilliseconds(start), 30);
  EXPECT_TRUE(journal.order.empty());

  // A new delayed-task thread takes the next delayed task.
  post(queue, journal, 4, 1000);
  drainUntil(queue, journal, 1);
  EXPECT_EQ(journal.order, (std::vector<int>{4}));
}

// A callback for a thread of its own: reports it has begun, holds until released, posts the
// tasks its payload names, and reports it has ended.
class OwnThreadData : public AsyncData {
 public:
  OwnThreadData(Journal* p_journal, Atomic<uint32_t>* p_destroyed) : m_journal(p_journal), m_destroyed(p_destroyed) {}
  ~OwnThreadData() override { m_destroyed->increment(); }

  Journal* m_journal;
  Atomic<uint32_t>* m_destroyed;
  uint32_t m_threadId = 0;
  uint64_t m_postDelay = 0;
  Event m_entered;
  Event m_release;
  Atomic<uint32_t> m_finished;
};

void runOnOwnThread(AsyncData* p_data, TaskQueue* p_queue) {
  OwnThreadData* data = static_cast<OwnThreadData*>(p_data);
  data->m_threadId = zor_getCurrentThreadId();
  data->m_entered.signal();
  data->m_release.tryWait(GENEROUS_MS);
  post(*p_queue, *data->m_journal, 1, 0, data->m_destroyed);
  if (data->m_postDelay != 0) {
    post(*p_queue, *data->m_journal, 2, data->m_postDelay, data->m_destroyed);
  }
  data->m_finished.exchange(1);
}

TEST(TaskQueue, OwnThreadTaskRunsBesideTheOwnerAndIsJoinedByClear) {
  Journal journal;
  Atomic<uint32_t> destroyed;
  TaskQueue queue;
  OwnThreadData* data = new OwnThreadData(&journal, &destroyed);
  data->addRef();
  queue.pushBackNewTask(runOnOwnThread, data, TRUE, 0);
  // Returns while the callback is still held on its own thread.
  ASSERT_TRUE(queue.flushAll(0));
  ASSERT_TRUE(data->m_entered.tryWait(GENEROUS_MS));
  EXPECT_NE(data->m_threadId, zor_getCurrentThreadId());
  EXPECT_EQ(data->m_finished.get(), 0u);
  // The test's two references and the running record's.
  EXPECT_EQ(data->getRefCount(), 2u);

  // What the callback posts through the queue it was given reaches the owner.
  data->m_release.signal();
  drainUntil(queue, journal, 1);
  EXPECT_EQ(journal.order, (std::vector<int>{1}));
  EXPECT_EQ(journal.threadIds[0], zor_getCurrentThreadId());

  queue.clear();
  EXPECT_EQ(data->m_finished.get(), 1u);
  EXPECT_EQ(data->getRefCount(), 1u);
  data->release();
  data->release();
  EXPECT_EQ(destroyed.get(), 2u);
}

TEST(TaskQueue, ClearWaitsForOwnThreadTasksBeforeDroppingWhatTheyPost) {
  Journal journal;
  Atomic<uint32_t> destroyed;
  {
    TaskQueue queue;
    OwnThreadData* data = new OwnThreadData(&journal, &destroyed);
    data->m_postDelay = ONE_MINUTE_US;
    queue.pushBackNewTask(runOnOwnThread, data, TRUE, 0);
    data->release();
    ASSERT_TRUE(queue.flushAll(0));
    ASSERT_TRUE(data->m_entered.tryWait(GENEROUS_MS));
    // The callback posts while clear runs; what it posts is dropped all the same.
    data->m_release.signal();
    queue.clear();
    EXPECT_EQ(destroyed.get(), 3u);
  }
  EXPECT_TRUE(journal.order.empty());
}

TEST(TaskQueue, DestructionReleasesEveryTask) {
  Journal journal;
  Atomic<uint32_t> destroyed;
  TaskQueue* queue = new TaskQueue();
  post(*queue, journal, 1, ONE_MINUTE_US, &destroyed);
  post(*queue, journal, 2, 0, &destroyed);
  queue->release();
  EXPECT_EQ(destroyed.get(), 2u);
  EXPECT_TRUE(journal.order.empty());
}

TEST(TaskQueueDeathTest, ThreadFunctionsRefuseANullArgument) {
  zor_test::expectThreadFunctionsRefuseANullArgument({
      {"own thread", TaskQueue::threadFunction},
      {"delayed tasks", TaskQueue::delayedThreadFunction},
  });
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        zor::ThreadTaskData record(nullptr, nullptr, nullptr);
      },
      testing::KilledBySignal(SIGABRT), "ERROR: assert\\(p_task != NULL\\)");
}

}  // namespace
