// What the keyboard and mouse code shares: whether local input goes to the server at all, whether
// the pointer is over the remote screen, and the two input messages built and sent through the
// connection now in the slot.
#pragma once

#include <cstdint>

#include "apps/vyxviewer/process/viewer.h"
#include "zor_common/math/vector2.h"
#include "zor_common/system/system_enums.h"
#include "zor_common/text/string.h"

namespace vyx {

// There is a connection and the running page is shown. Any thread: the page is read under the
// GUI mutex.
zor::bool_t isRunningPageConnected(Viewer& p_viewer);

// Input is forwarded while the running page is connected and the GUI holds no input (no GUI
// engine counts as none). Main thread: the GUI engine answers only there.
zor::bool_t isInputForwarding(Viewer& p_viewer);

// TRUE when the remote screen ("DesktopScreenRect") is under the pointer: the page is hit-tested
// at the last mouse event's point (the GUI engine's own hit test, which is used before any mouse
// event, lags one step behind the events). FALSE without a GUI engine. Main thread.
zor::bool_t isPointerOverDesktop(Viewer& p_viewer);

// Keeps a mouse event's window point for isPointerOverDesktop.
void notePointerPoint(Viewer& p_viewer, int32_t p_x, int32_t p_y);

// Shows the system arrow in the window.
void showArrowPointer(Viewer& p_viewer);

// A key by name (p_special) or a character, pressed or released.
void sendKeyboardEvent(Viewer& p_viewer, const zor::String& p_text, zor::bool_t p_pressed, zor::bool_t p_special);

// What one mouse message carries: the three button changes, the position, the wheel step and the
// two flags (a move; a move to an absolute position).
struct MouseEventFields {
  zor::InputPressStateEnum m_left = zor::InputPressStateEnum::NONE;
  zor::InputPressStateEnum m_middle = zor::InputPressStateEnum::NONE;
  zor::InputPressStateEnum m_right = zor::InputPressStateEnum::NONE;
  zor::Vector2<double> m_position = zor::Vector2<double>(0.0, 0.0);
  int32_t m_wheelDelta = 0;
  zor::bool_t m_movement = FALSE;
  zor::bool_t m_absolute = FALSE;
};
void sendMouseEvent(Viewer& p_viewer, const MouseEventFields& p_fields);

}  // namespace vyx
