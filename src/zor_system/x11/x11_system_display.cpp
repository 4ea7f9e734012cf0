#include "zor_system/x11/x11_system_display.h"

#include "zor_common/base/log.h"

namespace zor {

void X11SystemDisplayLevel::release_This() {
  if (m_display != nullptr) {
    XCloseDisplay(m_display);
  }
}

bool_t X11SystemDisplay::start(const String& p_name, bool_t) {
  X11SystemDisplayLevel& level = getLevel();
  if (level.m_display != nullptr) {
    ZOR_LOG_WARN("X11 display is already started");
    return FALSE;
  }
  level.m_display = XOpenDisplay(p_name.getLength() != 0 ? p_name.getData() : nullptr);
  if (level.m_display == nullptr) {
    ZOR_LOG_WARN("Unable to open X11 display:%s", p_name.getLength() != 0 ? p_name.getData() : "default");
    return FALSE;
  }
  return TRUE;
}

}  // namespace zor
