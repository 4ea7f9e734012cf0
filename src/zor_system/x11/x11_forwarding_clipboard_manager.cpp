#include "zor_system/x11/x11_forwarding_clipboard_manager.h"

#include "zor_system/x11/x11_window.h"

namespace zor {

void X11ClipboardTrack::reset() {
  m_thread.reset();
  m_window = nullptr;
}

bool_t X11ClipboardTrack::start(Atomic<uint32_t>* p_windowCounter, void (*p_setUp)(IWindow* p_window, void* p_manager),
                                void* p_manager) {
  X11HiddenWindowThread::Owner owner;
  owner.m_mutex = &m_mutex;
  owner.m_window = &m_window;
  owner.m_windowName = "ClipboardManagerWindow";
  owner.m_windowCounter = p_windowCounter;
  owner.m_pumpIntervalMicroseconds = 20000;
  owner.m_setUp = p_setUp;
  owner.m_manager = p_manager;
  owner.m_what = "Clipboard manager";
  return m_thread.start(owner);
}

void X11ClipboardTrack::setUp(IWindow* p_window, void (*p_onUpdate)(IWindow* p_window),
                              const String& p_eventDataName, void* p_manager) {
  p_window->setClipboardMonitor(TRUE);
  p_window->setEventClipboardUpdate(p_onUpdate);
  p_window->setEventData(p_eventDataName, p_manager);
  if (p_window->getSystemDisplayType() == SystemDisplayTypeEnum::X11) {
    X11Window::fromWindow(p_window)->setClipboardPayloadMutex(&m_mutex);
  }
}

}  // namespace zor
