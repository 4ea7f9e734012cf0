// A fixed set of worker threads that run queued tasks, fed by a dispatcher thread of the pool's
// own. Callers bound the work in flight by reserving one unit of capacity (one worker) with
// waitForCapacity before each push and marking the task as reserved; the worker gives the unit
// back when the task ends, so a pool used that way never holds more tasks than workers.
//
// Usual order: construct with a count, start, then per task waitForCapacity(4294967295) and
// pushBackNewTask(function, data, TRUE), at the end wait(4294967295, FALSE) and destroy. A reserved
// unit that is never followed by a push is never given back.
#pragma once

#include <cstdint>

#include "zor_common/base/atomic.h"
#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_common/zor_threading/semaphore.h"
#include "zor_common/zor_threading/thread.h"

namespace zor {

class ThreadPool;

// Base of the payload records that callers hand to their task functions.
class ThreadData : public RefCountedData {};

// One unit of work: a function and its payload. The task holds one reference to the payload for
// its whole life.
class ThreadTask : public RefCountedData {
 public:
  typedef void (*ThreadTaskFunction)(ThreadData* p_data, ThreadPool* p_pool);

  // p_function must not be null; p_data may be. p_capacityReserved tells the dispatcher that the
  // caller already holds a unit of capacity for this task.
  ThreadTask(ThreadTaskFunction p_function, ThreadData* p_data, bool_t p_capacityReserved);
  ~ThreadTask() override;
  ThreadTask(const ThreadTask&) = delete;
  ThreadTask& operator=(const ThreadTask&) = delete;

  ThreadTaskFunction m_function;
  ThreadData* m_data;
  bool_t m_capacityReserved;
};

// The state of one worker. m_task passes from the dispatcher to the worker under m_mutex, and the
// wake-up semaphore gets one count per task handed over and one to stop. Every write of m_task
// also holds the pool's queue mutex, so the dispatcher reads it under that mutex alone.
class WorkingThreadData {
 public:
  WorkingThreadData(ThreadPool* p_threadPool, Thread* p_thread);
  WorkingThreadData(const WorkingThreadData&) = delete;
  WorkingThreadData& operator=(const WorkingThreadData&) = delete;

  // Null while the worker is idle. The reference is the one the queue held.
  ThreadTask* m_task;
  ThreadPool* m_threadPool;
  Thread* m_thread;
  Atomic<unsigned int> m_stop;
  Mutex m_mutex;
  Semaphore m_wakeUp;
};

class ThreadPool : public RefCountedData {
 public:
  // Starts p_count workers at once; they wait until start has brought up the dispatcher.
  explicit ThreadPool(uint32_t p_count);
  // Ends the dispatcher, lets every worker finish the task it was handed, joins the workers, and
  // releases the tasks still queued without running them.
  ~ThreadPool() override;
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  // Queues the task, taking a reference to it. Allowed before start: the task waits for the
  // dispatcher.
  virtual void pushBack(ThreadTask* p_task);
  // Queues a new task; afterwards the queue holds the only reference to it.
  virtual void pushBackNewTask(ThreadTask::ThreadTaskFunction p_function, ThreadData* p_data,
                               bool_t p_capacityReserved);
  // Brings up the dispatcher. A pool runs one dispatcher in its life: a second start, and a start
  // after stop, warn and return false. So does a pool whose workers or dispatcher the system would
  // not start: it could never run its tasks, and its owner gives it up.
  virtual bool_t start();
  // Ends the dispatcher. Workers keep running the tasks they have; queued tasks stay queued.
  virtual bool_t stop();
  // Waits up to p_milliseconds until a worker has ended a task and found the queue empty. That
  // signal stays taken until the next push, so later waits succeed at once; other workers may
  // still be running their tasks. With p_stopAfter a successful wait is followed by stop().
  virtual bool_t wait(uint32_t p_milliseconds, bool_t p_stopAfter);
  // Reserves one unit of capacity, waiting up to p_milliseconds for a worker to become free.
  virtual bool_t waitForCapacity(uint32_t p_milliseconds);
  // Waits up to p_milliseconds until a worker is free and leaves it free. For a pool that only the
  // caller feeds, the caller's next waitForCapacity then succeeds at once, so whoever reserves for
  // it never blocks; a caller that must not wait long asks this first with its own bound.
  bool_t waitForFreeWorker(uint32_t p_milliseconds);
  uint32_t getNumOfThreads() const { return m_numOfThreads; }

  static uint32_t threadFunction(void* p_arg);
  static uint32_t mainThreadFunction(void* p_arg);

 private:
  // Back to busy, taking back a drain signal that no waiter has taken yet.
  void resetDrainState();

  uint32_t m_numOfThreads;
  // Null until start and again after stop.
  Thread* m_dispatcher;
  // Never cleared once set: it also tells start that this pool was stopped.
  Atomic<unsigned int> m_stop;
  List<ThreadTask*> m_tasks;
  // One count per queued task, one per stop request, and one each time a worker comes free while
  // tasks are queued.
  Semaphore m_taskSemaphore;
  // Guards m_tasks; the dispatcher holds it while it walks the workers.
  Mutex m_queueMutex;
  List<WorkingThreadData*> m_workers;
  // One count per free unit of capacity.
  Semaphore m_capacitySemaphore;
  // 0 busy, 1 drained and signalled, 2 drained and the signal taken by a waiter.
  uint32_t m_drainState;
  Semaphore m_drainedSemaphore;
  // Guards m_drainState. Taken after m_queueMutex where both are held.
  Mutex m_stateMutex;
};

}  // namespace zor
