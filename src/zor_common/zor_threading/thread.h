// One thread of execution running one function. A joinable Thread belongs to its creator, who
// joins it and then destroys it; a detached Thread must have been made with new and belongs to its
// thread from start on, which deletes it when the function has returned. A Thread runs at most one
// thread in its life: owners that need another make a new object.
#pragma once

#include <pthread.h>

#include <cstdint>

#include "zor_common/base/types.h"

namespace zor {

class Thread {
 public:
  Thread();
  // Leaves the native thread alone: a joinable thread must have been joined before.
  ~Thread();
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;

  // Runs p_function(p_argument) on a new thread. Warns and does nothing when this object was
  // started before or p_function is null; a failed creation only warns, and the caller keeps the
  // object (detached or not). True when the new thread was created: a caller that cannot do
  // without it gives up what needed it.
  bool_t start(uint32_t (*p_function)(void*), void* p_argument, bool_t p_detached);
  // Waits for a joinable thread to end and, unless p_exitCode is null, stores what its function
  // returned there. False when the native join failed or the object was never started. Call it
  // once.
  bool_t join(uint32_t* p_exitCode);
  // True only while the function executes: false until the new thread has begun and again once
  // the function returned.
  bool_t isRunning() const;
  uint64_t getNativeId() const;

 private:
  static void* threadFunction(void* p_thread);

  // 0 until started; never cleared.
  pthread_t m_handle;
  uint64_t m_nativeId;
  uint32_t (*m_function)(void*);
  void* m_argument;
  // Changed only through the interlocked functions.
  volatile uint32_t m_runningCount;
  bool_t m_detached;
};

}  // namespace zor
