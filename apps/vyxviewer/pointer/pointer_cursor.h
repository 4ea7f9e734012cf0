// The server's pointer cursor: each one received is kept, drawn into the pointer texture and
// acknowledged, and while the local pointer is over the remote screen the window's own pointer
// takes its shape, scaled to the size a remote pixel has on screen. The task that gives the window
// that shape, asyncUpdatePointerCursor, is declared in frames/pointer_cursor_task.h, where the
// main loop queues it.
#pragma once

#include "apps/vyxviewer/frames/pointer_cursor_task.h"
#include "apps/vyxviewer/process/viewer.h"
#include "zor_common/math/vector2.h"

namespace zor {
class IWindow;
class IPointerCursorData;
}  // namespace zor

namespace vyx {

// The largest side, in window pixels, of the shape the window's pointer is given; a larger scaled
// shape is scaled down to it.
constexpr uint32_t kMaxPointerShapeSide = 1024;

// The connection's cursor callback, on its cursor result thread: keeps p_cursor, draws it into the
// pointer texture and acknowledges (p_streamID, p_cursorID) through p_connection, a null cursor
// too. TRUE when a cursor was given.
zor::bool_t connectionEventReceivePointerCursorData(zor::IClientToServerRemoteConnection* p_connection,
                                                    uint32_t p_streamID, uint64_t p_cursorID,
                                                    zor::IPointerCursorData* p_cursor);

// The window's set-cursor handler: on the running page, while no widget holds the input, the
// window's pointer takes the remote shape again.
void clientEventSetCursor(zor::IWindow* p_window);

// Window pixels per remote pixel of the shown picture, as the display folder measures it (or the
// viewer's test scale).
zor::Vector2<double> pointerDesktopScreenScale(Viewer& p_viewer);
// TRUE when the remote screen is under the pointer (isPointerOverDesktop).
zor::bool_t isPointerOverDesktopScreen(Viewer& p_viewer);

}  // namespace vyx
