#include "zor_remote/pipelines/ordered_pipeline.h"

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
      : m_pipeline(p_pipeline), m_sequence(p_sequence), m_record(p_record), m_workPool(p_workPool), m_posted(FALSE) {
    m_pipeline->m_inFlight.increment();
    m_record->addRef();
    if (m_workPool != nullptr) {
      m_workPool->addRef();
    }
  }
  ~Item() override {
    if (!m_posted) {
      m_pipeline->postRecord(m_sequence, m_record);
    }
    m_record->release();
    if (m_workPool != nullptr) {
      m_workPool->release();
    }
    // The last touch of the pipeline: stop() may end it as soon as this count is 0.
    m_pipeline->m_inFlight.decrement();
  }
  Item(const Item&) = delete;
  Item& operator=(const Item&) = delete;

  OrderedPipelineBase* m_pipeline;
  uint64_t m_sequence;
  ThreadData* m_record;
  // Held by the dispatch stage only (null without one): a worker must never drop the last reference
  // to its own pool.
  ThreadPool* m_workPool;
  bool_t m_posted;
};

class OrderedPipelineBase::Result : public ThreadData {
 public:
  Result(OrderedPipelineBase* p_pipeline, uint64_t p_sequence, ThreadData* p_record)
      : m_pipeline(p_pipeline), m_sequence(p_sequence), m_record(p_record) {
    m_record->addRef();
  }
  ~Result() override { m_record->release(); }
  Result(const Result&) = delete;
  Result& operator=(const Result&) = delete;

  OrderedPipelineBase* m_pipeline;
  uint64_t m_sequence;
  ThreadData* m_record;
};

OrderedPipelineBase::OrderedPipelineBase(const char* p_itemName)
    : m_itemName(p_itemName),
      m_sequenceCounter(0),
      m_inFlight(0),
      m_queuedResults(0),
      m_dispatchPool(nullptr),
      m_resultPool(nullptr),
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

ThreadPool* OrderedPipelineBase::acquireDispatchPool() {
  LockGuard<Mutex> guard(m_poolMutex);
  if (m_dispatchPool == nullptr) {
    ThreadPool* dispatchPool = new ThreadPool(1);
    ThreadPool* resultPool = new ThreadPool(1);
    // Pools whose threads the system would not start never run an item: the request is refused,
    // and the next one tries again.
    if (!dispatchPool->start() || !resultPool->start()) {
      dispatchPool->release();
      resultPool->release();
      ZOR_LOG_WARN("Unable to start the threads of the %s pipeline", m_itemName);
      return nullptr;
    }
    m_dispatchPool = dispatchPool;
    m_resultPool = resultPool;
  }
  m_dispatchPool->addRef();
  return m_dispatchPool;
}

bool_t OrderedPipelineBase::requestRecord(ThreadData* p_record, ThreadPool* p_workPool) {
  if (!checkRequest(p_record, p_workPool)) {
    return FALSE;
  }
  ThreadPool* dispatchPool = acquireDispatchPool();
  if (dispatchPool == nullptr) {
    ZOR_LOG_WARN("Unable to queue %s: no thread to run it", m_itemName);
    return FALSE;
  }
  const uint64_t sequence = drawSequence();
  Item* item = new Item(this, sequence, p_record, p_workPool);
  bool_t queued = FALSE;
  if (dispatchPool->waitForCapacity(WAIT_FOREVER_MS)) {
    dispatchPool->pushBackNewTask(dispatchTask, item, TRUE);
    queued = TRUE;
  } else {
    ZOR_LOG_WARN("Unable to queue %s:%llu. Its result is skipped", m_itemName, (unsigned long long)sequence);
  }
  // When it was not queued, this posts the record unworked.
  item->release();
  dispatchPool->release();
  return queued;
}

bool_t OrderedPipelineBase::requestRecordOnCaller(ThreadData* p_record, ThreadPool* p_workPool) {
  if (!checkRequest(p_record, p_workPool)) {
    return FALSE;
  }
  // The result thread must be there before the first worker posts to it.
  ThreadPool* dispatchPool = acquireDispatchPool();
  if (dispatchPool == nullptr) {
    ZOR_LOG_WARN("Unable to queue %s: no thread to run it", m_itemName);
    return FALSE;
  }
  dispatchPool->release();
  if (!p_workPool->waitForCapacity(WAIT_FOREVER_MS)) {
    ZOR_LOG_WARN("Unable to wait in threadpool for available thread");
    return FALSE;
  }
  Item* item = new Item(this, drawSequence(), p_record, nullptr);
  p_workPool->pushBackNewTask(workTask, item, TRUE);
  item->release();
  return TRUE;
}

