#include "zor_remote/messages/control_remote_messages.h"

#include "zor_common/layout/enum_text_converter.h"

namespace {

const char* const AUTHENTICATION_METHOD_NAMES[] = {"NONE", "AGENT", "USER", "SYSTEM"};
const char* const MAIN_CHANNEL_ACTION_NAMES[] = {"NONE", "START", "STOP", "RESET"};

}  // namespace

// Each table is made by its first call and never destroyed: the serializers may use it until the
// very end of the process, after static destructors have begun.
zor::bool_t zor_convertAuthenticationMethodEnum(zor::String& p_name, uint8_t& p_value, zor::bool_t p_toValue) {
  static zor::EnumTextConverter* const s_converter = new zor::EnumTextConverter(
      AUTHENTICATION_METHOD_NAMES, sizeof(AUTHENTICATION_METHOD_NAMES) / sizeof(AUTHENTICATION_METHOD_NAMES[0]), nullptr);
  return s_converter->convert(p_name, p_value, p_toValue);
}

zor::bool_t zor_convertMainChannelActionEnum(zor::String& p_name, uint8_t& p_value, zor::bool_t p_toValue) {
  static zor::EnumTextConverter* const s_converter = new zor::EnumTextConverter(
      MAIN_CHANNEL_ACTION_NAMES, sizeof(MAIN_CHANNEL_ACTION_NAMES) / sizeof(MAIN_CHANNEL_ACTION_NAMES[0]), nullptr);
  return s_converter->convert(p_name, p_value, p_toValue);
}
