// A thread that belongs to the object that started it: started with its function, asked to stop,
// and joined and freed by its owner, at the latest when the OwnedThread is destroyed; it is never
// detached. The owner's members that only the thread touches are checked against the thread's
// sequence checker, which the thread holds from before its function runs until it is joined.
//
// An OwnedThread is never joined from itself: stopping it on its own thread is a failed assertion.
// A thread whose own function may stop it (its owner released from a callback that runs on it)
// is a SelfStoppingThread, which hands itself to a ThreadJoiner in that one case. Either can be
// started again once stopped.
//
// The owner calls start and stop, one thread at a time; the stop request, its flag, the thread
// test and the checker may be used by any thread while the thread is started. Declare the
// OwnedThread after the members its function and its wake use: it is destroyed before them.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/zor_threading/sequence_checker.h"

namespace zor {

class ThreadJoiner;
struct OwnedThreadState;

class OwnedThread {
 public:
  // Ends the waits of a function asked to stop (signals its event, interrupts its connection); it
  // gets the thread's argument and runs on the thread that asks.
  typedef void (*Wake_FUNC)(void* p_argument);

  OwnedThread();
  // Stops and joins a thread that is still started.
  ~OwnedThread();
  OwnedThread(const OwnedThread&) = delete;
  OwnedThread& operator=(const OwnedThread&) = delete;

  // Runs p_function(p_argument) on a new thread; what it returns is not kept. FALSE with a
  // warning when a thread is started and not yet stopped, when p_function is null, or when the
  // system gives no thread.
  bool_t start(uint32_t (*p_function)(void*), void* p_argument, Wake_FUNC p_wake = nullptr);
  // Asks the function to return: isStopRequested turns true, then the wake runs. Nothing when not
  // started; any thread may ask, the thread itself included.
  void requestStop();
  // True once a stop was asked, and while no thread is started; the function looks at it where
  // it may return.
  bool_t isStopRequested() const;
  // Asks for the stop and waits for the thread to end, then frees it; nothing when not started.
  // Called on the thread itself it is a failed assertion.
  void stop();
  // From a successful start until stop.
  bool_t isStarted() const;
  // True on the started thread itself.
  bool_t isCurrentThread() const;
  // The started thread's checker, bound to it before the function runs: ZOR_ASSERT_SEQUENCE on it
  // fails on every other thread. A thread that is not started has none (a failed assertion).
  const SequenceChecker& getSequenceChecker() const;

 protected:
  // p_joiner takes a thread stopped from itself; null for an OwnedThread, which may not be.
  bool_t startThread(ThreadJoiner* p_joiner, uint32_t (*p_function)(void*), void* p_argument, Wake_FUNC p_wake);

 private:
  friend class ThreadJoiner;

  static uint32_t run(void* p_state);
  // Waits for the state's thread and frees the state.
  static void joinState(OwnedThreadState* p_state);
  static void requestStateStop(OwnedThreadState* p_state);

  // Null while no thread is started. Written by the owner only before the thread exists and after
  // it was joined or handed on, so the thread may read it through its owner meanwhile.
  OwnedThreadState* m_state;
};

// A thread that its own function may stop, directly or through its owner's release: stopped on
// its own thread it is asked to stop and handed to the joiner given at start, which joins and
// frees it once its function has returned, so the owner may be gone by then. The function must
// return soon after such a stop and touch nothing of its owner on its way out. Stopped from any
// other thread it is joined there, as an OwnedThread.
class SelfStoppingThread : private OwnedThread {
 public:
  SelfStoppingThread() = default;
  SelfStoppingThread(const SelfStoppingThread&) = delete;
  SelfStoppingThread& operator=(const SelfStoppingThread&) = delete;

  // As OwnedThread::start; p_joiner outlives every thread handed to it.
  bool_t start(ThreadJoiner& p_joiner, uint32_t (*p_function)(void*), void* p_argument, Wake_FUNC p_wake = nullptr) {
    return startThread(&p_joiner, p_function, p_argument, p_wake);
  }
  using OwnedThread::getSequenceChecker;
  using OwnedThread::isCurrentThread;
  using OwnedThread::isStarted;
  using OwnedThread::isStopRequested;
  using OwnedThread::requestStop;
  using OwnedThread::stop;
  using OwnedThread::Wake_FUNC;
};

}  // namespace zor
