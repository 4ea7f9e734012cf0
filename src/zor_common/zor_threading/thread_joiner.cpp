#include "zor_common/zor_threading/thread_joiner.h"

#include "zor_common/base/log.h"
#include "zor_common/zor_threading/lock_guard.h"
#include "zor_common/zor_threading/owned_thread_state.h"

namespace zor {

ThreadJoiner::ThreadJoiner() : m_first(nullptr), m_last(nullptr), m_pending(0) {}

ThreadJoiner::~ThreadJoiner() {
  m_thread.stop();
  // Whatever came after the joiner's thread left, or while it could not be started.
  for (OwnedThreadState* state = takeHanded(); state != nullptr; state = takeHanded()) {
    OwnedThread::requestStateStop(state);
    OwnedThread::joinState(state);
    LockGuard<Mutex> guard(m_mutex);
    --m_pending;
  }
}

bool_t ThreadJoiner::start(uint32_t (*p_function)(void*), void* p_argument) {
  // The thread is the joiner's from its start: its state goes straight to the queue, where the
  // joiner's thread waits for its end.
  OwnedThread starter;
  if (!starter.startThread(this, p_function, p_argument, nullptr)) {
    return FALSE;
  }
  OwnedThreadState* state = starter.m_state;
  starter.m_state = nullptr;
  hand(state);
  return TRUE;
}

uint32_t ThreadJoiner::getPendingCount() const {
  LockGuard<Mutex> guard(m_mutex);
  return m_pending;
}

void ThreadJoiner::hand(OwnedThreadState* p_state) {
  LockGuard<Mutex> guard(m_mutex);
  p_state->m_nextHanded = nullptr;
  if (m_last != nullptr) {
    m_last->m_nextHanded = p_state;
  } else {
    m_first = p_state;
  }
  m_last = p_state;
  ++m_pending;
  if (!m_thread.isStarted() && !m_thread.start(&run, this, &wake)) {
    // The state waits in the queue for the joiner's destruction.
    ZOR_LOG_WARN("Unable to start the thread joiner, handed threads are joined at its end");
    return;
  }
  m_handed.signal();
}

OwnedThreadState* ThreadJoiner::takeHanded() {
  LockGuard<Mutex> guard(m_mutex);
  OwnedThreadState* state = m_first;
  if (state != nullptr) {
    m_first = state->m_nextHanded;
    if (m_first == nullptr) {
      m_last = nullptr;
    }
    state->m_nextHanded = nullptr;
  }
  return state;
}

uint32_t ThreadJoiner::run(void* p_joiner) {
  ThreadJoiner* joiner = static_cast<ThreadJoiner*>(p_joiner);
  for (;;) {
    OwnedThreadState* state = joiner->takeHanded();
    if (state != nullptr) {
      OwnedThread::joinState(state);
      LockGuard<Mutex> guard(joiner->m_mutex);
      --joiner->m_pending;
      continue;
    }
    // A stop ends the loop only with the queue empty; a state handed after that is joined by the
    // destructor.
    if (joiner->m_thread.isStopRequested()) {
      return 0;
    }
    joiner->m_handed.wait();
  }
}

void ThreadJoiner::wake(void* p_joiner) { static_cast<ThreadJoiner*>(p_joiner)->m_handed.signal(); }

}  // namespace zor
