// An auto-reset event: a signal is remembered until one wait consumes it, so one signal releases
// exactly one wait, and signals given while the event is already signalled add nothing.
#pragma once

#include <pthread.h>

#include <cstdint>

#include "zor_common/base/types.h"

namespace zor {

class Event {
 public:
  // Not signalled. The process ends with a failure status if the native objects cannot be made.
  Event();
  // No thread may be waiting.
  ~Event();
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  // Returns once it consumed a signal.
  void wait();
  // Waits at most p_milliseconds (0 polls, 4294967295 is no practical limit); true when it
  // consumed a signal.
  bool_t tryWait(uint32_t p_milliseconds);
  void signal();

 private:
  // Guarded by m_mutex.
  bool_t m_signalled;
  // See Mutex for why the native objects live in blocks with a recorded release function. The
  // condition times its waits on the monotonic clock.
  pthread_mutex_t* m_mutex;
  pthread_cond_t* m_cond;
  void (*m_freeFunction)(void*);
};

}  // namespace zor
