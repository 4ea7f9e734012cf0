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

void XlibClipboardManagerLevel::init_This() {
  m_track.reset();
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
  m_track.m_thread.stop();
  m_publishGeneration.exchange(0);
  m_suppressUpdateCount.exchange(0);
  m_suppressUpdateDeadline.exchange(0);
}

const String& XlibClipboardManager::getLibName() const {
  static const String s_name("xlib");
  return s_name;
}

const String& XlibClipboardManager::eventDataName() {
  static const String s_name("XlibClipboardManager");
  return s_name;
}

void XlibClipboardManager::signalDesktopSwitch() {
  XlibClipboardManagerLevel& level = getLevel();
  if (!level.m_track.m_thread.isRunning()) {
    return;
  }
  level.m_track.m_thread.stop();
  start();
}

void XlibClipboardManager::eventClipboardUpdate(IWindow* p_window) {
  XlibClipboardManager* manager = managerOf(p_window);
  XlibClipboardManagerLevel& level = manager->getLevel();
  if (level.m_suppressUpdateCount.get() != 0) {
    // Only an update seen while the published list is still this window's own comes from the
    // publication; another owner is a person's copy, which is always shared and leaves nothing of
    // the publication to swallow. Only this thread lowers the count.
    const uint64_t now = static_cast<uint64_t>(zor_getCurrentTime());
    if (now <= level.m_suppressUpdateDeadline.get() && X11Window::fromWindow(p_window)->ownsClipboard()) {
      level.m_suppressUpdateCount.decrement();
      ZOR_LOG_INFO("X11 clipboard manager: suppress self-generated clipboard update");
      return;
    }
    level.m_suppressUpdateCount.exchange(0);
  }
  ClipboardUpdateEvent_FUNC event = manager->getEventClipboardUpdate();
  if (event != nullptr) {
    event(manager);
  }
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
    return X11ForwardingClipboardManagerT::setFileListToClipboard(p_files);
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
    LockGuard<Mutex> guard(level.m_track.m_mutex);
    if (level.m_track.m_window != nullptr && level.m_publishGeneration.get() == generation) {
      level.m_suppressUpdateCount.increment();
      level.m_suppressUpdateDeadline.exchange(static_cast<uint64_t>(zor_getCurrentTime()) +
                                              SUPPRESS_UPDATE_NANOSECONDS);
      (void)level.m_track.m_window->setFileListToClipboard(fetched);
    }
  }
  return result;
}

}  // namespace zor
