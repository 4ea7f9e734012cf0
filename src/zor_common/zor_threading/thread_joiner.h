// Joins the threads that cannot be joined where they end. A SelfStoppingThread stopped from its
// own function is handed here, and start runs a function on a thread that belongs to the joiner
// from the beginning: work that must go on after its starter is gone or joined (closing the
// connection whose own thread asked for it, which joins that thread). The joiner's thread, started
// with the first such thread, joins each one once it has ended and frees it, in the order they
// came. Destroying the joiner joins its own thread and then every thread still handed, so each
// must end once asked to stop, and none of them may destroy the joiner.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/zor_threading/event.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_common/zor_threading/owned_thread.h"

namespace zor {

class ThreadJoiner {
 public:
  ThreadJoiner();
  ~ThreadJoiner();
  ThreadJoiner(const ThreadJoiner&) = delete;
  ThreadJoiner& operator=(const ThreadJoiner&) = delete;

  // Runs p_function(p_argument) on a thread of the joiner's; FALSE with the warning when it could
  // not be started (p_function null, no thread given).
  bool_t start(uint32_t (*p_function)(void*), void* p_argument);
  // The threads handed and not yet joined.
  uint32_t getPendingCount() const;

 private:
  friend class OwnedThread;

  // Takes a started thread's state over; any thread may hand one, the handed thread included.
  void hand(OwnedThreadState* p_state);
  static uint32_t run(void* p_joiner);
  static void wake(void* p_joiner);
  // The first handed state, out of the queue; null when none is queued.
  OwnedThreadState* takeHanded();

  // Guards the queue, its count, and the start of m_thread.
  mutable Mutex m_mutex;
  // Handed states in their order, linked through their m_nextHanded.
  OwnedThreadState* m_first;
  OwnedThreadState* m_last;
  uint32_t m_pending;
  Event m_handed;
  OwnedThread m_thread;
};

}  // namespace zor
