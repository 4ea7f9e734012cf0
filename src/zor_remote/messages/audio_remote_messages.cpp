#include "zor_remote/messages/audio_remote_messages.h"

#include "zor_common/layout/enum_text_converter.h"

namespace {

const char* const AUDIO_QUALITY_TYPE_NAMES[] = {"NONE", "LOSSY", "LOSSLESS"};

}  // namespace

// Made by its first call and never destroyed: the serializers may use it until the very end of
// the process, after static destructors have begun.
zor::bool_t zor_convertAudioQualityTypeEnum(zor::String& p_name, uint8_t& p_value, zor::bool_t p_toValue) {
  static zor::EnumTextConverter* const s_converter = new zor::EnumTextConverter(
      AUDIO_QUALITY_TYPE_NAMES, sizeof(AUDIO_QUALITY_TYPE_NAMES) / sizeof(AUDIO_QUALITY_TYPE_NAMES[0]), nullptr);
  return s_converter->convert(p_name, p_value, p_toValue);
}

namespace zor {

namespace {

const String& audioStreamIDKey() {
  static const String s_key("audioStreamID");
  return s_key;
}

const String& statusKey() {
  static const String s_key("status");
  return s_key;
}

}  // namespace

bool_t zor_readAudioStreamResponseFields(IDeserializer* p_deserializer, uint32_t& p_audioStreamID, uint8_t& p_status) {
  if (!RecordFields::readUInt32(p_deserializer, audioStreamIDKey(), p_audioStreamID, nullptr)) {
    return FALSE;
  }
  uint8_t status = 0;
  bool_t found = FALSE;
  if (!p_deserializer->readSingleUInt8Variable(statusKey(), found, status, nullptr)) {
    return FALSE;
  }
  p_status = found ? status : ZOR_AUDIO_STREAM_REFUSED;
  return TRUE;
}

}  // namespace zor
