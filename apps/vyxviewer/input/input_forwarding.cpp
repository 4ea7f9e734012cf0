/*
 * Decides whether local input belongs to the server and builds the messages that carry it.
 * isInputForwarding narrows isRunningPageConnected by what the GUI holds, and isPointerOverDesktop
 * relies on the point kept earlier by notePointerPoint. The two send functions make none of these
 * checks, so callers ask first; each fills a new message and queues it if there is a connection at
 * that moment.
 */
#include "apps/vyxviewer/input/input_forwarding.h"

#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/gui/i_gui_page.h"
#include "zor_common/gui/i_screen_gui_engine.h"
#include "zor_common/physics/hit_test_event.h"
#include "zor_common/physics/i_tester_engine.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/remote/i_input_clipboard_file_remote_messages.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_window.h"
#include "zor_common/zor_threading/lock_guard.h"

namespace vyx {

using namespace zor;

bool_t isRunningPageConnected(Viewer& p_viewer) {
  if (p_viewer.connection() == nullptr) {
    return FALSE;
  }
  LockGuard<RecursiveMutex> lock(p_viewer.m_guiMutex);
  // Without the null check, a missing running page and a missing current page would compare equal
  // and count as shown.
  return p_viewer.m_guiPages[3] != nullptr && p_viewer.m_currentGuiPage == p_viewer.m_guiPages[3] ? TRUE : FALSE;
}

bool_t isInputForwarding(Viewer& p_viewer) {
  if (!isRunningPageConnected(p_viewer)) {
    return FALSE;
  }
  LockGuard<RecursiveMutex> lock(p_viewer.m_guiMutex);
  return p_viewer.m_guiEngine2D == nullptr || p_viewer.m_guiEngine2D->isInputFree() ? TRUE : FALSE;
}

bool_t isPointerOverDesktop(Viewer& p_viewer) {
  if (p_viewer.m_guiEngine2D == nullptr) {
    return FALSE;
  }
  LockGuard<RecursiveMutex> lock(p_viewer.m_pointerMutex);
  if (p_viewer.m_lastPointerPointKnown && p_viewer.m_testerEngine != nullptr) {
    const Vector2<float> point(static_cast<float>(p_viewer.m_lastPointerPoint.x),
                               static_cast<float>(p_viewer.m_lastPointerPoint.y));
    // This hit event belongs to the caller, so its name is compared before destroy() ends it. The
    // GUI engine's event further down is only read and stays with the engine.
    HitTestEvent* hit = p_viewer.m_testerEngine->performHitTestToSceneFloat(point);
    const bool_t over = hit != nullptr && hit->getEventString() == String("DesktopScreenRect") ? TRUE : FALSE;
    if (hit != nullptr) {
      hit->destroy();
    }
    return over;
  }
  const HitTestEvent* hit = p_viewer.m_guiEngine2D->getHitTestEvent();
  return hit != nullptr && hit->getEventString() == String("DesktopScreenRect") ? TRUE : FALSE;
}

void notePointerPoint(Viewer& p_viewer, int32_t p_x, int32_t p_y) {
  // Point and flag change under the lock isPointerOverDesktop reads them with, so it cannot pair a
  // new x with an old y.
  LockGuard<RecursiveMutex> lock(p_viewer.m_pointerMutex);
  p_viewer.m_lastPointerPoint = Vector2<int32_t>(p_x, p_y);
  p_viewer.m_lastPointerPointKnown = TRUE;
}

void showArrowPointer(Viewer& p_viewer) {
  LockGuard<RecursiveMutex> lock(p_viewer.m_windowMutex);
  if (p_viewer.m_window != nullptr) {
    // The window logs a refusal; the pointer then keeps its shape.
    static_cast<void>(p_viewer.m_window->setSystemPointerCursor(SystemPointerCursorEnum::ARROW, FALSE));
  }
}

void sendKeyboardEvent(Viewer& p_viewer, const String& p_text, bool_t p_pressed, bool_t p_special) {
  const RefPtr<IKeyboardEventInputRemoteMessage> keyboardEvent = RefPtr<IKeyboardEventInputRemoteMessage>::adopt(
      zor_createObjectAs<IKeyboardEventInputRemoteMessage>(ZOR_KEYBOARD_EVENT_INPUT_REMOTE_MESSAGE_CLASS_GUID));
  ZOR_ASSERT(keyboardEvent != NULL);
  keyboardEvent->setCharacter(p_text);
  keyboardEvent->setKeyPress(p_pressed);
  keyboardEvent->setSpecial(p_special);
  // The local reference keeps the connection alive through the send, even if another thread
  // empties the slot meanwhile. Without a connection the finished message is simply dropped.
  const RefPtr<IClientToServerRemoteConnection> connection = p_viewer.connection();
  if (connection != nullptr) {
    // The connection logs what it cannot queue; a key lost with a closing connection is not retried.
    static_cast<void>(connection->sendMessageAsync(keyboardEvent.get(), nullptr));
  }
}

// Every field is copied into the message, so what a caller leaves out travels as its default: a
// wheel step alone goes with position (0, 0), no button change and both flags FALSE.
void sendMouseEvent(Viewer& p_viewer, const MouseEventFields& p_fields) {
  const RefPtr<IMouseEventInputRemoteMessage> mouseEvent = RefPtr<IMouseEventInputRemoteMessage>::adopt(
      zor_createObjectAs<IMouseEventInputRemoteMessage>(ZOR_MOUSE_EVENT_INPUT_REMOTE_MESSAGE_CLASS_GUID));
  ZOR_ASSERT(mouseEvent != NULL);
  mouseEvent->setLeftButtonState(p_fields.m_left);
  mouseEvent->setMiddleButtonState(p_fields.m_middle);
  mouseEvent->setRightButtonState(p_fields.m_right);
  mouseEvent->setPosition(p_fields.m_position);
  mouseEvent->setWheelDelta(p_fields.m_wheelDelta);
  mouseEvent->setMovement(p_fields.m_movement);
  mouseEvent->setAbsolute(p_fields.m_absolute);
  const RefPtr<IClientToServerRemoteConnection> connection = p_viewer.connection();
  if (connection != nullptr) {
    static_cast<void>(connection->sendMessageAsync(mouseEvent.get(), nullptr));
  }
}

}  // namespace vyx
