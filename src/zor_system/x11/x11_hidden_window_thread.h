// The thread of a manager that works through a hidden window on a display connection of its own:
// the thread opens the display the manager asks for (the default one unless it names another),
// makes the window under the manager's mutex and lets the manager set it up, reports that it is up, and pumps the connection's events until a stop is
// asked or the connection ends; then it releases the window and the display. The manager keeps
// the window in a field of its own, guarded by its mutex, which is null while no thread runs.
#pragma once

#include <cstdint>

#include "zor_common/base/atomic.h"
#include "zor_common/base/types.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/system/i_window.h"
#include "zor_common/zor_threading/event.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_common/zor_threading/owned_thread.h"

namespace zor {

class X11HiddenWindowThread {
 public:
  // The default display, as the program's own window would open it; null with the reason logged.
  static ISystemDisplay* openDefaultDisplay();

  // What the manager gives the thread; it outlives the thread.
  struct Owner {
    // Opens the thread's display connection; null with the reason logged.
    ISystemDisplay* (*m_openDisplay)() = &openDefaultDisplay;
    // Guards *m_window, which the thread fills and empties.
    Mutex* m_mutex = nullptr;
    IWindow** m_window = nullptr;
    // The window's caption; its name adds the manager kind's counter, so that every window of
    // the process has a name of its own.
    const char* m_windowName = "";
    Atomic<uint32_t>* m_windowCounter = nullptr;
    // How long the thread sleeps between two passes over the connection's events.
    uint32_t m_pumpIntervalMicroseconds = 20000;
    // Sets the new window up for the manager, under m_mutex, before the window starts.
    void (*m_setUp)(IWindow* p_window, void* p_manager) = nullptr;
    void* m_manager = nullptr;
    // The manager's name in the warnings ("Clipboard manager").
    const char* m_what = "";
  };

  X11HiddenWindowThread() = default;
  X11HiddenWindowThread(const X11HiddenWindowThread&) = delete;
  X11HiddenWindowThread& operator=(const X11HiddenWindowThread&) = delete;

  // Back to not started, for the owning level's initialisation: a thread still started is
  // stopped first.
  void reset();
  bool_t isRunning() const { return m_thread.isStarted(); }
  // Starts the thread and waits for its set-up: TRUE once the window is up; FALSE with the thread
  // ended when one runs already, the owner's display does not open, or the set-up does not report
  // within 10 s.
  bool_t start(const Owner& p_owner);
  // Asks the thread to end and joins it; nothing when none runs.
  void stop();

 private:
  static uint32_t run(void* p_thread);

  Owner m_owner;
  // Signalled by the thread on every way out of its set-up; m_ready, written before, tells which.
  Event m_started;
  bool_t m_ready = FALSE;
  // Last: a thread still started at destruction is joined while the rest is there.
  OwnedThread m_thread;
};

}  // namespace zor
