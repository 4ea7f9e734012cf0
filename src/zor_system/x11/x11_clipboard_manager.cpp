#include "zor_system/x11/x11_clipboard_manager.h"

#include "zor_common/base/log.h"
#include "zor_common/os/time.h"
#include "zor_common/system/i_system_display.h"
#include "zor_common/system/system_functions.h"
#include "zor_common/zor_threading/lock_guard.h"
#include "zor_system/x11/x11_clipboard_files.h"
#include "zor_system/x11/x11_window.h"

namespace zor {

namespace {

constexpr uint64_t SUPPRESS_UPDATE_NANOSECONDS = 2000000000ull;
// How often an idle publishing thread looks whether it is asked to end.
constexpr uint32_t PUBLISH_IDLE_MS = 100;

const String& eventDataName() {
  static const String s_name("XlibClipboardManager");
  return s_name;
}

struct CancelData {
  const XlibClipboardManagerLevel* m_level;
  uint32_t m_generation;
};

// A batch is superseded by any newer request.
bool_t isSuperseded(void* p_data) {
  const CancelData* data = static_cast<const CancelData*>(p_data);
  return data->m_level->m_publishGeneration.get() != data->m_generation ||
                 data->m_level->m_publishThread.isStopRequested()
             ? TRUE
             : FALSE;
}

}  // namespace

// Each forwarded operation logs under its own name.
#define ZOR_FORWARD_TO_TRACK_WINDOW(p_call)                                                 \
  XlibClipboardManagerLevel& level = const_cast<XlibClipboardManagerLevel&>(getLevel());    \
  LockGuard<Mutex> guard(level.m_mutex);                                                    \
  if (level.m_trackWindow == nullptr) {                                                     \
    ZOR_LOG_WARN("Clipboard manager is not initialized yet");                               \
    return FALSE;                                                                           \
  }                                                                                         \
  return level.m_trackWindow->p_call

void XlibClipboardManagerLevel::init_This() {
  // A thread still started releases the track window on its way out.
  m_thread.reset();
  m_trackWindow = nullptr;
  m_publishGeneration.exchange(0);
  m_suppressUpdateCount.exchange(0);
  m_suppressUpdateDeadline.exchange(0);
  m_publishPending = FALSE;
  m_pendingConnection = nullptr;
  m_pendingGeneration = 0;
}

void XlibClipboardManagerLevel::release_This() {
  m_publishThread.stop();
  {
    LockGuard<Mutex> guard(m_publishMutex);
    if (m_pendingConnection != nullptr) {
      m_pendingConnection->release();
      m_pendingConnection = nullptr;
    }
    m_pendingList.clear();
    m_publishPending = FALSE;
  }
  // The thread releases the track window on its way out.
  m_thread.stop();
  m_publishGeneration.exchange(0);
  m_suppressUpdateCount.exchange(0);
  m_suppressUpdateDeadline.exchange(0);
}

const String& XlibClipboardManager::getLibName() const {
  static const String s_name("xlib");
  return s_name;
}

bool_t XlibClipboardManager::start() {
  XlibClipboardManagerLevel& level = getLevel();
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

void XlibClipboardManager::signalDesktopSwitch() {
  XlibClipboardManagerLevel& level = getLevel();
  if (!level.m_thread.isRunning()) {
    return;
  }
  level.m_thread.stop();
  start();
}

void XlibClipboardManager::setUpTrackWindow(IWindow* p_window, void* p_manager) {
  XlibClipboardManager* manager = static_cast<XlibClipboardManager*>(p_manager);
  p_window->setClipboardMonitor(TRUE);
  p_window->setEventClipboardUpdate(&eventClipboardUpdate);
  p_window->setEventData(eventDataName(), manager);
  if (p_window->getSystemDisplayType() == SystemDisplayTypeEnum::X11) {
    X11Window::fromWindow(p_window)->setClipboardPayloadMutex(&manager->getLevel().m_mutex);
  }
}

void XlibClipboardManager::eventClipboardUpdate(IWindow* p_window) {
  XlibClipboardManager* manager = static_cast<XlibClipboardManager*>(p_window->getEventData(eventDataName()));
  ZOR_ASSERT(manager != NULL);
  XlibClipboardManagerLevel& level = manager->getLevel();
  const uint64_t now = static_cast<uint64_t>(zor_getCurrentTime());
  if (level.m_suppressUpdateCount.get() == 0 && now > level.m_suppressUpdateDeadline.get()) {
    ClipboardUpdateEvent_FUNC event = manager->getEventClipboardUpdate();
    if (event != nullptr) {
      event(manager);
    }
    return;
  }
  // Only this thread lowers the count.
  if (level.m_suppressUpdateCount.get() != 0) {
    level.m_suppressUpdateCount.decrement();
  }
  ZOR_LOG_INFO("X11 clipboard manager: suppress self-generated clipboard update");
}

bool_t XlibClipboardManager::clearClipboard() { ZOR_FORWARD_TO_TRACK_WINDOW(clearClipboard()); }

bool_t XlibClipboardManager::isStringAvailableFromClipboard() const {
  ZOR_FORWARD_TO_TRACK_WINDOW(isStringAvailableFromClipboard());
}

bool_t XlibClipboardManager::getStringFromClipboard(String& p_text) const {
  ZOR_FORWARD_TO_TRACK_WINDOW(getStringFromClipboard(p_text));
}

bool_t XlibClipboardManager::setStringToClipboard(const String& p_text) {
  ZOR_FORWARD_TO_TRACK_WINDOW(setStringToClipboard(p_text));
}

bool_t XlibClipboardManager::isImageAvailableFromClipboard() const {
  ZOR_FORWARD_TO_TRACK_WINDOW(isImageAvailableFromClipboard());
}

bool_t XlibClipboardManager::getImageFromClipboard(IImage*& p_image) const {
  ZOR_FORWARD_TO_TRACK_WINDOW(getImageFromClipboard(p_image));
}

bool_t XlibClipboardManager::setImageToClipboard(const IImage* p_image) {
  ZOR_FORWARD_TO_TRACK_WINDOW(setImageToClipboard(p_image));
}

bool_t XlibClipboardManager::isCustomDataAvailableFromClipboard(const String& p_format) const {
  ZOR_FORWARD_TO_TRACK_WINDOW(isCustomDataAvailableFromClipboard(p_format));
}

bool_t XlibClipboardManager::getAvailableCustomFormatsFromClipboard(List<String>& p_formats) const {
  ZOR_FORWARD_TO_TRACK_WINDOW(getAvailableCustomFormatsFromClipboard(p_formats));
}

bool_t XlibClipboardManager::getCustomDataFromClipboard(const String& p_format, Array<unsigned char>& p_data) const {
  ZOR_FORWARD_TO_TRACK_WINDOW(getCustomDataFromClipboard(p_format, p_data));
}

bool_t XlibClipboardManager::setCustomDataToClipboard(const String& p_format, const Array<unsigned char>& p_data) {
  ZOR_FORWARD_TO_TRACK_WINDOW(setCustomDataToClipboard(p_format, p_data));
}

bool_t XlibClipboardManager::isFileListAvailableFromClipboard() const {
  ZOR_FORWARD_TO_TRACK_WINDOW(isFileListAvailableFromClipboard());
}

bool_t XlibClipboardManager::getFileListFromClipboard(List<ClipboardFileDescriptor>& p_files) const {
  ZOR_FORWARD_TO_TRACK_WINDOW(getFileListFromClipboard(p_files));
}

bool_t XlibClipboardManager::getCustomObjectFromClipboard(const String& p_format, IObject*& p_object) const {
  ZOR_FORWARD_TO_TRACK_WINDOW(getCustomObjectFromClipboard(p_format, p_object));
}

bool_t XlibClipboardManager::setCustomObjectToClipboard(const String& p_format, IObject* p_object) {
  ZOR_FORWARD_TO_TRACK_WINDOW(setCustomObjectToClipboard(p_format, p_object));
}

bool_t XlibClipboardManager::setFileListToClipboard(const List<ClipboardFileDescriptor>& p_files) {
  if (p_files.isEmpty()) {
    ZOR_LOG_WARN("Cannot publish an empty file list to the X11 clipboard");
    return FALSE;
  }
  bool_t requiresFetch = FALSE;
  for (auto it = p_files.beginConst(); it != p_files.endConst(); ++it) {
    if (it->m_sourcePath.getLength() == 0) {
      requiresFetch = TRUE;
    }
  }
  ZOR_LOG_INFO("X11 clipboard manager publish: descriptors=%u requiresFetch=%s",
               static_cast<unsigned int>(p_files.getSize()), requiresFetch ? "TRUE" : "FALSE");
  if (!requiresFetch) {
    ZOR_FORWARD_TO_TRACK_WINDOW(setFileListToClipboard(p_files));
  }
  IObject* connection = static_cast<IObject*>(getUserData());
  if (connection == nullptr) {
    ZOR_LOG_WARN("Cannot publish remote file list to X11 clipboard without an active remote connection");
    return FALSE;
  }
  XlibClipboardManagerLevel& level = getLevel();
  {
    LockGuard<Mutex> guard(level.m_publishMutex);
    if (level.m_pendingConnection != nullptr) {
      level.m_pendingConnection->release();
    }
    level.m_pendingConnection = connection;
    connection->addRef();
    level.m_pendingList = p_files;
    level.m_pendingGeneration = level.m_publishGeneration.increment();
    level.m_publishPending = TRUE;
    if (!level.m_publishThread.isStarted() &&
        !level.m_publishThread.start(&publishThreadFunc, this, &wakePublishThread)) {
      // Nothing is queued without a thread to take it; the next request tries again.
      level.m_pendingConnection->release();
      level.m_pendingConnection = nullptr;
      level.m_pendingList.clear();
      level.m_publishPending = FALSE;
      return FALSE;
    }
  }
  level.m_publishWake.signal();
  return TRUE;
}

void XlibClipboardManager::wakePublishThread(void* p_manager) {
  static_cast<XlibClipboardManager*>(p_manager)->getLevel().m_publishWake.signal();
}

uint32_t XlibClipboardManager::publishThreadFunc(void* p_manager) {
  XlibClipboardManager* manager = static_cast<XlibClipboardManager*>(p_manager);
  ZOR_ASSERT(manager != NULL);
  XlibClipboardManagerLevel& level = manager->getLevel();
  uint32_t result = 0;
  while (!level.m_publishThread.isStopRequested()) {
    level.m_publishWake.tryWait(PUBLISH_IDLE_MS);
    List<ClipboardFileDescriptor> sources;
    IObject* connection = nullptr;
    uint32_t generation = 0;
    {
      LockGuard<Mutex> guard(level.m_publishMutex);
      if (!level.m_publishPending) {
        continue;
      }
      level.m_publishPending = FALSE;
      sources.swap(level.m_pendingList);
      connection = level.m_pendingConnection;
      level.m_pendingConnection = nullptr;
      generation = level.m_pendingGeneration;
    }
    CancelData cancel = {&level, generation};
    ClipboardFetchOptions options;
    options.m_cancelled = &isSuperseded;
    options.m_cancelData = &cancel;
    List<ClipboardFileDescriptor> fetched;
    const bool_t ready = fetchClipboardFilesToLocalCache(connection, sources, fetched, options);
    connection->release();
    if (!ready) {
      if (!isSuperseded(&cancel)) {
        ZOR_LOG_WARN("Unable to materialize remote file list into local X11 clipboard cache");
        result = 1;
      }
      continue;
    }
    if (level.m_publishGeneration.get() != generation) {
      continue;
    }
    LockGuard<Mutex> guard(level.m_mutex);
    if (level.m_trackWindow != nullptr && level.m_publishGeneration.get() == generation) {
      level.m_suppressUpdateCount.increment();
      level.m_suppressUpdateDeadline.exchange(static_cast<uint64_t>(zor_getCurrentTime()) +
                                              SUPPRESS_UPDATE_NANOSECONDS);
      (void)level.m_trackWindow->setFileListToClipboard(fetched);
    }
  }
  return result;
}

#undef ZOR_FORWARD_TO_TRACK_WINDOW

}  // namespace zor
