#include "zor_common/remote/remote_enums.h"

#include "zor_common/layout/enum_text_converter.h"

namespace {

using zor::EnumTextConverter;

// Every table lists the names of the values 0, 1, 2, ... in order.
const char* const STREAMING_MODE_NAMES[] = {"NONE", "PREFER_RESPONSIVENESS", "PREFER_QUALITY", "FORCE_LOSSLESS"};
const char* const QUALITY_UPDATE_LEVEL_NAMES[] = {"NONE", "DISABLED", "LOSSY", "LOSSLESS"};
const char* const REMOTE_CHANNEL_TYPE_NAMES[] = {"TEST", "AUDIO", "DISPLAY", "INPUT", "CLIPBOARD"};
const char* const REMOTE_CHANNEL_STATUS_NAMES[] = {"ACCEPTED", "UNSUPPORTED", "DISABLED", "OTHER"};

template <unsigned int N>
constexpr unsigned int countOf(const char* const (&)[N]) {
  return N;
}

}  // namespace

// Each converter's table is made by its first call and never destroyed: the serializers may use it
// until the very end of the process, after static destructors have begun.
zor::bool_t zor_convertStreamingModeEnum(zor::String& p_name, uint8_t& p_value, zor::bool_t p_toValue) {
  static EnumTextConverter* const s_converter =
      new EnumTextConverter(STREAMING_MODE_NAMES, countOf(STREAMING_MODE_NAMES), nullptr);
  return s_converter->convert(p_name, p_value, p_toValue);
}

zor::bool_t zor_convertQualityUpdateLevelEnum(zor::String& p_name, uint8_t& p_value, zor::bool_t p_toValue) {
  static EnumTextConverter* const s_converter =
      new EnumTextConverter(QUALITY_UPDATE_LEVEL_NAMES, countOf(QUALITY_UPDATE_LEVEL_NAMES), nullptr);
  return s_converter->convert(p_name, p_value, p_toValue);
}

zor::bool_t zor_convertRemoteChannelTypeEnum(zor::String& p_name, uint8_t& p_value, zor::bool_t p_toValue) {
  static EnumTextConverter* const s_converter =
      new EnumTextConverter(REMOTE_CHANNEL_TYPE_NAMES, countOf(REMOTE_CHANNEL_TYPE_NAMES), nullptr);
  return s_converter->convert(p_name, p_value, p_toValue);
}

zor::bool_t zor_convertRemoteChannelStatusEnum(zor::String& p_name, uint8_t& p_value, zor::bool_t p_toValue) {
  static EnumTextConverter* const s_converter =
      new EnumTextConverter(REMOTE_CHANNEL_STATUS_NAMES, countOf(REMOTE_CHANNEL_STATUS_NAMES), nullptr);
  return s_converter->convert(p_name, p_value, p_toValue);
}
