#include "zor_common/zor_threading/event.h"

#include <cstdio>
#include <cstdlib>

#include "zor_common/base/log.h"
#include "zor_common/zor_threading/wait_deadline.h"

namespace zor {

namespace {

// An event that cannot wait would hang or lose its owner's hand-overs: nothing sensible can go on.
[[noreturn]] void failEventInitialization(const char* p_function, const char* p_message) {
  zor_printLog(ZOR_MODULE_NAME, TRUE, LogLevelEnum::ERROR, p_function, "%s", p_message);
  fflush(nullptr);
  abort();
}

}  // namespace

Event::Event() : m_signalled(FALSE) {
  m_mutex = static_cast<pthread_mutex_t*>(malloc(sizeof(pthread_mutex_t)));
  ZOR_ASSERT(m_mutex != nullptr);
  m_cond = static_cast<pthread_cond_t*>(malloc(sizeof(pthread_cond_t)));
  ZOR_ASSERT(m_cond != nullptr);
  m_freeFunction = free;

  if (pthread_mutex_init(m_mutex, nullptr) != 0) {
    failEventInitialization(ZOR_FUNCTION, "Mutex initialization failed");
  }
  pthread_condattr_t attributes;
  bool_t condReady = FALSE;
  if (pthread_condattr_init(&attributes) == 0) {
    condReady = pthread_condattr_setclock(&attributes, ZOR_WAIT_CLOCK) == 0 &&
                pthread_cond_init(m_cond, &attributes) == 0;
    pthread_condattr_destroy(&attributes);
  }
  if (!condReady) {
    failEventInitialization(ZOR_FUNCTION, "Condition variable initialization failed");
  }
}

Event::~Event() {
  pthread_cond_destroy(m_cond);
  pthread_mutex_destroy(m_mutex);
  m_freeFunction(m_cond);
  m_freeFunction(m_mutex);
}

void Event::signal() {
  pthread_mutex_lock(m_mutex);
  m_signalled = TRUE;
  // Every waiter wakes; the first to get the mutex back consumes the signal, the others wait on.
  pthread_cond_broadcast(m_cond);
  pthread_mutex_unlock(m_mutex);
}

void Event::wait() {
  pthread_mutex_lock(m_mutex);
  while (!m_signalled) {
    pthread_cond_wait(m_cond, m_mutex);
  }
  m_signalled = FALSE;
  pthread_mutex_unlock(m_mutex);
}

bool_t Event::tryWait(uint32_t p_milliseconds) {
  // Taken before locking, and kept across wake-ups that found the signal already consumed.
  const timespec deadline = zor_getWaitDeadline(p_milliseconds);
  pthread_mutex_lock(m_mutex);
  for (;;) {
    if (m_signalled) {
      m_signalled = FALSE;
      pthread_mutex_unlock(m_mutex);
      return TRUE;
    }
    // Anything but a wake-up (the time-out, or a native failure) ends the wait after a last look
    // at the flag.
    if (pthread_cond_timedwait(m_cond, m_mutex, &deadline) != 0) {
      const bool_t signalled = m_signalled;
      m_signalled = FALSE;
      pthread_mutex_unlock(m_mutex);
      return signalled;
    }
  }
}

}  // namespace zor
