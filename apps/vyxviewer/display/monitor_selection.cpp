#include "apps/vyxviewer/display/monitor_selection.h"

#include "apps/vyxviewer/display/window_fitting.h"
#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/remote/i_display_remote_messages.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/monitor_records.h"
#include "zor_common/text/string.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/zor_threading/lock_guard.h"

namespace vyx {

using namespace zor;

namespace {

// The smallest block of the difference map the viewer asks for, whatever the device prefers.
constexpr uint32_t kMinDiffmapBlock = 32;

// The first active display of p_layout, in entry order, whose name is p_name; any active one when
// p_name is null. Null when there is none.
const MonitorDisplay* firstActive(const DisplayLayout& p_layout, const String* p_name) {
  for (auto it = p_layout.m_monitorDisplays.beginConst(); it != p_layout.m_monitorDisplays.endConst(); ++it) {
    const MonitorDisplay& display = it->m_second;
    if (display.m_active && (p_name == nullptr || display.m_name == *p_name)) {
      return &display;
    }
  }
  return nullptr;
}

const MonitorDisplay* chooseMonitor(const DisplayLayout& p_layout, const String& p_wanted) {
  if (p_wanted.getLength() != 0) {
    if (const MonitorDisplay* named = firstActive(p_layout, &p_wanted)) {
      return named;
    }
    ZOR_LOG_WARN("Monitor:%s not found. Fallback to primary monitor", zor_escapeLogText(p_wanted).getData());
  }
  if (const MonitorDisplay* primary = firstActive(p_layout, &p_layout.m_primaryDisplay)) {
    return primary;
  }
  return firstActive(p_layout, nullptr);
}

void send(const RefPtr<IClientToServerRemoteConnection>& p_connection, IRemoteMessage* p_message) {
  if (p_connection != nullptr) {
    (void)p_connection->sendMessageAsync(p_message, nullptr);
  }
}

}  // namespace

bool_t connectionEventReceiveDisplayLayout(IClientToServerRemoteConnection*, const DisplayLayout& p_layout,
                                           const Rect<int>&) {
  Viewer* viewer = Viewer::current();
  if (viewer == nullptr) {
    return TRUE;
  }
  {
    LockGuard<RecursiveMutex> lock(viewer->m_displayLayoutMutex);
    viewer->m_monitorMenuNames.clear();
    viewer->m_displayLayout = p_layout;
  }
  viewer->m_taskQueue.pushBackNewTask(&asyncUpdateConnectedMonitor, nullptr, FALSE, 0);
  viewer->m_mainLoopEvent.signal();
  return TRUE;
}

bool_t connectionEventDisplayChannelStatus(IClientToServerRemoteConnection*, uint32_t p_status) {
  Viewer* viewer = Viewer::current();
  if (viewer == nullptr || (p_status != 2 && p_status != 3)) {
    return TRUE;
  }
  LockGuard<RecursiveMutex> lock(viewer->m_connectedMonitorMutex);
  if (viewer->m_connectedMonitor != nullptr) {
    viewer->m_connectedMonitor->release();
    viewer->m_connectedMonitor = nullptr;
  }
  return TRUE;
}

void asyncUpdateConnectedMonitor(AsyncData*, TaskQueue* p_taskQueue) {
  ZOR_ASSERT(p_taskQueue != NULL);
  Viewer* viewer = Viewer::current();
  if (viewer == nullptr) {
    return;
  }
  Rect<int> fitted;
  {
    LockGuard<RecursiveMutex> layoutLock(viewer->m_displayLayoutMutex);
    LockGuard<RecursiveMutex> monitorLock(viewer->m_connectedMonitorMutex);
    const DisplayLayout& layout = viewer->m_displayLayout;
    const MonitorDisplay* chosen = chooseMonitor(layout, viewer->m_remoteMonitorName);
    if (chosen == nullptr) {
      ZOR_LOG_WARN("Unable to select a valid monitor");
      return;
    }
    const RefPtr<IClientToServerRemoteConnection> connection = viewer->connection();
    if (viewer->m_connectedMonitor != nullptr) {
      const RefPtr<IScreenEndDisplayRequestRemoteMessage> screenEndRequest =
          RefPtr<IScreenEndDisplayRequestRemoteMessage>::adopt(zor_createObjectAs<IScreenEndDisplayRequestRemoteMessage>(
              ZOR_SCREEN_END_DISPLAY_REQUEST_REMOTE_MESSAGE_CLASS_GUID));
      ZOR_ASSERT(screenEndRequest != NULL);
      screenEndRequest->setScreenIndex(0);
      send(connection, screenEndRequest.get());
    } else {
      viewer->m_connectedMonitor = new MonitorDisplay();
    }
    const bool_t primary = chosen->m_name == layout.m_primaryDisplay ? TRUE : FALSE;
    ZOR_LOG_INFO("Connect to monitor %s:%ux%u%s", zor_escapeLogText(chosen->m_name).getData(),
                 static_cast<unsigned>(chosen->m_rect.width), static_cast<unsigned>(chosen->m_rect.height),
                 primary ? "(primary)" : "");
    *viewer->m_connectedMonitor = *chosen;

    const RefPtr<IScreenStartDisplayRequestRemoteMessage> screenStartRequest =
        RefPtr<IScreenStartDisplayRequestRemoteMessage>::adopt(zor_createObjectAs<IScreenStartDisplayRequestRemoteMessage>(
            ZOR_SCREEN_START_DISPLAY_REQUEST_REMOTE_MESSAGE_CLASS_GUID));
    ZOR_ASSERT(screenStartRequest != NULL);
    screenStartRequest->setScreenIndex(0);
    screenStartRequest->setMonitorName(chosen->m_name);
    screenStartRequest->setDiffmapBlockWidth(viewer->m_diffmapBlockWidth > kMinDiffmapBlock ? viewer->m_diffmapBlockWidth
                                                                                            : kMinDiffmapBlock);
    screenStartRequest->setDiffmapBlockHeight(
        viewer->m_diffmapBlockHeight > kMinDiffmapBlock ? viewer->m_diffmapBlockHeight : kMinDiffmapBlock);
    send(connection, screenStartRequest.get());
    fitted = chosen->m_rect;
  }
  queueResizeScreen(*viewer, fitted);
  if (viewer->m_displayMenuUpdate != nullptr) {
    viewer->m_taskQueue.pushBackNewTask(viewer->m_displayMenuUpdate, nullptr, FALSE, 0);
  }
  viewer->m_mainLoopEvent.signal();
}

}  // namespace vyx
