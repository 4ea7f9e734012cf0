#include "zor_system/wayland/wayland_clipboard_manager.h"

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

void WaylandClipboardManager::eventClipboardUpdate(IWindow* p_window) {
  WaylandClipboardManager* manager = managerOf(p_window);
  if (ClipboardUpdateEvent_FUNC event = manager->getEventClipboardUpdate(); event != nullptr) {
    event(manager);
  }
}

}  // namespace zor
