#include "zor_common/zor_threading/thread_pool.h"

#include <cstddef>

#include "zor_common/base/log.h"
#include "zor_common/zor_threading/lock_guard.h"

namespace zor {

namespace {

const uint32_t DRAIN_BUSY = 0;
const uint32_t DRAIN_SIGNALLED = 1;
const uint32_t DRAIN_TAKEN = 2;

}  // namespace

ThreadTask::ThreadTask(ThreadTaskFunction p_function, ThreadData* p_data, bool_t p_capacityReserved)
    : m_function(p_function), m_data(p_data), m_capacityReserved(p_capacityReserved) {
  // A worker calls the function without looking: refuse the task where the mistake is made.
  ZOR_ASSERT(p_function != NULL);
  if (m_data != nullptr) {
    m_data->addRef();
  }
}

ThreadTask::~ThreadTask() {
  if (m_data != nullptr) {
    m_data->release();
  }
}

WorkingThreadData::WorkingThreadData(ThreadPool* p_threadPool, Thread* p_thread)
    : m_task(nullptr), m_threadPool(p_threadPool), m_thread(p_thread), m_stop(0), m_wakeUp(0) {}

ThreadPool::ThreadPool(uint32_t p_count)
    : m_numOfThreads(p_count),
      m_dispatcher(nullptr),
      m_stop(0),
      m_taskSemaphore(0),
      m_capacitySemaphore(0),
      m_drainState(DRAIN_BUSY),
      m_drainedSemaphore(0) {
  for (uint32_t index = 0; index < p_count; ++index) {
    Thread* thread = new Thread();
    WorkingThreadData* worker = new WorkingThreadData(this, thread);
    thread->start(threadFunction, worker, FALSE);
    m_capacitySemaphore.signal();
    m_workers.pushBack(worker);
  }
}

ThreadPool::~ThreadPool() {
  if (m_dispatcher != nullptr) {
    m_stop.exchange(1);
    m_taskSemaphore.signal();
    m_dispatcher->join(nullptr);
    delete m_dispatcher;
    m_dispatcher = nullptr;
  }

  for (List<WorkingThreadData*>::iterator it = m_workers.begin(); it != m_workers.end(); ++it) {
    ZOR_ASSERT(*it != NULL);
    WorkingThreadData* worker = *it;
    worker->m_stop.exchange(1);
    worker->m_wakeUp.signal();
    worker->m_thread->join(nullptr);
    delete worker->m_thread;
    delete worker;
  }
  m_workers.clear();

  LockGuard<Mutex> queueGuard(m_queueMutex);
  for (List<ThreadTask*>::iterator it2 = m_tasks.begin(); it2 != m_tasks.end(); ++it2) {
    ZOR_ASSERT(*it2 != NULL);
    (*it2)->release();
  }
  m_tasks.clear();
}

void ThreadPool::pushBack(ThreadTask* p_task) {
  ZOR_ASSERT(p_task != NULL);
  // The drain state is reset while the queue mutex is held, as a finishing worker holds it while
  // it looks at the queue: no worker can then see the queue empty with the state already reset
  // and report a drain that this task has not taken part in.
  LockGuard<Mutex> queueGuard(m_queueMutex);
  p_task->addRef();
  m_tasks.pushBack(p_task);
  resetDrainState();
  m_taskSemaphore.signal();
}

void ThreadPool::pushBackNewTask(ThreadTask::ThreadTaskFunction p_function, ThreadData* p_data,
                                 bool_t p_capacityReserved) {
  ThreadTask* task = new ThreadTask(p_function, p_data, p_capacityReserved);
  pushBack(task);
  task->release();
}

bool_t ThreadPool::start() {
  if (m_dispatcher != nullptr) {
    ZOR_LOG_WARN("ThreadPool is already started");
    return FALSE;
  }
  // The stop flag stays set, and a dispatcher started now would return at once and leave every
  // task queued.
  if (m_stop.get() != 0) {
    ZOR_LOG_WARN("ThreadPool was stopped and cannot be started again");
    return FALSE;
  }
  uint32_t missing = 0;
  for (List<WorkingThreadData*>::iterator it = m_workers.begin(); it != m_workers.end(); ++it) {
    missing += (*it)->m_thread->getNativeId() == 0 ? 1 : 0;
  }
  if (missing != 0) {
    ZOR_LOG_WARN("ThreadPool cannot run: %u of its %u workers could not be started", missing, m_numOfThreads);
    return FALSE;
  }
  m_dispatcher = new Thread();
  if (!m_dispatcher->start(mainThreadFunction, this, FALSE)) {
    delete m_dispatcher;
    m_dispatcher = nullptr;
    ZOR_LOG_WARN("ThreadPool cannot run: its dispatcher could not be started");
    return FALSE;
  }
  return TRUE;
}

bool_t ThreadPool::stop() {
  if (m_dispatcher == nullptr) {
    ZOR_LOG_WARN("ThreadPool is not started yet");
    return FALSE;
  }
  m_stop.exchange(1);
  m_taskSemaphore.signal();
  m_dispatcher->join(nullptr);
  delete m_dispatcher;
  m_dispatcher = nullptr;

  resetDrainState();
  return TRUE;
}

// A drain signalled and not yet taken is withdrawn: the pool has work (or has restarted) again.
void ThreadPool::resetDrainState() {
  LockGuard<Mutex> stateGuard(m_stateMutex);
  if (m_drainState == DRAIN_SIGNALLED) {
    m_drainedSemaphore.tryWait(0);
  }
  m_drainState = DRAIN_BUSY;
}

bool_t ThreadPool::wait(uint32_t p_milliseconds, bool_t p_stopAfter) {
  if (m_dispatcher == nullptr) {
    ZOR_LOG_WARN("ThreadPool is not started yet");
    return FALSE;
  }
  uint32_t state;
  {
    LockGuard<Mutex> stateGuard(m_stateMutex);
    state = m_drainState;
  }
  if (state != DRAIN_TAKEN) {
    if (!m_drainedSemaphore.tryWait(p_milliseconds)) {
      return FALSE;
    }
    LockGuard<Mutex> stateGuard(m_stateMutex);
    if (m_drainState == DRAIN_SIGNALLED) {
      m_drainState = DRAIN_TAKEN;
    }
  }
  if (p_stopAfter) {
    stop();
  }
  return TRUE;
}

bool_t ThreadPool::waitForCapacity(uint32_t p_milliseconds) {
  if (m_dispatcher == nullptr) {
    ZOR_LOG_WARN("ThreadPool is not started yet");
    return FALSE;
  }
  return m_capacitySemaphore.tryWait(p_milliseconds);
}

bool_t ThreadPool::waitForFreeWorker(uint32_t p_milliseconds) {
  if (!waitForCapacity(p_milliseconds)) {
    return FALSE;
  }
  m_capacitySemaphore.signal();
  return TRUE;
}

uint32_t ThreadPool::threadFunction(void* p_arg) {
  ZOR_ASSERT(p_arg != NULL);
  WorkingThreadData* data = static_cast<WorkingThreadData*>(p_arg);
  ZOR_ASSERT(data->m_threadPool != NULL);
  ZOR_ASSERT(data->m_thread != NULL);
  ThreadPool* pool = data->m_threadPool;
  // No early return on the stop flag: the dispatcher hands tasks to a worker's record whether or
  // not its thread has begun, and the stop brings a wake-up count of its own.
  while (true) {
    data->m_wakeUp.wait();
    // A task already handed over is run even when the stop came with it: the dispatcher has
    // taken it off the queue, and a drain may already have been reported to a waiter that is now
    // destroying the pool. Only tasks still queued are released unrun when the pool goes.
    ThreadTask* task;
    {
      LockGuard<Mutex> workerGuard(data->m_mutex);
      task = data->m_task;
      if (task == nullptr) {
        if (data->m_stop.get() != 0) {
          return 1;
        }
        ZOR_ASSERT(data->m_task != NULL);
      }
    }

    task->m_function(task->m_data, pool);

    // Released outside every lock, so a payload whose destructor queues work cannot deadlock
    // against the dispatcher. m_task keeps naming the task until the worker is idle below; nobody
    // follows that pointer, the dispatcher only tells idle workers from busy ones by it.
    task->release();

    // The unit goes back before the worker shows as idle, so a dispatcher that finds an idle
    // worker also finds the unit that a task without a reservation takes. A caller that reserves
    // it and pushes at once meets a busy worker, its task stays queued, and the drain check below
    // sees it.
    pool->m_capacitySemaphore.signal();
    {
      LockGuard<Mutex> queueGuard(pool->m_queueMutex);
      {
        LockGuard<Mutex> stateGuard(pool->m_stateMutex);
        if (pool->m_tasks.isEmpty() && pool->m_drainState == DRAIN_BUSY) {
          pool->m_drainState = DRAIN_SIGNALLED;
          pool->m_drainedSemaphore.signal();
        }
      }
      {
        LockGuard<Mutex> workerGuard(data->m_mutex);
        data->m_task = nullptr;
      }
      // Tasks pushed while every worker was busy were left queued by the dispatcher's pass for
      // their push; nothing else would bring it back for them.
      if (!pool->m_tasks.isEmpty()) {
        pool->m_taskSemaphore.signal();
      }
    }
    // No return on the stop flag here: the dispatcher may have handed this worker its next task
    // since m_task was cleared, and its wake-up count is still to be taken. A stop always brings
    // a count of its own, so the wait at the top ends the loop.
  }
}

uint32_t ThreadPool::mainThreadFunction(void* p_arg) {
  ZOR_ASSERT(p_arg != NULL);
  ThreadPool* pool = static_cast<ThreadPool*>(p_arg);
  if (pool->m_stop.get() != 0) {
    return 1;
  }
  do {
    pool->m_taskSemaphore.wait();
    if (pool->m_stop.get() != 0) {
      return 1;
    }
    LockGuard<Mutex> queueGuard(pool->m_queueMutex);
    for (List<WorkingThreadData*>::iterator it = pool->m_workers.begin();
         it != pool->m_workers.end() && !pool->m_tasks.isEmpty(); ++it) {
      ZOR_ASSERT(*it != NULL);
      WorkingThreadData* worker = *it;
      // A worker's m_task is written only under the queue mutex, which this pass holds, so the
      // busy ones are passed over without taking their locks.
      if (worker->m_task != nullptr) {
        continue;
      }
      ThreadTask* task = pool->m_tasks.front();
      ZOR_ASSERT(task != NULL);
      if (!task->m_capacityReserved && !pool->m_capacitySemaphore.tryWait(0)) {
        ZOR_LOG_WARN("Blocked semaphore with available threads. It should never happen");
      }
      pool->m_tasks.popFront();
      {
        LockGuard<Mutex> workerGuard(worker->m_mutex);
        worker->m_task = task;
      }
      worker->m_wakeUp.signal();
    }
  } while (pool->m_stop.get() == 0);
  return 1;
}

}  // namespace zor
