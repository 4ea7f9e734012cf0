#include "zor_remote/messages/main_remote_messages.h"

namespace zor {

namespace {

const String& settingsKey() {
  static const String s_key("settings");
  return s_key;
}

const String& typeKey() {
  static const String s_key("type");
  return s_key;
}

const String& statusKey() {
  static const String s_key("status");
  return s_key;
}

}  // namespace

bool_t ChannelMainResponseRemoteMessageLevel::readSerialized_This(IDeserializer* p_deserializer) {
  uint8_t type = 0;
  bool_t found = FALSE;
  if (!p_deserializer->readSingleUInt8Variable(typeKey(), found, type, &zor_convertRemoteChannelTypeEnum)) {
    return FALSE;
  }
  m_type = static_cast<RemoteChannelTypeEnum>(type);
  uint8_t status = 0;
  found = FALSE;
  if (!p_deserializer->readSingleUInt8Variable(statusKey(), found, status, &zor_convertRemoteChannelStatusEnum)) {
    return FALSE;
  }
  m_status = found ? static_cast<RemoteChannelStatusEnum>(status) : RemoteChannelStatusEnum::OTHER;
  return TRUE;
}

bool_t StreamingSettingsMainRequestRemoteMessageLevel::readSerialized_This(IDeserializer* p_deserializer) {
  bool_t found = FALSE;
  return p_deserializer->readSingleStructureTypeVariable(settingsKey(), found, m_settings, nullptr);
}

bool_t StreamingSettingsMainRequestRemoteMessageLevel::writeSerialized_This(ISerializer* p_serializer,
                                                                            bool_t p_attributePass,
                                                                            bool_t p_structurePass, bool_t& p_flag) {
  if (p_structurePass) {
    return p_serializer->writeHeaderSingleStructureTypeVariable(settingsKey(), &m_settings, p_flag);
  }
  // A nested structure goes with the composite fields, after the simple values of a text format.
  if (!RecordFields::isWrittenInPass(p_serializer, RecordFieldRoleEnum::ELEMENT, p_attributePass)) {
    return TRUE;
  }
  return p_serializer->writeSingleStructureTypeVariable(settingsKey(), m_settings);
}

}  // namespace zor
