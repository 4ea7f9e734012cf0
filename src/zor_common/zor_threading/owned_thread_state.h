// What an OwnedThread keeps of one started thread, apart from the owner's object: the thread runs
// on it alone, so a thread handed to a ThreadJoiner outlives its owner with it. Shared by the
// owned thread and the joiner only.
#pragma once

#include <cstdint>

#include "zor_common/base/atomic.h"
#include "zor_common/zor_threading/event.h"
#include "zor_common/zor_threading/owned_thread.h"
#include "zor_common/zor_threading/sequence_checker.h"
#include "zor_common/zor_threading/thread.h"

namespace zor {

struct OwnedThreadState {
  Thread m_thread;
  uint32_t (*m_function)(void*) = nullptr;
  void* m_argument = nullptr;
  OwnedThread::Wake_FUNC m_wake = nullptr;
  // Takes the thread when it is stopped from itself; null for an OwnedThread.
  ThreadJoiner* m_joiner = nullptr;
  // 1 once a stop was asked.
  Atomic<uint32_t> m_stopRequested;
  // The thread's kernel id, recorded by the thread before its function runs; 0 until then.
  Atomic<uint32_t> m_threadId;
  [[no_unique_address]] SequenceChecker m_sequence;
  // Signalled once start has recorded the thread's handle: a join from another thread than the
  // starter's (a joiner's, or one the thread itself set off) may come before start returned.
  Event m_created;
  // The next state in the joiner's queue, under the joiner's mutex.
  OwnedThreadState* m_nextHanded = nullptr;
};

}  // namespace zor
