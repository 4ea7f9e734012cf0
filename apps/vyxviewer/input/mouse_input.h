// The local mouse as the server gets it. A press on the remote screen is forwarded and so is its
// release wherever it happens; a press anywhere else is left to the page, and its release is not
// forwarded. Moves over the remote screen, and the moves of a drag that started there, go to the
// server as positions on its desktop, clamped to the remote screen's edges. Wheel steps go as
// they come.
#pragma once

#include <cstdint>

namespace zor {
class IWindow;
}

namespace vyx {

// The window's mouse handlers (main thread); a button argument of 1 means that button.
void clientEventMouseDown(zor::IWindow* p_window, int32_t p_button1, int32_t p_button2, int32_t p_button3,
                          int32_t p_x, int32_t p_y);
void clientEventMouseUp(zor::IWindow* p_window, int32_t p_button1, int32_t p_button2, int32_t p_button3, int32_t p_x,
                        int32_t p_y);
void clientEventMouseMove(zor::IWindow* p_window, int32_t p_button1, int32_t p_button2, int32_t p_button3,
                          int32_t p_x, int32_t p_y);
void clientEventMouseWheel(zor::IWindow* p_window, int32_t p_delta, int32_t p_x, int32_t p_y);

}  // namespace vyx
