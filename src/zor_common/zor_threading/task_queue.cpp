/*
 * Runs posted callbacks on the thread that calls iterate or flushAll, or on a thread of their own
 * when the task asks for it. A post without delay enters the ready list and adds one semaphore
 * count, so a consumer waits on the semaphore first and locks the list after. A delayed post
 * enters a second list, which a thread started on demand scans, moving due tasks to the ready
 * list. Each list entry holds a reference to its task. The ready list recycles its nodes through a
 * bounded stock under the same mutex as the list.
 */
#include "zor_common/zor_threading/task_queue.h"

#include <cstddef>

#include "zor_common/base/log.h"
#include "zor_common/os/time.h"
#include "zor_common/zor_threading/lock_guard.h"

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

// Takes its own reference to the task, so the task outlives the queue's release in runTask, and
// takes over p_thread, which the destructor deletes.
ThreadTaskData::ThreadTaskData(AsyncTask* p_task, TaskQueue* p_queue, Thread* p_thread)
    : m_task(p_task), m_taskQueue(p_queue), m_thread(p_thread), m_finished(0) {
  ZOR_ASSERT(p_task != NULL);
  m_task->addRef();
}

// The thread must have been joined before: it reads this object until its function returns.
ThreadTaskData::~ThreadTaskData() {
  ZOR_ASSERT(m_task != NULL);
  ZOR_ASSERT(m_thread != NULL);
  m_task->release();
  delete m_thread;
}

ReadyTaskList::ReadyTaskList() : m_spareNodes(nullptr), m_spareCount(0) {}

ReadyTaskList::~ReadyTaskList() { releaseSpareNodes(); }

// Takes a node from the stock when there is one, so a steady flow of posts allocates nothing. Both
// links are reset because a stocked node still carries old ones.
void ReadyTaskList::pushBackReusing(AsyncTask* p_task) {
  ListNode* node = m_spareNodes;
  if (node == nullptr) {
    node = makeNode(p_task);
  } else {
    m_spareNodes = node->m_next;
    --m_spareCount;
    node->m_value = p_task;
    node->m_prev = nullptr;
    node->m_next = nullptr;
  }
  // Linked as List::pushBack links, keeping the one-element rule.
  linkBack(node);
}

// The list must not be empty. The task's reference passes to the caller with the pointer.
AsyncTask* ReadyTaskList::popFrontReusing() {
  ListNode* node = m_head;
  ZOR_ASSERT(node != NULL);
  m_head = node->m_next;
  if (m_head != nullptr) {
    m_head->m_prev = nullptr;
  }
  // The tail is null for a list of one as well as for an empty one. Popping A from A, B leaves
  // head and tail both at B, so the tail is cleared.
  if (m_head == m_tail) {
    m_tail = nullptr;
  }
  AsyncTask* task = node->m_value;
  if (m_spareCount < MAX_SPARE_NODES) {
    node->m_next = m_spareNodes;
    m_spareNodes = node;
    ++m_spareCount;
  } else {
    dropNode(node);
  }
  return task;
}

// Detaches every node in one step; the caller then owns the chain and may walk it without the
// list's mutex. The walk here only counts.
ReadyTaskList::Chain ReadyTaskList::takeAll() {
  Chain chain = {m_head, lastNode(), 0};
  for (ListNode* node = m_head; node != nullptr; node = node->m_next) {
    ++chain.m_count;
  }
  m_head = nullptr;
  m_tail = nullptr;
  return chain;
}

