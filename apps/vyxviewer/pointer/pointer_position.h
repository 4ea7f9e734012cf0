// The server's pointer position: each one received is acknowledged and, on the running page,
// moves the pointer image "PointerCursorRect" over the remote screen. The image is hidden while
// the local pointer is over the remote screen (the window's pointer has the remote shape then),
// shown once the local pointer has been away from it for more than 500 ms, and always shown in
// relative mouse mode.
#pragma once

#include "apps/vyxviewer/process/viewer.h"
#include "zor_common/zor_threading/task_queue.h"

namespace zor {
class IWindow;
}  // namespace zor

namespace vyx {

// How long the local pointer stays away from the remote screen before the pointer image shows.
constexpr int64_t kPointerAwayDelay = 500000000LL;

// A position relative to the shown monitor's origin, in remote pixels.
struct UpdatePointerPositionAsyncData : public zor::AsyncData {
  int32_t m_x = 0;
  int32_t m_y = 0;
  // FALSE when the server's position gave no point (the monitor's scale factor not a finite
  // number, or a point beyond 32 bits): the task then only acknowledges it.
  zor::bool_t m_known = TRUE;
};

// The connection's position callback, in the server's desktop pixels: queues the position task.
// TRUE.
zor::bool_t connectionEventReceivePointerPosition(zor::IClientToServerRemoteConnection* p_connection, int32_t p_x,
                                                  int32_t p_y);
// Shows, hides and moves the pointer image, then acknowledges the position.
void asyncUpdatePointerPosition(zor::AsyncData* p_asyncData, zor::TaskQueue* p_taskQueue);

// The window's timer handler: notes whether the local pointer is over the remote screen, and
// shows or hides the pointer image by the same rules as a position does, at the last position.
void clientEventTimer(zor::IWindow* p_window, int32_t p_left, int32_t p_middle, int32_t p_right, int32_t p_x,
                      int32_t p_y);

}  // namespace vyx
