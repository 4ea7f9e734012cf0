#include "zor_system/x11/x11_forwarding_clipboard_manager.h"

#include "zor_system/x11/x11_window.h"

namespace zor {

void setUpClipboardTrackWindow(X11TrackedWindow& p_track, IWindow* p_window, void (*p_onUpdate)(IWindow* p_window),
                               const String& p_eventDataName, void* p_manager) {
  p_window->setClipboardMonitor(TRUE);
  p_window->setEventClipboardUpdate(p_onUpdate);
  p_window->setEventData(p_eventDataName, p_manager);
  if (p_window->getSystemDisplayType() == SystemDisplayTypeEnum::X11) {
    X11Window::fromWindow(p_window)->setClipboardPayloadMutex(&p_track.m_mutex);
  }
}

}  // namespace zor