// Splits the chain after its first p_kept nodes and makes the rest the list again. With 5 nodes
// and p_kept 2, the chain keeps nodes 1 and 2 and the list gets 3 to 5. The list must still be
// empty, so this belongs under the same lock as takeAll.
void ReadyTaskList::giveBackAfter(Chain& p_chain, uint32_t p_kept) {
  ZOR_ASSERT(m_head == NULL);
  ZOR_ASSERT(p_kept > 0);
  if (p_kept >= p_chain.m_count) {
    return;
  }
  ListNode* last = p_chain.m_first;
  for (uint32_t index = 1; index < p_kept; ++index) {
    last = last->m_next;
  }
  m_head = last->m_next;
  m_head->m_prev = nullptr;
  last->m_next = nullptr;
  // With 4 of 5 nodes kept, a single node goes back and the tail stays null, as the one-element
  // rule wants.
  m_tail = p_chain.m_count - p_kept > 1 ? p_chain.m_last : nullptr;
  p_chain.m_last = last;
  p_chain.m_count = p_kept;
}

// Puts as many nodes as fit in front of the stock and returns the others for freeChain. With room
// for 3 and a chain of 5, nodes 1 to 3 are stocked and the surplus starts at node 4 with count 2.
ReadyTaskList::Chain ReadyTaskList::stock(const Chain& p_chain) {
  Chain surplus = {nullptr, nullptr, 0};
  if (p_chain.m_count == 0) {
    return surplus;
  }
  const uint32_t room = MAX_SPARE_NODES - m_spareCount;
  if (room == 0) {
    return p_chain;
  }
  ListNode* last = p_chain.m_last;
  uint32_t taken = p_chain.m_count;
  if (p_chain.m_count > room) {
    last = p_chain.m_first;
    for (uint32_t index = 1; index < room; ++index) {
      last = last->m_next;
    }
    surplus = {last->m_next, p_chain.m_last, p_chain.m_count - room};
    taken = room;
  }
  last->m_next = m_spareNodes;
  m_spareNodes = p_chain.m_first;
  m_spareCount += taken;
  return surplus;
}

// Goes by the count, and reads each next link before its node is dropped. It touches no member of
// the list, so it needs no lock.
void ReadyTaskList::freeChain(const Chain& p_chain) {
  ListNode* node = p_chain.m_first;
  for (uint32_t index = 0; index < p_chain.m_count; ++index) {
    ListNode* next = node->m_next;
    dropNode(node);
    node = next;
  }
}

void ReadyTaskList::releaseSpareNodes() {
  while (m_spareNodes != nullptr) {
    ListNode* next = m_spareNodes->m_next;
    dropNode(m_spareNodes);
    m_spareNodes = next;
  }
  m_spareCount = 0;
}

TaskQueue::TaskQueue() : m_readySemaphore(0), m_delayedThreadStop(0), m_delayedThread(nullptr) {}

TaskQueue::~TaskQueue() { clear(); }

// The queue adds its own reference and the caller keeps the one it has.
void TaskQueue::pushBack(AsyncTask* p_task) {
  ZOR_ASSERT(p_task != NULL);
  if (p_task->m_delay != 0) {
    {
      LockGuard<Mutex> delayedThreadGuard(m_delayedThreadMutex);
      if (m_delayedThread == nullptr) {
        m_delayedThread = new Thread();
        m_delayedThread->start(delayedThreadFunction, this, FALSE);
      }
    }

    {
      LockGuard<Mutex> delayedListGuard(m_delayedListMutex);
      // Stamped under the list's mutex: the delayed-task thread reads the clock under it too, so
      // it never sees a stamp later than its own time, which would wrap the elapsed time and make
      // the task due at once.
      p_task->m_delayedTime = static_cast<uint64_t>(zor_getCurrentTime());
      p_task->addRef();
      m_delayedTasks.pushBack(p_task);
    }
    return;
  }
  p_task->addRef();
  // Signalled under the mutex, so that a flush, which counts the list under it, never finds a task
  // whose count is still to come.
  LockGuard<Mutex> readyGuard(m_readyMutex);
  m_readyTasks.pushBackReusing(p_task);
  m_readySemaphore.signal();
}

