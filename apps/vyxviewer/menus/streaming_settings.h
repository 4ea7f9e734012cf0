// The viewer's menu choices carried to the server: the saved streaming settings in a
// streaming-settings request, with or without the frame codecs asked for again once the server has
// taken them, and the viewer's copy of the display layout in a change-layout request, after whose
// answer the viewer asks for the layout that resulted (it comes back through the layout receiver,
// which rebuilds the "Display" menu). Also the ticks of the streaming entries of the menu bar, kept
// in step with the saved settings.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/zor_threading/task_queue.h"

namespace zor {
class IRemoteConnection;
class IRequestRemoteMessage;
class IResponseRemoteMessage;
}  // namespace zor

namespace vyx {

// The tasks ignore their payload and run on the main thread; those that send do nothing while no
// connection is in the slot.
//
// Ticks the streaming-mode, quality-update and quality-level entries of the menu bar after the
// saved settings; the first entry missing ends it with a WARN naming it.
void asyncUpdateStreamingSettingsMenu(zor::AsyncData* p_data, zor::TaskQueue* p_taskQueue);
// Sends the saved streaming settings; once the server answers, the codecs are asked for again.
void asyncChangeStreamingSettings(zor::AsyncData* p_data, zor::TaskQueue* p_taskQueue);
// Sends the saved streaming settings alone.
void asyncChangeStreamingSettingsNoCodecs(zor::AsyncData* p_data, zor::TaskQueue* p_taskQueue);
// Sends m_displayLayout as the layout the server is to apply.
void asyncChangeDisplayLayout(zor::AsyncData* p_data, zor::TaskQueue* p_taskQueue);

// The response callbacks, on the connection's thread. The first sends the frame codec requests of
// the display channel again (FALSE without one); the second asks for the layout.
zor::bool_t changeStreamingSettingsUpdateCodecs(zor::IRemoteConnection* p_connection,
                                               zor::IRequestRemoteMessage* p_request,
                                               zor::IResponseRemoteMessage* p_response);
zor::bool_t changeDisplayLayoutUpdateLayout(zor::IRemoteConnection* p_connection,
                                           zor::IRequestRemoteMessage* p_request,
                                           zor::IResponseRemoteMessage* p_response);

}  // namespace vyx
