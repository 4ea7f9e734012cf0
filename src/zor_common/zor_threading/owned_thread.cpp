#include "zor_common/zor_threading/owned_thread.h"

#include "zor_common/base/atomic.h"
#include "zor_common/base/log.h"
#include "zor_common/zor_threading/owned_thread_state.h"
#include "zor_common/zor_threading/thread_id.h"
#include "zor_common/zor_threading/thread_joiner.h"

namespace zor {

OwnedThread::OwnedThread() : m_state(nullptr) {}

OwnedThread::~OwnedThread() { stop(); }

bool_t OwnedThread::start(uint32_t (*p_function)(void*), void* p_argument, Wake_FUNC p_wake) {
  return startThread(nullptr, p_function, p_argument, p_wake);
}

bool_t OwnedThread::startThread(ThreadJoiner* p_joiner, uint32_t (*p_function)(void*), void* p_argument,
                                Wake_FUNC p_wake) {
  if (m_state != nullptr) {
    ZOR_LOG_WARN("Thread is already started");
    return FALSE;
  }
  if (p_function == nullptr) {
    ZOR_LOG_WARN("Cannot start thread with NULL function");
    return FALSE;
  }
  OwnedThreadState* state = new OwnedThreadState();
  state->m_function = p_function;
  state->m_argument = p_argument;
  state->m_wake = p_wake;
  state->m_joiner = p_joiner;
  // Set before the thread exists: its function reaches the state through this object at once.
  m_state = state;
  state->m_thread.start(&run, state, FALSE);
  // A joinable thread's id is recorded only when the system made the thread (its warning said why
  // not).
  if (state->m_thread.getNativeId() == 0) {
    m_state = nullptr;
    delete state;
    return FALSE;
  }
  state->m_created.signal();
  return TRUE;
}

uint32_t OwnedThread::run(void* p_state) {
  OwnedThreadState* state = static_cast<OwnedThreadState*>(p_state);
  state->m_threadId.exchange(zor_getCurrentThreadId());
  // The first check binds the fresh checker to this thread, before the function can check it.
  (void)state->m_sequence.isCalledOnValidSequence();
  // Nothing of the owner is touched after this: a self-stopped thread's owner may be gone.
  return state->m_function(state->m_argument);
}

void OwnedThread::requestStateStop(OwnedThreadState* p_state) {
  p_state->m_stopRequested.exchange(1);
  if (p_state->m_wake != nullptr) {
    p_state->m_wake(p_state->m_argument);
  }
}

void OwnedThread::joinState(OwnedThreadState* p_state) {
  p_state->m_created.wait();
  if (!p_state->m_thread.join(nullptr)) {
    ZOR_LOG_WARN("Unable to join thread");
  }
  delete p_state;
}

void OwnedThread::requestStop() {
  if (m_state != nullptr) {
    requestStateStop(m_state);
  }
}

bool_t OwnedThread::isStopRequested() const {
  return m_state == nullptr || m_state->m_stopRequested.get() != 0 ? TRUE : FALSE;
}

void OwnedThread::stop() {
  OwnedThreadState* state = m_state;
  if (state == nullptr) {
    return;
  }
  requestStateStop(state);
  if (isCurrentThread()) {
    // A thread cannot wait for its own end: only a self-stopping one may get here, and its joiner
    // waits instead, while the function returns.
    const bool_t selfStopping = state->m_joiner != nullptr ? TRUE : FALSE;
    ZOR_ASSERT(selfStopping);
    m_state = nullptr;
    state->m_joiner->hand(state);
    return;
  }
  joinState(state);
  m_state = nullptr;
}

bool_t OwnedThread::isStarted() const { return m_state != nullptr ? TRUE : FALSE; }

bool_t OwnedThread::isCurrentThread() const {
  return m_state != nullptr && m_state->m_threadId.get() == zor_getCurrentThreadId() ? TRUE : FALSE;
}

const SequenceChecker& OwnedThread::getSequenceChecker() const {
  ZOR_ASSERT(m_state != NULL);
  return m_state->m_sequence;
}

}  // namespace zor
