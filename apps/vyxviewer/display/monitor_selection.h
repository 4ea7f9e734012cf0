// The remote monitor the running page shows. The viewer keeps a copy of the server's display
// layout; every layout that arrives re-runs the choice (the monitor named on the command line,
// else the server's primary, else the first active one), asks the server to end the stream of
// the monitor shown so far and to start the chosen one, remembers it for the pointer and mouse
// mapping and fits the window to its size.
#pragma once

#include "apps/vyxviewer/process/viewer.h"
#include "zor_common/layout/rect.h"
#include "zor_common/system/display_layout.h"
#include "zor_common/zor_threading/task_queue.h"

namespace zor {
class IClientToServerRemoteConnection;
}

namespace vyx {

// The connection's layout callback, on a connection thread, for the first layout and each change:
// the viewer's copy is replaced (the monitor menu's names are forgotten with it) and the choice
// is queued for the main thread.
zor::bool_t connectionEventReceiveDisplayLayout(zor::IClientToServerRemoteConnection* p_connection,
                                                const zor::DisplayLayout& p_layout,
                                                const zor::Rect<int>& p_virtualScreenRect);

// The connection's display-channel status callback: once the channel has stopped (2, 3) no monitor
// is shown any more.
zor::bool_t connectionEventDisplayChannelStatus(zor::IClientToServerRemoteConnection* p_connection,
                                                uint32_t p_status);

// The choice on the main thread, over the layout copy; without an active monitor it warns and
// leaves everything as it was.
void asyncUpdateConnectedMonitor(zor::AsyncData* p_asyncData, zor::TaskQueue* p_taskQueue);

}  // namespace vyx
