/*
 * Turns the window's mouse events into mouse messages for the server. Two flags in the viewer link
 * the handlers: m_forwardNextMouseUp is cleared by a press off the remote screen, which holds back
 * moves until the matching release sets it again, and m_pointerInsideDesktop makes the pointer
 * shape update run once per entry. Presses and moves record their point before anything else,
 * because the hit test works from it.
 */
#include "apps/vyxviewer/input/mouse_input.h"

#include "apps/vyxviewer/frames/pointer_cursor_task.h"
#include "apps/vyxviewer/display/desktop_area.h"
#include "apps/vyxviewer/input/desktop_mapping.h"
#include "apps/vyxviewer/input/input_forwarding.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/zor_threading/lock_guard.h"

namespace vyx {

using namespace zor;

namespace {

InputPressStateEnum buttonChange(int32_t p_button, InputPressStateEnum p_change) {
  return p_button == 1 ? p_change : InputPressStateEnum::NONE;
}

// Buttons whose argument is not 1 go as NONE: arguments 1, 0, 0 with PRESSED press the left button
// only. Position and move flags keep their defaults, so the message reports no move.
void sendButtons(Viewer& p_viewer, int32_t p_button1, int32_t p_button2, int32_t p_button3,
                 InputPressStateEnum p_change) {
  MouseEventFields fields;
  fields.m_left = buttonChange(p_button1, p_change);
  fields.m_middle = buttonChange(p_button2, p_change);
  fields.m_right = buttonChange(p_button3, p_change);
  sendMouseEvent(p_viewer, fields);
}

// The desktop position of window point (p_x, p_y) now; FALSE when there is none to send.
bool_t desktopPosition(Viewer& p_viewer, int32_t p_x, int32_t p_y, Vector2<double>& p_position) {
  // Both sizes stay 0 while there is no image, and mapPointerToDesktop then returns FALSE.
  uint32_t width = 0;
  uint32_t height = 0;
  {
    LockGuard<RecursiveMutex> lock(p_viewer.m_compositionImageMutex);
    if (p_viewer.m_compositionImageTexture != nullptr) {
      width = p_viewer.m_compositionImageTexture->getWidth();
      height = p_viewer.m_compositionImageTexture->getHeight();
    }
  }
  // Not under the image's lock: the rectangle takes the GUI mutex, which comes first.
  const Rect<double> desktop = getDesktopScreenRect(p_viewer);
  LockGuard<RecursiveMutex> lock(p_viewer.m_connectedMonitorMutex);
  // The lock is held through the mapping, which reads the monitor by pointer. For example, x = 580
  // over a rectangle at 100, 960 wide, showing a 1920 wide picture gives 1920 / 960 * 480 = 960;
  // an unscaled monitor at x = 1920 makes it 2880.
  return mapPointerToDesktop(desktop, width, height, p_viewer.m_connectedMonitor, p_x, p_y, p_position);
}

}  // namespace

void clientEventMouseDown(IWindow*, int32_t p_button1, int32_t p_button2, int32_t p_button3, int32_t p_x,
                          int32_t p_y) {
  Viewer* viewer = Viewer::current();
  if (viewer == nullptr) {
    return;
  }
  notePointerPoint(*viewer, p_x, p_y);
  if (!isInputForwarding(*viewer)) {
    return;
  }
  if (isPointerOverDesktop(*viewer)) {
    sendButtons(*viewer, p_button1, p_button2, p_button3, InputPressStateEnum::PRESSED);
    return;
  }
  showArrowPointer(*viewer);
  viewer->m_forwardNextMouseUp = FALSE;
}

void clientEventMouseUp(IWindow*, int32_t p_button1, int32_t p_button2, int32_t p_button3, int32_t, int32_t) {
  Viewer* viewer = Viewer::current();
  if (viewer == nullptr) {
    return;
  }
  // Checked before isInputForwarding so that the flag is set again even if forwarding has stopped
  // since the press; otherwise a later release would be swallowed instead.
  if (!viewer->m_forwardNextMouseUp) {
    viewer->m_forwardNextMouseUp = TRUE;
    return;
  }
  if (!isInputForwarding(*viewer)) {
    return;
  }
  sendButtons(*viewer, p_button1, p_button2, p_button3, InputPressStateEnum::RELEASED);
}

void clientEventMouseMove(IWindow*, int32_t p_button1, int32_t p_button2, int32_t p_button3, int32_t p_x,
                          int32_t p_y) {
  Viewer* viewer = Viewer::current();
  if (viewer == nullptr) {
    return;
  }
  notePointerPoint(*viewer, p_x, p_y);
  if (viewer->m_relativeMouse || !isRunningPageConnected(*viewer)) {
    return;
  }
  if (!isInputForwarding(*viewer) || !viewer->m_forwardNextMouseUp) {
    showArrowPointer(*viewer);
    return;
  }
  // Off the remote screen only a drag that started on it goes on.
  if (!isPointerOverDesktop(*viewer) && p_button1 == 0 && p_button2 == 0 && p_button3 == 0) {
    showArrowPointer(*viewer);
    viewer->m_pointerInsideDesktop = FALSE;
    return;
  }
  // Queued on the first forwarded move after leaving, since showArrowPointer replaced the
  // pointer's shape.
  if (!viewer->m_pointerInsideDesktop) {
    viewer->m_taskQueue.pushBackNewTask(&asyncUpdatePointerCursor, nullptr, FALSE, 0);
    viewer->m_pointerInsideDesktop = TRUE;
  }
  MouseEventFields fields;
  if (!desktopPosition(*viewer, p_x, p_y, fields.m_position)) {
    return;
  }
  fields.m_movement = TRUE;
  fields.m_absolute = TRUE;
  sendMouseEvent(*viewer, fields);
}

// Needs no hit test: the step is sent wherever the pointer is, as long as input is forwarded.
void clientEventMouseWheel(IWindow*, int32_t p_delta, int32_t, int32_t) {
  Viewer* viewer = Viewer::current();
  if (viewer == nullptr || !isInputForwarding(*viewer)) {
    return;
  }
  MouseEventFields fields;
  fields.m_wheelDelta = p_delta;
  sendMouseEvent(*viewer, fields);
}

}  // namespace vyx
