#include "zor_remote/messages/display_remote_messages.h"

#include "zor_common/layout/enum_text_converter.h"

namespace {

using zor::EnumTextConverter;

// Every table lists the names of the values 0, 1, 2, ... in order. The two screen statuses share
// names but not numbers.
const char* const CHANGE_LAYOUT_STATUS_NAMES[] = {"SUCCESS", "UNSUPPORTED", "PARTIAL", "FAILED", "OTHER"};
const char* const SCREEN_START_STATUS_NAMES[] = {"SUCCESS", "MONITOR_NOT_FOUND", "GRABBER_ERROR",
                                                 "DISPLAY_UNAVAILABLE", "OTHER"};
const char* const SCREEN_END_STATUS_NAMES[] = {"SUCCESS", "NOT_STARTED", "DISPLAY_UNAVAILABLE", "OTHER"};
const char* const FRAME_LAYER_TYPE_NAMES[] = {"NONE", "SMALL_DYNAMIC", "LARGE_DYNAMIC", "QUALITY_UPDATE"};
const char* const POINTER_CURSOR_TYPE_NAMES[] = {"NONE", "INVISIBLE", "TYPE_COLOR", "MASKED_COLOR", "MONOCHROME"};

template <unsigned int N>
constexpr unsigned int countOf(const char* const (&)[N]) {
  return N;
}

}  // namespace

// Each converter's table is made by its first call and never destroyed: the serializers may use it
// until the very end of the process, after static destructors have begun.
zor::bool_t zor_convertChangeLayoutStatusEnum(zor::String& p_name, uint8_t& p_value, zor::bool_t p_toValue) {
  static EnumTextConverter* const s_converter =
      new EnumTextConverter(CHANGE_LAYOUT_STATUS_NAMES, countOf(CHANGE_LAYOUT_STATUS_NAMES), nullptr);
  return s_converter->convert(p_name, p_value, p_toValue);
}

zor::bool_t zor_convertScreenStartStatusEnum(zor::String& p_name, uint8_t& p_value, zor::bool_t p_toValue) {
  static EnumTextConverter* const s_converter =
      new EnumTextConverter(SCREEN_START_STATUS_NAMES, countOf(SCREEN_START_STATUS_NAMES), nullptr);
  return s_converter->convert(p_name, p_value, p_toValue);
}

zor::bool_t zor_convertScreenEndStatusEnum(zor::String& p_name, uint8_t& p_value, zor::bool_t p_toValue) {
  static EnumTextConverter* const s_converter =
      new EnumTextConverter(SCREEN_END_STATUS_NAMES, countOf(SCREEN_END_STATUS_NAMES), nullptr);
  return s_converter->convert(p_name, p_value, p_toValue);
}

zor::bool_t zor_convertFrameLayerTypeEnum(zor::String& p_name, uint8_t& p_value, zor::bool_t p_toValue) {
  static EnumTextConverter* const s_converter =
      new EnumTextConverter(FRAME_LAYER_TYPE_NAMES, countOf(FRAME_LAYER_TYPE_NAMES), nullptr);
  return s_converter->convert(p_name, p_value, p_toValue);
}

zor::bool_t zor_convertPointerCursorTypeEnum(zor::String& p_name, uint8_t& p_value, zor::bool_t p_toValue) {
  static EnumTextConverter* const s_converter =
      new EnumTextConverter(POINTER_CURSOR_TYPE_NAMES, countOf(POINTER_CURSOR_TYPE_NAMES), nullptr);
  return s_converter->convert(p_name, p_value, p_toValue);
}
