/*
 * Runs a function that returns a 32-bit number on a native pthread. The function and its argument
 * are kept in the object, which is itself the argument of the native thread and so leads the
 * static entry function back to them. A joinable thread passes its result on in a small heap
 * block, whose address travels through pthread_join to the joining thread, which copies the number
 * and frees the block. A detached thread has nobody to collect a result, so its number is dropped.
 */
#include "zor_common/zor_threading/thread.h"

#include "zor_common/base/atomic.h"
#include "zor_common/base/log.h"
#include "zor_common/memory/heap.h"

namespace zor {

Thread::Thread()
    : m_handle(0), m_nativeId(0), m_function(nullptr), m_argument(nullptr), m_runningCount(0), m_detached(FALSE) {}

Thread::~Thread() {}

bool_t Thread::start(uint32_t (*p_function)(void*), void* p_argument, bool_t p_detached) {
  if (m_handle != 0) {
    ZOR_LOG_WARN("Thread is already started");
    return FALSE;
  }
  if (p_function == nullptr) {
    ZOR_LOG_WARN("Cannot start thread with NULL function");
    return FALSE;
  }
  // Stored before the creation call because the new thread may read these fields before that call
  // returns.
  m_function = p_function;
  m_argument = p_argument;
  m_detached = p_detached;

  // The handle is received in a local: a detached thread may have ended and deleted this object
  // by the time the creation call returns, and a failed call leaves no valid handle.
  pthread_t handle = 0;
  int result;
  if (p_detached) {
    pthread_attr_t attributes;
    result = pthread_attr_init(&attributes);
    if (result == 0) {
      result = pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
      if (result == 0) {
        result = pthread_create(&handle, &attributes, threadFunction, this);
      }
      pthread_attr_destroy(&attributes);
    }
  } else {
    result = pthread_create(&handle, nullptr, threadFunction, this);
  }
  // m_handle is still 0 after a failure, so start may be tried again and join returns FALSE.
  if (result != 0) {
    ZOR_LOG_WARN("Unable to start new thread, create failed");
    return FALSE;
  }
  if (!p_detached) {
    m_handle = handle;
    m_nativeId = static_cast<uint64_t>(handle);
  }
  return TRUE;
}

void* Thread::threadFunction(void* p_thread) {
  Thread* thread = static_cast<Thread*>(p_thread);
  if (thread->m_detached) {
    // Only this thread may touch the object now, so it records its own handle.
    thread->m_handle = pthread_self();
    thread->m_nativeId = static_cast<uint64_t>(thread->m_handle);
    zor_interlockedIncrementUInt32(&thread->m_runningCount);
    thread->m_function(thread->m_argument);
    zor_interlockedDecrementUInt32(&thread->m_runningCount);
    delete thread;
    return nullptr;
  }
  // On the heap because this thread's stack is gone by the time join reads the number.
  uint32_t* exitCode = static_cast<uint32_t*>(zor_malloc(sizeof(uint32_t)));
  zor_interlockedIncrementUInt32(&thread->m_runningCount);
  *exitCode = thread->m_function(thread->m_argument);
  zor_interlockedDecrementUInt32(&thread->m_runningCount);
  return exitCode;
}

bool_t Thread::join(uint32_t* p_exitCode) {
  if (m_handle == 0) {
    return FALSE;
  }
  void* exitValue = nullptr;
  if (pthread_join(m_handle, &exitValue) != 0) {
    return FALSE;
  }
  if (exitValue != nullptr) {
    if (p_exitCode != nullptr) {
      *p_exitCode = *static_cast<uint32_t*>(exitValue);
    }
    // Freed even when the caller passed no p_exitCode.
    zor_free(exitValue);
  }
  return TRUE;
}

// The count goes from 0 to 1 around the function call and back to 0.
bool_t Thread::isRunning() const { return __atomic_load_n(&m_runningCount, __ATOMIC_SEQ_CST) != 0 ? TRUE : FALSE; }

uint64_t Thread::getNativeId() const { return m_nativeId; }

}  // namespace zor
