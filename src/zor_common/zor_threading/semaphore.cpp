#include "zor_common/zor_threading/semaphore.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "zor_common/base/log.h"
#include "zor_common/zor_threading/wait_deadline.h"

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

namespace zor {

Semaphore::Semaphore(uint32_t p_initialCount) {
  m_semaphore = static_cast<sem_t*>(malloc(sizeof(sem_t)));
  ZOR_ASSERT(m_semaphore != nullptr);
  m_freeFunction = free;
  // A larger count is refused by sem_init, which would leave a semaphore that every later call
  // reads uninitialised.
  ZOR_ASSERT(p_initialCount <= SEM_VALUE_MAX);
  sem_init(m_semaphore, 0, p_initialCount);
}

Semaphore::~Semaphore() {
  sem_destroy(m_semaphore);
  m_freeFunction(m_semaphore);
}

void Semaphore::wait() {
  while (sem_wait(m_semaphore) != 0 && errno == EINTR) {
  }
}

bool_t Semaphore::tryWait(uint32_t p_milliseconds) {
  const timespec deadline = zor_getWaitDeadline(p_milliseconds);
  int result;
  // An interruption by a signal handler is not the end of the wait: go on to the same deadline.
  do {
    result = sem_clockwait(m_semaphore, ZOR_WAIT_CLOCK, &deadline);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    return FALSE;
  }
#if defined(__SANITIZE_THREAD__)
  // The thread sanitizer sees sem_post but not sem_clockwait; tell it about the hand-over that
  // taking the count implies, as its own sem_wait interceptor does.
  __tsan_acquire(m_semaphore);
#endif
  return TRUE;
}

uint32_t Semaphore::tryTake(uint32_t p_count) {
  // sem_trywait takes a count with one atomic step when there is one and never enters the
  // kernel, where a timed wait would read the clock first.
  uint32_t taken = 0;
  while (taken < p_count) {
    if (sem_trywait(m_semaphore) == 0) {
      ++taken;
    } else if (errno != EINTR) {
      break;
    }
  }
  return taken;
}

void Semaphore::signal() { sem_post(m_semaphore); }

}  // namespace zor
