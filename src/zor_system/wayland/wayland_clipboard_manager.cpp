#include "zor_system/wayland/wayland_clipboard_manager.h"

#include "zor_common/base/atomic.h"
#include "zor_common/base/log.h"
#include "zor_common/zor_threading/lock_guard.h"
#include "zor_system/x11/x11_window.h"

namespace zor {

namespace {

const String& eventDataName() {
  static const String s_name("WaylandClipboardManager");
  return s_name;
}

}  // namespace

#define ZOR_FORWARD_TO_TRACK_WINDOW(p_call)                                                  \
  WaylandClipboardManagerLevel& level = const_cast<WaylandClipboardManagerLevel&>(getLevel()); \
  LockGuard<Mutex> guard(level.m_mutex);                                                     \
  if (level.m_trackWindow == nullptr) {                                                      \
    ZOR_LOG_WARN("Clipboard manager is not initialized yet");                                \
    return FALSE;                                                                            \
  }                                                                                          \
  return level.m_trackWindow->p_call

void WaylandClipboardManagerLevel::init_This() {
  m_thread.reset();
  m_trackWindow = nullptr;
}

void WaylandClipboardManagerLevel::release_This() { m_thread.stop(); }

const String& WaylandClipboardManager::getLibName() const {
  static const String s_name("wayland");
  return s_name;
}

bool_t WaylandClipboardManager::start() {
  WaylandClipboardManagerLevel& level = getLevel();
  static Atomic<uint32_t> s_windowCounter(1);
  X11HiddenWindowThread::Owner owner;
  owner.m_mutex = &level.m_mutex;
  owner.m_window = &level.m_trackWindow;
  owner.m_windowName = "ClipboardManagerWindow";
  owner.m_windowCounter = &s_windowCounter;
  owner.m_pumpIntervalMicroseconds = 20000;
  owner.m_setUp = &setUpTrackWindow;
  owner.m_manager = this;
  owner.m_what = "Clipboard manager";
  return level.m_thread.start(owner);
}

void WaylandClipboardManager::setUpTrackWindow(IWindow* p_window, void* p_manager) {
  WaylandClipboardManager* manager = static_cast<WaylandClipboardManager*>(p_manager);
  p_window->setClipboardMonitor(TRUE);
  p_window->setEventClipboardUpdate(&eventClipboardUpdate);
  p_window->setEventData(eventDataName(), manager);
  if (p_window->getSystemDisplayType() == SystemDisplayTypeEnum::X11) {
    X11Window::fromWindow(p_window)->setClipboardPayloadMutex(&manager->getLevel().m_mutex);
  }
}

void WaylandClipboardManager::eventClipboardUpdate(IWindow* p_window) {
  WaylandClipboardManager* manager = static_cast<WaylandClipboardManager*>(p_window->getEventData(eventDataName()));
  if (manager == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "clipboardManager != NULL");
  }
  if (ClipboardUpdateEvent_FUNC event = manager->getEventClipboardUpdate(); event != nullptr) {
    event(manager);
  }
}

bool_t WaylandClipboardManager::clearClipboard() { ZOR_FORWARD_TO_TRACK_WINDOW(clearClipboard()); }
bool_t WaylandClipboardManager::isStringAvailableFromClipboard() const {
  ZOR_FORWARD_TO_TRACK_WINDOW(isStringAvailableFromClipboard());
}
bool_t WaylandClipboardManager::getStringFromClipboard(String& p_text) const {
  ZOR_FORWARD_TO_TRACK_WINDOW(getStringFromClipboard(p_text));
}
bool_t WaylandClipboardManager::setStringToClipboard(const String& p_text) {
  ZOR_FORWARD_TO_TRACK_WINDOW(setStringToClipboard(p_text));
}
bool_t WaylandClipboardManager::isImageAvailableFromClipboard() const {
  ZOR_FORWARD_TO_TRACK_WINDOW(isImageAvailableFromClipboard());
}
bool_t WaylandClipboardManager::getImageFromClipboard(IImage*& p_image) const {
  ZOR_FORWARD_TO_TRACK_WINDOW(getImageFromClipboard(p_image));
}
bool_t WaylandClipboardManager::setImageToClipboard(const IImage* p_image) {
  ZOR_FORWARD_TO_TRACK_WINDOW(setImageToClipboard(p_image));
}
bool_t WaylandClipboardManager::isCustomDataAvailableFromClipboard(const String& p_format) const {
  ZOR_FORWARD_TO_TRACK_WINDOW(isCustomDataAvailableFromClipboard(p_format));
}
bool_t WaylandClipboardManager::getAvailableCustomFormatsFromClipboard(List<String>& p_formats) const {
  ZOR_FORWARD_TO_TRACK_WINDOW(getAvailableCustomFormatsFromClipboard(p_formats));
}
bool_t WaylandClipboardManager::getCustomDataFromClipboard(const String& p_format, Array<unsigned char>& p_data) const {
  ZOR_FORWARD_TO_TRACK_WINDOW(getCustomDataFromClipboard(p_format, p_data));
}
bool_t WaylandClipboardManager::setCustomDataToClipboard(const String& p_format, const Array<unsigned char>& p_data) {
  ZOR_FORWARD_TO_TRACK_WINDOW(setCustomDataToClipboard(p_format, p_data));
}
bool_t WaylandClipboardManager::isFileListAvailableFromClipboard() const {
  ZOR_FORWARD_TO_TRACK_WINDOW(isFileListAvailableFromClipboard());
}
bool_t WaylandClipboardManager::getFileListFromClipboard(List<ClipboardFileDescriptor>& p_files) const {
  ZOR_FORWARD_TO_TRACK_WINDOW(getFileListFromClipboard(p_files));
}
bool_t WaylandClipboardManager::setFileListToClipboard(const List<ClipboardFileDescriptor>& p_files) {
  ZOR_FORWARD_TO_TRACK_WINDOW(setFileListToClipboard(p_files));
}
bool_t WaylandClipboardManager::getCustomObjectFromClipboard(const String& p_format, IObject*& p_object) const {
  ZOR_FORWARD_TO_TRACK_WINDOW(getCustomObjectFromClipboard(p_format, p_object));
}
bool_t WaylandClipboardManager::setCustomObjectToClipboard(const String& p_format, IObject* p_object) {
  ZOR_FORWARD_TO_TRACK_WINDOW(setCustomObjectToClipboard(p_format, p_object));
}

#undef ZOR_FORWARD_TO_TRACK_WINDOW

}  // namespace zor
