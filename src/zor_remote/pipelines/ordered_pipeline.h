// A pipeline that works items on a pool of several threads and hands their results on strictly in
// request order. A request draws a sequence number and goes to a dispatch thread of the pipeline,
// which waits for a free worker of the pool given with the request (so the caller never waits on
// busy workers); the worker runs the work step and posts the result to the pipeline's one result
// thread, which keeps results that arrive early until their predecessors are through and runs the
// release step for each in turn, with the pipeline's mutex released.
//
// An item that is dropped on the way (no free dispatch worker, no free worker of its pool, its task
// released unrun because the pool went) still posts its record, unworked, for its number: one lost
// item never holds back the ones after it. The release step therefore sees every requested record
// once, worked or not, and tells the two apart by what the work step left in it.
//
// The pools of the pipeline are made on the first request and go with stop(), which waits until
// every item requested has been released or dropped and then starts the numbering again at 1. A
// request finds them made or makes them; when their threads cannot be started it is refused with
// a warning, before a number is drawn, and the next request tries again.
#pragma once

#include <cstdint>
#include <type_traits>

#include "zor_common/base/atomic.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_common/zor_threading/thread_pool.h"

namespace zor {

// The number that follows p_sequence in release order: numbers run 1 .. 18446744073709551614 and
// then 1 again; 0 is never given out, so it can stand for "none released yet".
uint64_t zor_nextPipelineSequence(uint64_t p_sequence);

// The mechanics shared by every record type, compiled once.
class OrderedPipelineBase {
 public:
  // p_itemName names the items in log lines ("frame decode" gives "Received duplicate frame decode
  // result ID:%llu").
  explicit OrderedPipelineBase(const char* p_itemName);
  // The derived pipeline stops itself first: its steps must still be there while items drain.
  virtual ~OrderedPipelineBase();
  OrderedPipelineBase(const OrderedPipelineBase&) = delete;
  OrderedPipelineBase& operator=(const OrderedPipelineBase&) = delete;

  // Waits until every requested item has been released or dropped, waits for the result thread,
  // releases the pools and the results still held, and begins the numbering again at 1. The steps
  // must not call it. Calling it on a pipeline that never had a request does nothing.
  void stop();

  // The number of result tasks queued on the result thread since the last stop; never lowered.
  uint64_t getQueuedResults() const { return m_queuedResults.get(); }
  // The number the last request drew, 0 before the first one.
  uint64_t getLastSequence() const { return m_sequenceCounter.get(); }
  // Makes p_sequence the last number drawn and released, so that the next request draws its
  // successor. Only for a pipeline with nothing in flight; the tests reach the wrap of the
  // numbering with it.
  void resumeNumberingAfter(uint64_t p_sequence);

 protected:
  // The work step runs on a worker of the request's pool and fills the record in. The release step
  // runs on the result thread, once per requested record and in request order.
  virtual void workRecord(ThreadData* p_record) = 0;
  virtual void releaseRecord(ThreadData* p_record) = 0;

  // Draws a number for p_record and queues its dispatch. FALSE when p_record or p_workPool is
  // null or the pipeline's threads cannot be started (nothing is drawn then) or when the dispatch
  // thread cannot take it (the number is drawn and the record posted unworked).
  bool_t requestRecord(ThreadData* p_record, ThreadPool* p_workPool);
  // The same without the dispatch thread, for a caller that is to wait itself while every worker
  // of p_workPool is busy (the server's encode requests): the wait comes first, and when it fails
  // the request is refused with a warning before a number is drawn.
  bool_t requestRecordOnCaller(ThreadData* p_record, ThreadPool* p_workPool);
  // Hands p_record to the result stage under p_sequence, as the work step's result goes. A second
  // result for a number still held is dropped with a warning.
  void postRecord(uint64_t p_sequence, ThreadData* p_record);

 private:
  class Item;
  class Result;

  uint64_t drawSequence();
  bool_t checkRequest(ThreadData* p_record, ThreadPool* p_workPool) const;
  // The dispatch pool, both pools made on the first call; null, with a warning, when their threads
  // cannot be started.
  RefPtr<ThreadPool> acquireDispatchPool();
  static void dispatchTask(ThreadData* p_data, ThreadPool* p_pool);
  static void workTask(ThreadData* p_data, ThreadPool* p_pool);
  static void resultTask(ThreadData* p_data, ThreadPool* p_pool);
  void releaseInOrder(uint64_t p_sequence, ThreadData* p_record);

  const char* m_itemName;

  // The last number drawn.
  Atomic<uint64_t> m_sequenceCounter;
  // Items requested and not yet posted to the result stage; stop waits for it to reach 0.
  Atomic<uint64_t> m_inFlight;
  Atomic<uint64_t> m_queuedResults;
  // Guards the creation and release of the two pools.
  Mutex m_poolMutex;
  RefPtr<ThreadPool> m_dispatchPool;
  RefPtr<ThreadPool> m_resultPool;
  // Guards m_lastReleased, m_results and m_draining.
  Mutex m_mutex;
  uint64_t m_lastReleased;
  // Results that came before their turn.
  typedef HashMap<uint64_t, RefPtr<ThreadData>> ResultMap;
  ResultMap m_results;
  // Set while one result task releases results, so that another only leaves its result behind.
  bool_t m_draining;
};

// The pipeline over one record type R (a ThreadData): the steps take R itself and the context
// given here.
template <typename R>
class OrderedPipeline : public OrderedPipelineBase {
  static_assert(std::is_base_of_v<ThreadData, R>, "pipeline records are thread data");

 public:
  typedef void (*WorkStep)(R* p_record, void* p_context);
  typedef void (*ReleaseStep)(R* p_record, void* p_context);

  OrderedPipeline(const char* p_itemName, WorkStep p_work, ReleaseStep p_release, void* p_context)
      : OrderedPipelineBase(p_itemName), m_work(p_work), m_release(p_release), m_context(p_context) {}
  ~OrderedPipeline() override { stop(); }

  // Takes references of its own to p_record and p_workPool for as long as it needs them.
  bool_t request(R* p_record, ThreadPool* p_workPool) { return requestRecord(p_record, p_workPool); }
  bool_t requestOnCaller(R* p_record, ThreadPool* p_workPool) { return requestRecordOnCaller(p_record, p_workPool); }
  void post(uint64_t p_sequence, R* p_record) { postRecord(p_sequence, p_record); }

 private:
  void workRecord(ThreadData* p_record) override { m_work(static_cast<R*>(p_record), m_context); }
  void releaseRecord(ThreadData* p_record) override { m_release(static_cast<R*>(p_record), m_context); }

  WorkStep m_work;
  ReleaseStep m_release;
  void* m_context;
};

}  // namespace zor
