#include "zor_remote/channels/input_remote_channels.h"

#include "zor_common/base/log.h"
#include "zor_common/remote/i_input_clipboard_file_remote_messages.h"
#include "zor_common/system/i_system_display.h"

namespace zor {

bool_t ServerInputRemoteChannel::start(IServerToClientRemoteConnection* p_connection) {
  detachHandlerSequence();
  if (p_connection == nullptr) {
    ZOR_LOG_WARN("Cannot start input channel with NULL connection");
    return FALSE;
  }
  getLevel().m_connection = p_connection;
  return TRUE;
}

bool_t ServerInputRemoteChannel::stop() {
  if (getLevel().m_connection == nullptr) {
    ZOR_LOG_WARN("Cannot stop input channel with NULL connection");
    return FALSE;
  }
  return TRUE;
}

bool_t ServerInputRemoteChannel::handleMessage(IRemoteMessage* p_message, DataMessage*) {
  assertHandlerSequence();
  IServerToClientRemoteConnection* connection = getLevel().m_connection;
  ISystemDisplay* display = connection != nullptr ? connection->getSystemDisplay() : nullptr;
  if (display == nullptr) {
    ZOR_LOG_WARN("Cannot handle input message with NULL system display");
    return FALSE;
  }
  // One action per mouse event: a movement ignores the wheel and the buttons, a wheel turn the
  // buttons.
  if (auto* mouse = dynamic_cast<IMouseEventInputRemoteMessage*>(p_message)) {
    if (mouse->isMovement()) {
      (void)display->simulateMouseMovement(mouse->getPosition(), mouse->isAbsolute());
    } else if (mouse->getWheelDelta() != 0) {
      (void)display->simulateMouseWheel(mouse->getWheelDelta());
    } else {
      (void)display->simulateMouseButtons(mouse->getLeftButtonState(), mouse->getMiddleButtonState(),
                                          mouse->getRightButtonState());
    }
  } else if (auto* key = dynamic_cast<IKeyboardEventInputRemoteMessage*>(p_message)) {
    (void)display->simulateKeyState(key->getCharacter(), key->isKeyPress(), key->getSection(), key->isSpecial());
  }
  return TRUE;
}

bool_t ClientInputRemoteChannel::start(IClientToServerRemoteConnection* p_connection) {
  detachHandlerSequence();
  if (p_connection == nullptr) {
    ZOR_LOG_WARN("Cannot start input channel with NULL connection");
    return FALSE;
  }
  getLevel().m_connection = p_connection;
  return TRUE;
}

bool_t ClientInputRemoteChannel::stop() {
  if (getLevel().m_connection == nullptr) {
    ZOR_LOG_WARN("Cannot stop input channel with NULL connection");
    return FALSE;
  }
  return TRUE;
}

bool_t ClientInputRemoteChannel::handleMessage(IRemoteMessage*, DataMessage*) { return TRUE; }

}  // namespace zor
