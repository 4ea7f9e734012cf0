// The Wayland clipboard manager's own steps: its X display and its update event.
#include "zor_system/wayland/wayland_clipboard_manager.h"

#include "zor_common/base/log.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_system_display.h"

namespace zor {

void WaylandClipboardManagerLevel::init_This() { m_track.reset(); }

void WaylandClipboardManagerLevel::release_This() { m_track.m_thread.stop(); }

const String& WaylandClipboardManager::getLibName() const {
  static const String s_name("wayland");
  return s_name;
}

const String& WaylandClipboardManager::eventDataName() {
  static const String s_name("WaylandClipboardManager");
  return s_name;
}

ISystemDisplay* WaylandClipboardManager::openDisplay() {
  ISystemDisplay* display = zor_createObjectAs<ISystemDisplay>(String("X11SystemDisplay"), FALSE);
  if (display == nullptr) {
    ZOR_LOG_WARN("Unable to create X11SystemDisplay for Wayland clipboard fallback");
    return nullptr;
  }
  if (!display->start(String(), FALSE)) {
    ZOR_LOG_WARN("Unable to start X11 display for Wayland clipboard fallback");
    display->release();
    return nullptr;
  }
  return display;
}

void WaylandClipboardManager::eventClipboardUpdate(IWindow* p_window) {
  WaylandClipboardManager* manager = managerOf(p_window);
  if (ClipboardUpdateEvent_FUNC event = manager->getEventClipboardUpdate(); event != nullptr) {
    event(manager);
  }
}

}  // namespace zor
