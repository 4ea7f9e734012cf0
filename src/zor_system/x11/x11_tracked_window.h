// The hidden window of a manager that works on a display connection of its own, with the thread
// that keeps it and the mutex that guards it: the manager's level holds one.
#pragma once

#include <cstdint>

#include "zor_common/base/atomic.h"
#include "zor_common/base/types.h"
#include "zor_common/system/i_window.h"
#include "zor_common/zor_threading/mutex.h"
#include "zor_system/x11/x11_hidden_window_thread.h"

namespace zor {

struct X11TrackedWindow {
  X11TrackedWindow() = default;
  X11TrackedWindow(const X11TrackedWindow&) = delete;
  X11TrackedWindow& operator=(const X11TrackedWindow&) = delete;

  // Back to no window, for the owning level's initialisation; a thread still started releases
  // the window on its way out.
  void reset();
  // Starts the thread and waits for its window, which p_setUp prepares for p_manager: the window
  // is made on the display p_openDisplay opens and named p_windowName with the next number of the
  // manager kind's counter, its events are pumped every p_pumpIntervalMicroseconds, and the
  // warnings call the manager p_what.
  bool_t start(ISystemDisplay* (*p_openDisplay)(), const char* p_windowName, Atomic<uint32_t>* p_windowCounter,
               uint32_t p_pumpIntervalMicroseconds, const char* p_what,
               void (*p_setUp)(IWindow* p_window, void* p_manager), void* p_manager);

  // The hidden window; null while the thread does not run.
  IWindow* m_window = nullptr;
  // Guards m_window and whatever the manager does through it.
  Mutex m_mutex;
  X11HiddenWindowThread m_thread;
};

}  // namespace zor
