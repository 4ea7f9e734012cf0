#include "zor_system/x11/x11_tracked_window.h"

namespace zor {

void X11TrackedWindow::reset() {
  m_thread.reset();
  m_window = nullptr;
}

bool_t X11TrackedWindow::start(ISystemDisplay* (*p_openDisplay)(), const char* p_windowName,
                               Atomic<uint32_t>* p_windowCounter, uint32_t p_pumpIntervalMicroseconds,
                               const char* p_what, void (*p_setUp)(IWindow* p_window, void* p_manager),
                               void* p_manager) {
  X11HiddenWindowThread::Owner owner;
  owner.m_openDisplay = p_openDisplay;
  owner.m_mutex = &m_mutex;
  owner.m_window = &m_window;
  owner.m_windowName = p_windowName;
  owner.m_windowCounter = p_windowCounter;
  owner.m_pumpIntervalMicroseconds = p_pumpIntervalMicroseconds;
  owner.m_setUp = p_setUp;
  owner.m_manager = p_manager;
  owner.m_what = p_what;
  return m_thread.start(owner);
}

}  // namespace zor
