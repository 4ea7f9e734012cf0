/*
 * Carries the saved streaming settings and the edited display layout to the server and mirrors the
 * settings in the menu ticks. The sending tasks copy the connection out of the viewer's slot, fill
 * a request under the mutex of the data they read, and send it without waiting. Work that must
 * follow the server's answer sits in a response callback, which sends the next requests itself.
 * The state, GUI and layout mutexes are each taken alone here, never nested within one function.
 */
#include "apps/vyxviewer/menus/streaming_settings.h"

#include <cstdint>

#include "apps/vyxviewer/menus/menu_bar.h"
#include "apps/vyxviewer/process/viewer.h"
#include "apps/vyxviewer/state/viewer_state.h"
#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/gui/gui_enums.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/remote/i_display_remote_channels.h"
#include "zor_common/remote/i_display_remote_messages.h"
#include "zor_common/remote/i_main_remote_messages.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/zor_threading/lock_guard.h"

namespace vyx {

using namespace zor;

namespace {

// The entry of quality level i caps the quality at 100 - 10 i percent; a cap of 100 or more is
// level 0.
uint32_t qualityLevelIndex(uint8_t p_dynamicQualityMax) {
  // The division drops the remainder, so a cap between two levels ticks the lower-quality one: 90
  // gives 10 - 9 = 1, 89 gives 10 - 8 = 2, and 0 to 9 give 10. The test for 100 keeps larger caps
  // from wrapping below zero.
  return p_dynamicQualityMax < 100 ? 10u - p_dynamicQualityMax / 10u : 0u;
}

ListItemStatusEnum tick(zor::bool_t p_on) { return p_on ? ListItemStatusEnum::CHECK : ListItemStatusEnum::NORMAL; }

// Shared body of the two settings tasks; p_updateCodecs only decides whether a callback is
// attached. The local RefPtr keeps the connection alive until the send is done, even if the slot
// is emptied meanwhile.
void sendStreamingSettings(zor::bool_t p_updateCodecs) {
  Viewer* viewer = Viewer::current();
  const RefPtr<IClientToServerRemoteConnection> connection =
      viewer != nullptr ? viewer->connection() : RefPtr<IClientToServerRemoteConnection>();
  if (!connection) {
    return;
  }
  const RefPtr<IStreamingSettingsMainRequestRemoteMessage> streamingSettingsRequest =
      RefPtr<IStreamingSettingsMainRequestRemoteMessage>::adopt(
          zor_createObjectAs<IStreamingSettingsMainRequestRemoteMessage>(
              ZOR_STREAMING_SETTINGS_MAIN_REQUEST_REMOTE_MESSAGE_CLASS_GUID));
  ZOR_ASSERT(streamingSettingsRequest != NULL);
  {
    // Held just while the settings are handed to the message; the inner scope ends it before the
    // send, so no network call runs under the state mutex.
    LockGuard<RecursiveMutex> lock(viewer->m_stateMutex);
    if (viewer->m_vyxViewerState != nullptr) {
      streamingSettingsRequest->setSettings(viewer->m_vyxViewerState->getLevel().m_streamingSettings);
    }
  }
  if (p_updateCodecs) {
    // Has to be set before the send, since the answer arrives on another thread and could come
    // before a later call.
    streamingSettingsRequest->setResponseCallback(&changeStreamingSettingsUpdateCodecs, nullptr);
  }
  (void)connection->sendMessageAsync(streamingSettingsRequest.get(), nullptr);
}

}  // namespace

void asyncUpdateStreamingSettingsMenu(AsyncData*, TaskQueue* p_taskQueue) {
  ZOR_ASSERT(p_taskQueue != NULL);
  Viewer* viewer = Viewer::current();
  if (viewer == nullptr || viewer->m_guiPages[3] == nullptr || viewer->m_vyxViewerState == nullptr) {
    return;
  }
  // The settings are written on this thread only.
  const StreamingRemoteSettings& settings = viewer->m_vyxViewerState->getLevel().m_streamingSettings;
  const StreamingModeEnum mode = settings.m_streamingMode;
  const QualityUpdateLevelEnum update = settings.m_display.m_qualityUpdateLevel;
  const uint32_t level = qualityLevelIndex(settings.m_display.m_dynamicQualityMax);
  // m_name is the item's name in the menu, m_missing the spelling the warning uses for it.
  struct Tick {
    const char* m_name;
    const char* m_missing;
    zor::bool_t m_on;
  };
  // At most one of the first three and one of the last three is on, because each trio compares a
  // single value. Entries that are off are still written, which clears the tick of the previous
  // choice.
  const Tick ticks[] = {
      {"PreferResponsiveness", "prefer-responsiveness", mode == StreamingModeEnum::PREFER_RESPONSIVENESS},
      {"PreferQuality", "prefer-quality", mode == StreamingModeEnum::PREFER_QUALITY},
      {"ForceLossless", "force-lossless", mode == StreamingModeEnum::FORCE_LOSSLESS},
      {"LosslessQU", "lossless-qu", update == QualityUpdateLevelEnum::LOSSLESS},
      {"LossyQU", "lossy-qu", update == QualityUpdateLevelEnum::LOSSY},
      {"DisableQU", "disable-qu", update == QualityUpdateLevelEnum::DISABLED},
  };
  // Covers the lookups and the status changes together, because the items found are plain pointers
  // into the page.
  LockGuard<RecursiveMutex> lock(viewer->m_guiMutex);
  IMenuBoxWidget<float>* bar = findMenuBar(*viewer);
  if (bar == nullptr) {
    ZOR_LOG_WARN("Unable to find menu bar widget");
    return;
  }
  for (const Tick& entry : ticks) {
    IMenuItem<float>* item = findMenuBarItem(bar, entry.m_name, 0);
    if (item == nullptr) {
      ZOR_LOG_WARN("Unable to find menu item for %s", entry.m_missing);
      return;
    }
    item->setStatus(tick(entry.m_on));
  }
  // The eleven quality entries share one name and differ only by index, hence the inclusive bound.
  // With a cap of 70 the level is 3, so index 3 is checked and the other ten go back to normal.
  for (uint32_t i = 0; i <= 10; ++i) {
    IMenuItem<float>* item = findMenuBarItem(bar, "QualityLevel", i);
    if (item == nullptr) {
      ZOR_LOG_WARN("Unable to find menu item for quality-level");
      return;
    }
    item->setStatus(tick(i == level ? TRUE : FALSE));
  }
}

void asyncChangeStreamingSettings(AsyncData*, TaskQueue* p_taskQueue) {
  ZOR_ASSERT(p_taskQueue != NULL);
  sendStreamingSettings(TRUE);
}

void asyncChangeStreamingSettingsNoCodecs(AsyncData*, TaskQueue* p_taskQueue) {
  ZOR_ASSERT(p_taskQueue != NULL);
  sendStreamingSettings(FALSE);
}

void asyncChangeDisplayLayout(AsyncData*, TaskQueue* p_taskQueue) {
  ZOR_ASSERT(p_taskQueue != NULL);
  Viewer* viewer = Viewer::current();
  const RefPtr<IClientToServerRemoteConnection> connection =
      viewer != nullptr ? viewer->connection() : RefPtr<IClientToServerRemoteConnection>();
  if (!connection) {
    return;
  }
  // Keeps the layout from being edited while the message takes it; unlike the settings task, this
  // one holds its mutex until the send call has returned.
  LockGuard<RecursiveMutex> lock(viewer->m_displayLayoutMutex);
  const RefPtr<IChangeLayoutDisplayRequestRemoteMessage> changeLayoutRequest =
      RefPtr<IChangeLayoutDisplayRequestRemoteMessage>::adopt(zor_createObjectAs<IChangeLayoutDisplayRequestRemoteMessage>(
          ZOR_CHANGE_LAYOUT_DISPLAY_REQUEST_REMOTE_MESSAGE_CLASS_GUID));
  ZOR_ASSERT(changeLayoutRequest != NULL);
  changeLayoutRequest->setResponseCallback(&changeDisplayLayoutUpdateLayout, nullptr);
  changeLayoutRequest->setDisplayLayout(viewer->m_displayLayout);
  (void)connection->sendMessageAsync(changeLayoutRequest.get(), nullptr);
}

bool_t changeStreamingSettingsUpdateCodecs(IRemoteConnection* p_connection, IRequestRemoteMessage*,
                                           IResponseRemoteMessage*) {
  IRemoteConnection* connection = p_connection;
  ZOR_ASSERT(connection != NULL);
  IClientToServerRemoteConnection* client = dynamic_cast<IClientToServerRemoteConnection*>(connection);
  // A failed cast and a client without a display channel both end as null here, so one test
  // answers FALSE for either.
  IClientDisplayRemoteChannel* channel = client != nullptr ? client->getDisplayChannel() : nullptr;
  if (channel == nullptr) {
    return FALSE;
  }
  (void)channel->updateFrameCodecs(nullptr);
  return TRUE;
}

bool_t changeDisplayLayoutUpdateLayout(IRemoteConnection* p_connection, IRequestRemoteMessage*,
                                       IResponseRemoteMessage* p_response) {
  IRemoteConnection* connection = p_connection;
  IResponseRemoteMessage* response = p_response;
  ZOR_ASSERT(connection != NULL);
  ZOR_ASSERT(response != NULL);
  // The viewer's connection is always a client's.
  IClientToServerRemoteConnection* client = dynamic_cast<IClientToServerRemoteConnection*>(connection);
  ZOR_ASSERT(client != NULL);
  // Asked for only now, after the change was answered, so that the reply reflects the server's
  // result and not the layout the viewer proposed. The answer's content is not looked at.
  const RefPtr<ILayoutGetDisplayRequestRemoteMessage> layoutGetRequest =
      RefPtr<ILayoutGetDisplayRequestRemoteMessage>::adopt(zor_createObjectAs<ILayoutGetDisplayRequestRemoteMessage>(
          ZOR_LAYOUT_GET_DISPLAY_REQUEST_REMOTE_MESSAGE_CLASS_GUID));
  ZOR_ASSERT(layoutGetRequest != NULL);
  (void)client->sendMessageAsync(layoutGetRequest.get(), nullptr);
  return TRUE;
}

}  // namespace vyx
