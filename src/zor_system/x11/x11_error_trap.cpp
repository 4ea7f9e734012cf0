#include "zor_system/x11/x11_error_trap.h"

#include "zor_common/base/log.h"

namespace {

// The innermost trap armed on this thread. Xlib calls the handler on the thread whose call read
// the error from the connection, which is the thread that waits for it in check.
thread_local zor::X11ErrorTrap* t_currentTrap = nullptr;

int handleX11Error(Display*, XErrorEvent* p_error) {
  ZOR_LOG_WARN("X error: request code %u, error code %u, resource id 0x%lx",
               static_cast<unsigned int>(p_error->request_code), static_cast<unsigned int>(p_error->error_code),
               static_cast<unsigned long>(p_error->resourceid));
  if (t_currentTrap != nullptr) {
    t_currentTrap->catchError(*p_error);
  }
  return 0;
}

}  // namespace

namespace zor {

X11ErrorTrap::X11ErrorTrap() : m_previous(t_currentTrap), m_caught(FALSE), m_errorCode(0), m_requestCode(0) {
  t_currentTrap = this;
}

X11ErrorTrap::~X11ErrorTrap() { t_currentTrap = m_previous; }

bool_t X11ErrorTrap::check(Display* p_display) {
  if (p_display != nullptr) {
    XSync(p_display, False);
  }
  return m_caught;
}

void X11ErrorTrap::catchError(const XErrorEvent& p_error) {
  if (m_caught) {
    return;
  }
  m_caught = TRUE;
  m_errorCode = p_error.error_code;
  m_requestCode = p_error.request_code;
}

void zor_installX11ErrorHandler() { XSetErrorHandler(&handleX11Error); }

}  // namespace zor
