// A counting semaphore private to the process: signal adds one count, a wait takes one. Worker
// pools and queues use it to hand over units of work between threads.
#pragma once

#include <semaphore.h>

#include <cstdint>

#include "zor_common/base/types.h"

namespace zor {

class Semaphore {
 public:
  // p_initialCount must not exceed SEM_VALUE_MAX (2147483647).
  explicit Semaphore(uint32_t p_initialCount);
  // No thread may be waiting.
  ~Semaphore();
  Semaphore(const Semaphore&) = delete;
  Semaphore& operator=(const Semaphore&) = delete;

  // Returns once a count was taken; a signal handler interrupting the wait does not end it.
  void wait();
  // Waits at most p_milliseconds (0 polls, 4294967295 is no practical limit); true only when a
  // count was taken.
  bool_t tryWait(uint32_t p_milliseconds);
  // Takes up to p_count counts without waiting and returns how many it took.
  uint32_t tryTake(uint32_t p_count);
  void signal();

 private:
  // See Mutex for why the native object lives in a block with a recorded release function.
  sem_t* m_semaphore;
  void (*m_freeFunction)(void*);
};

}  // namespace zor