void OrderedPipelineBase::dispatchTask(ThreadData* p_data, ThreadPool* p_pool) {
  ZOR_ASSERT(p_data != NULL);
  ZOR_ASSERT(p_pool != NULL);
  Item* item = static_cast<Item*>(p_data);
  ThreadPool* workPool = item->m_workPool;
  item->m_workPool = nullptr;
  if (workPool->waitForCapacity(WAIT_FOREVER_MS)) {
    workPool->pushBackNewTask(workTask, item, TRUE);
  } else {
    ZOR_LOG_WARN("Unable to start %s:%llu in its thread pool. Its result is skipped", item->m_pipeline->m_itemName,
                 (unsigned long long)item->m_sequence);
  }
  workPool->release();
}

void OrderedPipelineBase::workTask(ThreadData* p_data, ThreadPool* p_pool) {
  ZOR_ASSERT(p_data != NULL);
  ZOR_ASSERT(p_pool != NULL);
  Item* item = static_cast<Item*>(p_data);
  item->m_pipeline->workRecord(item->m_record);
  item->m_posted = TRUE;
  item->m_pipeline->postRecord(item->m_sequence, item->m_record);
}

void OrderedPipelineBase::postRecord(uint64_t p_sequence, ThreadData* p_record) {
  ZOR_ASSERT(p_record != NULL);
  ThreadPool* resultPool;
  {
    LockGuard<Mutex> guard(m_poolMutex);
    resultPool = m_resultPool;
    if (resultPool != nullptr) {
      resultPool->addRef();
    }
  }
  if (resultPool != nullptr && resultPool->waitForCapacity(WAIT_FOREVER_MS)) {
    m_queuedResults.increment();
    Result* result = new Result(this, p_sequence, p_record);
    resultPool->pushBackNewTask(resultTask, result, TRUE);
    result->release();
  } else {
    // No result thread to take it: it waits in the map, where the next release or stop finds it.
    LockGuard<Mutex> guard(m_mutex);
    if (m_results.pushBack(p_sequence, p_record, nullptr)) {
      p_record->addRef();
    } else {
      ZOR_LOG_WARN("Received duplicate %s result ID:%llu", m_itemName, (unsigned long long)p_sequence);
    }
  }
  if (resultPool != nullptr) {
    resultPool->release();
  }
}

void OrderedPipelineBase::resultTask(ThreadData* p_data, ThreadPool* p_pool) {
  ZOR_ASSERT(p_data != NULL);
  ZOR_ASSERT(p_pool != NULL);
  Result* result = static_cast<Result*>(p_data);
  result->m_pipeline->releaseInOrder(result->m_sequence, result->m_record);
}

void OrderedPipelineBase::releaseInOrder(uint64_t p_sequence, ThreadData* p_record) {
  ThreadData* ready = nullptr;
  uint64_t readySequence = 0;
  {
    LockGuard<Mutex> guard(m_mutex);
    if (!m_results.pushBack(p_sequence, p_record, nullptr)) {
      ZOR_LOG_WARN("Received duplicate %s result ID:%llu", m_itemName, (unsigned long long)p_sequence);
      return;
    }
    p_record->addRef();
    // The running release will come to this result.
    if (m_draining) {
      return;
    }
    m_draining = TRUE;
    readySequence = zor_nextPipelineSequence(m_lastReleased);
    HashMap<uint64_t, ThreadData*>::iterator it = m_results.find(readySequence);
    if (it == m_results.end()) {
      m_draining = FALSE;
      return;
    }
    ready = it->m_second;
    m_results.removeByPosition(it);
  }
  while (ready != nullptr) {
    releaseRecord(ready);
    ready->release();
    ready = nullptr;
    LockGuard<Mutex> guard(m_mutex);
    m_lastReleased = readySequence;
    readySequence = zor_nextPipelineSequence(readySequence);
    HashMap<uint64_t, ThreadData*>::iterator it = m_results.find(readySequence);
    if (it == m_results.end()) {
      m_draining = FALSE;
    } else {
      ready = it->m_second;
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
  ThreadPool* dispatchPool;
  ThreadPool* resultPool;
  {
    LockGuard<Mutex> guard(m_poolMutex);
    dispatchPool = m_dispatchPool;
    resultPool = m_resultPool;
    m_dispatchPool = nullptr;
    m_resultPool = nullptr;
  }
  if (m_queuedResults.get() != 0) {
    resultPool->wait(WAIT_FOREVER_MS, FALSE);
  }
  dispatchPool->release();
  resultPool->release();

  LockGuard<Mutex> guard(m_mutex);
  for (HashMap<uint64_t, ThreadData*>::iterator it = m_results.begin(); it != m_results.end(); ++it) {
    ZOR_ASSERT(it->m_second != NULL);
    it->m_second->release();
  }
  m_results.clear();
  m_sequenceCounter.exchange(0);
  m_queuedResults.exchange(0);
  m_lastReleased = 0;
  m_draining = FALSE;
}

}  // namespace zor
