// The input family's events (stream 4), which the viewer sends as its user works and the server
// plays into its desktop: a mouse event ("@100") and a key event ("@101"), under compact keys that
// are all elements. A button state or a keyboard section travels as one byte named by its table.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/math/vector2.h"
#include "zor_common/remote/i_input_clipboard_file_remote_messages.h"
#include "zor_common/remote/streaming_remote_settings.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/system/system_enums.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object_level.h"
#include "zor_remote/messages/remote_class_level.h"
#include "zor_remote/messages/remote_message_families.h"
#include "zor_remote/messages/remote_message_fields.h"

// With p_toValue the name in p_name gives p_value ("NONE", "DOWN", "UP"; "MAIN", "NUMPAD"),
// otherwise p_value gives its name; a name or value outside the enumeration answers FALSE and
// leaves the other argument as it was.
zor::bool_t zor_convertInputPressStateEnum(zor::String& p_name, uint8_t& p_value, zor::bool_t p_toValue);
zor::bool_t zor_convertKeyboardSectionEnum(zor::String& p_name, uint8_t& p_value, zor::bool_t p_toValue);

namespace zor {

struct MouseEventInputRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(IMouseEventInputRemoteMessage)
#define ZOR_MOUSE_EVENT_INPUT_FIELDS(p_row)                                                           \
  p_row(EnumByte<InputPressStateEnum>, m_leftButtonState, "@1", ELEMENT, InputPressStateEnum::NONE,   \
        GET_SET(getLeftButtonState, setLeftButtonState),                                                                     \
        &zor_convertInputPressStateEnum)                                                              \
  p_row(EnumByte<InputPressStateEnum>, m_middleButtonState, "@2", ELEMENT, InputPressStateEnum::NONE, \
        GET_SET(getMiddleButtonState, setMiddleButtonState),                                                                   \
        &zor_convertInputPressStateEnum)                                                              \
  p_row(EnumByte<InputPressStateEnum>, m_rightButtonState, "@3", ELEMENT, InputPressStateEnum::NONE,  \
        GET_SET(getRightButtonState, setRightButtonState),                                                                    \
        &zor_convertInputPressStateEnum)                                                              \
  p_row(Vector2Double, m_position, "@10", ELEMENT, Vector2<double>(), GET_SET(getPosition, setPosition), "@11")       \
  p_row(Int32, m_wheelDelta, "@20", ELEMENT, 0, GET_SET(getWheelDelta, setWheelDelta))                                  \
  p_row(Boolean, m_movement, "@30", ELEMENT, FALSE, GET_SET(isMovement, setMovement))                                 \
  p_row(Boolean, m_absolute, "@40", ELEMENT, FALSE, GET_SET(isAbsolute, setAbsolute))
  ZOR_RECORD_FIELDS(MouseEventInputRemoteMessageLevel, ZOR_MOUSE_EVENT_INPUT_FIELDS)
#undef ZOR_MOUSE_EVENT_INPUT_FIELDS
};

class MouseEventInputRemoteMessage
    : public ObjectLevelT<MouseEventInputRemoteMessage, InputRemoteMessageT<IMouseEventInputRemoteMessage>,
                          MouseEventInputRemoteMessageLevel> {
 public:
  Vector2<double>& getMutablePosition() override { return getLevel().m_position; }
  MouseEventInputRemoteMessageReserved* getMouseEventInputRemoteMessageReserved() const override {
    return getLevelReserved();
  }
};

// The key is a key name (a SystemKeyEnum name such as "LShift") when special is set, otherwise the
// character it types, as UTF-8.
struct KeyboardEventInputRemoteMessageLevel {
  ZOR_REMOTE_CLASS_IDENTITY(IKeyboardEventInputRemoteMessage)
#define ZOR_KEYBOARD_EVENT_INPUT_FIELDS(p_row)                                                                 \
  p_row(String, m_character, "@1", ELEMENT, String(), GET_SET(getCharacter, setCharacter))                                      \
  p_row(Boolean, m_keyPress, "@10", ELEMENT, FALSE, GET_SET(isKeyPress, setKeyPress))                                          \
  p_row(EnumByte<KeyboardSectionEnum>, m_section, "@20", ELEMENT, KeyboardSectionEnum::MAIN, GET_SET(getSection, setSection), \
        &zor_convertKeyboardSectionEnum)                                                                       \
  p_row(Boolean, m_special, "@30", ELEMENT, FALSE, GET_SET(isSpecial, setSpecial))
  ZOR_RECORD_FIELDS(KeyboardEventInputRemoteMessageLevel, ZOR_KEYBOARD_EVENT_INPUT_FIELDS)
#undef ZOR_KEYBOARD_EVENT_INPUT_FIELDS
};

class KeyboardEventInputRemoteMessage
    : public ObjectLevelT<KeyboardEventInputRemoteMessage, InputRemoteMessageT<IKeyboardEventInputRemoteMessage>,
                          KeyboardEventInputRemoteMessageLevel> {
 public:
  KeyboardEventInputRemoteMessageReserved* getKeyboardEventInputRemoteMessageReserved() const override {
    return getLevelReserved();
  }
};

}  // namespace zor