void TaskQueue::pushBackNewTask(AsyncTask::AsyncCallback p_callback, AsyncData* p_data, bool_t p_runOnOwnThread,
                                uint64_t p_delay) {
  AsyncTask* task = new AsyncTask(p_callback, p_data, p_runOnOwnThread, p_delay);
  pushBack(task);
  // Gives back the creator's reference; the one pushBack added keeps the task alive.
  task->release();
}

// Runs at most one task. A time-out also returns TRUE; FALSE means a count was taken but no task
// was there.
bool_t TaskQueue::iterate(uint32_t p_milliseconds) {
  if (!m_readySemaphore.tryWait(p_milliseconds)) {
    return TRUE;
  }
  AsyncTask* task;
  {
    LockGuard<Mutex> readyGuard(m_readyMutex);
    if (m_readyTasks.isEmpty()) {
      ZOR_LOG_WARN("Task queue is empty, it should never happen");
      return FALSE;
    }
    task = m_readyTasks.popFrontReusing();
  }

  // The ready mutex is free again here, so the callback may post to this queue without deadlocking
  // on it.
  updatePendingThreads();
  ZOR_ASSERT(task != NULL);
  runTask(task);
  return TRUE;
}

// Runs the tasks that are ready when the wait ends; what their callbacks post lands in the emptied
// list and waits for a later call.
bool_t TaskQueue::flushAll(uint32_t p_milliseconds) {
  if (!m_readySemaphore.tryWait(p_milliseconds)) {
    return TRUE;
  }
  bool_t result = TRUE;
  ReadyTaskList::Chain batch;
  {
    LockGuard<Mutex> readyGuard(m_readyMutex);
    // The whole ready list changes hands at once, its nodes with it; the wait above paid for the
    // first task and one take pays for the others.
    batch = m_readyTasks.takeAll();
    // One count per task: for 3 tasks the wait took one and 2 are still to be taken, or a later
    // wait would wake to an empty list.
    const uint32_t unpaid = batch.m_count > 0 ? batch.m_count - 1 : 0;
    const uint32_t paid = m_readySemaphore.tryTake(unpaid);
    if (paid < unpaid) {
      ZOR_LOG_WARN("Not enough signals for task queue, it should never happen");
      result = FALSE;
      // The tasks that found no count stay ready, in their order, for a later call.
      m_readyTasks.giveBackAfter(batch, paid + 1);
    }
  }

  if (batch.m_count == 0) {
    ZOR_LOG_WARN("Task queue is empty, it should never happen");
    return FALSE;
  }
  updatePendingThreads();
  ReadyTaskList::ListNode* node = batch.m_first;
  for (uint32_t index = 0; index < batch.m_count; ++index) {
    ZOR_ASSERT(node->m_value != NULL);
    runTask(node->m_value);
    // The node belongs to the batch, not to the task, so it is still valid after runTask released
    // the task.
    node = node->m_next;
  }
  // The nodes go back in one step; those the stock has no room for are freed outside the lock.
  ReadyTaskList::Chain surplus;
  {
    LockGuard<Mutex> readyGuard(m_readyMutex);
    surplus = m_readyTasks.stock(batch);
  }
  m_readyTasks.freeChain(surplus);
  return result;
}

