#include <benchmark/benchmark.h>

#include <cstdint>

#include "zor_common/zor_threading/task_queue.h"
#include "zor_common/zor_threading/thread_pool.h"

namespace {

const uint32_t NO_LIMIT = 4294967295u;

void doNothing(zor::ThreadData*, zor::ThreadPool*) {}

void doNothingQueued(zor::AsyncData*, zor::TaskQueue*) {}

// Tasks through a pool in the calling order of its users: reserve, then push.
void BM_ThreadPoolReservedTasks(benchmark::State& p_state) {
  zor::ThreadPool pool(static_cast<uint32_t>(p_state.range(0)));
  pool.start();
  for (auto _ : p_state) {
    pool.waitForCapacity(NO_LIMIT);
    pool.pushBackNewTask(doNothing, nullptr, TRUE);
  }
  pool.wait(NO_LIMIT, FALSE);
  p_state.SetItemsProcessed(p_state.iterations());
}
BENCHMARK(BM_ThreadPoolReservedTasks)->Arg(1)->Arg(4)->UseRealTime();

// Posting a batch and draining it on the same thread, as the main loop does once per turn.
void BM_TaskQueuePostAndFlush(benchmark::State& p_state) {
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
BENCHMARK(BM_TaskQueuePostAndFlush)->Arg(1)->Arg(64);

}  // namespace
