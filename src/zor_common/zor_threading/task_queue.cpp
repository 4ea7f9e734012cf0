#include "zor_common/zor_threading/task_queue.h"

#include <cstddef>

#include "zor_common/base/log.h"
#include "zor_common/os/time.h"
#include "zor_common/base/log.h"
#include "zor_common/zor_threading/mutex_guard.h"

namespace zor {

AsyncTask::AsyncTask(AsyncCallback p_callback, AsyncData* p_data, bool_t p_runOnOwnThread, uint64_t p_delay)
    : m_asyncCallback(p_callback),
      m_data(p_data),
      m_runOnOwnThread(p_runOnOwnThread),
      m_delay(p_delay),
      m_delayedTime(0) {
  if (m_data != nullptr) {
    m_data->addRef();
  }
}

AsyncTask::~AsyncTask() {
  if (m_data != nullptr) {
    m_data->release();
  }
}

ThreadTaskData::ThreadTaskData(AsyncTask* p_task, TaskQueue* p_queue, Thread* p_thread)
    : m_task(p_task), m_taskQueue(p_queue), m_thread(p_thread), m_finished(0) {
  ZOR_ASSERT(p_task != NULL);
  m_task->addRef();
}

ThreadTaskData::~ThreadTaskData() {
  ZOR_ASSERT(m_task != NULL);
  ZOR_ASSERT(m_thread != NULL);
  m_task->release();
  delete m_thread;
}

TaskQueue::TaskQueue() : m_readySemaphore(0), m_delayedThreadStop(0), m_delayedThread(nullptr) {}

TaskQueue::~TaskQueue() { clear(); }

void TaskQueue::pushBack(AsyncTask* p_task) {
  ZOR_ASSERT(p_task != NULL);
  if (p_task->m_delay != 0) {
    m_delayedThreadMutex.lock();
    if (m_delayedThread == nullptr) {
      m_delayedThread = new Thread();
      m_delayedThread->start(delayedThreadFunction, this, FALSE);
    }
    m_delayedThreadMutex.unlock();

    m_delayedListMutex.lock();
    // Stamped under the list's mutex: the delayed-task thread reads the clock under it too, so
    // it never sees a stamp later than its own time, which would wrap the elapsed time and make
    // the task due at once.
    p_task->m_delayedTime = static_cast<uint64_t>(zor_getCurrentTime());
    p_task->addRef();
    m_delayedTasks.pushBack(p_task);
    m_delayedListMutex.unlock();
    return;
  }
  p_task->addRef();
  // Signalled under the mutex, so that a flush, which counts the list under it, never finds a task
  // whose count is still to come.
  MutexGuard readyGuard(m_readyMutex);
  m_readyTasks.pushBack(p_task);
  m_readySemaphore.signal();
}

void TaskQueue::pushBackNewTask(AsyncTask::AsyncCallback p_callback, AsyncData* p_data, bool_t p_runOnOwnThread,
                                uint64_t p_delay) {
  AsyncTask* task = new AsyncTask(p_callback, p_data, p_runOnOwnThread, p_delay);
  pushBack(task);
  task->release();
}

bool_t TaskQueue::iterate(uint32_t p_milliseconds) {
  if (!m_readySemaphore.tryWait(p_milliseconds)) {
    return TRUE;
  }
  AsyncTask* task;
  {
    MutexGuard readyGuard(m_readyMutex);
    if (m_readyTasks.isEmpty()) {
      ZOR_LOG_WARN("Task queue is empty, it should never happen");
      return FALSE;
    }
    task = m_readyTasks.front();
    m_readyTasks.popFront();
  }

  updatePendingThreads();
  ZOR_ASSERT(task != NULL);
  runTask(task);
  return TRUE;
}

bool_t TaskQueue::flushAll(uint32_t p_milliseconds) {
  if (!m_readySemaphore.tryWait(p_milliseconds)) {
    return TRUE;
  }
  bool_t result = TRUE;
  List<AsyncTask*> batch;
  {
    MutexGuard readyGuard(m_readyMutex);
    // The whole ready list changes hands at once, its nodes with it; the wait above paid for the
    // first task and one take pays for the others.
    batch.swap(m_readyTasks);
    uint32_t unpaid = 0;
    for (List<AsyncTask*>::iterator it = batch.begin(); it != batch.end(); ++it) {
      ++unpaid;
    }
    if (unpaid > 0) {
      --unpaid;
    }
    const uint32_t paid = m_readySemaphore.tryTake(unpaid);
    if (paid < unpaid) {
      ZOR_LOG_WARN("Not enough signals for task queue, it should never happen");
      result = FALSE;
      // The tasks that found no count stay ready, in their order, for a later call.
      uint32_t kept = 0;
      for (List<AsyncTask*>::iterator it = batch.begin(); it != batch.end(); ++it) {
        if (kept > paid) {
          m_readyTasks.pushBack(*it);
        }
        ++kept;
      }
      for (uint32_t index = paid; index < unpaid; ++index) {
        batch.popBack();
      }
    }
  }

  if (batch.isEmpty()) {
    ZOR_LOG_WARN("Task queue is empty, it should never happen");
    return FALSE;
  }
  updatePendingThreads();
  for (List<AsyncTask*>::iterator it = batch.begin(); it != batch.end(); ++it) {
    ZOR_ASSERT(*it != NULL);
    runTask(*it);
  }
  return result;
}

void TaskQueue::clear() {
  // Own-thread tasks go first: their callbacks may still post, delayed tasks included, and what
  // they post must meet the steps below rather than restart a delayed-task thread behind them.
  m_threadsMutex.lock();
  for (List<ThreadTaskData*>::iterator it2 = m_runningThreads.begin(); it2 != m_runningThreads.end(); ++it2) {
    ZOR_ASSERT(*it2 != NULL);
    ThreadTaskData* threadData = *it2;
    ZOR_ASSERT(threadData->m_thread != NULL);
    threadData->m_thread->join(nullptr);
    delete threadData;
  }
  m_runningThreads.clear();
  m_threadsMutex.unlock();

  m_delayedThreadMutex.lock();
  if (m_delayedThread != nullptr) {
    m_delayedThreadStop.exchange(1);
    m_delayedThread->join(nullptr);
    m_delayedThreadStop.exchange(0);
    delete m_delayedThread;
    m_delayedThread = nullptr;
  }
  m_delayedThreadMutex.unlock();

  m_delayedListMutex.lock();
  for (List<AsyncTask*>::iterator it = m_delayedTasks.begin(); it != m_delayedTasks.end(); ++it) {
    (*it)->release();
  }
  m_delayedTasks.clear();
  m_delayedListMutex.unlock();

  m_readyMutex.lock();
  for (List<AsyncTask*>::iterator it = m_readyTasks.begin(); it != m_readyTasks.end(); ++it) {
    (*it)->release();
    m_readySemaphore.tryWait(0);
  }
  m_readyTasks.clear();
  m_readyMutex.unlock();
}

uint32_t TaskQueue::threadFunction(void* p_arg) {
  ZOR_ASSERT(p_arg != NULL);
  ThreadTaskData* data = static_cast<ThreadTaskData*>(p_arg);
  ZOR_ASSERT(data->m_task != NULL);
  ZOR_ASSERT(data->m_task->m_asyncCallback != NULL);
  ZOR_ASSERT(data->m_taskQueue != NULL);
  ZOR_ASSERT(data->m_thread != NULL);
  data->m_task->m_asyncCallback(data->m_task->m_data, data->m_taskQueue);
  data->m_finished.exchange(1);
  return 1;
}

uint32_t TaskQueue::delayedThreadFunction(void* p_arg) {
  ZOR_ASSERT(p_arg != NULL);
  TaskQueue* queue = static_cast<TaskQueue*>(p_arg);
  if (queue->m_delayedThreadStop.get() != 0) {
    return 1;
  }
  do {
    queue->m_delayedListMutex.lock();
    const uint64_t now = static_cast<uint64_t>(zor_getCurrentTime());
    List<List<AsyncTask*>::iterator> due;
    for (List<AsyncTask*>::iterator it = queue->m_delayedTasks.begin(); it != queue->m_delayedTasks.end(); ++it) {
      ZOR_ASSERT(*it != NULL);
      AsyncTask* task = *it;
      if ((now - task->m_delayedTime) / 1000 >= task->m_delay) {
        task->m_delay = 0;
        due.pushBack(it);
      }
    }
    // Removal goes by each node's own links, so the positions collected above stay usable while
    // their neighbours go.
    for (List<List<AsyncTask*>::iterator>::iterator it2 = due.begin(); it2 != due.end(); ++it2) {
      ZOR_ASSERT(*(*it2) != NULL);
      AsyncTask* task = *(*it2);
      queue->m_delayedTasks.remove(*it2);
      queue->pushBack(task);
      task->release();
    }
    queue->m_delayedListMutex.unlock();
    zor_sleep(1000);
  } while (queue->m_delayedThreadStop.get() == 0);
  return 1;
}

void TaskQueue::updatePendingThreads() {
  m_threadsMutex.lock();
  List<List<ThreadTaskData*>::iterator> finished;
  for (List<ThreadTaskData*>::iterator it2 = m_runningThreads.begin(); it2 != m_runningThreads.end(); ++it2) {
    ZOR_ASSERT(*it2 != NULL);
    if ((*it2)->m_finished.get() == 1) {
      finished.pushBack(it2);
    }
  }
  for (List<List<ThreadTaskData*>::iterator>::iterator it3 = finished.begin(); it3 != finished.end(); ++it3) {
    ZOR_ASSERT(*(*it3) != NULL);
    ThreadTaskData* threadData = *(*it3);
    m_runningThreads.remove(*it3);
    ZOR_ASSERT(threadData->m_thread != NULL);
    threadData->m_thread->join(nullptr);
    delete threadData;
  }
  m_threadsMutex.unlock();
}

void TaskQueue::runTask(AsyncTask* p_task) {
  if (p_task->m_asyncCallback != nullptr) {
    if (!p_task->m_runOnOwnThread) {
      p_task->m_asyncCallback(p_task->m_data, this);
    } else {
      Thread* thread = new Thread();
      ThreadTaskData* threadData = new ThreadTaskData(p_task, this, thread);
      thread->start(threadFunction, threadData, FALSE);
      m_threadsMutex.lock();
      m_runningThreads.pushBack(threadData);
      m_threadsMutex.unlock();
    }
  }
  p_task->release();
}

}  // namespace zor