void TaskQueue::clear() {
  // Own-thread tasks go first: their callbacks may still post, delayed tasks included, and what
  // they post must meet the steps below rather than restart a delayed-task thread behind them.
  {
    LockGuard<Mutex> threadsGuard(m_threadsMutex);
    for (List<ThreadTaskData*>::iterator it2 = m_runningThreads.begin(); it2 != m_runningThreads.end(); ++it2) {
      ZOR_ASSERT(*it2 != NULL);
      ThreadTaskData* threadData = *it2;
      ZOR_ASSERT(threadData->m_thread != NULL);
      threadData->m_thread->join(nullptr);
      delete threadData;
    }
    m_runningThreads.clear();
  }

  {
    LockGuard<Mutex> delayedThreadGuard(m_delayedThreadMutex);
    if (m_delayedThread != nullptr) {
      m_delayedThreadStop.exchange(1);
      m_delayedThread->join(nullptr);
      // Reset so that a delayed post after clear can start a new thread that keeps running.
      m_delayedThreadStop.exchange(0);
      delete m_delayedThread;
      m_delayedThread = nullptr;
    }
  }

  {
    LockGuard<Mutex> delayedListGuard(m_delayedListMutex);
    for (List<AsyncTask*>::iterator it = m_delayedTasks.begin(); it != m_delayedTasks.end(); ++it) {
      (*it)->release();
    }
    m_delayedTasks.clear();
  }

  LockGuard<Mutex> readyGuard(m_readyMutex);
  for (List<AsyncTask*>::iterator it = m_readyTasks.begin(); it != m_readyTasks.end(); ++it) {
    (*it)->release();
    // Takes back the count posted with this task, keeping counts and list in step for a queue used
    // again.
    m_readySemaphore.tryWait(0);
  }
  m_readyTasks.clear();
  m_readyTasks.releaseSpareNodes();
}

uint32_t TaskQueue::threadFunction(void* p_arg) {
  ZOR_ASSERT(p_arg != NULL);
  ThreadTaskData* data = static_cast<ThreadTaskData*>(p_arg);
  ZOR_ASSERT(data->m_task != NULL);
  ZOR_ASSERT(data->m_task->m_asyncCallback != NULL);
  ZOR_ASSERT(data->m_taskQueue != NULL);
  ZOR_ASSERT(data->m_thread != NULL);
  data->m_task->m_asyncCallback(data->m_task->m_data, data->m_taskQueue);
  // Set last, once the callback has returned, so a join by whoever sees it waits only for this
  // function to end.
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
    {
      LockGuard<Mutex> delayedListGuard(queue->m_delayedListMutex);
      const uint64_t now = static_cast<uint64_t>(zor_getCurrentTime());
      List<List<AsyncTask*>::iterator> due;
      for (List<AsyncTask*>::iterator it = queue->m_delayedTasks.begin(); it != queue->m_delayedTasks.end(); ++it) {
        ZOR_ASSERT(*it != NULL);
        AsyncTask* task = *it;
        // The division rounds down, so a task is never early: with a delay of 50 and a stamp of
        // 1000000, a clock of 1049999 gives 49 and 1050000 gives 50.
        if ((now - task->m_delayedTime) / 1000 >= task->m_delay) {
          // Sends the pushBack below to the ready list. With a delay left it would lock the
          // delayed list's mutex, which this thread already holds and cannot take twice.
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
        // Drops the delayed list's reference only after pushBack added the ready list's, so the
        // task cannot die in between.
        task->release();
      }
    }
    zor_sleep(1000);
  } while (queue->m_delayedThreadStop.get() == 0);
  return 1;
}

// Joins and frees the own-thread tasks that have finished, without waiting for those still
// running. They are collected first so that no entry is removed from the list while it is being
// walked.
void TaskQueue::updatePendingThreads() {
  LockGuard<Mutex> threadsGuard(m_threadsMutex);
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
}

// Consumes the reference that came with the ready list's entry, also when there is no callback to
// run.
void TaskQueue::runTask(AsyncTask* p_task) {
  if (p_task->m_asyncCallback != nullptr) {
    if (!p_task->m_runOnOwnThread) {
      p_task->m_asyncCallback(p_task->m_data, this);
    } else {
      Thread* thread = new Thread();
      ThreadTaskData* threadData = new ThreadTaskData(p_task, this, thread);
      thread->start(threadFunction, threadData, FALSE);
      LockGuard<Mutex> threadsGuard(m_threadsMutex);
      // Only listed entries are ever freed, so a thread that finishes before this line still finds
      // its data intact.
      m_runningThreads.pushBack(threadData);
    }
  }
  p_task->release();
}

}  // namespace zor
