#include "zor_remote/messages/input_remote_messages.h"

#include "zor_common/layout/enum_text_converter.h"

namespace {

using zor::EnumTextConverter;

// The names of the values 0, 1, 2, ... in order.
const char* const INPUT_PRESS_STATE_NAMES[] = {"NONE", "DOWN", "UP"};
const char* const KEYBOARD_SECTION_NAMES[] = {"MAIN", "NUMPAD"};

template <unsigned int N>
constexpr unsigned int countOf(const char* const (&)[N]) {
  return N;
}

}  // namespace

// Each converter's table is made by its first call and never destroyed: the serializers may use it
// until the very end of the process, after static destructors have begun.
zor::bool_t zor_convertInputPressStateEnum(zor::String& p_name, uint8_t& p_value, zor::bool_t p_toValue) {
  static EnumTextConverter* const s_converter =
      new EnumTextConverter(INPUT_PRESS_STATE_NAMES, countOf(INPUT_PRESS_STATE_NAMES), nullptr);
  return s_converter->convert(p_name, p_value, p_toValue);
}

zor::bool_t zor_convertKeyboardSectionEnum(zor::String& p_name, uint8_t& p_value, zor::bool_t p_toValue) {
  static EnumTextConverter* const s_converter =
      new EnumTextConverter(KEYBOARD_SECTION_NAMES, countOf(KEYBOARD_SECTION_NAMES), nullptr);
  return s_converter->convert(p_name, p_value, p_toValue);
}
