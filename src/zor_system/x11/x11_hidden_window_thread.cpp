#include "zor_system/x11/x11_hidden_window_thread.h"

#include "zor_common/base/log.h"
#include "zor_common/os/time.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/system/system_functions.h"
#include "zor_common/text/string.h"
#include "zor_common/zor_threading/lock_guard.h"

namespace zor {

namespace {

// The thread's set-up is a connection and one window; a server that takes longer is not usable.
constexpr uint32_t START_TIMEOUT_MS = 10000;

}  // namespace

ISystemDisplay* X11HiddenWindowThread::openDefaultDisplay() {
  ISystemDisplay* display = zor_system_startSystemDisplay(String(), FALSE);
  if (display == nullptr) {
    ZOR_LOG_WARN("Unable to start default display");
  }
  return display;
}

void X11HiddenWindowThread::reset() {
  m_thread.stop();
  m_ready = FALSE;
}

bool_t X11HiddenWindowThread::start(const Owner& p_owner) {
  if (m_thread.isStarted()) {
    ZOR_LOG_WARN("%s already started", p_owner.m_what);
    return FALSE;
  }
  m_owner = p_owner;
  m_ready = FALSE;
  if (!m_thread.start(&run, this)) {
    return FALSE;
  }
  const bool_t signalled = m_started.tryWait(START_TIMEOUT_MS);
  if (signalled && m_ready) {
    return TRUE;
  }
  if (!signalled) {
    ZOR_LOG_WARN("%s did not start within %u ms", m_owner.m_what, START_TIMEOUT_MS);
  }
  stop();
  // A thread that signalled after the wait gave up leaves its signal behind; the next start
  // waits for its own.
  m_started.tryWait(0);
  return FALSE;
}

void X11HiddenWindowThread::stop() { m_thread.stop(); }

uint32_t X11HiddenWindowThread::run(void* p_thread) {
  X11HiddenWindowThread* self = static_cast<X11HiddenWindowThread*>(p_thread);
  const Owner& owner = self->m_owner;
  ISystemDisplay* display = owner.m_openDisplay();
  if (display == nullptr) {
    self->m_started.signal();
    return 1;
  }
  {
    LockGuard<Mutex> guard(*owner.m_mutex);
    IWindow* window = display->createWindow();
    ZOR_ASSERT(window != NULL);
    *owner.m_window = window;
    window->setName(String::newFormatted("%s%u", owner.m_windowName, owner.m_windowCounter->increment() - 1));
    window->setCaption(String(owner.m_windowName));
    window->setDecoration(FALSE);
    window->setVisible(FALSE);
    owner.m_setUp(window, owner.m_manager);
    if (!window->start()) {
      ZOR_LOG_WARN("Unable to start the track window");
    }
  }
  self->m_ready = TRUE;
  self->m_started.signal();
  // A failed pass ends the pump as a stop does.
  while (!self->m_thread.isStopRequested() && display->handleEvents()) {
    zor_sleep(owner.m_pumpIntervalMicroseconds);
  }
  {
    LockGuard<Mutex> guard(*owner.m_mutex);
    if (*owner.m_window != nullptr) {
      (*owner.m_window)->release();
      *owner.m_window = nullptr;
    }
  }
  display->release();
  return 0;
}

}  // namespace zor
