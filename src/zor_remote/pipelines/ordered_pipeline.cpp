#include "zor_remote/pipelines/ordered_pipeline.h"

#include <utility>

#include "zor_common/base/log.h"
#include "zor_common/os/time.h"
#include "zor_common/zor_threading/lock_guard.h"

namespace zor {

namespace {

// The pools' own wait without end: every wait of the pipeline is ended by a worker coming free.
const uint32_t WAIT_FOREVER_MS = 4294967295u;
const uint64_t LAST_SEQUENCE = 18446744073709551614ull;

}  // namespace

uint64_t zor_nextPipelineSequence(uint64_t p_sequence) {
  return p_sequence >= LAST_SEQUENCE ? 1 : p_sequence + 1;
}

// One request on its way through dispatch and work. Whatever path ends it, its destructor posts the
// record for its number if the work step never did, and only then lets stop() go on.
class OrderedPipelineBase::Item : public ThreadData {
 public:
  Item(OrderedPipelineBase* p_pipeline, uint64_t p_sequence, ThreadData* p_record, ThreadPool* p_workPool)
      : m_pipeline(p_pipeline),
        m_sequence(p_sequence),
        m_record(RefPtr<ThreadData>::share(p_record)),
        m_workPool(RefPtr<ThreadPool>::share(p_workPool)),
        m_posted(FALSE) {
    m_pipeline->m_inFlight.increment();
  }
  ~Item() override {
    if (!m_posted) {
      m_pipeline->postRecord(m_sequence, m_record.get());
    }
    // Given back before the count goes down, so that nothing the item held outlives stop().
    m_record.reset();
    m_workPool.reset();
    // The last touch of the pipeline: stop() may end it as soon as this count is 0.
    m_pipeline->m_inFlight.decrement();
  }
  Item(const Item&) = delete;
  Item& operator=(const Item&) = delete;

  OrderedPipelineBase* m_pipeline;
  uint64_t m_sequence;
  RefPtr<ThreadData> m_record;
  // Held by the dispatch stage only (null without one): a worker must never drop the last reference
  // to its own pool.
  RefPtr<ThreadPool> m_workPool;
  bool_t m_posted;
};

class OrderedPipelineBase::Result : public ThreadData {
 public:
  Result(OrderedPipelineBase* p_pipeline, uint64_t p_sequence, ThreadData* p_record)
      : m_pipeline(p_pipeline), m_sequence(p_sequence), m_record(RefPtr<ThreadData>::share(p_record)) {}
  Result(const Result&) = delete;
  Result& operator=(const Result&) = delete;

