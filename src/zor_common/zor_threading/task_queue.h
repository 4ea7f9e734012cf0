// A queue through which any thread hands work to the thread that owns the queue. Other threads
// post tasks; the owner runs them from its own loop with iterate or flushAll, so callbacks run on
// the owner's thread in posting order. A task may instead ask for a thread of its own, and a task
// with a delay is held back by a delayed-task thread (started with the first such task) until the
// delay has passed.
//
// Any thread may post; only the owner calls iterate, flushAll and clear.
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

class TaskQueue;

// Base of the payload records of posted work.
class AsyncData : public RefCountedData {};

// One posted unit of work. The task holds one reference to its payload for its whole life.
class AsyncTask : public RefCountedData {
 public:
  typedef void (*AsyncCallback)(AsyncData* p_data, TaskQueue* p_queue);

  // A null callback makes a task that is dropped without a call; p_data may be null. p_delay is
  // in microseconds, 0 for an immediate task.
  AsyncTask(AsyncCallback p_callback, AsyncData* p_data, bool_t p_runOnOwnThread, uint64_t p_delay);
  ~AsyncTask() override;
  AsyncTask(const AsyncTask&) = delete;
  AsyncTask& operator=(const AsyncTask&) = delete;

  AsyncCallback m_asyncCallback;
  AsyncData* m_data;
  bool_t m_runOnOwnThread;
  // Set to 0 when the task becomes due.
  uint64_t m_delay;
  // Nanoseconds of zor_getCurrentTime when the task went on the delayed list; 0 until then.
  uint64_t m_delayedTime;
};

// A task running on a thread of its own, kept until the owner reaps it.
class ThreadTaskData {
 public:
  // Takes a reference of its own to p_task. p_thread must be joined before the record goes.
  ThreadTaskData(AsyncTask* p_task, TaskQueue* p_queue, Thread* p_thread);
  // Drops the task reference and destroys the thread object.
  virtual ~ThreadTaskData();
  ThreadTaskData(const ThreadTaskData&) = delete;
  ThreadTaskData& operator=(const ThreadTaskData&) = delete;

  AsyncTask* m_task;
  TaskQueue* m_taskQueue;
  Thread* m_thread;
  // 1 once the callback has returned.
  Atomic<unsigned int> m_finished;
};

// The queue's ready list. It stays a plain List<AsyncTask*> to every list operation, and adds a
// stock of the nodes of tasks already taken, which the next posts reuse: a task would otherwise
// cost its node's allocation on the posting thread and its release on the owner's. The stock is
// bounded, so a burst leaves no more than that behind, and is guarded by the owner's lock, as
// the list is.
class ReadyTaskList : public List<AsyncTask*> {
 public:
  // Enough for the tasks of a busy turn of an owner's loop; beyond that nodes go back to the
  // allocator.
  static constexpr uint32_t MAX_SPARE_NODES = 256;

  // Tasks handed out at once, oldest first, linked through m_next; m_count nodes, m_last the
  // last of them.
  struct Chain {
    ListNode* m_first;
    ListNode* m_last;
    uint32_t m_count;
  };

  ReadyTaskList();
  ~ReadyTaskList() override;
  ReadyTaskList(const ReadyTaskList&) = delete;
  ReadyTaskList& operator=(const ReadyTaskList&) = delete;

  // pushBack, in a stock node when there is one.
  void pushBackReusing(AsyncTask* p_task);
  // Takes the first task off and stocks its node. The list must not be empty.
  AsyncTask* popFrontReusing();
  // Hands every node over, oldest first, and leaves the list empty.
  Chain takeAll();
  // Gives the nodes after the first p_kept of p_chain back to the list, in their order, and
  // shortens p_chain to those p_kept. The list must be empty and p_kept at least 1.
  void giveBackAfter(Chain& p_chain, uint32_t p_kept);
  // Stocks the nodes of p_chain up to the bound and returns the surplus, to be freed with
  // freeChain outside the owner's lock.
  Chain stock(const Chain& p_chain);
  // Frees the nodes of p_chain through the list's allocator.
  void freeChain(const Chain& p_chain);
  // Frees the stock.
  void releaseSpareNodes();

 private:
  // Linked through m_next.
  ListNode* m_spareNodes;
  uint32_t m_spareCount;
};

class TaskQueue : public RefCountedData {
 public:
  TaskQueue();
  // Clears the queue: waits for own-thread tasks and drops the rest unrun.
  ~TaskQueue() override;
  TaskQueue(const TaskQueue&) = delete;
  TaskQueue& operator=(const TaskQueue&) = delete;

  // Posts the task, taking a reference to it. Any thread.
  virtual void pushBack(AsyncTask* p_task);
  // Posts a new task; afterwards the queue holds the only reference to it. Any thread.
  virtual void pushBackNewTask(AsyncTask::AsyncCallback p_callback, AsyncData* p_data, bool_t p_runOnOwnThread,
                               uint64_t p_delay);
  // Runs at most one ready task, waiting up to p_milliseconds for one. True also when none came;
  // false only when the queue found its count and its list disagreeing.
  virtual bool_t iterate(uint32_t p_milliseconds);
  // Waits up to p_milliseconds for a first ready task, then runs every task ready at that moment.
  // Tasks posted meanwhile, by the callbacks too, wait for the next call. Results as iterate.
  virtual bool_t flushAll(uint32_t p_milliseconds);
  // Waits for the own-thread tasks, stops the delayed-task thread and drops every other task
  // without running it. The next delayed task starts a new delayed-task thread.
  virtual void clear();

  static uint32_t threadFunction(void* p_arg);
  static uint32_t delayedThreadFunction(void* p_arg);

 private:
  // Joins and destroys the own-thread tasks whose callbacks have returned.
  void updatePendingThreads();
  // Runs or hands over one task taken off the ready list and drops the list's reference.
  void runTask(AsyncTask* p_task);

  // Oldest first.
  ReadyTaskList m_readyTasks;
  Mutex m_readyMutex;
  // One count per task on the ready list.
  Semaphore m_readySemaphore;
  // Guards m_runningThreads.
  Mutex m_threadsMutex;
  List<ThreadTaskData*> m_runningThreads;
  Atomic<unsigned int> m_delayedThreadStop;
  // Null until the first delayed task.
  Thread* m_delayedThread;
  // Guards m_delayedThread.
  Mutex m_delayedThreadMutex;
  // In posting order.
  List<AsyncTask*> m_delayedTasks;
  // Taken before m_readyMutex where both are held.
  Mutex m_delayedListMutex;
};

}  // namespace zor
