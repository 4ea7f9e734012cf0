// The task queue and the thread pool side by side with what a program would write without them
// (a mutex and a deque; std::thread workers fed through a condition variable), in one run.
#include <benchmark/benchmark.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "bench_pairs.h"
#include "zor_common/zor_threading/task_queue.h"
#include "zor_common/zor_threading/thread_pool.h"

namespace {

const uint32_t NO_LIMIT = 4294967295u;

void doNothing(zor::ThreadData*, zor::ThreadPool*) {}

void doNothingQueued(zor::AsyncData*, zor::TaskQueue*) {}

// What the task queue does for tasks run on the owner's thread: posts from any thread, and the
// owner takes everything ready at once and runs it in posting order.
class DequeQueue {
 public:
  typedef void (*Callback)(void* p_data);

  void post(Callback p_callback, void* p_data) {
    std::lock_guard<std::mutex> guard(m_mutex);
    m_tasks.push_back(Entry{p_callback, p_data});
  }

  void flush() {
    m_batch.clear();
    {
      std::lock_guard<std::mutex> guard(m_mutex);
      m_batch.swap(m_tasks);
    }
    for (const Entry& entry : m_batch) {
      entry.m_callback(entry.m_data);
    }
  }

 private:
  struct Entry {
    Callback m_callback;
    void* m_data;
  };

  std::mutex m_mutex;
  std::deque<Entry> m_tasks;
  std::deque<Entry> m_batch;
};

void doNothingPlain(void*) {}

// A pool bounded like the framework's: a caller reserves one of the workers before each push,
// and the worker gives it back when the task ends.
class PlainPool {
 public:
  typedef void (*Function)(void* p_data);

  explicit PlainPool(uint32_t p_count) : m_free(p_count), m_running(0), m_stop(false) {
    for (uint32_t index = 0; index < p_count; ++index) {
      m_workers.emplace_back([this] { work(); });
    }
  }

  ~PlainPool() {
    {
      std::lock_guard<std::mutex> guard(m_mutex);
      m_stop = true;
    }
    m_taskReady.notify_all();
    for (std::thread& worker : m_workers) {
      worker.join();
    }
  }

  void reserve() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_unitFree.wait(lock, [this] { return m_free > 0; });
    --m_free;
  }

  void push(Function p_function, void* p_data) {
    {
      std::lock_guard<std::mutex> guard(m_mutex);
      m_tasks.push_back(Entry{p_function, p_data});
    }
    m_taskReady.notify_one();
  }

  void drain() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_unitFree.wait(lock, [this] { return m_tasks.empty() && m_running == 0; });
  }

 private:
  struct Entry {
    Function m_function;
    void* m_data;
  };

  void work() {
    std::unique_lock<std::mutex> lock(m_mutex);
    while (true) {
      m_taskReady.wait(lock, [this] { return m_stop || !m_tasks.empty(); });
      if (m_tasks.empty()) {
        return;
      }
      Entry entry = m_tasks.front();
      m_tasks.pop_front();
      ++m_running;
      lock.unlock();
      entry.m_function(entry.m_data);
      lock.lock();
      --m_running;
      ++m_free;
      // Both the reserving callers and a draining one wait on this condition.
      m_unitFree.notify_all();
    }
  }

  std::mutex m_mutex;
  std::condition_variable m_taskReady;
  std::condition_variable m_unitFree;
  std::deque<Entry> m_tasks;
  uint32_t m_free;
  uint32_t m_running;
  bool m_stop;
  std::vector<std::thread> m_workers;
};

// Posting a batch and draining it on the same thread, as the main loop does once per turn.
void oursTaskQueuePostAndFlush(benchmark::State& p_state) {
  const int64_t batch = p_state.range(0);
  zor::TaskQueue queue;
  for (auto _ : p_state) {
    for (int64_t index = 0; index < batch; ++index) {
      queue.pushBackNewTask(doNothingQueued, nullptr, FALSE, 0);
    }
    queue.flushAll(0);
  }
  p_state.SetItemsProcessed(p_state.iterations() * batch);
}

void stdQueuePostAndFlush(benchmark::State& p_state) {
  const int64_t batch = p_state.range(0);
  DequeQueue queue;
  for (auto _ : p_state) {
    for (int64_t index = 0; index < batch; ++index) {
      queue.post(doNothingPlain, nullptr);
    }
    queue.flush();
  }
  p_state.SetItemsProcessed(p_state.iterations() * batch);
}

// The floor the task record sets for any queue built on it: as many records made and dropped,
// in the same order, as one post-and-flush batch, with no list, lock or count. Set against the
// deque queue it shows how much of the queue's ratio the record itself (its block and its
// counter's block) accounts for.
void oursTaskRecordsAlone(benchmark::State& p_state) {
  const int64_t batch = p_state.range(0);
  std::vector<zor::AsyncTask*> tasks(static_cast<size_t>(batch));
  for (auto _ : p_state) {
    for (zor::AsyncTask*& task : tasks) {
      task = new zor::AsyncTask(doNothingQueued, nullptr, FALSE, 0);
    }
    for (zor::AsyncTask* task : tasks) {
      task->release();
    }
  }
  p_state.SetItemsProcessed(p_state.iterations() * batch);
}

// Tasks through a pool in the calling order of its users: reserve, then push.
void oursPoolReservedTasks(benchmark::State& p_state) {
  zor::ThreadPool pool(static_cast<uint32_t>(p_state.range(0)));
  pool.start();
  for (auto _ : p_state) {
    pool.waitForCapacity(NO_LIMIT);
    pool.pushBackNewTask(doNothing, nullptr, TRUE);
  }
  pool.wait(NO_LIMIT, FALSE);
  p_state.SetItemsProcessed(p_state.iterations());
}

void stdPoolReservedTasks(benchmark::State& p_state) {
  PlainPool pool(static_cast<uint32_t>(p_state.range(0)));
  for (auto _ : p_state) {
    pool.reserve();
    pool.push(doNothingPlain, nullptr);
  }
  pool.drain();
  p_state.SetItemsProcessed(p_state.iterations());
}

void batchOf64(benchmark::internal::Benchmark* p_bench) { p_bench->Arg(64); }

void oneAndFourWorkers(benchmark::internal::Benchmark* p_bench) { p_bench->Arg(1)->Arg(4)->UseRealTime(); }

const zor_bench::BenchPair TASK_QUEUE_POST_AND_FLUSH("TaskQueuePostAndFlush", oursTaskQueuePostAndFlush,
                                                     stdQueuePostAndFlush, batchOf64);
// The deque queue again, now against the records alone.
const zor_bench::BenchPair TASK_RECORDS_ALONE("TaskRecordsAlone", oursTaskRecordsAlone, stdQueuePostAndFlush,
                                              batchOf64);
const zor_bench::BenchPair POOL_RESERVED_TASKS("PoolReservedTasks", oursPoolReservedTasks, stdPoolReservedTasks,
                                               oneAndFourWorkers);

}  // namespace