  OrderedPipelineBase* m_pipeline;
  uint64_t m_sequence;
  RefPtr<ThreadData> m_record;
};

OrderedPipelineBase::OrderedPipelineBase(const char* p_itemName)
    : m_itemName(p_itemName),
      m_sequenceCounter(0),
      m_inFlight(0),
      m_queuedResults(0),
      m_lastReleased(0),
      m_draining(FALSE) {
  ZOR_ASSERT(p_itemName != NULL);
}

OrderedPipelineBase::~OrderedPipelineBase() {
  // The derived pipeline has stopped; what is left is only the numbering.
  ZOR_ASSERT(m_dispatchPool == NULL);
  ZOR_ASSERT(m_resultPool == NULL);
}

uint64_t OrderedPipelineBase::drawSequence() {
  // A compare-and-swap rather than an increment and a reset, so that two requesters meeting at the
  // wrap cannot draw 0 or the same number.
  volatile uint64_t* counter = m_sequenceCounter.getPointer();
  uint64_t current = __atomic_load_n(counter, __ATOMIC_SEQ_CST);
  uint64_t next;
  do {
    next = zor_nextPipelineSequence(current);
  } while (!__atomic_compare_exchange_n(counter, &current, next, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST));
  return next;
}

void OrderedPipelineBase::resumeNumberingAfter(uint64_t p_sequence) {
  m_sequenceCounter.exchange(p_sequence);
  LockGuard<Mutex> guard(m_mutex);
  m_lastReleased = p_sequence;
}

bool_t OrderedPipelineBase::checkRequest(ThreadData* p_record, ThreadPool* p_workPool) const {
  if (p_record == nullptr) {
    ZOR_LOG_WARN("Cannot request %s of NULL record", m_itemName);
    return FALSE;
  }
  if (p_workPool == nullptr) {
    ZOR_LOG_WARN("Cannot request %s without a thread pool", m_itemName);
    return FALSE;
  }
  return TRUE;
}

RefPtr<ThreadPool> OrderedPipelineBase::acquireDispatchPool() {
  LockGuard<Mutex> guard(m_poolMutex);
  if (!m_dispatchPool) {
    RefPtr<ThreadPool> dispatchPool = RefPtr<ThreadPool>::adopt(new ThreadPool(1));
    RefPtr<ThreadPool> resultPool = RefPtr<ThreadPool>::adopt(new ThreadPool(1));
    // Pools whose threads the system would not start never run an item: the request is refused,
    // and the next one tries again.
    if (!dispatchPool->start() || !resultPool->start()) {
      dispatchPool.reset();
      resultPool.reset();
      ZOR_LOG_WARN("Unable to start the threads of the %s pipeline", m_itemName);
      return nullptr;
    }
    m_dispatchPool = std::move(dispatchPool);
    m_resultPool = std::move(resultPool);
  }
  return m_dispatchPool;
}

bool_t OrderedPipelineBase::requestRecord(ThreadData* p_record, ThreadPool* p_workPool) {
  if (!checkRequest(p_record, p_workPool)) {
    return FALSE;
  }
  const RefPtr<ThreadPool> dispatchPool = acquireDispatchPool();
  if (!dispatchPool) {
    ZOR_LOG_WARN("Unable to queue %s: no thread to run it", m_itemName);
    return FALSE;
  }
  const uint64_t sequence = drawSequence();
  // An item that goes unqueued posts the record unworked as it goes.
  const RefPtr<Item> item = RefPtr<Item>::adopt(new Item(this, sequence, p_record, p_workPool));
  if (!dispatchPool->waitForCapacity(WAIT_FOREVER_MS)) {
    ZOR_LOG_WARN("Unable to queue %s:%llu. Its result is skipped", m_itemName, (unsigned long long)sequence);
    return FALSE;
  }
  dispatchPool->pushBackNewTask(dispatchTask, item.get(), TRUE);
  return TRUE;
}

bool_t OrderedPipelineBase::requestRecordOnCaller(ThreadData* p_record, ThreadPool* p_workPool) {
  if (!checkRequest(p_record, p_workPool)) {
    return FALSE;
  }
  // The result thread must be there before the first worker posts to it.
  if (!acquireDispatchPool()) {
    ZOR_LOG_WARN("Unable to queue %s: no thread to run it", m_itemName);
    return FALSE;
  }
  if (!p_workPool->waitForCapacity(WAIT_FOREVER_MS)) {
    ZOR_LOG_WARN("Unable to wait in threadpool for available thread");
    return FALSE;
  }
  const RefPtr<Item> item = RefPtr<Item>::adopt(new Item(this, drawSequence(), p_record, nullptr));
  p_workPool->pushBackNewTask(workTask, item.get(), TRUE);
  return TRUE;
}

void OrderedPipelineBase::dispatchTask(ThreadData* p_data, ThreadPool* p_pool) {
  ZOR_ASSERT(p_data != NULL);
  ZOR_ASSERT(p_pool != NULL);
  Item* item = static_cast<Item*>(p_data);
  const RefPtr<ThreadPool> workPool = std::move(item->m_workPool);
  if (workPool->waitForCapacity(WAIT_FOREVER_MS)) {
    workPool->pushBackNewTask(workTask, item, TRUE);
  } else {
    ZOR_LOG_WARN("Unable to start %s:%llu in its thread pool. Its result is skipped", item->m_pipeline->m_itemName,
                 (unsigned long long)item->m_sequence);
  }
}

void OrderedPipelineBase::workTask(ThreadData* p_data, ThreadPool* p_pool) {
  ZOR_ASSERT(p_data != NULL);
  ZOR_ASSERT(p_pool != NULL);
  Item* item = static_cast<Item*>(p_data);
  item->m_pipeline->workRecord(item->m_record.get());
  item->m_posted = TRUE;
  item->m_pipeline->postRecord(item->m_sequence, item->m_record.get());
}

void OrderedPipelineBase::postRecord(uint64_t p_sequence, ThreadData* p_record) {
  ZOR_ASSERT(p_record != NULL);
  RefPtr<ThreadPool> resultPool;
  {
    LockGuard<Mutex> guard(m_poolMutex);
    resultPool = m_resultPool;
  }
  if (resultPool && resultPool->waitForCapacity(WAIT_FOREVER_MS)) {
    m_queuedResults.increment();
    const RefPtr<Result> result = RefPtr<Result>::adopt(new Result(this, p_sequence, p_record));
    resultPool->pushBackNewTask(resultTask, result.get(), TRUE);
    return;
  }
  // No result thread to take it: it waits in the map, where the next release or stop finds it.
  LockGuard<Mutex> guard(m_mutex);
  if (!m_results.pushBack(p_sequence, RefPtr<ThreadData>::share(p_record), nullptr)) {
    ZOR_LOG_WARN("Received duplicate %s result ID:%llu", m_itemName, (unsigned long long)p_sequence);
  }
}

void OrderedPipelineBase::resultTask(ThreadData* p_data, ThreadPool* p_pool) {
  ZOR_ASSERT(p_data != NULL);
  ZOR_ASSERT(p_pool != NULL);
  Result* result = static_cast<Result*>(p_data);
  result->m_pipeline->releaseInOrder(result->m_sequence, result->m_record.get());
}

void OrderedPipelineBase::releaseInOrder(uint64_t p_sequence, ThreadData* p_record) {
  // Taken out of the map with the map's reference, which goes only after the release step, outside
  // the lock.
  RefPtr<ThreadData> ready;
  uint64_t readySequence = 0;
  {
    LockGuard<Mutex> guard(m_mutex);
    if (!m_results.pushBack(p_sequence, RefPtr<ThreadData>::share(p_record), nullptr)) {
      ZOR_LOG_WARN("Received duplicate %s result ID:%llu", m_itemName, (unsigned long long)p_sequence);
      return;
    }
    // The running release will come to this result.
    if (m_draining) {
      return;
    }
    m_draining = TRUE;
    readySequence = zor_nextPipelineSequence(m_lastReleased);
    ResultMap::iterator it = m_results.find(readySequence);
    if (it == m_results.end()) {
      m_draining = FALSE;
      return;
    }
    ready = std::move(it->m_second);
    m_results.removeByPosition(it);
  }
  while (ready) {
    releaseRecord(ready.get());
    ready.reset();
    LockGuard<Mutex> guard(m_mutex);
    m_lastReleased = readySequence;
    readySequence = zor_nextPipelineSequence(readySequence);
    ResultMap::iterator it = m_results.find(readySequence);
    if (it == m_results.end()) {
      m_draining = FALSE;
    } else {
      ready = std::move(it->m_second);
      m_results.removeByPosition(it);
    }
  }
}

void OrderedPipelineBase::stop() {
  {
    LockGuard<Mutex> guard(m_poolMutex);
    if (m_dispatchPool == nullptr) {
      return;
    }
  }
  // Every item ends in a post, so the result thread has all it will get once this count is 0.
  while (m_inFlight.get() != 0) {
    zor_sleep(1000);
  }
  RefPtr<ThreadPool> dispatchPool;
  RefPtr<ThreadPool> resultPool;
  {
    LockGuard<Mutex> guard(m_poolMutex);
    dispatchPool = std::move(m_dispatchPool);
    resultPool = std::move(m_resultPool);
  }
  if (m_queuedResults.get() != 0) {
    resultPool->wait(WAIT_FOREVER_MS, FALSE);
  }
  dispatchPool.reset();
  resultPool.reset();

  LockGuard<Mutex> guard(m_mutex);
  m_results.clear();
  m_sequenceCounter.exchange(0);
  m_queuedResults.exchange(0);
  m_lastReleased = 0;
  m_draining = FALSE;
}

}  // namespace zor
